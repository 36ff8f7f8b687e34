/*
 * Carries a victory count between a live meter and its saved attributes.
 */
#pragma once

#include "worldmap/entities/entity_data.h"

namespace WorldMap::Entities {

/// The victories counted in a victory meter's current series.
class MeterEntityData : public EntityData {
public:
    // Saving and loading share this key; if it changes, counts saved under the old one load as 0.
    static constexpr const char* CURRENT_VICTORY_PROGRESSION_KEY = "CurrentVictoryProgression";

    [[nodiscard]] int CurrentVictoryProgression() const { return m_CurrentVictoryProgression; }

    void SaveAttributes(LooseTable& attributes) const override;
    void LoadAttributes(const LooseTable& attributes) override;

protected:
    void GetAttributesFromEntity(Entity& worldEntity) override;

private:
    int m_CurrentVictoryProgression = 0;
};

} // namespace WorldMap::Entities
