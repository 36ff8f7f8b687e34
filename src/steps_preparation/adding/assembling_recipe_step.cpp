/*
 * Reads the assembling type from the step's XML after the base step's values.
 */
#include "steps_preparation/adding/assembling_recipe_step.h"

#include "core/extensions/step_xml.h"

void AssemblingRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    StepXml::Read(element, "assemblingType", m_AssemblingType);
}
