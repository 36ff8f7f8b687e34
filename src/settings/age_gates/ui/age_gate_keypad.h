/*
 * Declares the input side and the text side of the age gate's panel. The keypad keeps its digit
 * buttons and their texts in two lists, with the reset and the confirm button held apart, and
 * reports through IAgeGateKeypad which parts may be used. The labels offer six strings, read and
 * written through IAgeGateLabels, each over a text widget of its own. Callers that need the
 * widgets themselves, not just their state, get them from the extra getters outside the
 * interfaces.
 */
#pragma once

#include "engine/scene/component.h"
#include "input_ui/canvas/oui_button.h"
#include "settings/age_gates/ui/age_gate_interfaces.h"

namespace OrvikStudios::OrvikUI {
class OUIText;
}

namespace OrvikStudios::AgeGates::UI {

/// A digit key of the gate's keypad.
class AgeGateKeypadButton : public OrvikUI::OUIButton {
public:
    void Describe(Fields& fields) override;

    // There is no setter: the number belongs to the key's own setup, and callers can only read it.
    [[nodiscard]] int ButtonNumber() const { return m_ButtonNumber; }

private:
    int m_ButtonNumber = 0;
};

/// The number keypad and, in the picture gates, the picture buttons, with a confirm and a reset button.
class AgeGateKeypad : public Component, public IAgeGateKeypad {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] bool IsInteractable() const override { return m_IsInteractable; }
    void SetInteractable(bool isInteractable) override;
    [[nodiscard]] bool EnableResetInputButton() const override { return m_EnableResetInputButton; }
    void SetEnableResetInputButton(bool isEnabled) override;
    [[nodiscard]] bool EnableOkButton() const override { return m_EnableOkButton; }
    void SetEnableOkButton(bool isEnabled) override;

    // Hands out the live list, not a copy, so a caller must not keep the reference past the
    // keypad's lifetime.
    [[nodiscard]] const std::vector<Ref<OrvikUI::OUIButton>>& Buttons() const { return m_Buttons; }
    [[nodiscard]] const std::vector<Ref<OrvikUI::OUIText>>& ButtonDigitTexts() const { return m_ButtonDigitTexts; }
    /// As if the key were tapped. Out of range: nothing.
    void PressButton(int index);

    void OnButtonReleased(OrvikUI::IOUIButton& button);
    void OnOkButtonReleased(OrvikUI::IOUIButton& button);
    void OnResetInputButtonReleased(OrvikUI::IOUIButton& button);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<OrvikUI::OUIButton>> m_Buttons;
    std::vector<Ref<OrvikUI::OUIText>> m_ButtonDigitTexts;
    Ref<OrvikUI::OUIButton> m_ResetInputButton;
    Ref<OrvikUI::OUIButton> m_OKButton;
    // The pad starts interactable while reset and confirm start off, so whoever runs the gate has
    // to turn those two on.
    bool m_IsInteractable = true;
    bool m_EnableResetInputButton = false;
    bool m_EnableOkButton = false;
};

/// The gate's six texts.
class AgeGateLabels : public Component, public IAgeGateLabels {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] std::string ChallengePrompt() const override;
    void SetChallengePrompt(const std::string& text) override;
    [[nodiscard]] std::string Title() const override;
    void SetTitle(const std::string& text) override;
    [[nodiscard]] std::string TopTitle() const override;
    void SetTopTitle(const std::string& text) override;
    [[nodiscard]] std::string MiddleTitle() const override;
    void SetMiddleTitle(const std::string& text) override;
    [[nodiscard]] std::string BottomTitle() const override;
    void SetBottomTitle(const std::string& text) override;
    [[nodiscard]] std::string UserInput() const override;
    void SetUserInput(const std::string& text) override;

    // Gives the widget itself for changes beyond its string. The label component keeps the
    // reference, so the pointer is only borrowed.
    [[nodiscard]] OrvikUI::OUIText* TitleText() const { return m_TitleText.Get(); }
    [[nodiscard]] OrvikUI::OUIText* TopTitleText() const { return m_TopTitleText.Get(); }

private:
    Ref<OrvikUI::OUIText> m_ChallengePromptText;
    Ref<OrvikUI::OUIText> m_TitleText;
    Ref<OrvikUI::OUIText> m_TopTitleText;
    Ref<OrvikUI::OUIText> m_MiddleTitleText;
    Ref<OrvikUI::OUIText> m_BottomTitleText;
    Ref<OrvikUI::OUIText> m_UserInputText;
};

} // namespace OrvikStudios::AgeGates::UI
