#include "network/ui/ui_image_alpha.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/ui/ui_image.h"

void UIImageAlpha::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_TargetImage", m_TargetImage, Required);
    fields.Add("m_StartAlpha", m_StartAlpha);
    fields.Add("m_EndAlpha", m_EndAlpha);
    fields.Add("m_Speed", m_Speed);
}

void UIImageAlpha::OnCreate() {
    m_StartColor = m_TargetImage->GetColor();
}

void UIImageAlpha::OnDisable() {
    m_TargetImage->SetColor(m_StartColor);
}

void UIImageAlpha::OnDestroy() {
    StopAllRoutines();
}

void UIImageAlpha::StartFadeIn() {
    m_StartColor = m_TargetImage->GetColor();
    StartRoutine(FadeIn());
}

Routine UIImageAlpha::FadeIn() {
    Color color = m_TargetImage->GetColor().WithAlpha(m_StartAlpha);
    m_TargetImage->SetColor(color);
    // Each frame closes a small share of the gap left, so the image eases in and never overshoots; a hair from the
    // end it is there, rather than creeping on for a minute.
    while (color.a < m_EndAlpha) {
        const float share = std::clamp(std::sin(Time::Delta() / m_Speed), 0.0f, 1.0f);
        color.a = Math::Lerp(color.a, m_EndAlpha, share);
        if (m_EndAlpha - color.a < 0.001f) {
            color.a = m_EndAlpha;
        }
        m_TargetImage->SetColor(color);
        co_await NextFrame();
    }
    co_await NextFrame();
}
