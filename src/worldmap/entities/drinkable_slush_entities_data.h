#pragma once

#include "worldmap/entities/entity_data.h"

/// Which of the map's slush places the next finished slush takes.
class DrinkableSlushEntitiesData : public EntityData {
public:
    static constexpr const char* RECORD_KEY = "DrinkableSlushEntitiesData";
    static constexpr const char* NEXT_SLUSH_INDEX_KEY = "NextDrinkableSlushIndex";

    /// Always 0 on a device with little memory.
    [[nodiscard]] int NextDrinkableSlushIndex() const;
    void SetNextDrinkableSlushIndex(int index) { m_NextDrinkableSlushIndex = index; }

    void SaveAttributes(LooseTable& attributes) const override;
    void LoadAttributes(const LooseTable& attributes) override;

private:
    int m_NextDrinkableSlushIndex = 0;
};
