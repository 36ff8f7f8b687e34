/*
 * Turns the state of the pump into poses and clips of one clip player. The loaded flag and the
 * inflation ratio are the whole state, and setting either runs Refresh, which picks the clip from
 * them. While a balloon is loaded the clips are not played but posed at a time worked out from the
 * ratio. The success and failure clips do run by themselves, and they fade the background out as
 * they start.
 */
#include "activities_party/balloons/balloon_inflation_meter.h"

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/clip_state.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"

#include <algorithm>

void BalloonInflationMeter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Animation", m_Animation);
    fields.Add("m_NoBalloonAnimationClip", m_NoBalloonAnimationClip);
    fields.Add("m_TowardSafeZoneAnimationClip", m_TowardSafeZoneAnimationClip);
    fields.Add("m_SafeZoneReachedAnimationClip", m_SafeZoneReachedAnimationClip);
    fields.Add("m_DangerZoneAnimationClip", m_DangerZoneAnimationClip);
    fields.Add("m_DangerZoneEndAnimationClip", m_DangerZoneEndAnimationClip);
    fields.Add("m_Background", m_Background);
}

void BalloonInflationMeter::SetIsBalloonLoaded(bool isLoaded) {
    m_IsBalloonLoaded = isLoaded;
    Refresh();
}

void BalloonInflationMeter::SetInflationRatio(float ratio) {
    m_InflationRatio = std::clamp(ratio, 0.0f, BURST_THRESHOLD);
    Refresh();
}

void BalloonInflationMeter::Refresh() {
    if (!m_Animation) {
        return;
    }
    if (!m_IsBalloonLoaded) {
        // Refresh runs on every change of the ratio, so the waiting clip is started only when it
        // is not playing yet; otherwise each call would start it and the background fade anew.
        if (!m_Animation->IsPlaying(m_NoBalloonAnimationClip)) {
            if (ClipState* state = m_Animation->Find(m_NoBalloonAnimationClip)) {
                state->SetWrap(eClipWrap::Loop);
                state->SetSpeed(1.0f);
                m_Animation->Play(m_NoBalloonAnimationClip);
            }
            ShowBackground();
        }
        return;
    }
    // The lower bound belongs to the danger clip: 1.1 is posed there at 0.5, 1.15 at 0.75 and 1.2
    // at 1.0. Below it the ratio itself is the clip time, so 0.4 poses the other clip at 0.4.
    if (m_InflationRatio >= OVER_INFLATION_THRESHOLD) {
        // 0.5 of the danger clip at the threshold, its end at the burst.
        PoseClip(m_DangerZoneAnimationClip, (m_InflationRatio - BURST_THRESHOLD) / 0.2f + 1.0f);
    } else {
        PoseClip(m_TowardSafeZoneAnimationClip, m_InflationRatio);
    }
}

void BalloonInflationMeter::PoseClip(const std::string& clip, float normalizedTime) {
    if (!m_Animation->PoseAt(clip, normalizedTime)) {
        Log::Error("animationClip is null.");
    }
}

void BalloonInflationMeter::PlayOnce(const std::string& clip) {
    if (!m_Animation) {
        Log::Error("m_Animation is null.");
        return;
    }
    ClipState* state = m_Animation->Find(clip);
    if (state == nullptr) {
        Log::Error("animationClip is null.");
        return;
    }
    // Speed and wrap live on the clip's state, so they are set before Play for a single run at
    // normal speed.
    state->SetSpeed(1.0f);
    state->SetWrap(eClipWrap::Once);
    m_Animation->Play(clip);
}

void BalloonInflationMeter::PlaySuccessAnimation() {
    HideBackground();
    PlayOnce(m_SafeZoneReachedAnimationClip);
}

void BalloonInflationMeter::PlayFailureAnimation() {
    HideBackground();
    PlayOnce(m_DangerZoneEndAnimationClip);
}

void BalloonInflationMeter::ShowBackground() {
    FadeBackground(1.0f);
}

void BalloonInflationMeter::HideBackground() {
    FadeBackground(0.0f);
}

void BalloonInflationMeter::FadeBackground(float alpha) {
    if (!m_Background) {
        Log::Error("m_Background is null.");
        return;
    }
    Tween::Value(*this, m_Background->Alpha(), alpha, BACKGROUND_TRANSITION_TWEEN_DURATION,
                 {this, &BalloonInflationMeter::SetBackgroundAlpha})
        .Eased(eEase::InOutSine);
}

void BalloonInflationMeter::SetBackgroundAlpha(float alpha) {
    if (m_Background) {
        m_Background->SetAlpha(alpha);
    }
}
