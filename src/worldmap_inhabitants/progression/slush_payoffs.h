#pragma once

#include "core/timing/timer.h"
#include "worldmap_inhabitants/progression/progression_component.h"

/// Back from the slush recipe: a jingle and a pause on the new slush in its place, the places being filled in turn.
class SlushPayoff : public Payoff {
public:
    static constexpr float MOVEMENT_DURATION = 4.0f;
    static constexpr const char* m_ItemFadeInSFXName = "TDWLUMAGALA_Jingle_WishNotCompleted";

    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Ref<Entity>>& DrinkableSlushEntities() const { return m_DrinkableSlushEntities; }
    [[nodiscard]] Entity* CurrentEntity() const { return m_DrinkableSlushEntity; }

    [[nodiscard]] bool HasRequirementBeenFilled() override { return true; }
    void PlayProgressionSequence() override;
    /// After a slush was drunk: the next one takes the lowest empty place, when there is one.
    void PointCounterAtFreeSlot();
    virtual void OnItemAppeared();

protected:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Ref<Entity>> m_DrinkableSlushEntities;
    Ref<Entity> m_DrinkableSlushEntity;
    Timer m_MovementTimer{MOVEMENT_DURATION};
};

/// After a slush is drunk: the band strikes up, and the freed place takes the next slush.
class DrinkPayoff : public Payoff {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Ref<Entity>>& DrinkableSlushEntities() const { return m_DrinkableSlushEntities; }
    [[nodiscard]] Entity* CurrentEntity() const { return m_DrinkableSlushEntity; }

    [[nodiscard]] bool HasRequirementBeenFilled() override { return true; }
    void PlayProgressionSequence() override;
    virtual void OnItemAppeared();

protected:
    std::vector<Ref<Entity>> m_DrinkableSlushEntities;
    Ref<Entity> m_DrinkableSlushEntity;
};
