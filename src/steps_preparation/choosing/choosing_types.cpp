/*
 * Registers the recipe steps, step views and scene setup of the two choosing steps with the type
 * registry. A new choosing type has to be added to one of these lists to be registered here.
 */
#include "steps_preparation/choosing/choosing_types.h"

#include "engine/scene/type_registry.h"
#include "steps_preparation/choosing/add_dynamic_ingredients_recipe_step.h"
#include "steps_preparation/choosing/add_dynamic_ingredients_step_view.h"
#include "steps_preparation/choosing/choose_ingredient_recipe_step.h"
#include "steps_preparation/choosing/choose_ingredient_scene_setup.h"
#include "steps_preparation/choosing/choose_ingredient_step_view.h"

void RegisterChoosingStepTypes(TypeRegistry& types) {
    types.Add<AddDynamicIngredientsRecipeStep, AddDynamicIngredientsStepView>();
    types.Add<ChooseIngredientRecipeStep, ChooseIngredientSceneSetup, ChooseIngredientStepView>();
}
