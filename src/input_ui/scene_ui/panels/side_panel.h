#pragma once

#include "core/observer/subject_observer.h"

class InterpolationAnimation;
class UIButton;

/// A drawer that rests opened, closed or hidden. Observers get the `eState` reached when a slide ends.
/// Its buttons belong in its list of subjects.
class SidePanel : public SubjectObserver {
public:
    enum class eState { OPENING, OPENED, CLOSING, CLOSED, HIDDING, HIDDEN };

    static constexpr float DEFAULT_TRANSITION_TIME = 0.4f;

    // These interrupt a running slide, whose end is then never reported.
    virtual void Open();
    virtual void Close();
    void Hide();

    // These do nothing during a slide.
    void Toggle();
    virtual void TogglePanel(eState toState);

    /// The touch blocker is switched the opposite way.
    void EnableButtons(bool isEnabled);

    [[nodiscard]] eState State() const { return m_State; }
    [[nodiscard]] Vector2 ClosedPosition() const { return m_ClosedPosition; }
    /// Where the drawer rests; it goes there at its next slide.
    void SetRestingPositions(Vector2 closed, Vector2 opened);
    [[nodiscard]] float CurrentTransitionDuration() const { return m_TransitionDuration; }
    void SetCurrentTransitionDuration(float seconds) { m_TransitionDuration = seconds; }

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

protected:
    void OnCreate() override;

    virtual void OnPreOpen() {}
    virtual void OnPostClose() {}
    virtual void OnPreHide() {}
    virtual void OpenAnimationEnded(SceneObject& animatedObject);
    virtual void CloseAnimationEnded(SceneObject& animatedObject);
    virtual void HideAnimationEnded(SceneObject& animatedObject);

    Ref<UIButton> m_OpenButton;
    Ref<UIButton> m_TouchBlocker;
    Vector2 m_ClosedPosition;
    Vector2 m_OpenedPosition;
    Vector3 m_HiddenPosition;
    float m_TransitionDuration = DEFAULT_TRANSITION_TIME;
    eState m_State = eState::CLOSED;

private:
    void SlideTo(Vector2 target, const Callback<SceneObject&>& onEnded);
    void SetBlockerActive(bool isActive);

    Ref<InterpolationAnimation> m_Animation;
};
