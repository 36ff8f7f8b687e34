#pragma once

#include <map>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

/// Hears which button of a native alert was pressed: "0" for the cancel button, "1" and up for the others.
/// A class that implements it also describes both methods, since the answer arrives as a message.
class INativePopupListener {
public:
    virtual ~INativePopupListener() = default;

    virtual void OnNativePopupCancel(std::string_view buttonIndex) = 0;
    virtual void OnNativePopupOtherButton(std::string_view buttonIndex) = 0;
};

/// Shows one native alert, runs the pressed button's action and then removes its own object.
class NativePopupProxy : public Component, public INativePopupListener {
public:
    const std::string& Title() const { return m_Title; }
    void SetTitle(std::string title) { m_Title = std::move(title); }
    const std::string& Message() const { return m_Message; }
    void SetMessage(std::string message) { m_Message = std::move(message); }
    bool IsCancellable() const { return m_IsCancellable; }
    void SetIsCancellable(bool isCancellable) { m_IsCancellable = isCancellable; }

    /// Button 0 is the cancel button; without it nothing shows.
    void SetButton(int index, std::string text, Callback<> action = {});
    void Show();

    void OnNativePopupCancel(std::string_view buttonIndex) override { Press(buttonIndex); }
    void OnNativePopupOtherButton(std::string_view buttonIndex) override { Press(buttonIndex); }

    void Describe(Fields& fields) override;

private:
    struct Button {
        std::string text;
        Callback<> action;
    };

    void Press(std::string_view buttonIndex);

    std::map<int, Button> m_ButtonsByIndex;
    std::string m_Title;
    std::string m_Message;
    bool m_IsCancellable = false;
};
