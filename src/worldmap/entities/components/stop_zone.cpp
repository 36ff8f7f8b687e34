/*
 * Passes an entity's stop to the stop zone found at its position, which then raises its event.
 */
#include "worldmap/entities/components/stop_zone.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "worldmap/entities/entity_manager.h"

void StopZone::Describe(Fields& fields) {
    EntityComponent::Describe(fields);
    fields.Add("m_DisableOnTrigger", m_DisableOnTrigger);
}

void StopZone::OnEntityTrigger(Entity& entity) {
    // A stop that nobody listens for must not use up a zone that is disabled on its first trigger.
    if (!OnEntityEnterZone.HasHandlers()) {
        return;
    }
    if (auto* shape = GetComponent<Collider2D>(); shape != nullptr && m_DisableOnTrigger) {
        // Comes before the event, so that a handler can enable the collider again.
        shape->SetEnabled(false);
    }
    OnEntityEnterZone.Raise(entity);
}

void TriggerStopZone::OnEntityStop(Entity& entity) {
    const Vector2 position = entity.GetTransform().Position();
    if (auto* zone = EntityManager::Instance()->GetOverlapingComponentByType<StopZone>(position)) {
        zone->OnEntityTrigger(entity);
    }
}
