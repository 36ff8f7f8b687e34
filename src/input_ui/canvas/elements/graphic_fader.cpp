/*
 * Fades a list of graphics together by running one tween that writes the same alpha to each of
 * them. FadeIn and FadeOut choose the target, duration and ease and hand over to CrossFadeAlpha;
 * their completion callbacks then switch raycasts on or off. The current alpha is read back from
 * the graphics, so no separate fade state is stored.
 */
#include "input_ui/canvas/elements/graphic_fader.h"

#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphic.h"

namespace OrvikStudios::OrvikUI {

void GraphicFader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_TargetGraphics", m_TargetGraphics);
    fields.Add("m_EaseInType", m_EaseInType);
    fields.Add("m_EaseOutType", m_EaseOutType);
    fields.Add("m_IsVisibleOnAwake", m_IsVisibleOnAwake);
    fields.Add("m_ToggleRaycastTarget", m_ToggleRaycastTarget);
    fields.Add("m_EaseInDuration", m_EaseInDuration);
    fields.Add("m_EaseOutDuration", m_EaseOutDuration);
    fields.Add("m_MaxAlpha", m_MaxAlpha);
    fields.Add("m_MinAlpha", m_MinAlpha);
}

void GraphicFader::OnStart() {
    // A fader that starts visible leaves the alpha and raycast flags of its graphics untouched.
    if (m_IsVisibleOnAwake) {
        return;
    }
    SetAlpha(m_MinAlpha);
    if (m_ToggleRaycastTarget) {
        SetTargetGraphicRaycastsEnabled(false);
    }
}

void GraphicFader::FadeIn() {
    CrossFadeAlpha(m_MaxAlpha, m_EaseInDuration, m_EaseInType, {this, &GraphicFader::OnFadedIn});
}

void GraphicFader::FadeOut() {
    // Raycasts go off only in OnFadedOut, so the graphics still take touches while they fade.
    CrossFadeAlpha(m_MinAlpha, m_EaseOutDuration, m_EaseOutType, {this, &GraphicFader::OnFadedOut});
}

void GraphicFader::OnFadedIn() {
    if (m_ToggleRaycastTarget) {
        SetTargetGraphicRaycastsEnabled(true);
    }
}

void GraphicFader::OnFadedOut() {
    if (m_ToggleRaycastTarget) {
        SetTargetGraphicRaycastsEnabled(false);
    }
}

void GraphicFader::CrossFadeAlpha(float target, float duration, eEase ease, Callback<> onComplete) {
    // The new fade goes on from the alpha reached so far, but over the full duration: FadeOut
    // called at alpha 0.4 runs from 0.4 to m_MinAlpha in m_EaseOutDuration.
    const float start = GetAlpha();
    // Two tweens on the same fader would both write the alpha, so the old one has to go first.
    Tween::KillAll(*this);
    Tween tween = Tween::Value(*this, start, target, duration, {this, &GraphicFader::SetAlpha}).Eased(ease);
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
}

float GraphicFader::GetAlpha() const {
    for (const Ref<Graphic>& graphic : m_TargetGraphics) {
        // Returns in the first round: the first entry speaks for the whole list, and an empty
        // reference there counts as 0.
        return graphic ? graphic->GetColor().a : 0.0f;
    }
    return 0.0f;
}

void GraphicFader::SetAlpha(float alpha) {
    for (const Ref<Graphic>& graphic : m_TargetGraphics) {
        if (graphic) {
            graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
        }
    }
}

void GraphicFader::SetTargetGraphicRaycastsEnabled(bool isEnabled) {
    for (const Ref<Graphic>& graphic : m_TargetGraphics) {
        if (graphic) {
            graphic->SetRaycastTarget(isEnabled);
        }
    }
}

} // namespace OrvikStudios::OrvikUI
