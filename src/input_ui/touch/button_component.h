#pragma once

#include "input_ui/touch/base_touch_component.h"

class IButton {
public:
    virtual ~IButton() = default;

    /// True accepts the finger. Called again on every move over the button.
    virtual bool OnButtonDown() = 0;
    /// On every move beside the button.
    virtual void OnButtonUp() = 0;
    virtual void OnButtonFire() = 0;
    virtual void OnButtonCancel() = 0;
};

/// Turns fingers into the presses of an IButton: lifted on it, it fires; lifted elsewhere, it is cancelled.
class ButtonComponent : public BaseTouchComponent {
public:
    enum class ButtonState { ButtonIdle, ButtonDown, ButtonUp, ButtonCancel, ButtonFire };

    explicit ButtonComponent(Component& owner);

    bool FingerBegin(const TouchEvent& event) override;
    void FingerMove(const TouchEvent& event) override;
    void FingerEnd(const TouchEvent& event) override;
    void FingerCancel(const TouchEvent& event) override;

    /// Kept by the owner, for others to read.
    ButtonState m_ButtonState = ButtonState::ButtonIdle;
    /// A finger that gets this many pixels from where it began cancels the press; at 0 none does.
    float m_CancelThreshold = 0.0f;

private:
    [[nodiscard]] bool IsUnder(int fingerId) const;
    [[nodiscard]] bool IsUnderHeldFinger(std::optional<int> exceptFingerId = {}) const;

    Ref<IButton> m_ButtonObj;
    Vector2 m_FingerBeginPosition;
};
