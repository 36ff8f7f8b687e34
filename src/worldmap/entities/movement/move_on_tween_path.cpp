/*
 * Sends an entity along a path from the scene with one linear tween, and stops the mover when the
 * tween completes. The direction is read when StartMoving is called, so a later change counts from
 * the next start.
 */
#include "worldmap/entities/movement/move_on_tween_path.h"

#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "flow/animation/components/tween_path.h"

void StaticTweenPath::Describe(Fields& fields) {
    EntityComponent::Describe(fields);
    fields.Add("m_TweenForwardPathName", m_TweenForwardPathName);
    fields.Add("m_TweenForwardPath", m_TweenForwardPath, Required);
    fields.Add("m_TweenBackwardPathName", m_TweenBackwardPathName);
    fields.Add("m_TweenBackwardPath", m_TweenBackwardPath, Required);
}

void MoveOnTweenPath::Describe(Fields& fields) {
    MoveComponent::Describe(fields);
    fields.Add("m_StaticPath", m_StaticPath, Required);
    fields.Add("m_TimeToTravel", m_TimeToTravel);
}

void MoveOnTweenPath::StartMoving() {
    const bool isBackward = PathDirection() == ePathDirection::BACKWARD;
    const Ref<TweenPath>& path = isBackward ? m_StaticPath->BackwardPath() : m_StaticPath->ForwardPath();
    // A time of zero or less means that none is given.
    const bool isTimed = m_TimeToTravel > 0.0f;
    // The last argument has two meanings. With a time of 2 the tween takes 2 seconds; with none it
    // gets m_Speed, say 150, and BySpeed below makes that a speed instead of a duration.
    Tween travel =
        Tween::MoveAlong(TargetEntity()->GetTransform(), path->PathPoints(), isTimed ? m_TimeToTravel : m_Speed);
    travel.Eased(eEase::Linear).OnComplete({this, &MoveOnTweenPath::OnPathCompleted});
    if (!isTimed) {
        travel.BySpeed();
    }
}
