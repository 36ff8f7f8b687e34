#include "steps_finishing/payoff/payoff_recipe_step.h"

#include "recipe_engine/reading/step_xml.h"

void PayoffRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    StepXml::Read(element, TAKE_RECIPE_PHOTO_IN_PAYOFF_ATTRIBUTE, m_TakeRecipePhotoInPayoff);
}

void EmptyRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    StepXml::Read(element, SCENE_TEXT_TAG, m_SceneText);
}
