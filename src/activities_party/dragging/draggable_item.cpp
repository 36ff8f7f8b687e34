/*
 * Moves an item under the finger and turns its place into calls to virtual hooks, which pass each
 * step to observers. Touch events set the position, FindZone tests the collision point against the
 * zone lists, and the hooks then start a snap to an anchor or a flight home. m_InitialPosition is
 * the home that flights and falls return to, while m_CurrentZone lets tracking tell a newly
 * entered zone from the one it was already in. Tweens and touches both write the same transform,
 * so a new drag or flight home first kills the tweens that are running.
 */
#include "activities_party/dragging/draggable_item.h"

#include "core/values/boxed.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/cameras/camera_manager.h"

void DraggableItem::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_TouchPriority", m_TouchPriority);
    fields.Add("m_CollisionPoint", m_CollisionPoint);
    fields.Add("m_HandleMultiTouch", m_HandleMultiTouch);
    fields.Add("m_TargetZones", m_TargetZones);
    fields.Add("m_IncorrectTargetZone", m_IncorrectTargetZone);
    fields.Add("m_SnapToAnchorSpeed", m_SnapToAnchorSpeed);
    fields.Add("m_MoveBackToStartPositionSpeed", m_MoveBackToStartPositionSpeed);
}

void DraggableItem::MoveBackToStartPosition() {
    MoveBackToStartPosition(m_MoveBackToStartPositionSpeed);
}

void DraggableItem::MoveBackToStartPosition(float speed) {
    // A snap or an earlier flight still running would pull the transform against the new one.
    Tween::KillAll(Owner());
    // The flight stays at the drag depth, and OnBackToInitialPosition restores the real z on
    // arrival. The time depends on the distance: at 800, a path of 1600 units takes two seconds.
    Tween::Move(GetTransform(), {Vector2(m_InitialPosition), DRAG_Z_DEPTH}, speed)
        .BySpeed()
        .Eased(eEase::OutQuad)
        .OnUpdate({this, &DraggableItem::OnMovingBackToInitialPosition})
        .OnComplete({this, &DraggableItem::OnBackToInitialPosition});
    // Sent as the flight begins, not when the item is home.
    NotifyObservers(eState::BACK_TO_INITAL);
}

void DraggableItem::ResetInitialPosition() {
    m_InitialPosition = GetTransform().Position();
}

void DraggableItem::DropItem() {
    Vector3 position = GetTransform().Position();
    if (position.y > m_InitialPosition.y) {
        // The speed grows before it is applied. From rest with frames of 0.02 s, it is 50 and the
        // item falls 1 unit, then 100 and 2 units.
        m_FallSpeed += FALL_ACCELERATION * Time::Delta();
        position.y -= m_FallSpeed * Time::Delta();
    } else {
        // The last step may pass below the rest height, and the next call corrects it here. The
        // landing x and z become part of the new home, and the speed is cleared for the next fall.
        position.y = m_InitialPosition.y;
        m_InitialPosition = position;
        m_FallSpeed = 0.0f;
    }
    GetTransform().SetPosition(position);
}

DraggableItemZone* DraggableItem::GetInsideZoneCollider() {
    return EnterZone(m_TargetZones);
}

bool DraggableItem::OnTouchBegan(const TouchEvent&) {
    if (!m_AllowDragging) {
        return false;
    }
    // Catching the item in mid-flight must end the tween, or it would keep moving away from the
    // finger.
    Tween::KillAll(Owner());
    OnItemDragStart();
    return true;
}

void DraggableItem::OnTouchMoved(const TouchEvent& touch) {
    if (!m_AllowDragging) {
        return;
    }
    const Vector2 finger(CameraManager::Instance().MainCamera()->ScreenToWorld(touch.position));
    // The item's origin goes straight to the finger, with no offset kept from where it was
    // grabbed.
    GetTransform().SetPosition({finger, DRAG_Z_DEPTH});
    TrackTargetZones();
    if (EnterZone(m_IncorrectTargetZone) != nullptr) {
        OnItemDragInsideWrongZone();
    }
}

void DraggableItem::OnTouchEnded(const TouchEvent&) {
    if (!m_AllowDragging) {
        return;
    }
    // Target zones are tested first, so where a target and an incorrect zone overlap the drop
    // counts as correct. FindZone leaves m_CurrentZone alone, so the hook still sees its earlier
    // value.
    if (DraggableItemZone* zone = FindZone(m_TargetZones)) {
        OnItemDropInsideZone(*zone);
        m_CurrentZone = zone;
    } else if (EnterZone(m_IncorrectTargetZone) != nullptr) {
        OnItemDropInsideWrongZone();
    } else {
        OnItemDropOutsideZone();
    }
}

void DraggableItem::OnCreate() {
    Subject::OnCreate();
    m_TouchableComponent = std::make_unique<TouchableComponent>(*this, true);
    m_TouchableComponent->RegisterTouchComponent(m_TouchPriority);
    m_TouchableComponent->getTouchHandler().m_HandleMultipleTouch = m_HandleMultiTouch;
    // Without a separate collision point, the item's own position is tested against the zones.
    if (!m_CollisionPoint) {
        m_CollisionPoint = &Owner();
    }
}

void DraggableItem::OnStart() {
    // Replaces any home set through SetInitialPosition before the start.
    m_InitialPosition = GetTransform().Position();
}

void DraggableItem::OnDestroy() {
    UnregisterTouchComponent();
    Subject::OnDestroy();
}

void DraggableItem::OnItemDragStart() {
    NotifyObservers(eState::DRAG_START);
}

void DraggableItem::OnItemDragInsideZone(DraggableItemZone&) {
    NotifyObservers(eState::DRAG_MOVED_INSIDE_ZONE);
}

void DraggableItem::OnItemDragOutsideZone() {
    NotifyObservers(eState::DRAG_MOVED_OUTSIDE_ZONE);
}

void DraggableItem::OnItemDropInsideZone(DraggableItemZone& zone) {
    // With no anchor the item stays where it was let go: observers still hear
    // DRAG_ENDED_INSIDE_ZONE, but SNAPPED_TO_ZONE_ANCHOR does not follow.
    SnapToZoneAnchor(&zone);
    NotifyObservers(eState::DRAG_ENDED_INSIDE_ZONE);
}

void DraggableItem::OnItemDropOutsideZone() {
    NotifyObservers(eState::DRAG_ENDED_OUTSIDE_ZONE);
    MoveBackToStartPosition();
}

void DraggableItem::OnMovingBackToInitialPosition() {
    TrackTargetZones();
}

void DraggableItem::OnBackToInitialPosition() {
    GetTransform().SetPosition(m_InitialPosition);
}

void DraggableItem::OnItemDragInsideWrongZone() {
    NotifyObservers(eState::DRAG_MOVED_INSIDE_OTHER_ZONE);
}

void DraggableItem::OnItemDropInsideWrongZone() {
    NotifyObservers(eState::DRAG_ENDED_INSIDE_OTHER_ZONE);
    MoveBackToStartPosition();
}

void DraggableItem::SnapToZoneAnchor(DraggableItemZone* zone) {
    if (zone == nullptr || zone->Anchor() == nullptr) {
        return;
    }
    const Transform& anchor = zone->Anchor()->GetTransform();
    // One speed value serves both turn and glide, so they can end at different moments. Only the
    // end of the glide is reported.
    Tween::Rotate(GetTransform(), anchor.EulerAngles(), m_SnapToAnchorSpeed).BySpeed().Eased(eEase::Linear);
    Tween::Move(GetTransform(), anchor.Position(), m_SnapToAnchorSpeed)
        .BySpeed()
        .Eased(eEase::Linear)
        .OnComplete({this, &DraggableItem::OnSnappedToZoneAnchor});
}

void DraggableItem::OnSnappedToZoneAnchor() {
    NotifyObservers(eState::SNAPPED_TO_ZONE_ANCHOR);
}

DraggableItemZone* DraggableItem::FindZone(const Zones& zones) const {
    const Vector2 point(m_CollisionPoint->GetTransform().Position());
    for (const Ref<DraggableItemZone>& zone : zones) {
        // The first match in list order wins when zones overlap. Empty references and zones
        // without a collider are passed over, and z plays no part.
        if (zone && zone->Collider() != nullptr && zone->Collider()->Contains(point)) {
            return zone.Get();
        }
    }
    return nullptr;
}

DraggableItemZone* DraggableItem::EnterZone(const Zones& zones) {
    DraggableItemZone* zone = FindZone(zones);
    if (zone != nullptr) {
        m_CurrentZone = zone;
    }
    return zone;
}

void DraggableItem::TrackTargetZones() {
    if (m_TargetZones.empty()) {
        return;
    }
    DraggableItemZone* zone = FindZone(m_TargetZones);
    // Crossing from zone A straight into zone B reports outside and then inside. Outside all
    // target zones this is reported on every move, and coming back into the zone last left reports
    // only inside.
    if (zone == nullptr || zone != m_CurrentZone.Get()) {
        OnItemDragOutsideZone();
    }
    if (zone != nullptr) {
        m_CurrentZone = zone;
        OnItemDragInsideZone(*zone);
    }
}
