/*
 * Registers the step, scene setup, view and component classes of the adding steps with a
 * TypeRegistry, one Add call for each kind of step.
 */
#include "steps_preparation/adding/adding_types.h"

#include "engine/scene/type_registry.h"
#include "steps_preparation/adding/add_food_coloring_recipe_step.h"
#include "steps_preparation/adding/add_food_coloring_step_view.h"
#include "steps_preparation/adding/add_ingredients_recipe_step.h"
#include "steps_preparation/adding/add_ingredients_scene_setup.h"
#include "steps_preparation/adding/add_ingredients_step_view.h"
#include "steps_preparation/adding/add_to_anchors_recipe_step.h"
#include "steps_preparation/adding/add_to_anchors_scene_setup.h"
#include "steps_preparation/adding/add_to_anchors_step_view.h"
#include "steps_preparation/adding/assemble_controller.h"
#include "steps_preparation/adding/assemble_scene_setup.h"
#include "steps_preparation/adding/assembling_recipe_step.h"
#include "steps_preparation/adding/assembling_step_view.h"
#include "steps_preparation/adding/recipe_item_anchor.h"

void RegisterAddingStepTypes(TypeRegistry& types) {
    types.Add<AddIngredientsRecipeStep, AddIngredientsSceneSetup, AddIngredientsStepView>();
    types.Add<AddFoodColoringRecipeStep, AddFoodColoringStepView>();
    // RecipeItemAnchor goes along with its step because AddToAnchorsStepView searches the scene
    // for components of that class.
    types.Add<AddToAnchorsRecipeStep, AddToAnchorsSceneSetup, RecipeItemAnchor, AddToAnchorsStepView>();
    // AssembleController is listed too, since AssemblingStepView looks for it among the components
    // of the dessert and its children.
    types.Add<AssemblingRecipeStep, AssembleSceneSetup, AssembleController, AssemblingStepView>();
}
