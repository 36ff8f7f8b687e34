/*
 * Connects scene buttons and texts to the gate's keypad, labels and view. The keypad and the view
 * observe their buttons while enabled: a notification is matched with IsFired, and then the keypad
 * raises ButtonReleased or the view runs its close action. Both guard registration with an
 * m_IsObserving flag, so repeated calls neither register twice nor unregister what was never
 * registered. The labels read and write text renderers, and the view's setters record a flag
 * before passing it on to the widget.
 */
#include "settings/age_gates/legacy/legacy_age_gate_ui.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_renderer.h"
#include "input_ui/scene_ui/ui_button.h"

namespace OrvikStudios::AgeGates::Legacy::UI {

namespace {

// A missing renderer reads as an empty string, the same as one with no text.
std::string TextOf(const Ref<TextRenderer>& text) {
    return text ? text->Text() : std::string();
}

/// Shown only with something to say.
void Write(const Ref<TextRenderer>& text, const std::string& value) {
    if (!text) {
        return;
    }
    // The text is written even when empty, so reading it back gives the empty string and not the
    // old words.
    text->SetEnabled(!value.empty());
    text->SetText(value);
}

void SetObjectShown(SceneObject* object, bool isShown) {
    if (object) {
        object->SetActive(isShown);
    }
}

} // namespace

void LegacyAgeGateKeypad::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_Buttons", m_Buttons);
    fields.Add("m_IsInteractable", m_IsInteractable);
}

// The base is enabled before the buttons are registered, and OnDisable undoes the two steps in
// reverse.
void LegacyAgeGateKeypad::OnEnable() {
    SubjectObserver::OnEnable();
    RegisterObservers();
}

void LegacyAgeGateKeypad::OnDisable() {
    UnregisterObservers();
    SubjectObserver::OnDisable();
}

// Swaps the buttons of a running keypad. The old ones must be unregistered before m_Buttons is
// replaced, since afterwards the keypad could no longer reach them and they would keep it as an
// observer.
void LegacyAgeGateKeypad::SetButtons(const std::vector<Ref<UIButton>>& buttons) {
    const bool wasObserving = m_IsObserving;
    UnregisterObservers();
    m_Buttons = buttons;
    // An inactive keypad only stores the list; OnEnable registers the buttons later.
    if (wasObserving || IsActiveAndEnabled()) {
        RegisterObservers();
    }
}

void LegacyAgeGateKeypad::RegisterObservers() {
    if (m_IsObserving) {
        return;
    }
    // The flag covers the list as a whole, so the list should change through SetButtons while the
    // keypad is observing.
    m_IsObserving = true;
    for (const Ref<UIButton>& button : m_Buttons) {
        if (button) {
            button->RegisterObserver(*this);
        }
    }
}

void LegacyAgeGateKeypad::UnregisterObservers() {
    if (!m_IsObserving) {
        return;
    }
    m_IsObserving = false;
    for (const Ref<UIButton>& button : m_Buttons) {
        if (button) {
            button->UnregisterObserver(*this);
        }
    }
}

void LegacyAgeGateKeypad::OnNotify(ISubject& sender, const Boxed& args) {
    SubjectObserver::OnNotify(sender, args);
    for (const Ref<UIButton>& button : m_Buttons) {
        if (button && button->IsFired(sender, args)) {
            // Stopping at the first match means one notification raises at most one event. The
            // loop also does not go on over a list that a handler may have replaced through
            // SetButtons.
            OnButtonReleased(*button);
            return;
        }
    }
}

void LegacyAgeGateKeypad::OnButtonReleased(UIButton& button) {
    // Handlers get the id as decimal text, so id 7 arrives as "7", with an empty second argument.
    ButtonReleased.Raise(std::to_string(button.m_UIButtonID), std::string());
}

// The index is a position in m_Buttons, not a button's id. An index out of range or an empty slot
// does nothing; the range tests stand first because the slot may only be read once they pass.
void LegacyAgeGateKeypad::PressButton(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_Buttons.size() || !m_Buttons[index]) {
        return;
    }
    UIButton& button = *m_Buttons[index];
    // Takes the button through down, up and fire in that order instead of raising ButtonReleased
    // directly.
    button.OnButtonDown();
    button.OnButtonUp();
    button.OnButtonFire();
}

void LegacyAgeGateKeypad::SetInteractable(bool isInteractable) {
    m_IsInteractable = isInteractable;
    for (const Ref<UIButton>& button : m_Buttons) {
        if (button) {
            button->SetEnabled(isInteractable);
        }
    }
}

void LegacyAgeGateLabels::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ChallengePromptText", m_ChallengePromptText, Required);
    fields.Add("m_TitleText", m_TitleText, Required);
    fields.Add("m_UserInputText", m_UserInputText, Required);
}

std::string LegacyAgeGateLabels::ChallengePrompt() const {
    return TextOf(m_ChallengePromptText);
}

// An empty string also switches the text renderer off, through Write.
void LegacyAgeGateLabels::SetChallengePrompt(const std::string& text) {
    Write(m_ChallengePromptText, text);
}

std::string LegacyAgeGateLabels::Title() const {
    return TextOf(m_TitleText);
}

void LegacyAgeGateLabels::SetTitle(const std::string& text) {
    Write(m_TitleText, text);
}

std::string LegacyAgeGateLabels::UserInput() const {
    return TextOf(m_UserInputText);
}

void LegacyAgeGateLabels::SetUserInput(const std::string& text) {
    Write(m_UserInputText, text);
}

void LegacyAgeGateViewUI::Describe(Fields& fields) {
    Observer::Describe(fields);
    fields.Add("m_CloseButton", m_CloseButton, Required);
    fields.Add("m_FullScreenCloseButton", m_FullScreenCloseButton, Required);
    fields.Add("m_LeavingAppDisclaimerText", m_LeavingAppDisclaimerText, Required);
    fields.Add("m_TitleText", m_TitleText, Required);
    fields.Add("m_ChallengeMessage", m_ChallengeMessage, Required);
}

void LegacyAgeGateViewUI::OnEnable() {
    Observer::OnEnable();
    RegisterObservers();
}

void LegacyAgeGateViewUI::OnDisable() {
    UnregisterObservers();
    Observer::OnDisable();
}

void LegacyAgeGateViewUI::RegisterObservers() {
    if (m_IsObserving) {
        return;
    }
    m_IsObserving = true;
    // An unassigned button gives null here and is skipped, so the other one is still registered.
    for (UIButton* button : {m_CloseButton.Get(), m_FullScreenCloseButton.Get()}) {
        if (button) {
            button->RegisterObserver(*this);
        }
    }
}

void LegacyAgeGateViewUI::UnregisterObservers() {
    if (!m_IsObserving) {
        return;
    }
    m_IsObserving = false;
    for (UIButton* button : {m_CloseButton.Get(), m_FullScreenCloseButton.Get()}) {
        if (button) {
            button->UnregisterObserver(*this);
        }
    }
}

// Both buttons lead to the same action. The test stops at the first match, so one notification
// closes once.
void LegacyAgeGateViewUI::OnNotify(ISubject& sender, const Boxed& args) {
    if (UIButtonExtensions::IsFired(m_CloseButton.Get(), sender, args) ||
        UIButtonExtensions::IsFired(m_FullScreenCloseButton.Get(), sender, args)) {
        OnCloseButtonReleased();
    }
}

void LegacyAgeGateViewUI::OnCloseButtonReleased() {
    RunCloseButtonAction();
}

// The wish is recorded even when there is no object to switch.
void LegacyAgeGateViewUI::SetShowChallengeMessage(bool isShown) {
    m_ShowChallengeMessage = isShown;
    SetObjectShown(m_ChallengeMessage.Get(), isShown);
}

void LegacyAgeGateViewUI::SetShowCloseButton(bool isShown) {
    m_ShowCloseButton = isShown;
    SetObjectShown(&m_CloseButton->Owner(), isShown);
}

void LegacyAgeGateViewUI::SetShowLeavingAppDisclaimer(bool isShown) {
    m_ShowLeavingAppDisclaimer = isShown;
    SetObjectShown(m_LeavingAppDisclaimerText.Get(), isShown);
}

void LegacyAgeGateViewUI::SetFullScreenButtonState(bool isEnabled) {
    m_FullScreenCloseButtonEnabled = isEnabled;
    // The cast picks the SetEnabled declared for Component, not one that UIButton may declare
    // under the same name, which is what the keypad's SetInteractable calls.
    static_cast<Component&>(*m_FullScreenCloseButton).SetEnabled(isEnabled);
}

void LegacyAgeGateViewUI::SetShowTitle(bool isShown) {
    m_ShowTitle = isShown;
    SetObjectShown(m_TitleText.Get(), isShown);
}

} // namespace OrvikStudios::AgeGates::Legacy::UI
