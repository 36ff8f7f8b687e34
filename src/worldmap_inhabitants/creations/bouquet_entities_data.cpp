/*
 * Keeps one counter for balloon bouquets and one for flower bouquets, each naming the place the
 * next bouquet goes to. The two records are filed under separate keys, so the counters move
 * independently of each other. Base attributes are saved and loaded before the counter.
 */
#include "worldmap_inhabitants/creations/bouquet_entities_data.h"

#include "worldmap/entities/slot_counter.h"

void BalloonBouquetEntitiesData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    attributes.Set(NEXT_BOUQUET_INDEX_KEY, m_NextBalloonBouquetIndex);
}

void BalloonBouquetEntitiesData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    // The record does not know how many places the map has, so the payoff that advances the index
    // is what wraps it to the number of places.
    m_NextBalloonBouquetIndex = SlotCounter::Read(attributes, NEXT_BOUQUET_INDEX_KEY);
}

void FlowerBouquetEntitiesData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    attributes.Set(NEXT_BOUQUET_INDEX_KEY, m_NextFlowerBouquetIndex);
}

void FlowerBouquetEntitiesData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    m_NextFlowerBouquetIndex = SlotCounter::Read(attributes, NEXT_BOUQUET_INDEX_KEY);
}

std::shared_ptr<BalloonBouquetEntitiesData> BouquetSlots::BalloonCounter() {
    return DataManager::Instance().GetPersistentData<BalloonBouquetEntitiesData>(
        BalloonBouquetEntitiesData::RECORD_KEY);
}

std::shared_ptr<FlowerBouquetEntitiesData> BouquetSlots::FlowerCounter() {
    return DataManager::Instance().GetPersistentData<FlowerBouquetEntitiesData>(FlowerBouquetEntitiesData::RECORD_KEY);
}
