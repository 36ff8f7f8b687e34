#pragma once

#include "worldmap_inhabitants/progression/creation_payoffs.h"

/// Back from the slush recipe: the new slush takes the first empty place, else the one after the last.
class SlushPayoff : public CreationPlacePayoff {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Ref<Entity>>& DrinkableSlushEntities() const { return m_DrinkableSlushEntities; }
    [[nodiscard]] Entity* CurrentEntity() const { return m_DrinkableSlushEntity; }
    void PlayProgressionSequence() override;
    /// After a slush was drunk: the next one takes the lowest empty place, when there is one.
    void PointCounterAtFreeSlot();

protected:
    void OnStart() override;
    virtual void OnItemAppeared();
    [[nodiscard]] int AdvanceCounter() override;

    std::vector<Ref<Entity>> m_DrinkableSlushEntities;
    Ref<Entity> m_DrinkableSlushEntity;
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
