/*
 * Defines what a walking entity does as it enters its states: which clip plays, whether it takes
 * touches, and what the zones and the grid are told. Loading leads straight to idle, walking
 * listens for reached points until it ends, and becoming idle after a walk sets off the stop zone.
 * The states act through the context that SetCurrentContext stores, so it has to be set before
 * OnBegin. LeaveFor only marks a state as done and names its successor; the switch itself is not
 * made here.
 */
#include "worldmap/entities/walking/dynamic_entity_states.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "worldmap/entities/components/movement_zone.h"
#include "worldmap/entities/components/stop_zone.h"
#include "worldmap/entities/movement/move_to_point.h"
#include "worldmap/entities/walking/puppet_animation.h"
#include "worldmap/grid/grid_manager.h"

void DynamicEntityState::Describe(Fields& fields) {
    State::Describe(fields);
    fields.Add("m_CharacterStateId", m_CharacterStateId);
}

void DynamicEntityState::SetCurrentContext(Context* context) {
    State::SetCurrentContext(context);
    // The cast gives null for any other kind of context. The idle and activity states allow for
    // that, but the loading, walk and disabled states need a DynamicEntityContext.
    m_CharacterContext = dynamic_cast<DynamicEntityContext*>(context);
}

void DynamicEntityState::OnCreate() {
    State::OnCreate();
    // The id comes from a described field, not from the class, and is handed to the base here.
    SetStateId(m_CharacterStateId);
}

void DynamicEntityState::LeaveFor(eDynamicEntityStateId next) {
    // Named first, so that the successor is known by the time the state counts as done.
    SetNextStateID(next);
    SetIsDone(true);
}

void DynamicEntityLoadingState::OnBegin() {
    DynamicEntityState::OnBegin();
    // The idle state that follows turns touches on again.
    m_CharacterContext->EnableTouches(false);
    LeaveFor(eDynamicEntityStateId::IDLE_STATE);
}

void DynamicEntityIdleState::OnBegin() {
    DynamicEntityState::OnBegin();
    // Idle names itself as its successor and is not marked done here, so nothing in this method
    // ends it.
    SetNextStateID(eDynamicEntityStateId::IDLE_STATE);
    if (!m_CharacterContext) {
        return;
    }
    PlayIdleAnimation();
    m_CharacterContext->EnableTouches(true);

    Entity& entity = m_CharacterContext->GetEntity();
    auto* trigger = entity.GetFirstEntityComponent<TriggerStopZone>();
    // Only the end of a walk sets off the zone. Becoming idle after loading or an activity does
    // not, even inside a zone.
    if (trigger != nullptr && m_CharacterContext->PreviousStateId() == eDynamicEntityStateId::WALK_STATE) {
        trigger->OnEntityStop(entity);
    }
    SetClosestGridNode();
}

void DynamicEntityIdleState::PlayIdleAnimation() {
    m_CharacterContext->PlayAnimation(IdleAnimationName(), false);
}

void DynamicEntityIdleState::SetClosestGridNode() {
    // Without an initialized grid the context keeps the node it had.
    if (!GridManager::IsInstanceNull() && GridManager::Instance().IsInitialized()) {
        const Vector2 position = m_CharacterContext->GetTransform().Position();
        m_CharacterContext->SetClosestGridNode(GridManager::Instance().FindClosestNode(position, false));
    }
}

void DynamicEntityWalkState::OnBegin() {
    DynamicEntityState::OnBegin();
    const Entity& entity = m_CharacterContext->GetEntity();
    m_TriggerMovementZone = entity.GetFirstEntityComponent<TriggerMovementZone>();
    m_MoveToPoint = entity.GetFirstEntityComponent<MoveToPoint>();
    // Paired with the removal in OnEnd; without that, the handler would still be called after the
    // walk state is left, and be added again on the next walk.
    m_MoveToPoint->OnPointReached.Add(this, &DynamicEntityWalkState::OnPointReached);
    PlayWalkAnimation();
    // A walk of a single step is over before this state begins, and its stop would never be heard.
    if (m_MoveToPoint->IsStopped() && !m_MoveToPoint->TargetPoint()) {
        // A stopped mover that does have a target has yet to set off, for instance during its
        // delay, so it does not count as finished.
        OnStopWalking();
    }
}

void DynamicEntityWalkState::OnEnd() {
    DynamicEntityState::OnEnd();
    if (m_MoveToPoint) {
        m_MoveToPoint->OnPointReached.Remove(this, &DynamicEntityWalkState::OnPointReached);
    }
}

void DynamicEntityWalkState::PlayWalkAnimation() {
    // Not forced, so a clip that does not loop may finish before the walk clip begins.
    m_CharacterContext->PlayAnimation(WALK_ANIMATION_NAME, false);
}

void DynamicEntityWalkState::OnPointReached(Point& point) {
    // The zone trigger is optional; an entity without one simply walks on.
    if (m_TriggerMovementZone) {
        m_TriggerMovementZone->OnEntityMove(m_CharacterContext->GetEntity());
    }
}

void DynamicEntityActivityState::OnBegin() {
    DynamicEntityState::OnBegin();
    if (m_CharacterContext) {
        m_CharacterContext->EnableTouches(false);
        // The empty location gives up the place that the entity held on the grid.
        m_CharacterContext->SetCurrentLocation({});
        PlayIdleAnimation();
    }
}

void DynamicEntityActivityState::PlayIdleAnimation() {
    m_CharacterContext->PlayAnimation(IDLE_ANIMATION_NAME, false);
}

void DynamicEntityDisabledState::OnBegin() {
    DynamicEntityState::OnBegin();
    for (const Ref<PuppetAnimation>& puppet : m_CharacterContext->PuppetAnimations()) {
        // Stops the clips of hidden renderings as well. Touches and location are left as they
        // were.
        puppet->Animation().Stop();
    }
}
