/*
 * Sets a black overlay's alpha from a timer that stands still during the pause. StartHint restarts
 * the timer, and StopHint clears the colour at once instead of fading. Without a target both do
 * nothing.
 */
#include "flow/animation/hints/fading_hint.h"

#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/effects/renderer_color.h"

void FadingHint::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Hint", m_Hint);
}

void FadingHint::SetTarget(Renderer* target) {
    m_Hint = target;
}

void FadingHint::StartHint() {
    if (m_Hint) {
        m_HintTimer = 0.0f;
        m_IsHintActive = true;
    }
}

void FadingHint::StopHint() {
    if (m_Hint) {
        RendererColor::Set(m_Hint, Color::CLEAR);
        m_IsHintActive = false;
    }
}

void FadingHint::OnUpdate() {
    if (m_IsHintActive && !PauseManager::IsPaused()) {
        m_HintTimer += Time::Delta();
        // The absolute sine starts at 0, peaks after about 1.57 s and is back at 0 after about
        // 3.14 s.
        RendererColor::Set(m_Hint, Color::BLACK.WithAlpha(std::abs(std::sin(m_HintTimer)) * HINT_MAX_ALPHA_VALUE));
    }
}
