/*
 * Plays a balloon's clips by name and reports their end through timers of its own. PlayClip starts
 * a clip and, if it runs once and has a callback, adds a timer as long as the clip, which OnUpdate
 * ticks and later removes. Inflation is not played but posed from a ratio. Deflation is a chain:
 * the start clip, then the looping clip together with a tween that spins and moves the balloon,
 * then a reset and the stored callback.
 */
#include "activities_party/balloons/balloon_animator.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/clip_state.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"

#include <algorithm>

void BalloonAnimator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Animation", m_Animation);
    fields.Add("m_AppearClip", m_AppearClip);
    fields.Add("m_BurstClip", m_BurstClip);
    fields.Add("m_DeflatingBalloonsStartClip", m_DeflatingBalloonsStartClip);
    fields.Add("m_DeflatingBalloonsLoopClip", m_DeflatingBalloonsLoopClip);
    fields.Add("m_InflatingClip", m_InflatingClip);
}

void BalloonAnimator::OnUpdate() {
    // A callback may start another clip, which adds a timer: tick over what is there now.
    const size_t pending = m_AnimationTimers.size();
    // Timers added by a callback get their first tick on the next frame. The list holds pointers,
    // so its growth does not move the timer that is running.
    for (size_t index = 0; index < pending && index < m_AnimationTimers.size(); ++index) {
        m_AnimationTimers[index]->Update();
    }
    std::erase_if(m_AnimationTimers, [](const std::unique_ptr<Timer>& timer) { return timer->IsDone(); });
}

bool BalloonAnimator::PlayClip(const std::string& clip, eClipWrap wrap, const Callback<>& callback) {
    if (!m_Animation) {
        Log::Error("m_Animation is null.");
        return false;
    }
    ClipState* state = m_Animation->Find(clip);
    if (clip.empty() || state == nullptr) {
        Log::Error("animationClip is null.");
        return false;
    }
    // A clip that is already playing carries on from where it is instead of starting over.
    if (!m_Animation->IsPlaying(clip)) {
        m_Animation->Play(clip);
    }
    // At normal speed the playing time equals the clip's length, which the timer below relies on.
    state->SetSpeed(1.0f);
    state->SetWrap(wrap);
    // A looping clip has no end to report, so a callback given with one is ignored.
    if (wrap == eClipWrap::Once && callback) {
        auto timer = std::make_unique<Timer>(state->Length(), true);
        timer->m_OnDone = callback;
        timer->Start();
        m_AnimationTimers.push_back(std::move(timer));
    }
    return true;
}

void BalloonAnimator::PoseClip(const std::string& clip, float normalizedTime) {
    if (!m_Animation) {
        Log::Error("m_Animation is null.");
        return;
    }
    if (clip.empty() || !m_Animation->PoseAt(clip, normalizedTime)) {
        Log::Error("animationClip is null.");
    }
}

void BalloonAnimator::PlayAppearAnimation(const Callback<>& callback) {
    if (m_AppearClip.empty()) {
        Log::Error("m_AppearClip is null.");
        return;
    }
    PlayClip(m_AppearClip, eClipWrap::Once, callback);
}

void BalloonAnimator::PlayBurstingAnimation(const Callback<>& callback) {
    if (m_BurstClip.empty()) {
        Log::Error("m_BurstClip is null.");
        return;
    }
    PlayClip(m_BurstClip, eClipWrap::Once, callback);
}

void BalloonAnimator::UpdateInflationAnimation(float ratio) {
    if (m_InflatingClip.empty()) {
        Log::Error("m_InflatingClip is null.");
        return;
    }
    // Only the upper end is limited: 1.3 is posed as 1, while 0.4 passes unchanged.
    PoseClip(m_InflatingClip, std::min(ratio, 1.0f));
}

void BalloonAnimator::PlayDeflatingAnimation(const Callback<>& callback) {
    // An empty callback leaves one stored earlier in place.
    if (callback) {
        m_OnDeflatingAnimationEnded = callback;
    }
    if (m_DeflatingBalloonsStartClip.empty()) {
        Log::Error("m_DeflatingBalloonsStartClip is null.");
        return;
    }
    PlayClip(m_DeflatingBalloonsStartClip, eClipWrap::Once, {this, &BalloonAnimator::OnDeflatingStartEnded});
}

void BalloonAnimator::OnDeflatingStartEnded() {
    if (m_DeflatingBalloonsLoopClip.empty()) {
        Log::Error("m_DeflatingBalloonsLoopClip is null.");
    } else {
        PlayClip(m_DeflatingBalloonsLoopClip, eClipWrap::Loop);
    }
    // Started even when the loop clip is missing, so the reset and the callback still come.
    Tween::Value(Owner(), 0.0f, 1.0f, DEFLATION_ANIMATION_DURATION, {this, &BalloonAnimator::OnDeflationTweenUpdated})
        .Eased(eEase::OutSine)
        .OnComplete({this, &BalloonAnimator::OnDeflationTweenCompleted});
}

void BalloonAnimator::OnDeflationTweenUpdated(float ratio) {
    // It spins as it loses air, and each step of the spin throws it a little further along its own up.
    Transform& transform = GetTransform();
    // The angle is set from the ratio, not added up: 0.5 gives 1800 degrees, five of the ten
    // turns. It comes before the move because Up() then points along the new angle, so the
    // direction of travel turns with the balloon.
    transform.SetLocalEulerAngles(DEFLATION_ROTATION * ratio);
    transform.SetPosition(transform.Position() +
                          transform.Up() * Random::Range(MIN_DEFLATION_MOVE, MAX_DEFLATION_MOVE));
}

void BalloonAnimator::OnDeflationTweenCompleted() {
    if (m_Animation) {
        m_Animation->Stop();
    }
    // Undoes the drift and the spin, returning the balloon to its parent's origin.
    GetTransform().SetLocalPosition(Vector3(0.0f));
    GetTransform().SetLocalEulerAngles(Vector3(0.0f));
    // Copied and cleared before the call, so a callback that starts another deflation can store
    // its own without losing it.
    Callback<> ended = m_OnDeflatingAnimationEnded;
    m_OnDeflatingAnimationEnded = {};
    ended();
}

void BalloonAnimator::Stop() {
    // Dropping the timers means the callbacks of clips cut short are not run.
    m_AnimationTimers.clear();
    if (m_Animation) {
        m_Animation->Stop();
    }
}
