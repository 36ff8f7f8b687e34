/*
 * Creates the step class named by an XML tag, lets it read itself from the element, and publishes
 * the owning recipe for just the span of that read.
 */
#include "recipe_engine/recipes/recipe_step_builder.h"

#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/base/xml_element.h"
#include "engine/scene/type_registry.h"
#include "recipe_engine/recipes/recipe.h"

namespace {

struct RecipeBeingBuilt {
    Ref<const Recipe> recipe;
};

} // namespace

std::shared_ptr<RecipeStep> RecipeStepBuilder::BuildStep(const XmlElement& element, const Recipe& recipe) {
    // A tag of Mix asks the registry for MixRecipeStep.
    const std::string className = element.tag + "RecipeStep";
    std::shared_ptr<RecipeStep> step = TypeRegistry::Current().Create<RecipeStep>(className);
    if (!step) {
        Log::Error("RecipeStep could not be instantiated as the element named {} is not the name of a derived class of "
                   "RecipeStep",
                   className);
        return nullptr;
    }
    PerApp<RecipeBeingBuilt>::Get().recipe = &recipe;
    const bool isRead = Guarded(className, [&] { step->LoadStep(element); });
    // Cleared whether or not the read succeeded, so CurrentRecipe is null again between steps.
    PerApp<RecipeBeingBuilt>::Get().recipe = nullptr;
    return isRead ? step : nullptr;
}

const Recipe* RecipeStepBuilder::CurrentRecipe() {
    return PerApp<RecipeBeingBuilt>::Get().recipe.Get();
}
