/*
 * Brings objects onto the map in two ways. The base class sizes a twirl round the object, then
 * lets one timer reveal the object and another remove the twirl; a delay holds both back. The
 * payoff class instead shows the object at once, displaced and scaled, optionally waits for an
 * animation group, and tweens it home. The bouquet class picks between the two by its delay. All
 * of them work on m_ObjectToShow, which must be set before any step runs.
 */
#include "worldmap_inhabitants/progression/vfx_animator.h"

#include "audio/audio_manager.h"
#include "core/logging/deorvik.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/assets/assets.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "flow/animation/components/animation_group.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/components/auto_depth.h"

#include <limits>

namespace {

constexpr const char* SFX_FOLDER = "Audio/SFX/";

} // namespace

void VFXAnimator::Describe(Fields& fields) {
    Component::Describe(fields);
}

void VFXAnimator::OnCreate() {
    Component::OnCreate();
    for (Timer* timer : {&m_SelectionTimer, &m_CompletionTimer, &m_DelayTimer}) {
        timer->SetIsHandlingPauseManager(true);
    }
    m_SelectionTimer.m_OnDone = {this, &VFXAnimator::OnSelectionTimerDone};
    m_CompletionTimer.m_OnDone = {this, &VFXAnimator::OnCompletionTimerDone};
    m_DelayTimer.m_OnDone = {this, &VFXAnimator::OnDelayTimerDone};
}

void VFXAnimator::OnUpdate() {
    // While a delay runs, the reveal and removal timers stand still, so their times count from the
    // end of the delay.
    if (m_WithDelay) {
        m_DelayTimer.Update();
        return;
    }
    m_SelectionTimer.Update();
    m_CompletionTimer.Update();
}

void VFXAnimator::OnDestroy() {
    m_SelectionTimer.m_OnDone = {};
    m_CompletionTimer.m_OnDone = {};
    m_SelectionTimer.Stop();
    m_CompletionTimer.Stop();
    m_VFX = nullptr;
    Component::OnDestroy();
}

void VFXAnimator::Show(bool isDirty, SceneObject* objectToShow, float delayTime) {
    if (objectToShow == nullptr) {
        return;
    }
    // Zero stands for no delay and is compared exactly; any other value goes through the delay
    // timer.
    if (delayTime == DEFAULT_DELAY) {
        if (!isDirty) {
            objectToShow->SetActive(true);
            return;
        }
        // SetVFX reads this object for the twirl's parent and size, and the selection timer later
        // reveals it, so it is set first.
        m_ObjectToShow = objectToShow;
        SetVFX();
        StartVFX();
        PlaySFX();
        return;
    }
    m_ObjectToShow = objectToShow;
    m_ObjectIsDirty = isDirty;
    m_WithDelay = true;
    m_DelayTimer.Start(delayTime);
    // The twirl is made and measured now but played only when the delay ends.
    if (isDirty) {
        SetVFX();
    }
}

void VFXAnimator::Hide() {
    Owner().SetActive(false);
}

void VFXAnimator::OnDelayTimerDone() {
    m_WithDelay = false;
    // A new object is not activated here: that is left to the selection timer, so that it appears
    // under the twirl.
    if (m_ObjectIsDirty) {
        StartVFX();
        PlaySFX();
    } else if (m_ObjectToShow) {
        m_ObjectToShow->SetActive(true);
    }
}

void VFXAnimator::SetVFX() {
    // A twirl still present from an earlier call is used again and only resized and moved.
    if (!m_VFX) {
        const SceneObject* original = Assets::LoadTemplate(SELECTION_VFX_TEMPLATE_PATH);
        if (original == nullptr) {
            Deorvik::LogError(fmt::format("**VFXAnimator::SetVFX: there is no \"{}\"", SELECTION_VFX_TEMPLATE_PATH));
            return;
        }
        m_VFX = &Instantiate(*original, m_ObjectToShow->Parent());
    }
    // The limits start inside out, so the first measured renderer replaces both. If none counts,
    // high stays below low, which is the test for an empty measurement further down.
    Vector3 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0.0f};
    Vector3 high{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), 0.0f};
    for (const Renderer* renderer : m_ObjectToShow->GetComponentsInChildren<Renderer>(true)) {
        const Bounds bounds = renderer->WorldBounds();
        // Only a renderer without width and height is passed over; one that is flat in a single
        // direction still widens the box.
        if (bounds.size.x <= 0.0f && bounds.size.y <= 0.0f) {
            // Not built yet, as a sprite that has never been shown.
            continue;
        }
        low = {std::min(low.x, bounds.Min().x), std::min(low.y, bounds.Min().y), 0.0f};
        high = {std::max(high.x, bounds.Max().x), std::max(high.y, bounds.Max().y), 0.0f};
    }
    Transform& effect = m_VFX->GetTransform();
    if (high.x < low.x) {
        // Nothing to measure: the twirl keeps its own size, round the object's place.
        const Vector3 place = m_ObjectToShow->GetTransform().Position();
        effect.SetPosition({place.x, place.y, VFX_DEPTH});
        return;
    }
    // A box from (100, 50) to (300, 150) is 200 wide and 100 tall, which gives a scale of 2 by 1.
    // The twirl then stands at (200, 50, -100): centred across the object, but on its lower edge.
    effect.SetLocalScale(
        {(high.x - low.x) * VFX_SCALE_FACTOR, (high.y - low.y) * VFX_SCALE_FACTOR, effect.LocalScale().z});
    effect.SetPosition({(low.x + high.x) * 0.5f, low.y, VFX_DEPTH});
}

void VFXAnimator::StartVFX() {
    m_VFXAnimation = m_VFX ? m_VFX->GetComponentInChildren<ClipPlayer>(true) : nullptr;
    if (!m_VFXAnimation) {
        return;
    }
    m_VFXAnimation->Play();
    // Both timers start at the same moment, so the twirl lasts another 4.2 seconds after the
    // object appears.
    m_SelectionTimer.Start(SELECTION_VFX_DELAY);
    m_CompletionTimer.Start(COMPLETION_VFX_DELAY);
}

void VFXAnimator::OnSelectionTimerDone() {
    // The object may have been activated by other means during the wait, and is then left alone.
    if (m_ObjectToShow && !m_ObjectToShow->IsActiveSelf()) {
        m_ObjectToShow->SetActive(true);
    }
}

void VFXAnimator::OnCompletionTimerDone() {
    if (m_VFX) {
        Destroy(m_VFX.Get());
        // Clearing the reference makes the next SetVFX create a fresh twirl.
        m_VFX = nullptr;
    }
}

void VFXAnimator::PlaySFX() {
    if (!AudioManager::IsInstanceNull()) {
        AudioManager::Instance().PlaySFX(std::string(SFX_FOLDER) + VFX_ASSOCIATED_SFX, false, 0.0f, 1.0f);
    }
}

void WorldMapPayoffVFXAnimator::Describe(Fields& fields) {
    VFXAnimator::Describe(fields);
    fields.Add("m_AnimationGroup", m_AnimationGroup);
    fields.Add("m_TweenEaseType", m_TweenEaseType);
    fields.Add("m_MovementDuration", m_MovementDuration);
    fields.Add("m_PayoffStartScale", m_PayoffStartScale);
    fields.Add("m_PayoffPositionOffset", m_PayoffPositionOffset);
}

void WorldMapPayoffVFXAnimator::Show(bool isDirty, SceneObject* objectToShow, float delayTime) {
    if (objectToShow == nullptr) {
        return;
    }
    // A delay is not counted down here: any value but zero starts the glide at once, even for an
    // object that is not new, and leaves out the sound.
    if (delayTime == DEFAULT_DELAY && !isDirty) {
        objectToShow->SetActive(true);
        return;
    }
    m_ObjectToShow = objectToShow;
    m_ObjectIsDirty = isDirty;
    StartPayoffSequence();
    if (delayTime == DEFAULT_DELAY && PlaysSoundWhenNew()) {
        PlaySFX();
    }
}

Vector3 WorldMapPayoffVFXAnimator::StartPoint() const {
    // For a place of (100, 50, 30) and an offset of (0, 200, -10) the glide starts at (100, 250,
    // 0); the depth is set to 0 whatever the offset says.
    const Vector3 start = m_InitialPosition + m_PayoffPositionOffset;
    return {start.x, start.y, 0.0f};
}

Vector3 WorldMapPayoffVFXAnimator::AnimationGroupPoint() const {
    // Taking the offset off again leads back to the object's own x and y. In the same example the
    // group stands at (100, 50, 10).
    return m_StartPosition - m_PayoffPositionOffset;
}

void WorldMapPayoffVFXAnimator::StartPayoffSequence() {
    m_ObjectToShow->SetActive(true);
    // Automatic depth stays off until the tween completes, as it would otherwise compete with the
    // glide over the object's depth.
    EnableAutoDepth(false);
    Transform& object = m_ObjectToShow->GetTransform();
    // Place and scale are read before the object is moved, because they are the glide's goal and
    // StartPoint builds on the place.
    m_InitialPosition = object.Position();
    m_InitialScale = object.LocalScale();
    m_StartPosition = StartPoint();
    object.SetLocalScale(StartScale());
    object.SetPosition(m_StartPosition);
    if (!m_AnimationGroup) {
        StartPayoffTween();
        return;
    }
    m_AnimationGroup->GetTransform().SetPosition(AnimationGroupPoint());
    // The handler is added before playing, so that even an immediate completion is caught. Until
    // then the object waits at its start point.
    m_AnimationGroup->OnComplete.Add(this, &WorldMapPayoffVFXAnimator::OnAnimationsComplete);
    m_AnimationGroup->PlayBackwards();
}

void WorldMapPayoffVFXAnimator::EnableAutoDepth(bool isEnabled) {
    if (auto* depth = m_ObjectToShow ? m_ObjectToShow->GetComponent<AutoDepth2DDynamic>() : nullptr) {
        depth->SetEnabled(isEnabled);
    }
}

void WorldMapPayoffVFXAnimator::OnAnimationsComplete() {
    // Each sequence adds the handler anew; left in place, it would start another glide whenever
    // the group completes.
    m_AnimationGroup->OnComplete.Remove(this, &WorldMapPayoffVFXAnimator::OnAnimationsComplete);
    StartPayoffTween();
}

void WorldMapPayoffVFXAnimator::StartPayoffTween() {
    // An earlier glide on this owner is ended first, or two tweens would write the same position
    // in turn.
    Tween::KillAll(Owner());
    Tween::Value(Owner(), START_VALUE, FINAL_VALUE, m_MovementDuration,
                 {this, &WorldMapPayoffVFXAnimator::UpdatePayoffTween})
        .Eased(m_TweenEaseType)
        .OnComplete({this, &WorldMapPayoffVFXAnimator::OnPayoffTweenComplete});
}

void WorldMapPayoffVFXAnimator::UpdatePayoffTween(float value) {
    if (!m_ObjectToShow) {
        return;
    }
    Transform& object = m_ObjectToShow->GetTransform();
    // Plain interpolation: from (100, 250, 0) to (100, 50, 30), a value of 0.5 gives (100, 150,
    // 15), and 1 gives the original place and scale.
    object.SetPosition(m_StartPosition + (m_InitialPosition - m_StartPosition) * value);
    object.SetLocalScale(StartScale() + (m_InitialScale - StartScale()) * value);
}

void WorldMapPayoffVFXAnimator::OnPayoffTweenComplete() {
    EnableAutoDepth(true);
}

void FlowerBouqetVFXAnimator::Show(bool isDirty, SceneObject* objectToShow, float delayTime) {
    if (delayTime == DEFAULT_DELAY) {
        // Without a delay a bouquet appears as any creation does, not with the payoff's glide.
        VFXAnimator::Show(isDirty, objectToShow, delayTime); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    if (objectToShow == nullptr) {
        return;
    }
    m_ObjectToShow = objectToShow;
    m_ObjectIsDirty = isDirty;
    StartPayoffSequence();
}

Vector3 FlowerBouqetVFXAnimator::GetWorldMapCameraPosition() const {
    const Ref<WorldMap::Camera::CameraManager> camera = WorldMap::Camera::CameraManager::Instance();
    // Without a camera manager the result is the origin.
    return camera ? camera->Camera().GetTransform().Position() : Vector3();
}

Vector3 FlowerBouqetVFXAnimator::StartPoint() const {
    // Only the depth differs from the bouquet's place, so (100, 50, 30) starts at (100, 50, 0) and
    // the glide moves it in depth alone.
    return {m_InitialPosition.x, m_InitialPosition.y, 0.0f};
}
