/*
 * Waits for a set time after the view has opened, then triggers the next flow action as soon as
 * the view is in front and the flow manager is idle.
 */
#include "flow/views/splash_view.h"

#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"

void SplashView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_Duration", m_Duration);
    fields.Add("m_NextAction", m_NextAction);
}

void SplashView::OnViewOpened() {
    View::OnViewOpened();
    StartRoutine(GoOn());
}

Routine SplashView::GoOn() {
    // The wait runs once per opening; regaining focus goes through OnFocusGain and does not
    // restart it.
    co_await Seconds(m_Duration);
    // A prompt may have opened in front meanwhile.
    co_await Until([this] { return State() == eStateId::OPENED && !FlowManager::Instance().IsBusy(); });
    FlowManager::Instance().TriggerAction(m_NextAction);
}
