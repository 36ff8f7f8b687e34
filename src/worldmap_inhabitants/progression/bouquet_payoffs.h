#pragma once

#include "core/timing/timer.h"
#include "worldmap_inhabitants/progression/progression_component.h"

/// A pause on the balloon bouquet that has just come onto the map; the bouquets fill their places in turn.
class BalloonPayoff : public Payoff {
public:
    static constexpr float MOVEMENT_DURATION = 4.0f;
    static constexpr const char* m_ItemFadeInSFXName = "TDWLUMAGALA_Jingle_WishNotCompleted";

    [[nodiscard]] const std::vector<Ref<Entity>>& BalloonBouquetEntities() const { return m_BalloonBouquetEntities; }
    [[nodiscard]] Entity* CurrentEntity() const { return m_CurrentBalloonBouqueEntity; }

    [[nodiscard]] bool HasRequirementBeenFilled() override { return true; }
    void PlayProgressionSequence() override;
    virtual void OnBalloonBouquetAppeared();

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Ref<Entity>> m_BalloonBouquetEntities;
    Ref<Entity> m_CurrentBalloonBouqueEntity;
    Timer m_MovementTimer{MOVEMENT_DURATION};
};

/// A pause on the flower bouquet that has just come onto the map; the bouquets fill their places in turn.
class FlowerPayoff : public Payoff {
public:
    static constexpr float MOVEMENT_DURATION = 4.0f;
    static constexpr const char* m_ItemFadeInSFXName = "TDWLUMAGALA_Jingle_WishNotCompleted";

    [[nodiscard]] const std::vector<Ref<Entity>>& FlowerBouquetEntities() const { return m_FlowerBouquetEntities; }
    [[nodiscard]] Entity* CurrentEntity() const { return m_CurrentFlowerBouquetEntity; }

    [[nodiscard]] bool HasRequirementBeenFilled() override { return true; }
    void PlayProgressionSequence() override;
    virtual void OnFlowerBouquetAppeared();

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Ref<Entity>> m_FlowerBouquetEntities;
    Ref<Entity> m_CurrentFlowerBouquetEntity;
    Timer m_MovementTimer{MOVEMENT_DURATION};
};
