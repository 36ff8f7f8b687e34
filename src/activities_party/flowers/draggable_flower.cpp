/*
 * Runs a pickable flower through its cycle: picked, dropped, hidden, grown back. OnStart records
 * how it looks at rest, and SetIdleState puts that back after a drop. The drop paths lead to
 * HideAndRegrow, which hides the flower and starts the regrowth timer; the timer calls Grow, and
 * OnFlowerGrown makes the flower pickable again. The flower in the basket is drawn by the zone, so
 * this object can return to its patch at once.
 */
#include "activities_party/flowers/draggable_flower.h"

#include "activities_party/flowers/flower_animator.h"
#include "activities_party/flowers/flower_draggable_item_zone.h"
#include "audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/physics/colliders_3d.h"
#include "engine/scene/fields.h"
#include "flow/feedback/step_inactivity_object.h"
#include "flow/presentation/sprites/orvik_sprite.h"

namespace {

constexpr const char* SFX_FOLDER = "Audio/SFX/";

} // namespace

void DraggableFlower::Describe(Fields& fields) {
    DraggableItem::Describe(fields);
    fields.Add("m_Sprite", m_Sprite, Required);
    fields.Add("m_Animator", m_Animator);
    fields.Add("m_InactivityObject", m_InactivityObject);
    fields.Add("m_FlowerId", m_FlowerId, Required);
}

void DraggableFlower::OnStart() {
    DraggableItem::OnStart();
    m_Collider = Owner().GetComponent<BoxCollider>();
    m_InitialRotation = GetTransform().EulerAngles();
    m_InitialScale = GetTransform().LocalScale();
    m_InitialSpriteName = m_Sprite->CurrentSprite();
    // The depth is kept in local space, since the drag overwrites the world depth and SetIdleState
    // writes the local one back.
    m_InitialSpriteDepth = m_Sprite->GetTransform().LocalPosition().z;
    m_RegrowthTimer.SetIsHandlingPauseManager(true);
    m_RegrowthTimer.m_OnDone = {this, &DraggableFlower::Grow};
}

void DraggableFlower::OnUpdate() {
    // The timer advances only here, so a flower that gets no updates does not grow back.
    m_RegrowthTimer.Update();
}

bool DraggableFlower::IsTouchable() const {
    return AllowDragging() && (!m_Collider || m_Collider->IsEnabled()) && !m_RegrowthTimer.IsStarted();
}

void DraggableFlower::OnItemDragStart() {
    DraggableItem::OnItemDragStart();
    m_Sprite->SetCurrentSprite(m_FlowerId);
    Vector3 position = m_Sprite->GetTransform().Position();
    position.z = FLOWER_PICKEDUP_Z_OFFSET;
    // Only the depth changes: a sprite at (3, 1, 5) goes to (3, 1, -20) in world space.
    m_Sprite->GetTransform().SetPosition(position);
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlaySFX(std::string(SFX_FOLDER) + PICKED_UP_SFX_PATH);
    }
    Tween::KillAll(Owner());
    // The target comes from the resting scale, not the current one, so repeated picks do not add
    // up: a scale of 1 goes to 1.5 each time.
    Tween::Scale(GetTransform(), m_InitialScale * DRAG_SCALE_MULTIPLIER, SCALE_TRANSITION_DURATION)
        .Eased(eEase::OutSine);
}

void DraggableFlower::OnItemDragInsideZone(DraggableItemZone& zone) {
    DraggableItem::OnItemDragInsideZone(zone);
    auto* slot = dynamic_cast<FlowerDraggableItemZone*>(&zone);
    // m_IsInsideZone is still false only on the first call of a visit, so the highlight, and the
    // sound that can go with it, is switched once rather than on each call.
    if (slot != nullptr && slot->Flower() == nullptr && !m_IsInsideZone) {
        slot->HideHighlight();
    }
    m_IsInsideZone = true;
}

void DraggableFlower::OnItemDragOutsideZone() {
    DraggableItem::OnItemDragOutsideZone();
    if (m_IsInsideZone) {
        ShowZoneHighlights();
    }
    m_IsInsideZone = false;
}

bool DraggableFlower::DropOnInZone(DraggableItemZone& zone) {
    auto* slot = dynamic_cast<FlowerDraggableItemZone*>(&zone);
    if (slot == nullptr || slot->Flower() != nullptr) {
        m_IsInsideEmptyZone = false;
        return false;
    }
    // The place must hold the flower before HideAndRegrow runs, because that ends in
    // ShowZoneHighlights, which lights every place without one.
    slot->SetFlower(*this);
    m_IsInsideEmptyZone = true;
    HideAndRegrow(false);
    return true;
}

void DraggableFlower::OnItemDropInsideZone(DraggableItemZone& zone) {
    // Done before the base class handles the drop, so that IsInsideEmptyZone already has its
    // answer for whoever is told about it.
    DropOnInZone(zone);
    m_IsInsideZone = false;
    DraggableItem::OnItemDropInsideZone(zone);
}

void DraggableFlower::SnapToZoneAnchor(DraggableItemZone* /*zone*/) {
    // It never travels to the basket: the place shows the flower, and this one grows back in its patch.
    HideAndRegrow(false);
}

void DraggableFlower::OnItemDropOutsideZone() {
    DraggableItem::OnItemDropOutsideZone();
    m_IsInsideZone = false;
    HideAndRegrow(true);
}

void DraggableFlower::HideAndRegrow(bool forced) {
    // One drop can lead here more than once, through DropOnInZone and again through
    // SnapToZoneAnchor. The first call sets the delay, and later ones neither hide the flower
    // again nor restart the wait.
    if (m_RegrowthTimer.IsStarted()) {
        return;
    }
    Hide();
    m_RegrowthTimer.Start(forced ? FORCED_REGROWTH_DELAY : REGROWTH_DELAY);
}

void DraggableFlower::Hide() {
    SetIdleState();
    SetColliderEnabled(false);
    if (m_Animator) {
        m_Animator->Hide();
    }
}

void DraggableFlower::SetIdleState() {
    // The fly home and the swelling may still run on the transform: it regrows at its own place and size.
    Tween::KillAll(GetTransform());
    Tween::KillAll(Owner());
    m_Sprite->SetCurrentSprite(m_InitialSpriteName);
    Vector3 local = m_Sprite->GetTransform().LocalPosition();
    local.z = m_InitialSpriteDepth;
    m_Sprite->GetTransform().SetLocalPosition(local);
    GetTransform().SetLocalScale(m_InitialScale);
    GetTransform().SetPosition(InitialPosition());
    GetTransform().SetEulerAngles(m_InitialRotation);
    ShowZoneHighlights();
}

void DraggableFlower::ShowZoneHighlights() {
    for (const Ref<DraggableItemZone>& zone : TargetZones()) {
        auto* slot = zone ? dynamic_cast<FlowerDraggableItemZone*>(zone.Get()) : nullptr;
        if (slot != nullptr && slot->Flower() == nullptr) {
            slot->ShowHighlight();
        }
    }
}

void DraggableFlower::Grow() {
    if (!m_Animator) {
        // Nothing to grow it: it is simply back.
        OnFlowerGrown();
        return;
    }
    // The tween is tied to the owner, so the KillAll calls on the owner also stop a growth that is
    // still running.
    m_Animator->PlayGrowAnimation({this, &DraggableFlower::OnFlowerGrown}, &Owner());
}

void DraggableFlower::OnFlowerGrown() {
    // IsTouchable and HideAndRegrow both ask whether this timer is started, so it has to be
    // stopped before the flower can be picked or hidden again.
    m_RegrowthTimer.Stop();
    SetColliderEnabled(true);
}

void DraggableFlower::SetColliderEnabled(bool enabled) {
    if (m_Collider) {
        m_Collider->SetEnabled(enabled);
    }
    // Set even without a collider, since IsTouchable then depends on this flag alone.
    SetAllowDragging(enabled);
}
