/*
 * Enters the scene types of the cutting steps in the type registry with one call: the recipe
 * steps, their views and scene setups, the knives, the slices and the shower of pieces. Each Add
 * call takes a group of them, and nothing else happens here.
 */
#include "steps_preparation/cutting/cutting_types.h"

#include "engine/scene/type_registry.h"
#include "steps_preparation/cutting/cutting_tool.h"
#include "steps_preparation/cutting/droppable_ingredient.h"
#include "steps_preparation/cutting/ingredient_cutting_recipe_step.h"
#include "steps_preparation/cutting/ingredient_cutting_step_view.h"
#include "steps_preparation/cutting/slice_section.h"
#include "steps_preparation/cutting/slicing_recipe_step.h"
#include "steps_preparation/cutting/slicing_sequence.h"
#include "steps_preparation/cutting/slicing_step_view.h"

void RegisterCuttingStepTypes(TypeRegistry& types) {
    types.Add<IngredientCuttingRecipeStep, SlicingRecipeStep>();
    types.Add<CuttingTool, FineKnife, RegularKnife, SliceSection, SlicingSequence>();
    types.Add<SlicingSceneSetup, SlicingStepView>();
    types.Add<IngredientCuttingSceneSetup, IngredientCuttingStepView, DroppableIngredient>();
}
