#include "recipe_engine/step_flows/multiple_choice.h"

#include "core/extensions/step_xml.h"

MultipleChoice::MultipleChoice(const XmlElement& choiceAttributes) {
    StepXml::Read(choiceAttributes, "name", m_Id);
    StepXml::Read(choiceAttributes, "action", m_Action);
}
