/*
 * Starts a clip on a ClipPlayer and a timer of the clip's length side by side; the timer, not the
 * player, brings the completion. Play checks the player, shows its object if m_ToggleSetActive is
 * set, sets the callback, rewinds the clip and starts both. OnComplete hides the object again, and
 * Stop and OnCreate use it too.
 */
#include "flow/animation/components/animation_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"

void AnimationController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Animation", m_Animation);
    fields.Add("m_ToggleSetActive", m_ToggleSetActive);
}

void AnimationController::OnCreate() {
    if (!m_Animation) {
        m_Animation = Owner().GetComponentInChildren<ClipPlayer>();
    }
    OnComplete();
}

void AnimationController::Play(const Callback<>& onComplete) {
    Play(std::string_view(), onComplete);
}

void AnimationController::Play(std::string_view clip, const Callback<>& onComplete) {
    if (!CheckAnimation()) {
        return;
    }
    if (m_ToggleSetActive) {
        m_Animation->Owner().SetActive(true);
    }
    // Replaces the callback of an earlier Play, which is then not called if its time had not yet
    // passed.
    m_Timer.m_OnDone = {this, [this, onComplete] {
                            OnComplete();
                            onComplete();
                        }};
    ClipState* state = clip.empty() ? m_Animation->DefaultState() : m_Animation->Find(clip);
    if (state != nullptr) {
        // The timer gets the clip's full length, so the clip has to start from 0 as well.
        state->SetTime(0.0f);
    }
    m_Timer.Start(state != nullptr ? state->Length() : 0.0f);
    m_Animation->Play(clip);
}

void AnimationController::Stop() {
    if (CheckAnimation()) {
        m_Animation->Stop();
        OnComplete();
    }
}

bool AnimationController::IsPlaying() const {
    return m_Animation && m_Animation->IsPlaying();
}

float AnimationController::DefaultClipLength() const {
    const ClipState* state = m_Animation ? m_Animation->DefaultState() : nullptr;
    return state != nullptr ? state->Length() : 0.0f;
}

bool AnimationController::CheckAnimation() const {
    if (!m_Animation) {
        Log::Error("m_Animation is null. ({})", Owner().Path());
    }
    return static_cast<bool>(m_Animation);
}

void AnimationController::OnComplete() {
    if (m_ToggleSetActive && m_Animation) {
        m_Animation->Owner().SetActive(false);
    }
}
