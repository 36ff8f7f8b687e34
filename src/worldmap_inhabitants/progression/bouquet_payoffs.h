#pragma once

#include "worldmap_inhabitants/progression/creation_payoffs.h"

/// A pause on the balloon bouquet that has just come onto the map; the bouquets fill their places in turn.
class BalloonPayoff : public CreationPlacePayoff {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Ref<Entity>>& BalloonBouquetEntities() const { return m_BalloonBouquetEntities; }
    [[nodiscard]] Entity* CurrentEntity() const { return m_CurrentBalloonBouqueEntity; }
    void PlayProgressionSequence() override;

protected:
    void OnStart() override;
    virtual void OnBalloonBouquetAppeared();
    [[nodiscard]] int AdvanceCounter() override;

    std::vector<Ref<Entity>> m_BalloonBouquetEntities;
    Ref<Entity> m_CurrentBalloonBouqueEntity;
};

/// A pause on the flower bouquet that has just come onto the map; the bouquets fill their places in turn.
class FlowerPayoff : public CreationPlacePayoff {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Ref<Entity>>& FlowerBouquetEntities() const { return m_FlowerBouquetEntities; }
    [[nodiscard]] Entity* CurrentEntity() const { return m_CurrentFlowerBouquetEntity; }
    void PlayProgressionSequence() override;

protected:
    void OnStart() override;
    virtual void OnFlowerBouquetAppeared();
    [[nodiscard]] int AdvanceCounter() override;

    std::vector<Ref<Entity>> m_FlowerBouquetEntities;
    Ref<Entity> m_CurrentFlowerBouquetEntity;
};
