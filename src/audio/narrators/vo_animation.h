#pragma once

#include "core/observer/subject_observer.h"

class ClipPlayer;
class InterpolationAnimation;
class UIButton;

/// The recipe narrator's window: a figure that slides in, talks while a line is spoken, and repeats it when asked.
class VOAnimation : public SubjectObserver {
public:
    static constexpr float DISPLAY_AND_HIDE_DURATION = 0.6f;
    static constexpr std::string_view DEFAULT_ANIMATION_NAME_IDLE = "Idle";
    static constexpr std::string_view DEFAULT_ANIMATION_NAME = "Instruction";

    Event<> m_OnDisplayingEnded;
    Event<> m_OnHidingEnded;
    /// The wanted clip has started.
    Event<> m_OnTransitionEnded;

    void Display();
    void Hide(bool useTransition);
    /// No name means the talking clip.
    void PlayAnimation(std::string_view name);
    void StopAnimation();
    /// Starts the wanted clip; for clip events.
    void TransitionEnded();
    void PlayRepeatableVO();

    [[nodiscard]] bool IsTransiting() const { return m_ToAnimationName != m_CurrentAnimationName; }
    [[nodiscard]] bool IsMoving() const { return m_WindowIsMoving; }

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

    virtual std::string_view GetIdleAnimationName() const { return DEFAULT_ANIMATION_NAME_IDLE; }
    /// The clip of a line that names none.
    virtual std::string_view GetDefaultAnimationName() const { return DEFAULT_ANIMATION_NAME; }
    virtual void PlayTransitionAnimation(const std::string& name);
    virtual void OnRepeatButtonClicked();

private:
    using SlideEnded = void (VOAnimation::*)(SceneObject&);

    void PlayAssetAnimation(const std::string& name);
    void BeginMove();
    void SlideTo(const Transform& anchor, SlideEnded onEnded);
    void DisplayEnded(SceneObject& figure);
    void HideEnded(SceneObject& figure);

    Ref<Transform> m_DisplayedAnchor;
    Ref<Transform> m_HiddenAnchor;
    Ref<ClipPlayer> m_AssetAnimationTemplate;
    Vector3 m_AssetAnimationOffset;
    std::string m_LayerMaskName = "GUI";
    bool m_IsPausable = true;
    Ref<UIButton> m_RepeatButton;

    Ref<ClipPlayer> m_AssetAnimation;
    Ref<InterpolationAnimation> m_CurrentAnimation;
    bool m_WindowIsMoving = false;
    std::string m_CurrentAnimationName;
    std::string m_ToAnimationName;
};
