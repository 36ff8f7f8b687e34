/*
 * Pulses an object's scale through one interpolation at a time. ScalePulse turns each phase into
 * an animation toward a target scale, with swell and shrink targets from ScaleFor and
 * m_InitialScale for the return. PulseHint adds a first delay, a random loop delay and its own
 * capture of the rest scale. BakingPulseHint decides which taps may stop the pulse.
 */
#include "flow/animation/hints/pulse_hint.h"

#include "core/interpolation/interpolation_animation.h"
#include "engine/platform/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

void ScalePulse::Describe(Fields& fields) {
    BurstPulse::Describe(fields);
    fields.Add("m_MaxScale", m_MaxScale);
    fields.Add("m_MinScale", m_MinScale);
}

void ScalePulse::Animate(ePhase phase, const Callback<>& onComplete) {
    StopPulsingAnimation();
    const Transform& transform = GetTransform();
    const auto onScaled = [this, onComplete](SceneObject&) {
        // Cleared before onComplete, which may start the next phase and store its animation here.
        // Clearing it afterwards would lose that one.
        m_PulsingAnimation = nullptr;
        onComplete();
    };
    // Position and angles are passed as they stand, so that only the scale changes.
    m_PulsingAnimation =
        InterpolationAnimation::InterpolateObject(Owner(), transform.LocalPosition(), transform.LocalEulerAngles(),
                                                  phase == ePhase::RETURN ? m_InitialScale : ScaleFor(phase),
                                                  m_PulseDuration, InterpolationAnimation::Quad, {this, onScaled});
    m_PulsingAnimation->StartAnimation();
}

void ScalePulse::SnapToRest() {
    StopPulsingAnimation();
    GetTransform().SetLocalScale(m_InitialScale);
}

void ScalePulse::StopPulsingAnimation() {
    if (const Ref<InterpolationAnimation> running = std::exchange(m_PulsingAnimation, nullptr)) {
        running->StopAnimation();
    }
}

void PulseHint::Describe(Fields& fields) {
    ScalePulse::Describe(fields);
    fields.Add("m_FirstDelay", m_FirstDelay);
    fields.Add("m_PulseVOPath", m_PulseVOPath);
    fields.Add("m_PulseOnAwake", m_PulseOnAwake);
    fields.Add("m_RandomDelay", m_RandomDelay);
}

void PulseHint::OnCreate() {
    if (m_RandomDelay) {
        // Overwrites the field, so a single draw sets the wait between all later loops.
        m_DelayBetweenLoop = Random::Range(RANDOM_DELAY_BOUND, m_DelayBetweenLoop);
    }
    if (m_PulseOnAwake) {
        StartPulsing(false, true);
    }
}

void PulseHint::OnEnable() {
    if (IsPulsing()) {
        StartPulsing(true, true);
    }
}

void PulseHint::StartPulsing(bool forcePulsing, bool withDelay) {
    // In mid-pulse, or on the way back from one, the current scale is not the rest scale.
    if (!IsPulsing() && !IsScaling()) {
        m_InitialScale = GetTransform().LocalScale();
    } else if (forcePulsing) {
        // Goes back to the rest scale captured earlier, so that a forced restart does not grow
        // from a swollen one.
        SnapToRest();
    }
    ScalePulse::StartPulsing(forcePulsing, withDelay);
}

void PulseHint::StopPulsing(bool forceStop) {
    if (IsPulsing()) {
        StopPulse(forceStop);
    }
}

std::optional<float> PulseHint::StartDelay() const {
    // A first delay of 0 or less means starting at once, even when the caller asked for a delay.
    return m_FirstDelay > 0.0f ? std::optional(m_FirstDelay) : std::nullopt;
}

Vector3 PulseHint::ScaleFor(ePhase phase) const {
    // Swelling multiplies the current scale while shrinking sets a fixed one: from 1, with 1.2 and
    // 0.9, the scale runs 1.2, 0.9, 1.08.
    return phase == ePhase::SWELL ? GetTransform().LocalScale() * Vector3(m_MaxScale, m_MaxScale, 1)
                                  : Vector3(m_MinScale, m_MinScale, 1);
}

void BakingPulseHint::Describe(Fields& fields) {
    ScalePulse::Describe(fields);
    fields.Add("m_RequiresDirectTapToStopPulsing", m_RequiresDirectTapToStopPulsing);
    fields.Add("m_HintSprite", m_HintSprite);
}

void BakingPulseHint::StopPulsing(bool forceStop, bool tapInput, const SceneObject* container) {
    // A tap counts as direct only when it comes with a container.
    const bool isDirectTap = tapInput && container != nullptr;
    const bool isAllowed = IsPulsing() && (!m_RequiresDirectTapToStopPulsing || isDirectTap);
    // forceStop overrides the pulsing and tap tests but not the container test, so a call that
    // names another object leaves this pulse alone.
    if ((forceStop || isAllowed) && (container == nullptr || container == &Owner())) {
        StopPulse(forceStop);
    }
}

Vector3 BakingPulseHint::ScaleFor(ePhase phase) const {
    // Both targets come from the rest scale, so they stay the same from pulse to pulse: a rest
    // scale of 2 with 1.2 and 0.9 swings between 2.4 and 1.8.
    return WithZ(Vector2(m_InitialScale) * (phase == ePhase::SWELL ? m_MaxScale : m_MinScale), 1);
}

void BakingPulseHint::ShowHintSprite(bool isShown) {
    if (m_HintSprite) {
        m_HintSprite->SetEnabled(isShown);
    }
}
