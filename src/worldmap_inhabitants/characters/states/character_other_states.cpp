/*
 * Adds what map characters need to the shared loading, disabled and activity states, each override
 * also running its base step. The activity state does most of the work: once its base step is done
 * it checks whether the camera was attending to this character, prepares the camera's move state
 * and only then switches to it. When the ride ends, the state reports through m_OnDone.
 */
#include "worldmap_inhabitants/characters/states/character_other_states.h"

#include "worldmap/camera/camera_manager.h"
#include "worldmap/camera/states/follow_object_state.h"
#include "worldmap/camera/states/move_to_position_state.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap/entities/entity.h"
#include "worldmap/touch/touch_manager.h"
#include "worldmap/tutorial/ftux_controller.h"
#include "worldmap_inhabitants/rewards/reward_entity_base.h"
#include "worldmap_inhabitants/wishes/custom_wish_bubble.h"

void FestivitiesCharacterLoadingState::OnBegin() {
    m_CharacterContext->SetOrientation(Entity::FACING_VIEWER);
    DynamicEntityLoadingState::OnBegin();
    // Comes after the base OnBegin, so the tutorial's choice replaces any next state set there.
    if (FTUXController::IsActive()) {
        SetNextStateID(eDynamicEntityStateId::IDLE_DISABLED_STATE);
    }
}

void CustomDynamicEntityDisabledState::OnBegin() {
    if (auto* bubble = m_CharacterContext->GetEntity().GetFirstEntityComponent<WishBubble>()) {
        // Only a CustomWishBubble has ForceHide called on it; another kind of bubble is left to
        // the base step.
        if (auto* custom = dynamic_cast<CustomWishBubble*>(bubble)) {
            custom->ForceHide();
        }
    }
    DynamicEntityDisabledState::OnBegin();
}

void WorldMapCharacterActivityState::OnBegin() {
    DynamicEntityActivityState::OnBegin();
    if (!IsCameraFocusedOnCharacter() || RewardEntity() == nullptr) {
        return;
    }
    const auto* reward = dynamic_cast<const WorldMap::Entities::RewardEntityBase*>(RewardEntity());
    // A ride that is not a RewardEntityBase, or that offers no anchor, is framed by its own
    // transform, so there is a target either way.
    const Transform* anchor = reward != nullptr ? reward->CameraAnchorOnCharacterEntered() : nullptr;
    const Vector3 target = (anchor != nullptr ? *anchor : RewardEntity()->GetTransform()).Position();
    CameraContext& camera = WorldMap::Camera::CameraManager::Instance()->Context();
    auto& move = camera.StateAs<MoveToPositionState>(WorldMap::Camera::eStateId::MOVETOPOSITION_STATE);
    move.SetTargetPosition(target);
    const std::optional<float> zoomRatio =
        reward != nullptr ? reward->FramingZoomRatio(camera.ZoomRatio()) : std::nullopt;
    // With no ratio the move state's zoom target is left untouched.
    if (zoomRatio) {
        move.SetTargetZoomRatio(*zoomRatio);
    }
    camera.SetCurrentState(WorldMap::Camera::eStateId::MOVETOPOSITION_STATE);
}

void WorldMapCharacterActivityState::OnEnd() {
    DynamicEntityActivityState::OnEnd();
    // The callback is optional, and it runs after the base has ended its part.
    if (m_OnDone) {
        m_OnDone();
    }
}

// While the camera follows something, its target alone decides. In other camera states the last
// touched entity stands in for the focus.
bool WorldMapCharacterActivityState::IsCameraFocusedOnCharacter() const {
    if (WorldMap::Camera::CameraManager::IsInstanceNull()) {
        return false;
    }
    const CameraContext& camera = WorldMap::Camera::CameraManager::Instance()->Context();
    if (camera.IsIn(WorldMap::Camera::eStateId::FOLLOWOBJECT_STATE)) {
        const auto& follow = camera.StateAs<FollowObjectState>(WorldMap::Camera::eStateId::FOLLOWOBJECT_STATE);
        return follow.Target() == &m_CharacterContext->Owner();
    }
    const Ref<WorldMap::Touch::TouchManager> touch = WorldMap::Touch::TouchManager::Instance();
    const Touchable* last = touch ? touch->Context().LastTouchable() : nullptr;
    return last != nullptr && last->TargetEntity().Get() == &m_CharacterContext->GetEntity();
}
