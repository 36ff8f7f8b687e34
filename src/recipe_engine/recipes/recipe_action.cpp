/*
 * Fills an action's type, item id and moment from its XML element during construction.
 */
#include "recipe_engine/recipes/recipe_action.h"

#include "core/extensions/step_xml.h"

RecipeAction::RecipeAction(const XmlElement& element) {
    StepXml::Read(element, "type", m_ActionType);
    StepXml::Read(element, "itemID", m_ItemId);
    StepXml::Read(element, ACTION_TIME, m_ActionTime);
}
