/*
 * Wraps a button's press handlers to recolour its label. Each handler settles the colour first and
 * then hands the event to the base button, whose own behaviour is unchanged.
 */
#include "input_ui/scene_ui/colored_text_ui_button.h"

#include "engine/scene/fields.h"
#include "engine/text/text_renderer.h"

template <class Button>
void WithColoredText<Button>::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Add("m_UpStateTextColor", m_UpStateTextColor);
    fields.Add("m_DownStateTextColor", m_DownStateTextColor);
    fields.Add("m_TextMesh", m_TextMesh, Required);
}

template <class Button>
bool WithColoredText<Button>::OnButtonDown() {
    // A button that is inactive or disabled never shows the pressed colour, yet the base still
    // decides what the press returns.
    if (Button::IsActive() && Button::IsEnabled()) {
        SwitchButtonDownTextColor();
    }
    return Button::OnButtonDown();
}

template <class Button>
void WithColoredText<Button>::OnButtonUp() {
    SwitchButtonUpTextColor();
    Button::OnButtonUp();
}

template <class Button>
void WithColoredText<Button>::OnButtonFire() {
    SwitchButtonUpTextColor();
    Button::OnButtonFire();
}

template <class Button>
void WithColoredText<Button>::OnButtonCancel() {
    // A disabled button keeps its present colour here, whereas up and fire restore it
    // unconditionally.
    if (Button::IsEnabled()) {
        SwitchButtonUpTextColor();
    }
    Button::OnButtonCancel();
}

template <class Button>
void WithColoredText<Button>::SwitchButtonDownTextColor() {
    m_TextMesh->SetTextColor(m_DownStateTextColor);
}

template <class Button>
void WithColoredText<Button>::SwitchButtonUpTextColor() {
    m_TextMesh->SetTextColor(m_UpStateTextColor);
}

// The member bodies are visible only in this file, so each kind of button named extern in the
// header must be instantiated here.
template class WithColoredText<UIButton>;
template class WithColoredText<ActionUIButton>;
