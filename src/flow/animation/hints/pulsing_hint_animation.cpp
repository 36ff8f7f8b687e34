/*
 * Gives a hint the duration of its clip. Each class reads the length once in OnCreate, and its
 * ShowItems and HideItems switch the clip player's object on and off through the shared Show and
 * Hide. The two classes do the same work on different bases.
 */
#include "flow/animation/hints/pulsing_hint_animation.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"

namespace {

// A player with no default clip falls back to a fixed duration, so the hint still has one.
float LengthOf(ClipPlayer& player) {
    const ClipState* clip = player.DefaultState();
    return clip != nullptr ? clip->Length() : InactivityHint::DEFAULT_ANIM_DURATION;
}

void Show(ClipPlayer& player) {
    player.Owner().SetActive(true);
    player.Play();
}

void Hide(ClipPlayer& player) {
    player.Stop();
    player.Owner().SetActive(false);
}

} // namespace

void PulsingHintAnimation::Describe(Fields& fields) {
    HintAnimation::Describe(fields);
    fields.Add("m_Animation", m_Animation, Required);
}

void PulsingHintAnimation::OnCreate() {
    HintAnimation::OnCreate();
    // Set after the base's OnCreate, so the clip's length is the value that stands.
    m_AnimationDuration = LengthOf(*m_Animation);
}

void PulsingHintAnimation::ShowItems() {
    HintAnimation::ShowItems();
    Show(*m_Animation);
}

void PulsingHintAnimation::HideItems() {
    Hide(*m_Animation);
}

void StepPulsingHintAnimation::Describe(Fields& fields) {
    BaseHintAnimation::Describe(fields);
    fields.Add("m_Animation", m_Animation, Required);
}

void StepPulsingHintAnimation::OnCreate() {
    BaseHintAnimation::OnCreate();
    m_AnimationDuration = LengthOf(*m_Animation);
}

void StepPulsingHintAnimation::ShowItems() {
    BaseHintAnimation::ShowItems();
    Show(*m_Animation);
}

void StepPulsingHintAnimation::HideItems(bool) {
    Hide(*m_Animation);
}
