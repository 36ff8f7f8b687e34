/*
 * Loads the common step settings, then reads whether the tool is dipped instead of the dessert.
 */
#include "steps_finishing/dipping/dipping_recipe_step.h"

#include "core/extensions/step_xml.h"

void DippingRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    StepXml::Read(element, USE_APPLIANCE_FOR_DIPPING_ATTRIBUTE, m_UseApplianceForDipping);
}
