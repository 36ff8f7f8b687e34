#pragma once

#include "engine/audio/audio_clip.h"
#include "input_ui/scene_ui/base_touchable.h"
#include "input_ui/touch/button_component.h"

class OrvikSprite;

/// The in-scene button; its collider is on its own object. Observers are told each change as a ButtonState.
class UIButton : public BaseTouchable, public IButton {
public:
    using ButtonState = ButtonComponent::ButtonState;
    using UIButtonResponse = Callback<>;

    /// Raised again on every move over the button.
    Event<> ButtonDownResponse;
    Event<> ButtonUpResponse;
    Event<> ButtonFiredResponse;
    Event<> ButtonCancelResponse;

    void Describe(Fields& fields) override;
    void NotifyObservers(const Boxed& args = {}) override;

    /// Whether a notification is this button's, and of that kind.
    [[nodiscard]] bool IsFired(const ISubject& subject, const Boxed& args) const;
    [[nodiscard]] bool IsDown(const ISubject& subject, const Boxed& args) const;
    [[nodiscard]] bool IsUp(const ISubject& subject, const Boxed& args) const;
    [[nodiscard]] bool IsCanceled(const ISubject& subject, const Boxed& args) const;

    [[nodiscard]] ButtonState State() const;
    /// Whether it can be pressed. Component::SetEnabled, which these hide, switches the component itself.
    [[nodiscard]] bool IsEnabled() const { return m_IsEnabled; }
    virtual void SetEnabled(bool isEnabled);
    virtual void RefreshVisualStartState();
    virtual void SwitchSprite(std::string_view name);
    virtual void SwitchIconSprite(std::string_view name);

    /// Null before its creation and after its destruction.
    [[nodiscard]] TouchHandler* GetTouchHandler() const;
    [[nodiscard]] TouchHandler::Priority TouchPriority() const { return m_TouchPriority; }
    void SetTouchPriority(TouchHandler::Priority priority);
    [[nodiscard]] float CancelThreshold() const { return m_CancelThreshold; }
    void SetCancelThreshold(float pixels);
    void SetSwallowsTouches(bool swallowsTouches);
    /// Lets go of its fingers, whose ends then reach nobody.
    void CancelButton();

    bool OnButtonDown() override;
    void OnButtonUp() override;
    void OnButtonFire() override;
    void OnButtonCancel() override;
    virtual void PlayButtonFireSFX();

    Ref<OrvikSprite> m_Sprite;
    Ref<OrvikSprite> m_IconSprite;
    Ref<Transform> m_IconObject;
    int m_UIButtonID = 0;
    AudioClipPtr m_ButtonFireSFX;
    AudioClipPtr m_ButtonDownSFX;
    bool m_IsPlaySFXOneShot = true;
    bool m_TelemetryEnabled = false;
    bool m_MuteSFX = false;
    std::string m_ButtonUpSpriteName;
    std::string m_ButtonDownSpriteName;
    std::string m_ButtonDisableSpriteName;
    std::string m_IconEnableSpriteName;
    std::string m_IconDisableSpriteName;
    Vector3 m_IconObjectDownOffset;
    std::string m_ActionKey;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    std::unique_ptr<ButtonComponent> buttonCtrl;
    bool m_IsEnabled = true;
    Vector3 m_IconObjectInitialPosition;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Lowest;
    bool m_SwallowsTouches = true;
    bool m_UseMultiTouches = true;
    bool m_CancelPreviousTouches = false;
    float m_CancelThreshold = 0.0f;

private:
    [[nodiscard]] bool IsOwn(const ISubject& subject, const Boxed& args, ButtonState state) const;
    void SetState(ButtonState state);
    void Announce(ButtonState state);
    void ShowRestingLook();
    void MoveIcon(Vector3 offset);
    void PlaySound(const AudioClipPtr& clip) const;
    void LogTap() const;
};

/// The button's four tests, false where there is no button.
namespace UIButtonExtensions {

bool IsFired(const UIButton* button, const ISubject& subject, const Boxed& args);
bool IsDown(const UIButton* button, const ISubject& subject, const Boxed& args);
bool IsUp(const UIButton* button, const ISubject& subject, const Boxed& args);
bool IsCanceled(const UIButton* button, const ISubject& subject, const Boxed& args);

} // namespace UIButtonExtensions
