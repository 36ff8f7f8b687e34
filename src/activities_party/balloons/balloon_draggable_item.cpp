#include "activities_party/balloons/balloon_draggable_item.h"

#include "activities_party/balloons/balloon_animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"

#include <glm/gtc/quaternion.hpp>

void BalloonDraggableItem::Describe(Fields& fields) {
    DraggableItem::Describe(fields);
    fields.Add("m_BalloonAnimator", m_BalloonAnimator);
}

void BalloonDraggableItem::SetOnReleasedOutsideZoneAnimationComplete(const Callback<>& callback) {
    m_OnReleasedOutsideZoneAnimationComplete.Clear();
    m_OnReleasedOutsideZoneAnimationComplete.Add(callback);
}

void BalloonDraggableItem::OnItemDropOutsideZone() {
    SetAllowDragging(false);
    NotifyObservers(eState::DRAG_ENDED_OUTSIDE_ZONE);
    // It does not fly home: it loses its air where it was let go, and the step prepares it again afterwards.
    if (m_BalloonAnimator) {
        m_BalloonAnimator->PlayDeflatingAnimation({this, &BalloonDraggableItem::OnFlownAway});
    }
}

void BalloonDraggableItem::OnFlownAway() {
    m_OnReleasedOutsideZoneAnimationComplete.Raise();
}

void BalloonDraggableItem::SnapToZoneAnchor(DraggableItemZone* zone) {
    if (zone == nullptr || zone->Anchor() == nullptr) {
        return;
    }
    m_ZoneAnchor = zone->Anchor();
    // Its target is the object, so that a new touch on the balloon stops the glide.
    Tween::Value(Owner(), 0.0f, 1.0f, SNAP_TO_ANCHOR_TIME, {this, &BalloonDraggableItem::OnSnapUpdated})
        .Eased(eEase::InOutSine)
        .OnComplete({this, &BalloonDraggableItem::OnSnappedToZoneAnchor});
}

void BalloonDraggableItem::OnSnapUpdated(float ratio) {
    if (!m_ZoneAnchor) {
        return;
    }
    const Transform& anchor = m_ZoneAnchor->GetTransform();
    Transform& transform = GetTransform();
    // Each frame closes the given share of what is left, so the balloon settles softly into its place.
    transform.SetPosition(glm::mix(transform.Position(), anchor.Position() + ANIMATION_OFFSET, ratio));
    transform.SetLocalRotation(glm::slerp(transform.LocalRotation(), anchor.Rotation(), ratio));
}
