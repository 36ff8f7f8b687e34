/*
 * Pulses a booth's icon between two alphas. StartPulse begins with a fade out, and FadeComplete
 * chains the opposite fades with no limit until StopPulse.
 */
#include "worldmap/scenery/hot_spot_icon.h"

#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"

void HotSpotIcon::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_BoothIcon", m_BoothIcon, Required);
    fields.Add("m_MaxAlpha", m_MaxAlpha);
    fields.Add("m_MinAlpha", m_MinAlpha);
    fields.AddMethod("FadeIn", this, &HotSpotIcon::FadeIn);
    fields.AddMethod("FadeOut", this, &HotSpotIcon::FadeOut);
    fields.AddMethod("FadeToggle", this, &HotSpotIcon::FadeToggle);
    fields.AddMethod("StartPulse", this, &HotSpotIcon::StartPulse);
    fields.AddMethod("StopPulse", this, &HotSpotIcon::StopPulse);
}

void HotSpotIcon::StartPulse() {
    if (m_IsPulsing || !m_IsVisible) {
        return;
    }
    m_IsPulsing = true;
    ShowIcon();
    FadeOut();
}

void HotSpotIcon::StopPulse() {
    m_IsPulsing = false;
    // A running fade is left to end, and FadeComplete then sees to the return.
    if (!m_IsFading && !m_IsVisible) {
        FadeIn();
    }
}

void HotSpotIcon::OnCreate() {
    // The current alpha starts at 0, so it is brought in line here with m_IsVisible, which starts
    // true.
    SetAlpha(m_MaxAlpha);
    ShowIcon();
}

void HotSpotIcon::Fade(bool directionIn) {
    m_IsFading = true;
    Tween::Value(Owner(), m_CurrentAlpha, directionIn ? m_MaxAlpha : m_MinAlpha, FADE_TIME,
                 {this, &HotSpotIcon::SetAlpha})
        .OnComplete({this, &HotSpotIcon::FadeComplete});
}

void HotSpotIcon::FadeComplete() {
    m_IsFading = false;
    m_IsVisible = !m_IsVisible;
    // A finished fade out is followed by a fade in even when no pulse runs; just a fade in that
    // ends outside a pulse lets the icon rest.
    if (m_IsPulsing || !m_IsVisible) {
        FadeToggle();
    } else {
        ShowIcon();
    }
}

void HotSpotIcon::SetAlpha(float alpha) {
    m_CurrentAlpha = alpha;
    m_BoothIcon->SetAlpha(alpha);
}

void HotSpotIcon::ShowIcon() {
    m_BoothIcon->Owner().SetActive(true);
}
