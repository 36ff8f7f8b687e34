#pragma once

#include "core/timing/timer.h"
#include "worldmap_inhabitants/progression/progression_component.h"

class EatableCakeEntitiesData;

/// A jingle and a pause on a creation that has just come into its place on the map: a cake, a slush or a bouquet.
/// The places fill in turn, by a counter saved for each kind of creation; each kind keeps its own list of places.
class CreationPlacePayoff : public Payoff {
public:
    static constexpr float MOVEMENT_DURATION = 4.0f;
    static constexpr const char* m_ItemFadeInSFXName = "TDWLUMAGALA_Jingle_WishNotCompleted";

    [[nodiscard]] bool HasRequirementBeenFilled() override { return true; }

protected:
    void OnStart() override;
    void OnUpdate() override;

    /// Moves the saved counter on and gives the place that the new creation went into.
    [[nodiscard]] virtual int AdvanceCounter() = 0;
    /// Plays the jingle and pauses on the place the counter named, which becomes `current`; the end of the pause
    /// is the movement timer's, whose handler each kind sets in its start hook.
    void PauseOnNewCreation(const std::vector<Ref<Entity>>& places, Ref<Entity>& current);

    Timer m_MovementTimer{MOVEMENT_DURATION};
};

/// Back from the cake recipe: the new cake takes the first empty place, else the one after the last.
class CakePayoff : public CreationPlacePayoff {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Ref<Entity>>& EatableCakeEntities() const { return m_EatableCakeEntities; }
    [[nodiscard]] Entity* CurrentEntity() const { return m_EatableCakeEntity; }
    void PlayProgressionSequence() override;
    /// After a cake was eaten: the next one takes the lowest empty place, when there is one.
    void PointCounterAtFreeSlot();

protected:
    void OnStart() override;
    virtual void OnItemAppeared();
    [[nodiscard]] int AdvanceCounter() override;

    std::vector<Ref<Entity>> m_EatableCakeEntities;
    Ref<Entity> m_EatableCakeEntity;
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
    /// The slot's entity, or null outside the list.
    static Entity* At(const std::vector<Ref<Entity>>& slots, int index);
};
