/*
 * The canvas keypad turns button releases into the gate's input events, and the labels write the
 * gate's texts to canvas widgets. The keypad listens to its buttons only while enabled and raises
 * a value together with the text shown, or a plain event for OK and reset. The labels keep no copy
 * of their own: getters read the widget and setters write it, hiding it when the text is empty.
 * Optional widgets may be missing, and calls for them then do nothing.
 */
#include "settings/age_gates/ui/age_gate_keypad.h"

#include "engine/scene/fields.h"
#include "engine/ui/pointer_event.h"
#include "input_ui/canvas/oui_text.h"

namespace OrvikStudios::AgeGates::UI {

namespace {

void SetButtonInteractable(OrvikUI::OUIButton* button, bool isInteractable) {
    if (button) {
        button->SetInteractable(isInteractable);
    }
}

void ShowButton(OrvikUI::OUIButton* button, bool isShown) {
    // Switches the button's whole scene object rather than the button component, so everything on
    // that object goes with it.
    if (button) {
        button->Owner().SetActive(isShown);
    }
}

} // namespace

void AgeGateKeypadButton::Describe(Fields& fields) {
    OUIButton::Describe(fields);
    fields.Add("ButtonNumber", m_ButtonNumber);
}

void AgeGateKeypad::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Buttons", m_Buttons);
    fields.Add("m_ButtonDigitTexts", m_ButtonDigitTexts);
    fields.Add("m_ResetInputButton", m_ResetInputButton);
    fields.Add("m_OKButton", m_OKButton);
    fields.Add("m_EnableResetInputButton", m_EnableResetInputButton);
    fields.Add("m_EnableOkButton", m_EnableOkButton);
}

void AgeGateKeypad::OnEnable() {
    Component::OnEnable();
    for (const Ref<OrvikUI::OUIButton>& button : m_Buttons) {
        if (button) {
            // OnDisable builds a callback from the same object and method to remove this one, so
            // the two lists of registrations must be changed together. A button added here but not
            // there would be registered again at the next enable.
            button->AddReleased({this, &AgeGateKeypad::OnButtonReleased});
        }
    }
    if (m_OKButton) {
        m_OKButton->AddReleased({this, &AgeGateKeypad::OnOkButtonReleased});
    }
    if (m_ResetInputButton) {
        m_ResetInputButton->AddReleased({this, &AgeGateKeypad::OnResetInputButtonReleased});
    }
}

void AgeGateKeypad::OnDisable() {
    for (const Ref<OrvikUI::OUIButton>& button : m_Buttons) {
        if (button) {
            button->RemoveReleased({this, &AgeGateKeypad::OnButtonReleased});
        }
    }
    if (m_OKButton) {
        m_OKButton->RemoveReleased({this, &AgeGateKeypad::OnOkButtonReleased});
    }
    if (m_ResetInputButton) {
        m_ResetInputButton->RemoveReleased({this, &AgeGateKeypad::OnResetInputButtonReleased});
    }
    Component::OnDisable();
}

void AgeGateKeypad::SetInteractable(bool isInteractable) {
    // Stored apart from the buttons, so the state can be read back even when the list is empty or
    // holds null entries.
    m_IsInteractable = isInteractable;
    for (const Ref<OrvikUI::OUIButton>& button : m_Buttons) {
        SetButtonInteractable(button.Get(), isInteractable);
    }
    // OK and reset are locked along with the keys, so whoever locks the keypad must have a way to
    // unlock it that does not go through these buttons.
    SetButtonInteractable(m_OKButton.Get(), isInteractable);
    SetButtonInteractable(m_ResetInputButton.Get(), isInteractable);
}

void AgeGateKeypad::SetEnableResetInputButton(bool isEnabled) {
    m_EnableResetInputButton = isEnabled;
    // The flag is kept even without a reset button; only the showing is skipped then.
    ShowButton(m_ResetInputButton.Get(), isEnabled);
}

void AgeGateKeypad::SetEnableOkButton(bool isEnabled) {
    m_EnableOkButton = isEnabled;
    ShowButton(m_OKButton.Get(), isEnabled);
}

void AgeGateKeypad::PressButton(int index) {
    // The order of the tests matters. A negative index is caught before the cast, which would turn
    // -1 into a huge number, and the bounds are checked before the entry is read. With ten
    // buttons, 0 to 9 pass unless the entry is null.
    if (index < 0 || static_cast<size_t>(index) >= m_Buttons.size() || !m_Buttons[index]) {
        return;
    }
    OrvikUI::OUIButton& button = *m_Buttons[index];
    PointerEventData data;
    // Select, enter, down and up follow the order of a real pointer, so the button goes through
    // its normal press and not a direct call to the handler.
    button.OnSelect();
    button.OnPointerEnter(data);
    button.OnPointerDown(data);
    button.OnPointerUp(data);
}

void AgeGateKeypad::OnButtonReleased(OrvikUI::IOUIButton& button) {
    auto* pressed = dynamic_cast<OrvikUI::OUIButton*>(&button);
    if (!pressed) {
        return;
    }
    // A button may have no text widget, and the shown text is then empty.
    const std::string shown = pressed->Text() ? pressed->Text()->GetValue() : std::string();
    // A digit key sends its number, not its caption: key 7 sends "7" even if its caption shows
    // that digit in another script, and the caption travels as the second argument. This test must
    // come before the fallback below, which would send the caption as the value.
    if (const auto* digit = dynamic_cast<AgeGateKeypadButton*>(pressed)) {
        ButtonReleased.Raise(std::to_string(digit->ButtonNumber()), shown);
        return;
    }
    // A picture button sends its hidden answer text.
    ButtonReleased.Raise(shown, std::string());
}

void AgeGateKeypad::OnOkButtonReleased(OrvikUI::IOUIButton& button) {
    OKButtonReleased.Raise();
}

void AgeGateKeypad::OnResetInputButtonReleased(OrvikUI::IOUIButton& button) {
    ResetInputButtonReleased.Raise();
}

namespace {

std::string ValueOf(const Ref<OrvikUI::OUIText>& text) {
    // A missing widget reads the same as an empty text, so a caller cannot tell the two apart.
    return text ? text->GetValue() : std::string();
}

void Write(const Ref<OrvikUI::OUIText>& text, const std::string& value) {
    if (!text) {
        return;
    }
    // An empty value hides the object but is still written, so a later read returns the empty
    // string and not the previous text.
    text->Owner().SetActive(!value.empty());
    text->SetValue(value);
}

} // namespace

void AgeGateLabels::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ChallengePromptText", m_ChallengePromptText, Required);
    fields.Add("m_TitleText", m_TitleText, Required);
    // The top and middle titles are optional. Without their widgets, what is set on them is lost
    // and reading gives an empty string.
    fields.Add("m_TopTitleText", m_TopTitleText);
    fields.Add("m_MiddleTitleText", m_MiddleTitleText);
    fields.Add("m_BottomTitleText", m_BottomTitleText, Required);
    fields.Add("m_UserInputText", m_UserInputText, Required);
}

std::string AgeGateLabels::ChallengePrompt() const {
    return ValueOf(m_ChallengePromptText);
}
void AgeGateLabels::SetChallengePrompt(const std::string& text) {
    Write(m_ChallengePromptText, text);
}
std::string AgeGateLabels::Title() const {
    return ValueOf(m_TitleText);
}
void AgeGateLabels::SetTitle(const std::string& text) {
    Write(m_TitleText, text);
}
std::string AgeGateLabels::TopTitle() const {
    return ValueOf(m_TopTitleText);
}
void AgeGateLabels::SetTopTitle(const std::string& text) {
    Write(m_TopTitleText, text);
}
std::string AgeGateLabels::MiddleTitle() const {
    return ValueOf(m_MiddleTitleText);
}
void AgeGateLabels::SetMiddleTitle(const std::string& text) {
    Write(m_MiddleTitleText, text);
}
std::string AgeGateLabels::BottomTitle() const {
    return ValueOf(m_BottomTitleText);
}
void AgeGateLabels::SetBottomTitle(const std::string& text) {
    Write(m_BottomTitleText, text);
}
std::string AgeGateLabels::UserInput() const {
    return ValueOf(m_UserInputText);
}
void AgeGateLabels::SetUserInput(const std::string& text) {
    // Setting "12" shows the entry and setting an empty string hides its object, so clearing the
    // input needs no separate hide call.
    Write(m_UserInputText, text);
}

} // namespace OrvikStudios::AgeGates::UI
