/*
 * Holds two intros for the game flow. IntroState blocks touches, plays a camera clip and is done
 * when the camera's animation state reports the end. CustomIntroState asks for a zoom, chooses the
 * next state and is done at once, without waiting for the camera.
 */
#include "worldmap/gameflow/states/intro_state.h"

#include "engine/scene/fields.h"
#include "worldmap/camera/states/animation_state.h"
#include "worldmap/screen/world_map_manager.h"
#include "worldmap/tutorial/ftux_controller.h"

using WorldMap::GameFlow::eStateId;

namespace {

constexpr float ZOOMED_IN = 0.0f;

} // namespace

void IntroState::Describe(Fields& fields) {
    GameFlowState::Describe(fields);
    fields.Add("m_IntroClipName", m_IntroClipName);
}

void IntroState::OnBegin() {
    GameFlowState::OnBegin();
    SetTouchState("BLOCK_STATE");
    auto& animation =
        MapCameraContext().StateAs<WorldMap::Camera::AnimationState>(WorldMap::Camera::eStateId::ANIMATION_STATE);
    animation.SetClipName(m_IntroClipName);
    // Subscribed before the switch, so that a clip that ends at once is still heard.
    animation.OnAnimationCompleted.Add(this, &IntroState::OnAnimationCompleted);
    MapCameraContext().SetCurrentState(WorldMap::Camera::eStateId::ANIMATION_STATE);
}

void IntroState::OnEnd() {
    GameFlowState::OnEnd();
}

void IntroState::UpdateState() {
    GameFlowState::UpdateState();
}

StateKey IntroState::GetNextStateId() {
    return eStateId::RUNNING_STATE;
}

void IntroState::OnAnimationCompleted() {
    // The camera's animation state is shared, so the handler is taken off again; otherwise later
    // clips would call it too.
    MapCameraContext()
        .StateAs<WorldMap::Camera::AnimationState>(WorldMap::Camera::eStateId::ANIMATION_STATE)
        .OnAnimationCompleted.Remove(this, &IntroState::OnAnimationCompleted);
    m_IsDone = true;
}

void CustomIntroState::OnCreate() {
    GameFlowState::OnCreate();
    m_NextStateID = eStateId::RUNNING_STATE;
}

void CustomIntroState::OnBegin() {
    GameFlowState::OnBegin();
    if (!IsCameraReserved()) {
        RequestCameraMove({}, ZOOMED_IN, WorldMapManager::Instance()->CameraZoomSpeed());
    }
    // A payoff chosen beforehand is kept, and the tutorial is then not begun here.
    if (m_NextStateID != eStateId::PAYOFF_STATE) {
        if (FTUXController::IsActive()) {
            m_NextStateID = eStateId::BLOCK_STATE;
            FTUXController::Begin();
        } else {
            // Set anew, as an earlier pass may have left BLOCK_STATE.
            m_NextStateID = eStateId::RUNNING_STATE;
        }
    }
    m_IsDone = true;
}
