#include "worldmap_inhabitants/progression/progression_meter_entity_data.h"

#include "core/text/invariant.h"
#include "worldmap_inhabitants/progression/progression_meter_entity.h"

namespace WorldMap::Entities {

namespace {

int IntOf(const LooseTable& attributes, const char* key) {
    if (!attributes.Contains(key)) {
        return 0;
    }
    const Boxed value = attributes.Get(key);
    return value.IsNumber() ? static_cast<int>(value.Number()) : Invariant::TryParseInt(value.ToString()).value_or(0);
}

bool BoolOf(const LooseTable& attributes, const char* key) {
    if (!attributes.Contains(key)) {
        return false;
    }
    const Boxed value = attributes.Get(key);
    if (const bool* flag = value.TryAs<bool>()) {
        return *flag;
    }
    return value.IsNumber() ? value.Number() != 0.0 : Invariant::TryParseBool(value.ToString()).value_or(false);
}

} // namespace

void ProgressionMeterEntityData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    attributes.Set(HEART_COUNT_KEY, m_HeartCount);
    attributes.Set(REWARD_ACQUIRED_KEY, m_RewardAcquired);
}

void ProgressionMeterEntityData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    m_HeartCount = IntOf(attributes, HEART_COUNT_KEY);
    m_RewardAcquired = BoolOf(attributes, REWARD_ACQUIRED_KEY);
}

void ProgressionMeterEntityData::GetAttributesFromEntity(Entity& worldEntity) {
    EntityData::GetAttributesFromEntity(worldEntity);
    if (const auto* meter = dynamic_cast<const ProgressionMeterEntity*>(&worldEntity)) {
        m_HeartCount = meter->CurrentHeartCount();
        m_RewardAcquired = meter->RewardAcquired();
    }
}

} // namespace WorldMap::Entities
