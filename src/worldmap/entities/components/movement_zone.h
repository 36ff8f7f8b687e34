#pragma once

#include "worldmap/entities/entity.h"

/// An area that reports the characters who walk into it and out of it.
class MovementZone : public EntityComponent {
public:
    EntityCallback OnEntityEnterZone;
    EntityCallback OnEntityExitZone;

    void OnEntityEnterTrigger(Entity& entity) { OnEntityEnterZone.Raise(entity); }
    void OnEntityExitTrigger(Entity& entity) { OnEntityExitZone.Raise(entity); }
};

/// Follows which movement zone a walking entity is in. It looks only at the points of a path.
class TriggerMovementZone : public EntityComponent {
public:
    void OnEntityMove(Entity& entity);

private:
    Ref<MovementZone> m_CurrentZone;
};
