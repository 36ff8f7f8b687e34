/*
 * Finds the current recipe step's bowl in the recipe's own table of bowls, and gives null as soon
 * as the manager, the step, the table or the entry is missing.
 */
#include "cooking/ingredients/step_bowl.h"

#include "cooking/bowls/bowl.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/recipes/recipe_step.h"

Bowl* FindCurrentStepBowl() {
    if (RecipeManager::IsInstanceNull()) {
        return nullptr;
    }
    const RecipeManager& recipes = RecipeManager::Instance();
    const RecipeStep* step = recipes.GetCurrentRecipeStep();
    const RecipeManager::ItemTable* bowls = recipes.BowlsInRecipe();
    if (step == nullptr || bowls == nullptr) {
        return nullptr;
    }
    const auto found = bowls->find(step->RecipeStepBowl());
    return found != bowls->end() ? found->second.As<Bowl>() : nullptr;
}
