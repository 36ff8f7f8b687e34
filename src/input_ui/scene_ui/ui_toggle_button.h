#pragma once

#include "engine/audio/audio_clip.h"
#include "input_ui/scene_ui/base_touchable.h"
#include "input_ui/touch/button_component.h"

class OrvikAnimatedSprite;
class OrvikSprite;

/// An on/off button. Observers are told each change as a ButtonState, after the value has flipped.
class UIToggleButton : public BaseTouchable, public IButton {
public:
    using ButtonState = ButtonComponent::ButtonState;

    void Describe(Fields& fields) override;
    void NotifyObservers(const Boxed& args = {}) override;

    /// Runs once: at the first frame, or earlier when the value is set.
    virtual void Initialize();
    [[nodiscard]] bool IsOn() const { return m_ButtonOn; }
    virtual void SetButtonOn(bool isOn);
    virtual void CancelButton();

    bool OnButtonDown() override;
    void OnButtonUp() override;
    void OnButtonFire() override;
    void OnButtonCancel() override;

    int m_UIButtonID = 0;

protected:
    void OnStart() override;
    void OnDestroy() override;
    /// Shows the on look while an off button is held, and takes it back.
    virtual void ShowPreview(bool isPressed);

    std::unique_ptr<ButtonComponent> buttonCtrl;

private:
    void ShowFace(bool isOn);
    void ShowIcon(bool isOn);
    void Announce(ButtonState state, bool isLocked);

    /// For turning it on, and for turning it off.
    AudioClipPtr m_ButtonFireSFX;
    AudioClipPtr m_ButtonIsDownSFX;
    int m_ButtonOnAnimationId = 0;
    int m_ButtonOffAnimationId = 1;
    std::string m_ButtonOnSpriteName;
    std::string m_ButtonOffSpriteName;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Lowest;
    bool m_SwallowsTouches = true;
    bool m_UseMultiTouches = true;
    bool m_ButtonOn = true;
    Ref<OrvikSprite> m_IconSprite;
    std::string m_ButtonOnIconSpriteName;
    std::string m_ButtonOffIconSpriteName;
    bool m_UseButtonPressState = true;
    bool m_SwitchIconOnButtonPress = false;
    Ref<OrvikAnimatedSprite> m_AnimatedSprite;
    Ref<OrvikSprite> m_Sprite;
    bool m_Initialized = false;
};

/// A toggle whose look changes only with its value.
class CustomUIToggleButton : public UIToggleButton {
protected:
    void ShowPreview(bool isPressed) override {}
};
