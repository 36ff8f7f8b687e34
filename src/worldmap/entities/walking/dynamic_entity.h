#pragma once

#include "worldmap/entities/entity.h"

class DynamicEntityContext;
class MoveToPoint;

/// An entity that walks: it joins its mover to its state machine.
class DynamicEntity : public Entity {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] DynamicEntityContext& GetDynamicEntityContext() const { return *m_DynamicEntityContext; }

    void Load() override;
    /// Drops the path without a stop event.
    virtual void StopMovement();

protected:
    void Initialize() override;
    virtual void OnStartMoving(Entity& entity);
    virtual void OnStopMoving(Entity& entity);

private:
    Ref<DynamicEntityContext> m_DynamicEntityContext;
    Ref<MoveToPoint> m_MoveToPoint;
};
