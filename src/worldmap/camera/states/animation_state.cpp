/*
 * Plays a named clip on the camera and uses a timer of the clip's length to tell when it is over.
 */
#include "worldmap/camera/states/animation_state.h"

#include "engine/animation/clip_player.h"

namespace WorldMap::Camera {

void AnimationState::OnBegin() {
    CameraState::OnBegin();
    const Ref player = MapCamera().GetComponent<ClipPlayer>();
    player->Play(m_ClipName);
    const ClipState* clip = player->Find(m_ClipName);
    // A clip that is not found gives a length of 0, so the state does not wait for it.
    m_AnimationTimer.Start(clip != nullptr ? clip->Length() : 0.0f);
}

void AnimationState::OnCreate() {
    CameraState::OnCreate();
    m_AnimationTimer.m_OnDone = {this, &AnimationState::OnAnimationEnd};
}

void AnimationState::OnAnimationEnd() {
    m_IsDone = true;
    OnAnimationCompleted.Raise();
}

} // namespace WorldMap::Camera
