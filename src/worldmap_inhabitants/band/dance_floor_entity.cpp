/*
 * Subscribes to a stop zone and tells the idle state of each character that enters it that the
 * character is on the dance floor.
 */
#include "worldmap_inhabitants/band/dance_floor_entity.h"

#include "engine/scene/fields.h"
#include "worldmap/entities/components/stop_zone.h"
#include "worldmap_inhabitants/characters/character_entity.h"
#include "worldmap_inhabitants/characters/states/character_idle_states.h"

void DanceFloorEntity::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Add("m_EntityStopZone", m_EntityStopZone, Required);
}

void DanceFloorEntity::OnCreate() {
    Entity::OnCreate();
    m_EntityStopZone->OnEntityEnterZone.Add(this, &DanceFloorEntity::OnEntityArrived);
}

void DanceFloorEntity::OnDestroy() {
    // Takes off the same object and method that OnCreate added, so the zone keeps no handler
    // pointing at a destroyed floor.
    m_EntityStopZone->OnEntityEnterZone.Remove(this, &DanceFloorEntity::OnEntityArrived);
    Entity::OnDestroy();
}

void DanceFloorEntity::OnEntityArrived(Entity& entity) {
    auto* character = dynamic_cast<CharacterEntity*>(&entity);
    if (character == nullptr) {
        return;
    }
    // A character whose idle state is missing or of another class is passed over, as the cast then
    // gives null.
    if (auto* idle = dynamic_cast<WorldMapCharacterIdleState*>(
            character->GetDynamicEntityContext().GetState(eDynamicEntityStateId::IDLE_STATE))) {
        idle->SetIsOnDanceFloor(true);
    }
}
