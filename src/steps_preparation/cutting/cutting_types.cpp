#include "steps_preparation/cutting/cutting_types.h"

#include "engine/scene/type_registry.h"
#include "steps_preparation/cutting/cutting_tool.h"
#include "steps_preparation/cutting/ingredient_cutting_recipe_step.h"
#include "steps_preparation/cutting/slice_section.h"
#include "steps_preparation/cutting/slicing_recipe_step.h"
#include "steps_preparation/cutting/slicing_sequence.h"

void RegisterCuttingStepTypes(TypeRegistry& types) {
    types.Add<IngredientCuttingRecipeStep, SlicingRecipeStep>();
    types.Add<CuttingTool, FineKnife, RegularKnife, SliceSection, SlicingSequence>();
}
