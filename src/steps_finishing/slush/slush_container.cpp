/*
 * Turns presses of a tank's button into a pour and shows the tank running down. A press asks the
 * machine for permission, and only when it agrees do the pouring flag and the stream start.
 * Release, cancel, an inactive tank or an application pause all lead to StopSlush, which ends the
 * pour for the tank, the machine and the stream together. While the flag is set, the update lowers
 * the ratio and passes it to the mixture.
 */
#include "steps_finishing/slush/slush_container.h"

#include "cooking/bowls/mixtures/dynamic_liquid_mixture.h"
#include "core/pause/pause_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/animation/hints/hint_animation.h"
#include "input_ui/scene_ui/ui_button.h"
#include "steps_finishing/slush/slush_line_controller.h"
#include "steps_finishing/slush/slush_machine_controller.h"

#include <glm/common.hpp>

void SlushContainer::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_Button", m_Button);
    fields.Add("m_Color", m_Color);
    fields.Add("m_LineController", m_LineController, Required);
    fields.Add("m_Mixture", m_Mixture);
    fields.Add("m_IsActive", m_IsActive);
    fields.Add("m_Hint", m_Hint);
    fields.Add("m_Ratio", m_Ratio);
}

void SlushContainer::OnCreate() {
    SubjectObserver::OnCreate();
    if (m_Button) {
        m_Button->RegisterObserver(Ref<IObserver>(static_cast<IObserver*>(this)));
    }
    m_LineController->SetSlushColor(m_Color);
}

void SlushContainer::OnStart() {
    SubjectObserver::OnStart();
    if (m_Mixture) {
        m_Mixture->SetMixtureRatio(m_Ratio);
    }
}

// At 0.04 per second a full tank looks empty after 25 seconds. The clamp then holds the ratio at
// 0.
void SlushContainer::OnUpdate() {
    if (!m_IsPouring || PauseManager::IsPaused()) {
        return;
    }
    // Only a picture: an empty tank goes on pouring.
    m_Ratio = glm::clamp(m_Ratio - CONTAINER_EMPTY_SPEED * Time::Delta(), 0.0f, 1.0f);
    if (m_Mixture) {
        m_Mixture->SetMixtureRatio(m_Ratio);
    }
}

void SlushContainer::OnNotify(ISubject& sender, const Boxed& args) {
    SubjectObserver::OnNotify(sender, args);
    if (!m_Button || &sender != static_cast<ISubject*>(m_Button.Get())) {
        return;
    }
    // An inactive tank answers any event from its button with a stop, which also ends a pour that
    // began while it was still active.
    if (!m_IsActive) {
        StopSlush();
        return;
    }
    if (m_Button->IsDown(sender, args)) {
        StartSlush();
    } else if (m_Button->IsFired(sender, args) || m_Button->IsUp(sender, args) || m_Button->IsCanceled(sender, args)) {
        StopSlush();
    }
}

// The release of the button may never be reported while the application is in the background, so
// the pour is ended here.
void SlushContainer::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        StopSlush();
    }
}

void SlushContainer::StartSlush() {
    // The machine can refuse, and then neither the flag nor the stream changes. A tank that was
    // never given a machine cannot pour.
    if (!m_SlushMachine || !m_SlushMachine->StartSlush(*this)) {
        return;
    }
    m_IsPouring = true;
    m_LineController->StartLine();
}

// Also runs without a pour before it, for example on an application pause, so the machine and the
// line controller can receive a stop with no matching start.
void SlushContainer::StopSlush() {
    m_IsPouring = false;
    if (m_SlushMachine) {
        m_SlushMachine->StopSlush(*this);
    }
    m_LineController->StopLine(false);
}

void SlushContainer::StartHint() {
    if (m_Hint) {
        m_Hint->StartAnimation();
    }
}

void SlushContainer::StopHint() {
    if (m_Hint) {
        m_Hint->StopAnimation();
    }
}

void SlushContainer::ResetHint() {
    if (m_Hint) {
        m_Hint->Reset();
    }
}

void SlushContainer::SetSlushMachineController(SlushMachineController* machine) {
    m_SlushMachine = machine;
}
