#pragma once

#include "persistence/records/data_manager.h"
#include "worldmap/entities/entity_data.h"

#include <algorithm>

/// Which of the map's balloon bouquet places the next bouquet takes.
class BalloonBouquetEntitiesData : public EntityData {
public:
    static constexpr const char* RECORD_KEY = "BalloonBouquetEntitiesData";
    static constexpr const char* NEXT_BOUQUET_INDEX_KEY = "NextBalloonBouquetIndex";

    [[nodiscard]] int NextBalloonBouquetIndex() const { return m_NextBalloonBouquetIndex; }
    void SetNextBalloonBouquetIndex(int index) { m_NextBalloonBouquetIndex = index; }

    void SaveAttributes(LooseTable& attributes) const override;
    void LoadAttributes(const LooseTable& attributes) override;

private:
    int m_NextBalloonBouquetIndex = 0;
};

/// Which of the map's flower bouquet places the next bouquet takes.
class FlowerBouquetEntitiesData : public EntityData {
public:
    static constexpr const char* RECORD_KEY = "FlowerBouquetEntitiesData";
    static constexpr const char* NEXT_BOUQUET_INDEX_KEY = "NextFlowerBouquetIndex";

    [[nodiscard]] int NextFlowerBouquetIndex() const { return m_NextFlowerBouquetIndex; }
    void SetNextFlowerBouquetIndex(int index) { m_NextFlowerBouquetIndex = index; }

    void SaveAttributes(LooseTable& attributes) const override;
    void LoadAttributes(const LooseTable& attributes) override;

private:
    int m_NextFlowerBouquetIndex = 0;
};

namespace BouquetSlots {

constexpr const char* BALLOON_SLOT_PREFIX = "BalloonBouquetEntity";
constexpr const char* FLOWER_SLOT_PREFIX = "FlowerBouquetEntity";

/// The counters as the payoffs and the camera read them; made when missing.
std::shared_ptr<BalloonBouquetEntitiesData> BalloonCounter();
std::shared_ptr<FlowerBouquetEntitiesData> FlowerCounter();

/// The record of place `index`, filed under the place's own entity id, where the map's entity looks for it, also
/// when the map has not made it yet.
template <class T>
std::shared_ptr<T> SlotRecord(const std::string& prefix, int index) {
    const std::string id = prefix + std::to_string(index);
    DataManager& store = DataManager::Instance();
    const std::vector<std::string> ids = store.GetPersistentDataKeysOfType<T>();
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
        return store.GetPersistentData<T>(id);
    }
    auto record = store.CreatePersistentData<T>(id);
    return record;
}

} // namespace BouquetSlots
