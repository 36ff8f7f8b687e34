#pragma once

#include "core/interpolation/interpolation_animation.h"
#include "core/observer/observer.h"

class AudioClip;
class UIButton;

/// Slides a piece of in-scene UI between the place where it is displayed and a hidden one.
class UIPanel : public Observer {
public:
    /// Receives whether the panel is hidden.
    using PanelAnimationCompleteDelegate = Callback<bool>;

    static constexpr std::string_view HIDDEN_AT_START = "m_HiddenAtStart";
    static constexpr std::string_view HIDE_ON_START = "m_HideOnStart";

    /// Called when a slide ends. An interrupted slide reports at once, with the new flag; a jump does not report.
    PanelAnimationCompleteDelegate PanelAnimationComplete;

    virtual void Show(bool playSFX = true, bool canPause = true, bool useUnscaledTime = false);
    virtual void Hide(bool playSFX = true, bool canPause = true, bool useUnscaledTime = false);
    virtual void HideImmediate(bool stopAnimation = false);
    virtual void Hide(float duration, bool playSFX, bool canPause, bool useUnscaledTime);
    virtual void Initialize();
    void Toggle(bool display);

    /// Changes when a slide starts, not when it ends.
    [[nodiscard]] bool IsHidden() const { return m_IsHidden; }
    [[nodiscard]] bool HideOnStart() const { return m_HideOnStart; }
    [[nodiscard]] float AnimationDuration() const { return m_AnimationDuration; }
    void SetAnimationDuration(float seconds) { m_AnimationDuration = seconds; }
    [[nodiscard]] Vector3 HiddenPositionDiff() const { return m_HiddenPositionDiff; }
    void SetHiddenPositionDiff(Vector3 difference) { m_HiddenPositionDiff = difference; }
    /// The buttons that belong to the panel; it hears them from its start on.
    [[nodiscard]] const std::vector<Ref<UIButton>>& RegisteredButtons() const { return m_Buttons; }

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    virtual void InterpolationCompleteDelegate(SceneObject& animatedObject);
    void Animate(Vector3 target, float duration, bool canPause, bool useUnscaledTime);

    Vector3 m_HiddenPositionDiff;
    float m_AnimationDuration = 0.3f;
    bool m_IsLocal = true;
    bool m_HideOnStart = false;
    /// The content has already placed it at its hidden position.
    bool m_HiddenAtStart = false;
    std::shared_ptr<AudioClip> m_SFXShow;
    std::shared_ptr<AudioClip> m_SFXHide;
    InterpolationAnimation::EaseInOutType m_EaseType = InterpolationAnimation::Quad;
    Vector3 m_DisplayedPosition;
    std::vector<Ref<UIButton>> m_Buttons;

private:
    void StopSlide();
    void PlaceAt(Vector3 position);

    Ref<InterpolationAnimation> m_CurrentAnimation;
    bool m_IsInitialized = false;
    bool m_IsHidden = false;
};
