#pragma once

#include "worldmap/entities/entity.h"

/// One seat of a ride. Its owner fills it only while it is empty.
class Passenger : public EntityComponent {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Entity* CurrentEntity() const { return m_CurrentEntity; }
    [[nodiscard]] bool ContainsEntity() const { return m_CurrentEntity != nullptr; }

    void AddEntity(Entity& entity);
    void DropEntity(Vector3 dropPosition);

private:
    Ref<SceneObject> m_ContainerPosition;
    Ref<Entity> m_CurrentEntity;
    Ref<SceneObject> m_OldParent;
    Vector3 m_OldLocalScale{1.0f};
};
