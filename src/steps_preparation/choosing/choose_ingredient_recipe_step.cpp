/*
 * Turns the step's XML into a table of the ingredients on offer, keyed by id, from which the
 * step's view builds its objects. An entry gets in only if the catalogue knows its id, its
 * quantity names a valid unit and its id is new; otherwise it is logged and skipped, and the rest
 * still load.
 */
#include "steps_preparation/choosing/choose_ingredient_recipe_step.h"

#include "core/extensions/step_xml.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "recipe_engine/recipes/ingredient_catalogue.h"
#include "recipe_engine/recipes/recipe_manager.h"

void ChooseIngredientRecipeStep::LoadStep(const XmlElement& element) {
    RecipeStep::LoadStep(element);
    for (const XmlElement* ingredient : StepXml::Entries(element, "ingredients", "ingredient")) {
        LoadIngredient(*ingredient);
    }
}

void ChooseIngredientRecipeStep::LoadIngredient(const XmlElement& element) {
    const std::string id = element.AttributeOr("name");
    if (RecipeManager::Instance().Ingredients().Find(id) == nullptr) {
        Log::Warning("Can't load the ingredient {}. It isn't defined.", id);
        return;
    }
    const XmlElement* quantity = element.FindChild("quantity");
    // A missing quantity and an unknown unit both leave this empty, so the check below covers both
    // and quantity can be dereferenced after it.
    const auto unit =
        quantity != nullptr ? ParseEnum<BakingEnums::eIngredientUnit>(quantity->AttributeOr("type")) : std::nullopt;
    if (!unit) {
        StepXml::LogBadAttribute(quantity != nullptr ? *quantity : element, "type");
        return;
    }
    if (m_ToChooseIngredients.contains(id)) {
        Log::Warning("The ingredient {} is offered twice on line {}; the first stays.", id, element.line);
        return;
    }
    m_ToChooseIngredients.emplace(id, RecipeIngredient(id, quantity->AttributeOr("value"), *unit));
}
