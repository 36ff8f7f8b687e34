/*
 * Puts the types of the appliance steps into the type registry: the recipe steps that read the
 * attributes, the scene setups with their anchors, the views that run the steps, and the ovens,
 * freezers and dial parts they work with. Everything goes through one function, so a caller needs
 * to know only the registry.
 */
#include "steps_preparation/appliances/appliance_step_types.h"

#include "engine/scene/type_registry.h"
#include "steps_preparation/appliances/appliance_recipe_steps.h"
#include "steps_preparation/appliances/appliance_selection_recipe_step.h"
#include "steps_preparation/appliances/appliance_selection_step_view.h"
#include "steps_preparation/appliances/appliance_step_scene_setups.h"
#include "steps_preparation/appliances/bake_step_view.h"
#include "steps_preparation/appliances/baking_conventionnal_step_view.h"
#include "steps_preparation/appliances/baking_conventionnal_timer.h"
#include "steps_preparation/appliances/baking_timer_hints.h"
#include "steps_preparation/appliances/blend_step_view.h"
#include "steps_preparation/appliances/freeze_step_view.h"
#include "steps_preparation/appliances/freezer.h"
#include "steps_preparation/appliances/oven.h"
#include "steps_preparation/appliances/oven_conventionnal.h"
#include "steps_preparation/appliances/oven_smoke.h"

void RegisterApplianceStepTypes(TypeRegistry& types) {
    types.Add<ApplianceSelectionRecipeStep, ApplianceSelectionSceneSetup, ApplianceSelectionStepView>();
    types.Add<Oven, ImprovedOven, OvenSmoke, Freezer, ImprovedFreezer>();
    // The push-button steps are added without a scene setup of their own, unlike the selection,
    // blender and dial steps.
    types.Add<BakeRecipeStep, BakeStepView, FreezeRecipeStep, FreezeStepView>();
    types.Add<BlendRecipeStep, BlendSceneSetup, BlendStepView>();
    types.Add<BakingConventionnalRecipeStep, BakingConventionnalSceneSetup, BakingConventionnalStepView>();
    types.Add<OvenConventionnal, OvenConventionnalCloseUp, BakingConventionnalTimerHandle,
              BakingConventionnalTimerVisual, HintArrowPointing, NumberHintAnimation>();
}
