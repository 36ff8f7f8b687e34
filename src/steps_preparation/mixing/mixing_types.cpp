/*
 * Adds the mixing step's classes to the type registry in a single call; a new mixing class has to
 * join this list to be registered with them.
 */
#include "steps_preparation/mixing/mixing_types.h"

#include "engine/scene/type_registry.h"
#include "steps_preparation/mixing/mixing_recipe_step.h"
#include "steps_preparation/mixing/mixing_scene_setup.h"
#include "steps_preparation/mixing/mixing_step_view.h"
#include "steps_preparation/mixing/mixing_tool.h"
#include "steps_preparation/mixing/mixing_tool_controller.h"

void RegisterMixingStepTypes(TypeRegistry& types) {
    types.Add<MixingRecipeStep, MixingSceneSetup, MixingTool, AutomaticMixingTool, MixingToolController,
              MixingStepView>();
}
