#pragma once

#include "engine/base/event.h"

#include <string>

namespace OrvikStudios::AgeGates::UI {

/// The gate's panel as the controller and the view see it: what is shown and what closes it.
class IAgeGateViewUI {
public:
    virtual ~IAgeGateViewUI() = default;

    [[nodiscard]] virtual const Callback<>& CloseButtonAction() const = 0;
    virtual void SetCloseButtonAction(const Callback<>& action) = 0;
    [[nodiscard]] virtual bool ShowChallengeMessage() const = 0;
    virtual void SetShowChallengeMessage(bool isShown) = 0;
    [[nodiscard]] virtual bool ShowCloseButton() const = 0;
    virtual void SetShowCloseButton(bool isShown) = 0;
    [[nodiscard]] virtual bool ShowLeavingAppDisclaimer() const = 0;
    virtual void SetShowLeavingAppDisclaimer(bool isShown) = 0;
    [[nodiscard]] virtual bool FullScreenCloseButtonEnabled() const = 0;
    virtual void SetFullScreenButtonState(bool isEnabled) = 0;
    [[nodiscard]] virtual bool ShowTitle() const = 0;
    virtual void SetShowTitle(bool isShown) = 0;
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
