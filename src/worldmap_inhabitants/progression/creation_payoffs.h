#pragma once

#include "core/timing/timer.h"
#include "worldmap_inhabitants/progression/progression_component.h"

class EatableCakeEntitiesData;

/// A jingle and a pause on a creation that has just come into its place on the map: a cake, a slush or a bouquet.
/// The places fill in turn, by a counter saved for each kind of creation.
class CreationPlacePayoff : public Payoff {
public:
    static constexpr float MOVEMENT_DURATION = 4.0f;
    static constexpr const char* m_ItemFadeInSFXName = "TDWLUMAGALA_Jingle_WishNotCompleted";

    [[nodiscard]] Entity* CurrentEntity() const { return m_CurrentPlace; }

    [[nodiscard]] bool HasRequirementBeenFilled() override { return true; }
    void PlayProgressionSequence() override;
    /// The end of the pause.
    virtual void OnItemAppeared() { CompleteProgression(); }

protected:
    void OnStart() override;
    void OnUpdate() override;

    /// Moves the saved counter on and gives the place that the new creation went into.
    [[nodiscard]] virtual int AdvanceCounter() = 0;

    std::vector<Ref<Entity>> m_Places;
    Ref<Entity> m_CurrentPlace;
    Timer m_MovementTimer{MOVEMENT_DURATION};
};

/// Back from the cake recipe: the new cake takes the first empty place, else the one after the last.
class CakePayoff : public CreationPlacePayoff {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Ref<Entity>>& EatableCakeEntities() const { return m_Places; }
    /// After a cake was eaten: the next one takes the lowest empty place, when there is one.
    void PointCounterAtFreeSlot();

protected:
    [[nodiscard]] int AdvanceCounter() override;
};

/// After a cake is eaten: the band strikes up, and the freed slot takes the next cake.
class EatPayoff : public Payoff {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Ref<Entity>>& EatableCakeEntities() const { return m_EatableCakeEntities; }

    [[nodiscard]] bool HasRequirementBeenFilled() override { return true; }
    void PlayProgressionSequence() override;
    virtual void OnItemAppeared();

protected:
    std::vector<Ref<Entity>> m_EatableCakeEntities;
    Ref<Entity> m_EatableCakeEntity;
};

/// The sparkle over a child whose look the activity changed.
class DressUpPayoff : public Payoff {
public:
    static constexpr float PAYOFF_DURATION = 3.0f;
    static constexpr const char* m_JingleDressUpSFXName = "TDWLUMAGALA_Jingle_DressUp";

    [[nodiscard]] bool HasRequirementBeenFilled() override { return true; }
    void PlayProgressionSequence() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

    Timer m_PayoffTimer{PAYOFF_DURATION};
};

/// Which slot of a list the next creation takes: the first that shows nothing, else the one after the last used.
struct CreationSlots {
    /// Reads the counter as stored, as 0 when it lies outside the list.
    static int CurrentIndex(int storedIndex, size_t slotCount);
    /// The lowest slot whose object is inactive, or `current + 1` when all show something.
    static int FirstFreeSlot(const std::vector<Ref<Entity>>& slots, int current);
    /// `next`, or 0 once it reaches the number of slots.
    static int Wrapped(int next, size_t slotCount);
    /// The lowest slot whose object is inactive, or -1 when all show something.
    static int LowestHiddenSlot(const std::vector<Ref<Entity>>& slots);
};
