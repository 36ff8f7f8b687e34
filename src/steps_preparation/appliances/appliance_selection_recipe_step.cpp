/*
 * Loads the base step first, then reads the two flags that decide what becomes of the chosen
 * appliance.
 */
#include "steps_preparation/appliances/appliance_selection_recipe_step.h"

#include "core/extensions/step_xml.h"

void ApplianceSelectionRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    StepXml::Read(element, ADD_AS_PERSISTENT_OBJECT_ATTRIBUTE_KEY, m_AddAsPersistentObject);
    StepXml::Read(element, HIDE_APPLIANCE_AFTER_SELECTION_ATTRIBUTE_KEY, m_HideApplianceAfterSelection);
}
