/*
 * Enters the recipe engine's types in the type registry it is given, and adds a launch hook that
 * tells the voice-over controller which scene object to live under.
 */
#include "recipe_engine/recipe_engine_types.h"

#include "audio/narrators/baking_vo_controller.h"
#include "engine/scene/type_registry.h"
#include "recipe_engine/hints/inactivity_object.h"
#include "recipe_engine/items/colorable_selection.h"
#include "recipe_engine/items/recipe_item.h"
#include "recipe_engine/items/step_item.h"
#include "recipe_engine/items/step_item_positionner.h"
#include "recipe_engine/pause/pause_popup_view.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/recipes/recipe_step_listener.h"
#include "recipe_engine/recipes/recipe_step_view.h"
#include "recipe_engine/recipes/scene_setup.h"
#include "recipe_engine/scene_helpers/adjust_content_clipping.h"
#include "recipe_engine/scene_helpers/animation_event_listener.h"
#include "recipe_engine/scene_helpers/ingredient_positioner.h"
#include "recipe_engine/scene_helpers/sparkle_manager.h"
#include "recipe_engine/step_flows/game_reward_item.h"
#include "recipe_engine/step_flows/multiple_choice_popup.h"
#include "recipe_engine/step_flows/step_target.h"
#include "recipe_engine/step_flows/step_view.h"

// Two nested functions put the work off: the hook only hands SetHome a function, and
// RecipeManager::Instance is reached when that function is called, not during registration.
// Neither captures anything, so nothing here has to outlive this call.
void RegisterRecipeEngineTypes(TypeRegistry& types) {
    types.Add<RecipeItem, StepItemPositionner, InactivityObject, SceneSetup, RecipeStepListener>();
    // StepComponent has no header of its own name above, nor has MultipleChoiceUIButton below:
    // they come in through the other includes, so dropping one that looks unused can break these
    // lines.
    types.Add<StepItem, StepComponent, StepTarget, ColorableSelection, GameRewardItem>();
    types.Add<RecipeStepView, StepView, PausePopupView, MultipleChoicePopup, MultipleChoiceUIButton>();
    types.Add<AnimationEventListener, SparkleManager, AdjustContentClipping, IngredientPositioner>();
    // The recipe narrator lives and goes with the recipe manager, which outlasts every step scene.
    types.AddLaunchHook(
        [] { BakingVOController::SetHome([]() -> SceneObject& { return RecipeManager::Instance().Owner(); }); });
}
