/*
 * Seats an entity by making its object a child of the container, and undoes this when it is
 * dropped. AddEntity saves the parent and local scale that DropEntity restores, so the calls must
 * alternate: a second AddEntity would overwrite what the first one saved.
 */
#include "worldmap/entities/components/passenger.h"

#include "engine/scene/fields.h"
#include "worldmap/entities/components/auto_depth.h"

namespace {

void SetOwnDepthEnabled(const Entity& entity, bool isEnabled) {
    if (auto* depth = entity.GetFirstEntityComponent<AutoDepth2DDynamic>()) {
        depth->SetEnabled(isEnabled);
    }
}

} // namespace

void Passenger::Describe(Fields& fields) {
    EntityComponent::Describe(fields);
    fields.Add("m_ContainerPosition", m_ContainerPosition, Required);
}

void Passenger::AddEntity(Entity& entity) {
    Transform& pose = entity.GetTransform();
    m_OldParent = entity.Owner().Parent();
    m_OldLocalScale = pose.LocalScale();

    entity.Owner().SetParent(m_ContainerPosition);
    pose.SetLocalPosition(Vector3(0.0f));
    pose.SetLocalEulerAngles(Vector3(0.0f));
    pose.SetLocalScale(Vector3(1.0f));
    // The seat now decides the position, and the entity's own depth component would change its z
    // again in each late update.
    SetOwnDepthEnabled(entity, false);
    entity.SetIsEntityBusy(true);
    m_CurrentEntity = &entity;
}

void Passenger::DropEntity(Vector3 dropPosition) {
    Entity* entity = m_CurrentEntity;
    if (entity == nullptr) {
        return;
    }
    entity->Owner().SetParent(m_OldParent);
    Transform& pose = entity->GetTransform();
    pose.SetPosition(dropPosition);
    pose.SetEulerAngles(Vector3(0.0f));
    // Follows the change of parent, because the saved scale is relative to the old parent.
    pose.SetLocalScale(m_OldLocalScale);
    SetOwnDepthEnabled(*entity, true);
    entity->SetIsEntityBusy(false);
    m_CurrentEntity = nullptr;
}
