/*
 * Adds useFlippedKnifes to the base step's loading; without the attribute the flag keeps its
 * value, and unreadable text gives false.
 */
#include "steps_preparation/cutting/slicing_recipe_step.h"

#include "core/text/invariant.h"
#include "engine/base/xml_element.h"

void SlicingRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    if (const std::string* flipped = element.FindAttribute("useFlippedKnifes")) {
        m_UseFlippedKnifes = Invariant::TryParseBool(*flipped).value_or(false);
    }
}
