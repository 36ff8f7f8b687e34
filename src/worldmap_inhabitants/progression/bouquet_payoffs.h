#pragma once

#include "worldmap_inhabitants/progression/creation_payoffs.h"

/// A pause on the balloon bouquet that has just come onto the map; the bouquets fill their places in turn.
class BalloonPayoff : public CreationPlacePayoff {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Ref<Entity>>& BalloonBouquetEntities() const { return m_Places; }

protected:
    [[nodiscard]] int AdvanceCounter() override;
};

/// A pause on the flower bouquet that has just come onto the map; the bouquets fill their places in turn.
class FlowerPayoff : public CreationPlacePayoff {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Ref<Entity>>& FlowerBouquetEntities() const { return m_Places; }

protected:
    [[nodiscard]] int AdvanceCounter() override;
};
