/*
 * Copies one Action element's attributes into a step action, each under its own name;
 * Step::LoadStepActions builds one per entry, in file order.
 */
#include "recipe_engine/step_flows/step_action.h"

#include "core/extensions/step_xml.h"

StepAction::StepAction(const XmlElement& actionAttributes) {
    StepXml::Read(actionAttributes, "actionType", m_ActionType);
    StepXml::Read(actionAttributes, "itemID", m_ItemId);
    StepXml::Read(actionAttributes, "copyFrom", m_CopyFrom);
    StepXml::Read(actionAttributes, "copyTo", m_CopyTo);
    StepXml::Read(actionAttributes, "copyType", m_CopyType);
    StepXml::Read(actionAttributes, "actionTime", m_ActionTime);
}
