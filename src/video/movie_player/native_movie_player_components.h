#pragma once

#include "core/observer/observer.h"
#include "input_ui/touch/tappable_component.h"

#include <memory>

class UIButton;

/// A tap area over the whole screen, with a button of its own that a tap shows and hides.
class NativeMoviePlayerComponent : public Observer, public ITappable {
public:
    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override {}

    bool OnTapped(const TouchEvent& event) override;
    /// The button's object with all its children.
    void SetButtonVisiblility(bool visible);
    void InitSkipButton();
    void UnregisterTouches();

    [[nodiscard]] bool IsButtonAlwaysVisible() const { return m_IsButtonAlwaysVisible; }
    void SetIsButtonAlwaysVisible(bool value) { m_IsButtonAlwaysVisible = value; }
    [[nodiscard]] bool ShowButtonAtStart() const { return m_ShowButtonAtStart; }
    /// Also shows or hides the button at once.
    void SetShowButtonAtStart(bool value);
    [[nodiscard]] bool UseSkipButton() const { return m_UseSkipButton; }
    void SetUseSkipButton(bool value) { m_UseSkipButton = value; }
    [[nodiscard]] bool UseFullScreenTransparentButton() const { return m_UseFullScreenTransparentButton; }
    void SetUseFullScreenTransparentButton(bool value) { m_UseFullScreenTransparentButton = value; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    [[nodiscard]] bool IsButtonShown() const;
    /// Unless it is always visible.
    void ToggleButton();

    Ref<UIButton> m_Button;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Lowest;
    bool m_IsButtonAlwaysVisible = false;
    bool m_ShowButtonAtStart = false;
    bool m_UseSkipButton = false;
    bool m_UseFullScreenTransparentButton = false;
    std::unique_ptr<TappableComponent> m_TappableComponent;
};

/// Its button runs the action hook.
class NativeMoviePlayerActionComponent : public NativeMoviePlayerComponent {
public:
    void OnNotify(ISubject& sender, const Boxed& args) override;
};

/// Its button and taps skip the film, once its timer has run out.
class NativeMoviePlayerSkipComponent : public NativeMoviePlayerComponent {
public:
    static constexpr std::string_view CALLBACK_OBJECT_NAME = "NativeMoviePlayer";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;
    bool OnTapped(const TouchEvent& event) override;

    void Skip();
    [[nodiscard]] float SkipTimer() const { return m_SkipTimer; }
    void SetSkipTimer(float seconds) { m_SkipTimer = seconds; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Transform> m_LandscapeButtonAnchor;
    Ref<Transform> m_PortraitButtonAnchor;
    float m_SkipTimer = 0.0f;
};
