#pragma once

#include "core/timing/timer.h"
#include "worldmap_inhabitants/progression/progression_component.h"

class EatableCakeEntitiesData;

/// A payoff that lingers on a creation brought into one of the map's slots, the slots being filled in turn.
class CakePayoff : public Payoff {
public:
    static constexpr float MOVEMENT_DURATION = 4.0f;
    static constexpr const char* m_ItemFadeInSFXName = "TDWLUMAGALA_Jingle_WishNotCompleted";

    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Ref<Entity>>& EatableCakeEntities() const { return m_EatableCakeEntities; }
    [[nodiscard]] Entity* CurrentEntity() const { return m_EatableCakeEntity; }

    [[nodiscard]] bool HasRequirementBeenFilled() override { return true; }
    void PlayProgressionSequence() override;
    virtual void OnItemAppeared();
    /// After a cake was eaten: the next one takes the lowest empty place, when there is one.
    void PointCounterAtFreeSlot();

protected:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Ref<Entity>> m_EatableCakeEntities;
    Ref<Entity> m_EatableCakeEntity;
    Timer m_MovementTimer{MOVEMENT_DURATION};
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
