/*
 * Keeps a running count of victories and carries it to and from its saved record. OnNewVictory
 * only counts and stores the callback; the step's end is reported separately, through
 * OnMeterStepDone. The second half is the record, which copies the count from the meter and
 * converts it to and from loose attributes.
 */
#include "worldmap_inhabitants/progression/meter_entity.h"

#include "core/text/invariant.h"
#include "engine/scene/fields.h"
#include "persistence/records/data_manager.h"
#include "worldmap_inhabitants/progression/meter_entity_data.h"

using WorldMap::Entities::MeterEntityData;

void MeterEntity::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Add("m_NumberOfVictoryRequired", m_NumberOfVictoryRequired);
    fields.Add("m_CurrentVictoryProgression", m_CurrentVictoryProgression);
}

void MeterEntity::OnNewVictory(onMeterStepDoneDelegate onMeterStepDoneCallBack) {
    if (onMeterStepDoneCallBack) {
        m_OnMeterStepDone = std::move(onMeterStepDoneCallBack);
    }
    // The count has no upper bound here and isn't saved by this call; Save has to be called
    // separately.
    ++m_CurrentVictoryProgression;
}

void MeterEntity::OnMeterStepDone() {
    if (m_OnMeterStepDone) {
        m_OnMeterStepDone();
    }
}

void MeterEntity::Save() {
    DataManager::Instance().SaveEntity<MeterEntityData>(EntityID(), *this);
}

void MeterEntity::Load() {
    LoadFromEntityData(DataManager::Instance().GetPersistentData<MeterEntityData>(*this).get());
}

void MeterEntity::OnDestroy() {
    // Drops the callback before the base teardown, so a late OnMeterStepDone finds nothing to
    // call.
    m_OnMeterStepDone = {};
    Entity::OnDestroy();
}

void MeterEntity::LoadFromEntityData(const EntityData* entityData) {
    Entity::LoadFromEntityData(entityData);
    // A null record, or one of another kind, fails the cast and leaves the count as it was.
    if (const auto* record = dynamic_cast<const MeterEntityData*>(entityData)) {
        m_CurrentVictoryProgression = record->CurrentVictoryProgression();
    }
}

namespace WorldMap::Entities {

void MeterEntityData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    attributes.Set(CURRENT_VICTORY_PROGRESSION_KEY, m_CurrentVictoryProgression);
}

void MeterEntityData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    // A record without the key reads as 0, not as the count held before.
    m_CurrentVictoryProgression = 0;
    if (attributes.Contains(CURRENT_VICTORY_PROGRESSION_KEY)) {
        const Boxed value = attributes.Get(CURRENT_VICTORY_PROGRESSION_KEY);
        // Numbers lose their fraction, so 3.7 becomes 3; text such as "3" is parsed, and text that
        // doesn't parse gives 0.
        m_CurrentVictoryProgression =
            value.IsNumber() ? static_cast<int>(value.Number()) : Invariant::TryParseInt(value.ToString()).value_or(0);
    }
}

void MeterEntityData::GetAttributesFromEntity(Entity& worldEntity) {
    EntityData::GetAttributesFromEntity(worldEntity);
    if (const auto* meter = dynamic_cast<const MeterEntity*>(&worldEntity)) {
        m_CurrentVictoryProgression = meter->CurrentVictoryProgression();
    }
}

} // namespace WorldMap::Entities
