/*
 * Looks up heart meters by character id in a list filled from scene fields. The manager sits in
 * one per-app slot: OnCreate registers it there, and Instance creates one when the slot is empty.
 */
#include "worldmap_inhabitants/progression/meter_entities_manager.h"

#include "engine/base/per_app.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "worldmap_inhabitants/progression/progression_meter_entity.h"

using WorldMap::Entities::ProgressionMeterEntity;

MeterEntitiesManager& MeterEntitiesManager::Instance() {
    Ref<MeterEntitiesManager>& instance = PerApp<Ref<MeterEntitiesManager>>::Get();
    if (!instance) {
        instance = &SceneObject::Create("MeterEntitiesManager").AddComponent<MeterEntitiesManager>();
    }
    return *instance;
}

void MeterEntitiesManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ProgressionMeterEntities", m_ProgressionMeterEntities);
}

// The newest manager takes the slot from the one before, so Instance returns the manager created
// last.
void MeterEntitiesManager::OnCreate() {
    PerApp<Ref<MeterEntitiesManager>>::Get() = this;
}

ProgressionMeterEntity* MeterEntitiesManager::GetProgressionMeterEntity(std::string_view characterId) const {
    for (const Ref<ProgressionMeterEntity>& meter : m_ProgressionMeterEntities) {
        if (meter && meter->CharacterId() == characterId) {
            return meter;
        }
    }
    return nullptr;
}
