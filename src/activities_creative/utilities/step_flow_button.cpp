/*
 * Turns the press of a UIButton into the loading of the step flow named in m_StepFlow, unless the
 * name is empty or the flow manager is busy.
 */
#include "activities_creative/utilities/step_flow_button.h"

#include "core/values/loose_table.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "recipe_engine/step_flows/step_manager.h"

void StepFlowButton::Describe(Fields& fields) {
    Observer::Describe(fields);
    fields.Add("m_StepFlow", m_StepFlow);
}

void StepFlowButton::OnNotify(ISubject& sender, const Boxed& args) {
    // Notifications from other kinds of subject, and those of a button that do not count as fired,
    // are ignored.
    const auto* button = dynamic_cast<const UIButton*>(&sender);
    if (button == nullptr || !button->IsFired(sender, args)) {
        return;
    }
    if (m_StepFlow.empty()) {
        Log::Warning("*** StepFlowButton::OnNotify: no step flow is named on {}", Owner().Name());
        return;
    }
    // A second press while the first step is on its way would open the flow twice.
    if (FlowManager::Instance().IsBusy()) {
        return;
    }
    StepManager::Instance().LoadGameFlow(m_StepFlow, MakeTable());
}
