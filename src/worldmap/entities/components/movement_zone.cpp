/*
 * Compares the zone under an entity with the last one and raises exit, then enter, when they
 * differ.
 */
#include "worldmap/entities/components/movement_zone.h"

#include "worldmap/entities/entity_manager.h"

void TriggerMovementZone::OnEntityMove(Entity& entity) {
    const Vector2 position = entity.GetTransform().Position();
    auto* entered = EntityManager::Instance()->GetOverlapingComponentByType<MovementZone>(position);
    MovementZone* left = m_CurrentZone;
    if (entered == left) {
        return;
    }
    // Stored before the events, so that a handler that moves the entity again is compared with the
    // new zone.
    m_CurrentZone = entered;
    if (left != nullptr) {
        left->OnEntityExitTrigger(entity);
    }
    if (entered != nullptr) {
        entered->OnEntityEnterTrigger(entity);
    }
}
