/*
 * Turns the builder's options into one loose table and hands it to a flow action that opens the
 * gate. Nothing here talks to the gate directly: the options travel as keyed values, and the
 * answer comes back through the two callbacks stored in the same table. The callbacks hold the
 * shared event block, not the builder, so the order is to subscribe first, then show.
 */
#include "settings/age_gates/age_gate_builder.h"

#include "flow/navigation/flow_manager.h"
#include "input_ui/canvas/oui_style.h"

namespace OrvikStudios::AgeGates {

AgeGateBuilder::AgeGateBuilder()
    : m_ChallengeParameters(std::make_shared<LooseTable>()), m_Events(std::make_shared<Events>()) {}

TablePtr AgeGateBuilder::CreateFlowParameters() const {
    using Keys = FlowParameterKeys;
    auto table = std::make_shared<LooseTable>();
    // The gate outlives the builder: the events live as long as the gate's callbacks hold them.
    table->Set(Keys::OPENED_ACTION, Boxed(Callback<>::Unowned([events = m_Events] { events->opened.Raise(); })));
    // Those who subscribed to Closed up to now are told; later subscribers are not.
    auto closedSubscribers = std::make_shared<Event<eResult>>(m_Events->closed);
    // The event of the specific result is raised first, then the copied Closed list. FAILED, for
    // example, raises Failed and after it Closed with FAILED.
    table->Set(Keys::CLOSED_ACTION,
               Boxed(Callback<eResult>::Unowned([events = m_Events, closedSubscribers](eResult result) {
                   switch (result) {
                   case eResult::SUCCESS:
                       events->succeeded.Raise();
                       break;
                   case eResult::FAILED:
                       events->failed.Raise();
                       break;
                   case eResult::CANCELLED:
                       events->cancelled.Raise();
                       break;
                   }
                   closedSubscribers->Raise(result);
               })));
    table->Set(Keys::STYLE, m_Style ? Boxed(m_Style) : Boxed());
    table->Set(Keys::MAX_ATTEMPTS, m_MaxAttempts);
    table->Set(Keys::SAVE_BIRTHYEAR, m_SaveBirthYear);
    table->Set(Keys::SHOW_CHALLENGE_MESSAGE, m_ShowChallengeMessage);
    table->Set(Keys::SHOW_TITLE, m_ShowTitle);
    table->Set(Keys::SHOW_CLOSE_MESSAGE, m_ShowCloseButton);
    table->Set(Keys::SHOW_RESULT_MESSAGE, m_ShowResultMessage);
    table->Set(Keys::SHOW_NOTE_MESSAGE, m_ShowLeavingAgeGate);
    table->Set(Keys::FULL_SCREEN_CLOSE_BUTTON, m_FullScreenCloseButtonEnabled);
    table->Set(Keys::CHALLENGE_PARAMETERS, Boxed(m_ChallengeParameters));
    table->Set(Keys::NOTE_MESSAGE, m_NoteMessage);
    // DEFAULT is left out rather than written, so a missing key means that no kind was chosen
    // here.
    if (m_ChallengeType != eChallengeType::DEFAULT) {
        table->Set(Keys::CHALLENGE_TYPE, m_ChallengeType);
    }
    // Runs last so that the caller's entries win: MAX_ATTEMPTS set to 5 here replaces the default
    // 2.
    for (const auto& [key, value] : m_FlowParameters) {
        table->Set(key, value);
    }
    return table;
}

void AgeGateBuilder::ShowAgeGate() const {
    TriggerFlowAction(m_FlowAction, CreateFlowParameters());
}

void AgeGateBuilder::ShowAgeGate(const TablePtr& parameters) const {
    TriggerFlowAction(m_FlowAction, parameters);
}

void AgeGateBuilder::TriggerFlowAction(const std::string& action, const TablePtr& parameters) {
    FlowManager* flow = FlowManager::Find();
    // Without an action or a flow manager the call returns silently, and none of the builder's
    // events is raised.
    if (action.empty() || !flow) {
        return;
    }
    static_cast<void>(flow->TriggerAction(action, parameters, {}, eSceneLoadMode::Additive));
}

void AgeGateBuilder::SafeInvoke(const Callback<>& callback) {
    if (callback) {
        callback();
    }
}

} // namespace OrvikStudios::AgeGates
