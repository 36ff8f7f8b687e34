/*
 * Fills one popup answer from its element's name and action attributes; the action starts as
 * SKIP_STEP.
 */
#include "recipe_engine/step_flows/multiple_choice.h"

#include "core/extensions/step_xml.h"

MultipleChoice::MultipleChoice(const XmlElement& choiceAttributes) {
    StepXml::Read(choiceAttributes, MULTIPLE_CHOICE_NAME_ATTRIBUTE, m_Id);
    StepXml::Read(choiceAttributes, MULTIPLE_CHOICE_ACTION_ATTRIBUTE, m_Action);
}
