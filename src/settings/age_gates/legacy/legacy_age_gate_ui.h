/*
 * These classes are the in-scene versions of the gate's keypad, texts and panel, so the controller
 * can drive scene buttons and text meshes through the same three interfaces as a canvas panel.
 * Input comes in as notifications from the buttons and goes out through the events and the close
 * action the interfaces hold. Texts and visibility travel the other way, from the setters to the
 * scene. The legacy views add these components to their own object and hand them their widgets.
 */
#pragma once

#include "core/observer/observer.h"
#include "core/observer/subject_observer.h"
#include "engine/text/text_renderer.h"
#include "input_ui/scene_ui/ui_button.h"
#include "settings/age_gates/ui/age_gate_interfaces.h"

namespace OrvikStudios::AgeGates::Legacy::UI {

/// The gate's keys as in-scene buttons: a fired key sends its button id as its value. It has no confirm or reset
/// button, so those two events never come.
class LegacyAgeGateKeypad : public SubjectObserver, public AgeGates::UI::IAgeGateKeypad {
public:
    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    // The reference points into the component, so copy the list if it must survive the keypad or a
    // later SetButtons.
    [[nodiscard]] const std::vector<Ref<UIButton>>& Buttons() const { return m_Buttons; }
    /// Stops listening to the old keys and listens to the new ones.
    void SetButtons(const std::vector<Ref<UIButton>>& buttons);
    void RegisterObservers();
    void UnregisterObservers();
    void OnButtonReleased(UIButton& button);
    /// Down, up and fire, as a tap would; out of range nothing.
    void PressButton(int index);

    [[nodiscard]] bool IsInteractable() const override { return m_IsInteractable; }
    void SetInteractable(bool isInteractable) override;
    [[nodiscard]] bool EnableResetInputButton() const override { return m_EnableResetInputButton; }
    // Only the flag is kept, here and for the OK button. There is no widget to show or hide, but a
    // caller still reads back what it last set.
    void SetEnableResetInputButton(bool isEnabled) override { m_EnableResetInputButton = isEnabled; }
    [[nodiscard]] bool EnableOkButton() const override { return m_EnableOkButton; }
    void SetEnableOkButton(bool isEnabled) override { m_EnableOkButton = isEnabled; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<UIButton>> m_Buttons;
    bool m_IsInteractable = true;
    bool m_EnableResetInputButton = false;
    bool m_EnableOkButton = false;
    // Starts false because a new component has not yet registered with a button.
    bool m_IsObserving = false;
};

/// The prompt, title and input as text meshes; the other three titles do not exist here.
class LegacyAgeGateLabels : public Component, public AgeGates::UI::IAgeGateLabels {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] std::string ChallengePrompt() const override;
    void SetChallengePrompt(const std::string& text) override;
    [[nodiscard]] std::string Title() const override;
    void SetTitle(const std::string& text) override;
    // For these three titles a written text is dropped and reading gives an empty string, so a
    // caller cannot use them to store and read back a value.
    [[nodiscard]] std::string TopTitle() const override { return {}; }
    void SetTopTitle(const std::string&) override {}
    [[nodiscard]] std::string MiddleTitle() const override { return {}; }
    void SetMiddleTitle(const std::string&) override {}
    [[nodiscard]] std::string BottomTitle() const override { return {}; }
    void SetBottomTitle(const std::string&) override {}
    [[nodiscard]] std::string UserInput() const override;
    void SetUserInput(const std::string& text) override;

    [[nodiscard]] TextRenderer* ChallengePromptText() const { return m_ChallengePromptText.Get(); }
    // Rebinds the mesh and nothing more: the text on the old mesh is neither cleared nor carried
    // over to the new one.
    void SetChallengePromptText(TextRenderer* text) { m_ChallengePromptText = text; }
    [[nodiscard]] TextRenderer* TitleText() const { return m_TitleText.Get(); }
    void SetTitleText(TextRenderer* text) { m_TitleText = text; }
    [[nodiscard]] TextRenderer* UserInputText() const { return m_UserInputText.Get(); }
    void SetUserInputText(TextRenderer* text) { m_UserInputText = text; }

private:
    Ref<TextRenderer> m_ChallengePromptText;
    Ref<TextRenderer> m_TitleText;
    Ref<TextRenderer> m_UserInputText;
};

/// The close and tap-outside buttons, the note and the title of an in-scene gate.
class LegacyAgeGateViewUI : public Observer, public AgeGates::UI::IAgeGateViewUI {
public:
    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    // The interface's getters read its protected flags, so each of these five overrides has to
    // store the flag as well as change the widget. Otherwise ShowTitle() and its siblings would
    // report an old state.
    void SetShowChallengeMessage(bool isShown) override;
    void SetShowCloseButton(bool isShown) override;
    void SetShowLeavingAppDisclaimer(bool isShown) override;
    void SetFullScreenButtonState(bool isEnabled) override;
    void SetShowTitle(bool isShown) override;

    [[nodiscard]] UIButton* CloseButton() const { return m_CloseButton.Get(); }
    // Unlike the keypad's SetButtons, this only swaps the reference. An observer registration made
    // on the previous button is not moved here.
    void SetCloseButton(UIButton* button) { m_CloseButton = button; }
    [[nodiscard]] UIButton* FullScreenCloseButton() const { return m_FullScreenCloseButton.Get(); }
    void SetFullScreenCloseButton(UIButton* button) { m_FullScreenCloseButton = button; }
    [[nodiscard]] SceneObject* LeavingAppDisclaimerText() const { return m_LeavingAppDisclaimerText.Get(); }
    void SetLeavingAppDisclaimerText(SceneObject* note) { m_LeavingAppDisclaimerText = note; }

    void RegisterObservers();
    void UnregisterObservers();
    void OnCloseButtonReleased();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<UIButton> m_CloseButton;
    Ref<UIButton> m_FullScreenCloseButton;
    Ref<SceneObject> m_LeavingAppDisclaimerText;
    // The title and the challenge message have no setter, and AgeGateView::OnCreate passes in only
    // the two buttons and the note.
    Ref<SceneObject> m_TitleText;
    Ref<SceneObject> m_ChallengeMessage;
    bool m_IsObserving = false;
};

} // namespace OrvikStudios::AgeGates::Legacy::UI
