/*
 * Keeps the direction and the stopped flag that movers share, and ends a movement by turning the
 * entity to the viewer, if so set, and then telling the listeners.
 */
#include "worldmap/entities/movement/move_component.h"

#include "engine/scene/fields.h"

void MoveComponent::Describe(Fields& fields) {
    EntityComponent::Describe(fields);
    fields.Add("m_Speed", m_Speed);
    fields.Add("m_FaceCameraOnStop", m_FaceCameraOnStop);
    fields.Add("m_PathDirection", m_PathDirection);
}

void MoveComponent::SwitchDirection() {
    m_PathDirection = m_PathDirection == ePathDirection::FORWARD ? ePathDirection::BACKWARD : ePathDirection::FORWARD;
}

void MoveComponent::Stop() {
    // Set before the event, so that a listener asking IsStopped gets true.
    m_IsStopped = true;
    if (m_FaceCameraOnStop) {
        TargetEntity()->SetDirection(Entity::FACING_VIEWER);
    }
    OnEntityStop.Raise(*TargetEntity());
}
