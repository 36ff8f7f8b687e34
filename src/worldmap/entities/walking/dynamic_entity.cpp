/*
 * Joins the parts of a walking entity when it is initialized. The context learns its entity and
 * hears of each change of direction, and the mover's start and stop events are passed to the
 * context, which hands them to the current state. Load puts the machine into its loading state, so
 * the context must be in place by then.
 */
#include "worldmap/entities/walking/dynamic_entity.h"

#include "engine/scene/fields.h"
#include "worldmap/entities/movement/move_to_point.h"
#include "worldmap/entities/walking/dynamic_entity_context.h"
#include "worldmap/entities/walking/dynamic_entity_states.h"

void DynamicEntity::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Add("m_DynamicEntityContext", m_DynamicEntityContext);
}

void DynamicEntity::Load() {
    Entity::Load();
    m_DynamicEntityContext->SetCurrentState(eDynamicEntityStateId::LOADING_STATE);
}

void DynamicEntity::StopMovement() {
    // Since no event is raised, the current state is not told and stays as it is.
    m_MoveToPoint->StopMovement();
}

void DynamicEntity::Initialize() {
    Entity::Initialize();
    // A context assigned in the scene is kept; the search serves entities without one.
    if (!m_DynamicEntityContext) {
        m_DynamicEntityContext = Owner().GetComponentInChildren<DynamicEntityContext>(true);
    }
    m_DynamicEntityContext->SetEntity(*this);
    OnDirectionChanged.Add(m_DynamicEntityContext.Get(), &DynamicEntityContext::OnDirectionChanged);

    // Meant to find a CustomMoveToPoint as well, which gives MoveToPoint's key as its base type.
    // The entity must have a mover, as it is used at once.
    m_MoveToPoint = GetFirstEntityComponent<MoveToPoint>();
    m_MoveToPoint->OnEntityStart.Add(this, &DynamicEntity::OnStartMoving);
    m_MoveToPoint->OnEntityStop.Add(this, &DynamicEntity::OnStopMoving);
}

void DynamicEntity::OnStartMoving(Entity& entity) {
    m_DynamicEntityContext->OnStartMoving();
}

void DynamicEntity::OnStopMoving(Entity& entity) {
    m_DynamicEntityContext->OnStopMoving();
}
