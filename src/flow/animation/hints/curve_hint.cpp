/*
 * Shows a sprite by starting a fade and a named clip together, and hides it by fading out.
 * CurveHint lets one instance show at a time, by asking all found instances for m_IsActiveHint.
 * StepCurveHint has no such limit and rewinds its clip before playing.
 */
#include "flow/animation/hints/curve_hint.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "flow/presentation/effects/renderer_color.h"

#include <algorithm>

void CurveHint::Describe(Fields& fields) {
    HintAnimation::Describe(fields);
    fields.Add("m_HintAnimationName", m_HintAnimationName);
    fields.Add("m_Animation", m_Animation, Required);
    fields.Add("m_Sprite", m_Sprite, Required);
}

void CurveHint::Reset() {
    // Gives up the turn. Left set, it would make every later ShowItems return early, this hint's
    // own included.
    m_IsActiveHint = false;
    HintAnimation::Reset();
}

void CurveHint::ShowItems() {
    // Runs before the check, so a hint that gives way still counts out its showing and schedules
    // its next wait.
    HintAnimation::ShowItems();
    if (std::ranges::any_of(Scenes::FindComponents<CurveHint>(), &CurveHint::IsActiveHint)) {
        return;
    }
    m_IsActiveHint = true;
    RendererColor::Fade(m_Sprite, 1.0f, HINT_APPEAR_TIME);
    m_Animation->Play(m_HintAnimationName);
}

void CurveHint::HideItems() {
    RendererColor::Fade(m_Sprite, 0.0f, HINT_APPEAR_TIME);
}

void StepCurveHint::Describe(Fields& fields) {
    BaseHintAnimation::Describe(fields);
    fields.Add("m_HintAnimationName", m_HintAnimationName);
    fields.Add("m_HintAppearTime", m_HintAppearTime);
    fields.Add("m_Animation", m_Animation, Required);
    fields.Add("m_Sprite", m_Sprite, Required);
}

void StepCurveHint::ShowItems() {
    BaseHintAnimation::ShowItems();
    RendererColor::Fade(m_Sprite, 1.0f, m_HintAppearTime);
    m_Animation->Rewind(m_HintAnimationName);
    m_Animation->Play(m_HintAnimationName);
}

void StepCurveHint::HideItems(bool hideImmediatly) {
    RendererColor::Fade(m_Sprite, 0.0f, hideImmediatly ? 0.0f : m_HintAppearTime);
}
