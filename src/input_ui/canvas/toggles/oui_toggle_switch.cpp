/*
 * Shows a toggle's value as a knob that slides between two anchors over a blended background. A
 * value change reaches SetIndicatorPosition, which either places the knob at once or starts a
 * tween that calls UpdateInterpolation at each step. Until m_IsInitialized is set, changes are
 * placed at once, so the switch does not animate into its starting state. The background and
 * foreground are coloured only if the active mask allows background styling, but the knob moves
 * regardless.
 */
#include "input_ui/canvas/toggles/oui_toggle_switch.h"

#include "core/colors/color_extensions.h"
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/rect_transform.h"
#include "input_ui/canvas/elements/oui_image.h"

#include <algorithm>

namespace OrvikStudios::OrvikUI {

void OUIToggleSwitch::Describe(Fields& fields) {
    OUIToggle::Describe(fields);
    fields.Add("m_Background", m_Background, Required);
    fields.Add("m_Foreground", m_Foreground, Required);
    fields.Add("m_OffPositionAnchor", m_OffPositionAnchor, Required);
    fields.Add("m_OnPositionAnchor", m_OnPositionAnchor, Required);
    fields.Add("m_StateIndicator", m_StateIndicator, Required);
    fields.Add("m_EaseType", m_EaseType);
    fields.Add("m_AnimationDuration", m_AnimationDuration);
    fields.Add("m_BackgroundColorActive", m_BackgroundColorActive);
    fields.Add("m_BackgroundColorInactive", m_BackgroundColorInactive);
    fields.Add("m_CurrentPosition", m_CurrentPosition);
    fields.Add("m_TargetPosition", m_TargetPosition);
}

bool OUIToggleSwitch::ShouldStyleBackground() const {
    return OUIStyleResource::ShouldStyleBackground(ActiveStyleMask());
}

Color OUIToggleSwitch::GetTargetBackgroundColor() const {
    return IsOn() ? m_BackgroundColorActive : m_BackgroundColorInactive;
}

void OUIToggleSwitch::OnCreate() {
    // Runs SetStyle through the base class, so the style's colours are in place before the first
    // placement below paints the background.
    OUIToggle::OnCreate();
    // Kept for OnStart, which compares it with the value at that time to detect a change in
    // between.
    m_WasOnInAwake = IsOn();
    if (auto* group = GetComponent<ToggleGroup>()) {
        // A ToggleGroup found here has to permit switching off, or the switch could not be turned
        // off again.
        group->SetAllowSwitchOff(true);
    }
    SetIndicatorPosition(GetTargetPosition(), true);
}

void OUIToggleSwitch::OnStart() {
    OUIToggle::OnStart();
    // A value changed between creation and now was placed at once; the next change is placed at once too.
    m_IsInitialized = IsOn() == m_WasOnInAwake;
}

void OUIToggleSwitch::OnValueChanged(bool isOn) {
    OUIToggle::OnValueChanged(isOn);
    // The first change that finds the flag unset is placed at once and sets it; the following ones
    // slide.
    if (m_IsInitialized) {
        SetIndicatorPosition(GetTargetPosition(), false);
        return;
    }
    m_IsInitialized = true;
    SetIndicatorPosition(GetTargetPosition(), true);
}

Vector3 OUIToggleSwitch::GetTargetPosition() const {
    const RectTransform* anchor = IsOn() ? m_OnPositionAnchor.Get() : m_OffPositionAnchor.Get();
    return anchor ? anchor->GetTransform().Position() : Vector3(0.0f);
}

void OUIToggleSwitch::SetIndicatorPosition(Vector3 position, bool instant) {
    RectTransform& indicator = *m_StateIndicator;
    if (instant) {
        // A slide still running would move the knob away again at its next step, so it is stopped
        // before the placement.
        Tween::KillAll(*this);
        indicator.GetTransform().SetPosition(position);
        UpdateBackgroundColor();
        return;
    }
    Tween::KillAll(*this);
    // The ratio is 0 at the off anchor and 1 at the on anchor. Turning on runs from 0 to 1 and
    // turning off from 1 to 0, so a slide begins at the opposite anchor, not at the knob's present
    // place.
    const float from = IsOn() ? 0.0f : 1.0f;
    const float to = IsOn() ? 1.0f : 0.0f;
    Tween::Value(*this, from, to, m_AnimationDuration, {this, &OUIToggleSwitch::UpdateInterpolation}).Eased(m_EaseType);
}

void OUIToggleSwitch::UpdateInterpolation(float ratio) {
    // Keeps the knob between the anchors and the colours within the blend even if an ease goes
    // past its ends.
    const float t = std::clamp(ratio, 0.0f, 1.0f);
    if (ShouldStyleBackground()) {
        // With the default colours and t at 0.25, red becomes 213 * 0.75 + 57 * 0.25 = 174, out of
        // 255.
        m_Background->SetColor(m_BackgroundColorInactive * (1.0f - t) + m_BackgroundColorActive * t);
    }
    // Both anchors are read again at every step, so the slide follows them if the layout moves.
    const Vector3 from = m_OffPositionAnchor->GetTransform().Position();
    const Vector3 to = m_OnPositionAnchor->GetTransform().Position();
    m_StateIndicator->GetTransform().SetPosition(from * (1.0f - t) + to * t);
}

void OUIToggleSwitch::UpdateBackgroundColor() {
    if (ShouldStyleBackground()) {
        m_Background->SetColor(GetTargetBackgroundColor());
    }
}

void OUIToggleSwitch::SetStyle(const std::shared_ptr<OUIStyleResource>& style) {
    OUIToggle::SetStyle(style);
    // The mask check also covers the foreground, which stays as it is when background styling is
    // off.
    if (!style || !ShouldStyleBackground()) {
        return;
    }
    m_BackgroundColorActive = style->ToggleSwitchColors().normalColor;
    // The style has no separate off colour for switches: its disabled colour serves as the
    // inactive background.
    m_BackgroundColorInactive = style->ToggleSwitchColors().disabledColor;
    m_Foreground->SetColor(style->NeutralColor().ToColor());
    // Shows the new colours at once for the current value; a running slide goes on to blend them
    // at its next step.
    UpdateBackgroundColor();
}

void OUIToggleSwitch::DarkenHighlightedStates() {
    ColorBlock colors = Colors();
    colors.highlightedColor = ::ColorExtensions::Darken(m_BackgroundColorInactive, 0.5f);
    SetColors(colors);
}

} // namespace OrvikStudios::OrvikUI
