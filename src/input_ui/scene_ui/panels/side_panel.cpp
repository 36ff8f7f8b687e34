/*
 * Slides a drawer between its resting positions with a small state machine. Presses arrive through
 * OnNotify and toggle it; TogglePanel enters a moving state, SlideTo runs the animation, and its
 * end callback enters the resting state and notifies. While an animated slide runs, the blocker's
 * object is active and the listed buttons' colliders are off.
 */
#include "input_ui/scene_ui/panels/side_panel.h"

#include "core/interpolation/interpolation_animation.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "input_ui/scene_ui/ui_button.h"

void SidePanel::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_OpenButton", m_OpenButton);
    fields.Add("m_TouchBlocker", m_TouchBlocker);
    fields.Add("m_ClosedPosition", m_ClosedPosition);
    fields.Add("m_OpenedPosition", m_OpenedPosition);
    fields.Add("m_HiddenPosition", m_HiddenPosition);
    fields.Add("m_TransitionDuration", m_TransitionDuration);
    // The starting state can be set up here, but nothing moves the drawer to match it.
    fields.Add("m_State", m_State);
}

void SidePanel::OnCreate() {
    SubjectObserver::OnCreate();
    SetBlockerActive(false);
}

void SidePanel::OnNotify(ISubject& sender, const Boxed& args) {
    SubjectObserver::OnNotify(sender, args);
    if ((m_OpenButton && m_OpenButton->IsFired(sender, args)) ||
        (m_TouchBlocker && m_TouchBlocker->IsFired(sender, args))) {
        Toggle();
    }
}

void SidePanel::Open() {
    if (m_State != eState::OPENED) {
        // Posing as closed gets past the check in TogglePanel that refuses requests during a
        // slide. Close and Hide do the same with a resting state other than their target.
        m_State = eState::CLOSED;
        TogglePanel(eState::OPENED);
    }
}

void SidePanel::Close() {
    if (m_State != eState::CLOSED) {
        m_State = eState::OPENED;
        TogglePanel(eState::CLOSED);
    }
}

void SidePanel::Hide() {
    if (m_State != eState::HIDDEN) {
        m_State = eState::CLOSED;
        TogglePanel(eState::HIDDEN);
    }
}

void SidePanel::SetRestingPositions(Vector2 closed, Vector2 opened) {
    m_ClosedPosition = closed;
    m_OpenedPosition = opened;
}

void SidePanel::Toggle() {
    // A hidden drawer goes to closed, not to opened.
    TogglePanel(m_State == eState::CLOSED ? eState::OPENED : eState::CLOSED);
}

void SidePanel::TogglePanel(eState toState) {
    if (m_State == eState::OPENING || m_State == eState::CLOSING || m_State == eState::HIDDING) {
        return;
    }
    if (m_Animation) {
        // An interrupted slide would otherwise keep pulling the drawer towards its old target.
        m_Animation->StopAnimation();
    }
    if (toState == eState::OPENED) {
        // The moving state must be set before SlideTo: a slide of no length runs the end callback
        // inside that call, and setting it later would overwrite the resting state and block every
        // further toggle. OnPreOpen runs before the target is read, so an override can still
        // change it.
        m_State = eState::OPENING;
        OnPreOpen();
        SlideTo(m_OpenedPosition, {this, &SidePanel::OpenAnimationEnded});
    } else if (toState == eState::CLOSED) {
        m_State = eState::CLOSING;
        SlideTo(m_ClosedPosition, {this, &SidePanel::CloseAnimationEnded});
    } else if (toState == eState::HIDDEN) {
        m_State = eState::HIDDING;
        OnPreHide();
        // Only x and y of the hidden position count; the drawer keeps its own depth.
        SlideTo(Vector2(m_HiddenPosition), {this, &SidePanel::HideAnimationEnded});
    }
}

void SidePanel::SlideTo(Vector2 target, const Callback<SceneObject&>& onEnded) {
    Transform& transform = GetTransform();
    // A slide of no length ends within the call, so that a Show right after it finds the drawer at rest.
    if (m_TransitionDuration <= 0.0f) {
        transform.SetLocalPosition({target, transform.LocalPosition().z});
        onEnded(Owner());
        return;
    }
    m_Animation = &InterpolationAnimation::InterpolateObject(
        Owner(), {target, transform.LocalPosition().z}, transform.LocalEulerAngles(), transform.LocalScale(),
        m_TransitionDuration, InterpolationAnimation::Quad, onEnded);
    SetBlockerActive(true);
    EnableButtons(false);
    m_Animation->StartAnimation();
}

void SidePanel::OpenAnimationEnded(SceneObject&) {
    // Set before notifying, so that observers who ask for the state find the one they were told.
    m_State = eState::OPENED;
    NotifyObservers(eState::OPENED);
    EnableButtons(true);
}

void SidePanel::CloseAnimationEnded(SceneObject&) {
    SetBlockerActive(false);
    EnableButtons(true);
    m_State = eState::CLOSED;
    NotifyObservers(eState::CLOSED);
    // Comes last, when the observers have already heard of the closing.
    OnPostClose();
}

// The buttons are not enabled here, so after an animated hide they stay off until an open or close
// ends.
void SidePanel::HideAnimationEnded(SceneObject&) {
    SetBlockerActive(false);
    m_State = eState::HIDDEN;
    NotifyObservers(eState::HIDDEN);
}

void SidePanel::EnableButtons(bool isEnabled) {
    // Only listed subjects with a collider are switched; a blocker that is not in the list keeps
    // its collider as it is.
    for (const Ref<Subject>& subject : m_SubjectsList) {
        if (auto* collider = subject ? subject->GetComponent<Collider3D>() : nullptr) {
            const bool isBlocker = subject.Get() == m_TouchBlocker.Get();
            collider->SetEnabled(isBlocker ? !isEnabled : isEnabled);
        }
    }
}

void SidePanel::SetBlockerActive(bool isActive) {
    if (m_TouchBlocker) {
        m_TouchBlocker->Owner().SetActive(isActive);
    }
}
