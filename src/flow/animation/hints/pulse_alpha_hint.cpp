/*
 * Turns the pulse phases into alpha tweens over the renderers on and under the object. The first
 * burst that finds renderers collects them and the rest alpha. After that each phase tweens from
 * the present alpha to its target, and its completion leads BurstPulse to the next. The sound
 * plays at the first swell of a burst, or at every swell of an endless pulse.
 */
#include "flow/animation/hints/pulse_alpha_hint.h"

#include "audio/audio_manager.h"
#include "engine/scene/fields.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/presentation/effects/renderer_color.h"

void PulseAlphaHint::Describe(Fields& fields) {
    BurstPulse::Describe(fields);
    fields.Add("m_MaxAlpha", m_MaxAlpha);
    fields.Add("m_MinAlpha", m_MinAlpha);
    fields.Add("m_PulseVOPath", m_PulseVOPath);
    fields.Add("m_PulseHintSFX", m_PulseHintSFX);
}

void PulseAlphaHint::OnEnable() {
    if (IsPulsing()) {
        StartPulsing(true, true);
    }
}

void PulseAlphaHint::StopPulsing(bool forceStop) {
    if (IsPulsing()) {
        StopPulse(forceStop);
    }
}

void PulseAlphaHint::OnBurstStarted() {
    // Not at creation: the sprites below add their renderers in theirs.
    if (m_Renderers.empty()) {
        const std::vector<Renderer*> found = Owner().GetComponentsInChildren<Renderer>();
        m_Renderers.assign(found.begin(), found.end());
        // Taken from the first renderer and not read again for later bursts, because such a
        // reading could catch a pulse half way.
        m_InitialAlpha = RendererColor::Alpha(found.empty() ? nullptr : found.front());
    }
    m_HasPlayedSFXOnce = false;
    Speak(m_PulseVOPath);
}

void PulseAlphaHint::Animate(ePhase phase, const Callback<>& onComplete) {
    m_Fade.Kill();
    // Leaves onComplete uncalled. Calling it right here would have PulseUp and PulseDown call each
    // other without end in an endless pulse.
    if (m_Renderers.empty()) {
        return;
    }
    float target = phase == ePhase::RETURN ? m_InitialAlpha : m_MinAlpha;
    if (phase == ePhase::SWELL) {
        target = m_MaxAlpha;
        if (m_PulseHintSFX && (!std::exchange(m_HasPlayedSFXOnce, true) || IsEndless())) {
            AudioManager::Instance().PlaySFX(m_PulseHintSFX);
        }
    }
    // Starting from the present alpha keeps the change smooth when this phase replaces one that
    // was still running.
    const float current = RendererColor::Alpha(m_Renderers.front());
    m_Fade = Tween::Value(*this, current, target, m_PulseDuration, {this, &PulseAlphaHint::SetAlpha});
    m_Fade.Eased(eEase::Linear).OnComplete(onComplete);
}

void PulseAlphaHint::SnapToRest() {
    // A tween left running would write over the rest alpha.
    m_Fade.Kill();
    SetAlpha(m_InitialAlpha);
}

void PulseAlphaHint::SetAlpha(float alpha) {
    for (const Ref<Renderer>& renderer : m_Renderers) {
        RendererColor::SetAlpha(renderer, alpha);
    }
}

void DressButtonHint::OnCreate() {
    PulseAlphaHint::OnCreate();
    Owner().SetName("Dresses" + MinigameManager::Instance().CurrentCharacterEntityId());
}
