/*
 * Adds the four classes of the bowl transfer step, from recipe step to view, to the registry it is
 * given, in a single call.
 */
#include "steps_preparation/transfer/transfer_types.h"

#include "engine/scene/type_registry.h"
#include "steps_preparation/transfer/bowl_transfer_controller.h"
#include "steps_preparation/transfer/bowl_transfer_recipe_step.h"
#include "steps_preparation/transfer/bowl_transfer_scene_setup.h"
#include "steps_preparation/transfer/bowl_transfer_step_view.h"

void RegisterTransferStepTypes(TypeRegistry& types) {
    types.Add<BowlTransferRecipeStep, BowlTransferSceneSetup, BowlTransferController, BowlTransferStepView>();
}
