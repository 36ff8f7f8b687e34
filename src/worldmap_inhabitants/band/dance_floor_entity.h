#pragma once

#include "worldmap/entities/entity.h"

class StopZone;

/// The floor in front of the stage. A child who walks onto it dances there while the band plays.
class DanceFloorEntity : public Entity {
public:
    virtual void OnEntityArrived(Entity& entity);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<StopZone> m_EntityStopZone;
};
