/*
 * Drives a view through its states and passes each step on to the components below it. Opening,
 * closing and the two focus changes share one path: the entry method sets the passing state and
 * tells the components, the Start...Sequence method follows, and the completion sets the final
 * state and informs the flow manager. By default a sequence completes at once, within the same
 * call. Every change of state goes through Enter, which also replaces the parameter table.
 */
#include "flow/views/view.h"

#include "flow/navigation/flow_manager.h"
#include "flow/views/view_component.h"
#include "telemetry/orvik_telemetry.h"
#include "telemetry/telemetry_context.h"

// Walks a copy of the list, so a hook may cause m_ViewComponents to be rebuilt without breaking
// the loop. References that have become empty are skipped.
template <class Hook, class... Args>
void View::TellComponents(Hook hook, const Args&... args) {
    for (const Ref<ViewComponent>& component : std::vector(m_ViewComponents)) {
        if (component) {
            std::invoke(hook, *component, args...);
        }
    }
}

void View::OnCreate() {
    SubjectObserver::OnCreate();
    m_IsLoading = InitialLoadingState();
    InitViewComponents();
}

void View::InitViewComponents() {
    // Clearing first lets this run again after the children have changed, without listing a
    // component twice.
    m_ViewComponents.clear();
    for (ViewComponent* component : Owner().GetComponentsInChildren<ViewComponent>(true)) {
        m_ViewComponents.emplace_back(component);
        component->SetCurrentView(this);
    }
}

Boxed View::GetParameter(std::string_view key) const {
    return m_Parameters ? m_Parameters->Get(key) : Boxed();
}

void View::Enter(eStateId state, TablePtr parameters) {
    // State and table are both set before the observers are told, so an observer that asks the
    // view sees the new ones.
    m_StateId = state;
    m_Parameters = std::move(parameters);
    NotifyObservers(m_Parameters);
}

void View::OnViewLoading(const TablePtr& parameters) {
    TellComponents(&ViewComponent::OnViewLoading, parameters);
}

void View::OnViewLoaded(const TablePtr& parameters) {
    Enter(eStateId::LOADED, parameters);
    TellComponents(&ViewComponent::OnViewLoaded, parameters);
    // Read after the components were told, so in their OnViewLoaded hook they still see the
    // earlier keys.
    m_FromViewKey = FlowManager::Instance().LastActiveViewKey();
    m_FromActionKey = FlowManager::Instance().LastUsedActionKey();
}

void View::OpenView(const TablePtr& parameters) {
    Enter(eStateId::OPENING, parameters);
    TellComponents(&ViewComponent::OpenView, parameters);
    StartOpeningSequence();
}

void View::GainFocus(const TablePtr& parameters) {
    // Gaining focus has no passing state of its own and shares OPENING with OpenView.
    Enter(eStateId::OPENING, parameters);
    TellComponents(&ViewComponent::GainFocus, parameters);
    StartFocusGainingSequence();
}

void View::CloseView(const TablePtr& parameters) {
    Enter(eStateId::CLOSING, parameters);
    TellComponents(&ViewComponent::CloseView, parameters);
    StartClosingSequence();
}

void View::LoseFocus(const TablePtr& parameters) {
    Enter(eStateId::FOCUS_LOSING, parameters);
    TellComponents(&ViewComponent::LoseFocus, parameters);
    StartFocusLosingSequence();
}

void View::HandleAction(const std::string& action, const TablePtr& parameters) {
    TellComponents(&ViewComponent::HandleAction, action, parameters);
}

bool View::OnTriggerAction(const std::string& action, const TablePtr& parameters) {
    bool isAllowed = true;
    // The &= does not stop at a refusal: each component is still asked, and a single false refuses
    // the action.
    TellComponents([&](ViewComponent& component) { isAllowed &= component.OnTriggerAction(action, parameters); });
    return isAllowed;
}

void View::StartOpeningSequence() {
    TellComponents(&ViewComponent::StartOpeningSequence);
    OnViewOpened();
}

void View::StartFocusGainingSequence() {
    TellComponents(&ViewComponent::StartFocusGainingSequence);
    OnFocusGain();
}

void View::StartClosingSequence() {
    TellComponents(&ViewComponent::StartClosingSequence);
    OnViewClosed();
}

void View::StartFocusLosingSequence() {
    TellComponents(&ViewComponent::StartFocusLosingSequence);
    OnFocusLost();
}

void View::OnViewOpened() {
    // m_Parameters is passed by value, so the same table stays in place while the state changes.
    Enter(eStateId::OPENED, m_Parameters);
    FlowManager::Instance().OnViewOpenedOrFocusGained();
    TellComponents(&ViewComponent::OnViewOpened);
    OpenTelemetryContext();
}

void View::OnFocusGain() {
    Enter(eStateId::OPENED, m_Parameters);
    FlowManager::Instance().OnViewOpenedOrFocusGained();
    TellComponents(&ViewComponent::OnFocusGain);
}

void View::OnViewClosed() {
    Enter(eStateId::CLOSED, m_Parameters);
    // Find with a null check, where the other completions use Instance, lets a view finish closing
    // without a flow manager.
    if (FlowManager* flow = FlowManager::Find()) {
        flow->OnViewClosedOrFocusLost(m_Parameters);
    }
    TellComponents(&ViewComponent::OnViewClosed);
    EndTelemetryContext();
}

void View::OnFocusLost() {
    Enter(eStateId::FOCUS_LOST, m_Parameters);
    FlowManager::Instance().OnViewClosedOrFocusLost(m_Parameters);
    TellComponents(&ViewComponent::OnFocusLost);
}

// Called on opening but not on gaining focus, so one context spans the time a view spends behind
// another. Without a current node, or with one that does not track telemetry, nothing is started.
void View::OpenTelemetryContext() {
    const ViewNodePtr node = FlowManager::Instance().CurrentViewNode();
    if (!node || !node->TrackTelemetry()) {
        return;
    }
    m_TelemetryContext = std::make_shared<TelemetryContext>(node->ContextName(), true);
    OrvikTelemetry::StartContext(m_TelemetryContext);
    OrvikTelemetry::StartTimedEvent(node->ContextName());
}

void View::EndTelemetryContext() {
    if (m_TelemetryContext) {
        OrvikTelemetry::EndTimedEvent(m_TelemetryContext->ContextName());
        OrvikTelemetry::EndContext();
    }
}
