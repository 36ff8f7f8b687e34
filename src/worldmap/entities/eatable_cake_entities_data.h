#pragma once

#include "worldmap/entities/entity_data.h"

/// Which of the map's cake places the next finished cake takes.
class EatableCakeEntitiesData : public EntityData {
public:
    static constexpr const char* RECORD_KEY = "EatableCakeEntitiesData";
    static constexpr const char* NEXT_CAKE_INDEX_KEY = "NextEatableCakeIndex";

    /// Always 0 on a device with little memory.
    [[nodiscard]] int NextEatableCakeIndex() const;
    void SetNextEatableCakeIndex(int index) { m_NextEatableCakeIndex = index; }

    void SaveAttributes(LooseTable& attributes) const override;
    void LoadAttributes(const LooseTable& attributes) override;

private:
    int m_NextEatableCakeIndex = 0;
};
