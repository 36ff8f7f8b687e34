#pragma once

#include "worldmap/entities/entity.h"

/// A polygon in which a character that stops sets off the zone's owner.
class StopZone : public EntityComponent {
public:
    EntityCallback OnEntityEnterZone;

    void Describe(Fields& fields) override;
    void OnEntityTrigger(Entity& entity);

private:
    bool m_DisableOnTrigger = false;
};

/// Lets a walking entity set off the stop zone it comes to rest in.
class TriggerStopZone : public EntityComponent {
public:
    void OnEntityStop(Entity& entity);
};
