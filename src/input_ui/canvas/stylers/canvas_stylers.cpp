/*
 * Copies colours from a shared style resource onto canvas elements when SetStyle is called. Each
 * styler holds references to its targets, which Describe exposes as fields, and quietly skips a
 * target or style that is null. ButtonStyler hands over whole colour blocks, while the other two
 * set single colours. The stylers keep no copy of the style, so a later change to it shows only
 * after another SetStyle call.
 */
#include "input_ui/canvas/stylers/canvas_stylers.h"

#include "engine/scene/fields.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/oui_text.h"
#include "input_ui/canvas/screen/canvas_extensions.h"

namespace OrvikStudios::OrvikUI {

void ButtonStyler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Button", m_Button);
    fields.Add("m_IsBackgroundStyled", m_IsBackgroundStyled);
    fields.Add("m_IsForegroundStyled", m_IsForegroundStyled);
}

// A styler added by code takes its button from GetComponent instead of relying on the described
// field; without a button SetStyle does nothing.
void ButtonStyler::OnAddedByCode() {
    m_Button = GetComponent<OUIButton>();
}

void ButtonStyler::SetStyle(const std::shared_ptr<OUIStyleResource>& style) {
    OUIButton* button = m_Button.Get();
    // The background test on the button's active mask gates both steps below, so a mask that fails
    // it leaves the label colours untouched too.
    if (!button || !style || !OUIStyleResource::ShouldStyleBackground(button->ActiveStyleMask())) {
        return;
    }
    if (m_IsBackgroundStyled) {
        button->SetBackgroundColors(style->ButtonColors());
    }
    if (m_IsForegroundStyled) {
        button->SetForegroundColors(style->ButtonTextColors());
    }
}

Color32 GraphicColorStyler::ColorOf(const OUIStyleResource& style, eColorType type) {
    switch (type) {
    case eColorType::NEUTRAL:
        return style.NeutralColor();
    case eColorType::NEUTRAL_INVERTED:
        return Color32Extensions::Invert(style.NeutralColor(), false);
    case eColorType::PRIMARY:
        return style.PrimaryColor();
    case eColorType::PRIMARY_INVERTED:
        return Color32Extensions::Invert(style.PrimaryColor(), false);
    case eColorType::TEXT_INVERTED:
        return Color32Extensions::Invert(style.TextColor(), false);
    // DEFAULT and TEXT both land here, so a styler with an unset colour type uses the text colour.
    default:
        return style.TextColor();
    }
}

void GraphicColorStyler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Target", m_Target);
    fields.Add("m_ColorType", m_ColorType);
}

void GraphicColorStyler::SetStyle(const std::shared_ptr<OUIStyleResource>& style) {
    if (Graphic* target = m_Target.Get(); target && style) {
        target->SetColor(ColorOf(*style, m_ColorType).ToColor());
    }
}

void TextFieldStyler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Background", m_Background);
    fields.Add("m_Text", m_Text);
}

void TextFieldStyler::SetStyle(const std::shared_ptr<OUIStyleResource>& style) {
    if (!style) {
        return;
    }
    // Background and text are checked separately, so a field with only one of them is still
    // coloured.
    if (OUIImage* background = m_Background.Get()) {
        background->SetColor(style->NeutralColor().ToColor());
    }
    if (OUIText* text = m_Text.Get()) {
        text->SetColor(style->TextColor().ToColor());
    }
}

} // namespace OrvikStudios::OrvikUI
