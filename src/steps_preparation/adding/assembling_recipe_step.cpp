#include "steps_preparation/adding/assembling_recipe_step.h"

#include "recipe_engine/reading/step_xml.h"

void AssemblingRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    StepXml::Read(element, "assemblingType", m_AssemblingType);
}
