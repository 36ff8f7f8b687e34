#include "steps_finishing/decorating/sprinkles_recipe_step.h"

#include "engine/base/xml_element.h"

void SprinklesRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    if (const std::string* parent = element.FindAttribute(CANVAS_PARENT_KEY)) {
        m_CanvasParent = *parent;
    }
}

std::string SprinklesRecipeStep::GetInstruction() const {
    if (AddedItems().empty()) {
        return {};
    }
    // The base text has no arguments to put in; formatting it would only trip over its braces.
    return SetTextToBold(RecipeStep::GetInstruction());
}
