/*
 * Draws a toggle as a button by cross-fading its target graphic and its label. Every input or
 * value change picks one colour state, SetColors reads that state from both colour blocks, and the
 * two setters start the fades if the active mask allows them. The resting state depends on IsOn:
 * pressed colours while on, normal colours while off. SetStyle fills the blocks, so colours shown
 * before it come from the fields or the base toggle.
 */
#include "input_ui/canvas/toggles/oui_toggle_button.h"

#include "engine/scene/fields.h"

namespace OrvikStudios::OrvikUI {

void OUIToggleButton::Describe(Fields& fields) {
    OUIToggle::Describe(fields);
    fields.Add("m_Text", m_Text);
    fields.Add("m_BackgroundColors", m_BackgroundColors);
    fields.Add("m_TextColors", m_TextColors);
}

std::string OUIToggleButton::GetText() const {
    // The label is optional: the getters here fall back to an empty string, a null font or the
    // normal style, and the setters do nothing without it.
    return m_Text ? m_Text->GetValue() : std::string();
}

void OUIToggleButton::SetText(std::string text) {
    if (OUIText* label = m_Text.Get()) {
        label->SetValue(std::move(text));
    }
}

std::shared_ptr<Font> OUIToggleButton::GetFont() const {
    return m_Text ? m_Text->GetFont() : nullptr;
}

void OUIToggleButton::SetFont(std::shared_ptr<Font> font) {
    if (OUIText* label = m_Text.Get()) {
        label->SetFont(std::move(font));
    }
}

OUIText::eFontStyle OUIToggleButton::GetFontStyle() const {
    return m_Text ? m_Text->GetStyle() : OUIText::eFontStyle::Normal;
}

void OUIToggleButton::SetFontStyle(OUIText::eFontStyle style) {
    if (OUIText* label = m_Text.Get()) {
        label->SetStyle(style);
    }
}

void OUIToggleButton::OnCreate() {
    OUIToggle::OnCreate();
    // The style's colours come with the screen's style, which is handed out after creation.
    m_BackgroundColors = Colors();
}

void OUIToggleButton::OnEnable() {
    OUIToggle::OnEnable();
    InitializeColors();
}

void OUIToggleButton::SetStyle(const std::shared_ptr<OUIStyleResource>& style) {
    // Must come first, since the mask checks below read the active mask that this call resolves.
    OUIToggle::SetStyle(style);
    if (!style) {
        return;
    }
    // With a mask that excludes the background, the block is reset to defaults; SetBackgroundColor
    // checks the same mask, so those defaults are not shown.
    m_BackgroundColors =
        OUIStyleResource::ShouldStyleBackground(ActiveStyleMask()) ? style->ToggleButtonColors() : ColorBlock{};
    if (OUIStyleResource::ShouldStyleText(ActiveStyleMask())) {
        m_TextColors = style->ToggleButtonTextColors();
        // Applied with no fade, so the label takes on the new style's colour at once;
        // InitializeColors then moves it to the pressed colour if the toggle is on.
        SetTextColor(m_TextColors.normalColor, 0.0f);
    }
    InitializeColors();
}

// The member pointer picks the same state from both blocks, while each block keeps its own fade
// time. With durations of 0.1 and 0.3, background and label finish at different moments; with
// immediate set, both use 0.
void OUIToggleButton::SetColors(Color ColorBlock::* state, bool immediate) {
    SetBackgroundColor(m_BackgroundColors.*state, immediate ? 0.0f : m_BackgroundColors.fadeDuration);
    SetTextColor(m_TextColors.*state, immediate ? 0.0f : m_TextColors.fadeDuration);
}

void OUIToggleButton::SetNormalColors(bool immediate) {
    SetColors(&ColorBlock::normalColor, immediate);
}

void OUIToggleButton::SetHighlightedColors(bool immediate) {
    SetColors(&ColorBlock::highlightedColor, immediate);
}

void OUIToggleButton::SetPressedColors(bool immediate) {
    SetColors(&ColorBlock::pressedColor, immediate);
}

void OUIToggleButton::InitializeColors() {
    ShowResting();
}

void OUIToggleButton::ShowResting(bool immediate) {
    if (IsOn()) {
        SetPressedColors(immediate);
    } else {
        SetNormalColors(immediate);
    }
}

void OUIToggleButton::SetBackgroundColor(const Color& color, float duration) {
    // The mask is tested here rather than by the callers, so each state change can request both
    // colours without checking.
    if (!OUIStyleResource::ShouldStyleBackground(ActiveStyleMask())) {
        return;
    }
    CrossFadeGraphicColor(TargetGraphic(), color, duration);
}

void OUIToggleButton::SetTextColor(const Color& color, float duration) {
    OUIText* label = m_Text.Get();
    if (!label || !OUIStyleResource::ShouldStyleText(ActiveStyleMask())) {
        return;
    }
    // Puts the label's own colour back to white before the fade, so a colour set on it earlier
    // does not remain underneath.
    label->SetColor(Color::WHITE);
    CrossFadeGraphicColor(label, color, duration);
}

void OUIToggleButton::CrossFadeGraphicColor(Graphic* graphic, const Color& color, float duration) {
    if (graphic) {
        graphic->CrossFadeColor(color, duration, true, true);
    }
}

void OUIToggleButton::OnPointerEnter(const PointerEventData& data) {
    OUIToggle::OnPointerEnter(data);
    // Highlights whether the toggle is on or off; OnPointerExit then returns to the resting
    // colours of the current value.
    SetHighlightedColors();
}

void OUIToggleButton::OnPointerExit(const PointerEventData& data) {
    OUIToggle::OnPointerExit(data);
    ShowResting();
}

void OUIToggleButton::OnPointerDown(const PointerEventData& data) {
    OUIToggle::OnPointerDown(data);
    SetPressedColors();
}

void OUIToggleButton::OnPointerUp(const PointerEventData& data) {
    OUIToggle::OnPointerUp(data);
    // The resting state is read after the base class has handled the release, so it reflects the
    // value as it stands then.
    ShowResting();
}

void OUIToggleButton::OnSelect() {
    OUIToggle::OnSelect();
    SetHighlightedColors();
}

void OUIToggleButton::OnDeselect() {
    OUIToggle::OnDeselect();
    ShowResting(true);
}

void OUIToggleButton::OnSubmit() {
    OUIToggle::OnSubmit();
    SetPressedColors();
}

void OUIToggleButton::OnValueChanged(bool isOn) {
    OUIToggle::OnValueChanged(isOn);
    // Reads IsOn again instead of using isOn, because a handler called by the base version may
    // have changed the value once more.
    InitializeColors();
}

void OUIToggleButton::DoStateTransition(eSelectionState state, bool instant) {
    OUIToggle::DoStateTransition(state, instant);
    // Being on outranks the selection state: a toggle that is on keeps its pressed colours even
    // when the state is Highlighted.
    if (IsOn() || state == eSelectionState::Pressed) {
        SetPressedColors();
    } else if (state == eSelectionState::Highlighted) {
        SetHighlightedColors();
    } else {
        SetNormalColors();
    }
}

} // namespace OrvikStudios::OrvikUI
