/*
 * Loads the auto fill flag once the blend step has read its own settings.
 */
#include "steps_finishing/ice_processor/food_processing_recipe_step.h"

#include "core/extensions/step_xml.h"

void FoodProcessingRecipeStep::LoadStep(const XmlElement& element) {
    BlendRecipeStep::LoadStep(element);
    m_AutoFill = StepXml::LenientBool(element, AUTO_FILL_ATTRIBUTE_KEY);
}
