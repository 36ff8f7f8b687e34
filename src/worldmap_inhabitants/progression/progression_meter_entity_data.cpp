/*
 * Carries a heart meter's count and reward flag between the live entity, this record and a keyed
 * attribute table. Saving and loading use the same two keys, so each value comes back into the
 * field it was written from.
 */
#include "worldmap_inhabitants/progression/progression_meter_entity_data.h"

#include "core/extensions/dictionary_extensions.h"
#include "worldmap_inhabitants/progression/progression_meter_entity.h"

namespace WorldMap::Entities {

void ProgressionMeterEntityData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    attributes.Set(HEART_COUNT_KEY, m_HeartCount);
    attributes.Set(REWARD_ACQUIRED_KEY, m_RewardAcquired);
}

void ProgressionMeterEntityData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    m_HeartCount = IDictionaryExtensions::GetValue<int>(attributes, HEART_COUNT_KEY);
    m_RewardAcquired = IDictionaryExtensions::GetValue<bool>(attributes, REWARD_ACQUIRED_KEY);
}

void ProgressionMeterEntityData::GetAttributesFromEntity(Entity& worldEntity) {
    EntityData::GetAttributesFromEntity(worldEntity);
    // An entity of another type fails the cast and leaves both fields as they were.
    if (const auto* meter = dynamic_cast<const ProgressionMeterEntity*>(&worldEntity)) {
        m_HeartCount = meter->CurrentHeartCount();
        m_RewardAcquired = meter->RewardAcquired();
    }
}

} // namespace WorldMap::Entities
