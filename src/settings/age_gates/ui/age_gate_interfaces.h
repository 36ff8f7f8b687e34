#pragma once

#include "engine/base/event.h"

#include <string>

namespace OrvikStudios::AgeGates::UI {

/// The gate's panel as the controller and the view see it: what is shown and what closes it. It keeps what it was
/// last told; each kind of panel shows that on its own widgets.
class IAgeGateViewUI {
public:
    virtual ~IAgeGateViewUI() = default;

    [[nodiscard]] const Callback<>& CloseButtonAction() const { return m_CloseButtonAction; }
    void SetCloseButtonAction(const Callback<>& action) { m_CloseButtonAction = action; }
    [[nodiscard]] bool ShowChallengeMessage() const { return m_ShowChallengeMessage; }
    virtual void SetShowChallengeMessage(bool isShown) = 0;
    [[nodiscard]] bool ShowCloseButton() const { return m_ShowCloseButton; }
    virtual void SetShowCloseButton(bool isShown) = 0;
    [[nodiscard]] bool ShowLeavingAppDisclaimer() const { return m_ShowLeavingAppDisclaimer; }
    virtual void SetShowLeavingAppDisclaimer(bool isShown) = 0;
    [[nodiscard]] bool FullScreenCloseButtonEnabled() const { return m_FullScreenCloseButtonEnabled; }
    virtual void SetFullScreenButtonState(bool isEnabled) = 0;
    [[nodiscard]] bool ShowTitle() const { return m_ShowTitle; }
    virtual void SetShowTitle(bool isShown) = 0;

protected:
    /// What a close button does once it is released.
    void RunCloseButtonAction() const {
        if (m_CloseButtonAction) {
            m_CloseButtonAction();
        }
    }

    bool m_ShowLeavingAppDisclaimer = true;
    bool m_ShowCloseButton = true;
    bool m_ShowChallengeMessage = true;
    bool m_ShowTitle = true;
    bool m_FullScreenCloseButtonEnabled = true;
    Callback<> m_CloseButtonAction;
};

/// The gate's input: each key sends its value and the text it shows.
class IAgeGateKeypad {
public:
    virtual ~IAgeGateKeypad() = default;

    /// The key's value, then its displayed text.
    Event<const std::string&, const std::string&> ButtonReleased;
    Event<> OKButtonReleased;
    Event<> ResetInputButtonReleased;

    [[nodiscard]] virtual bool IsInteractable() const = 0;
    virtual void SetInteractable(bool isInteractable) = 0;
    [[nodiscard]] virtual bool EnableResetInputButton() const = 0;
    virtual void SetEnableResetInputButton(bool isEnabled) = 0;
    [[nodiscard]] virtual bool EnableOkButton() const = 0;
    virtual void SetEnableOkButton(bool isEnabled) = 0;
};

/// The gate's texts. An empty one is hidden.
class IAgeGateLabels {
public:
    virtual ~IAgeGateLabels() = default;

    [[nodiscard]] virtual std::string ChallengePrompt() const = 0;
    virtual void SetChallengePrompt(const std::string& text) = 0;
    [[nodiscard]] virtual std::string Title() const = 0;
    virtual void SetTitle(const std::string& text) = 0;
    [[nodiscard]] virtual std::string TopTitle() const = 0;
    virtual void SetTopTitle(const std::string& text) = 0;
    [[nodiscard]] virtual std::string MiddleTitle() const = 0;
    virtual void SetMiddleTitle(const std::string& text) = 0;
    [[nodiscard]] virtual std::string BottomTitle() const = 0;
    virtual void SetBottomTitle(const std::string& text) = 0;
    [[nodiscard]] virtual std::string UserInput() const = 0;
    virtual void SetUserInput(const std::string& text) = 0;
};

} // namespace OrvikStudios::AgeGates::UI
