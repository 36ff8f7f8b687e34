#include "worldmap_inhabitants/creations/bouquet_entities_data.h"

#include "core/text/invariant.h"

namespace {

int ReadIndex(const LooseTable& attributes, const char* key) {
    if (!attributes.Contains(key)) {
        return 0;
    }
    const Boxed value = attributes.Get(key);
    return value.IsNumber() ? static_cast<int>(value.Number()) : Invariant::TryParseInt(value.ToString()).value_or(0);
}

} // namespace

void BalloonBouquetEntitiesData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    attributes.Set(NEXT_BOUQUET_INDEX_KEY, m_NextBalloonBouquetIndex);
}

void BalloonBouquetEntitiesData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    m_NextBalloonBouquetIndex = ReadIndex(attributes, NEXT_BOUQUET_INDEX_KEY);
}

void FlowerBouquetEntitiesData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    attributes.Set(NEXT_BOUQUET_INDEX_KEY, m_NextFlowerBouquetIndex);
}

void FlowerBouquetEntitiesData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    m_NextFlowerBouquetIndex = ReadIndex(attributes, NEXT_BOUQUET_INDEX_KEY);
}

std::shared_ptr<BalloonBouquetEntitiesData> BouquetSlots::BalloonCounter() {
    return DataManager::Instance().GetPersistentData<BalloonBouquetEntitiesData>(
        BalloonBouquetEntitiesData::RECORD_KEY);
}

std::shared_ptr<FlowerBouquetEntitiesData> BouquetSlots::FlowerCounter() {
    return DataManager::Instance().GetPersistentData<FlowerBouquetEntitiesData>(FlowerBouquetEntitiesData::RECORD_KEY);
}
