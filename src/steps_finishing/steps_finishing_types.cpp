/*
 * Lists the component and step classes of the finishing steps with a type registry handed in by
 * the caller, and two entity data records with the separate RecordTypes store. The work is a flat
 * run of template calls: each pack names classes at compile time, and no call uses the result of
 * an earlier one. The rows follow the themes of the include folders, from canvases and cake
 * through slush and ice to candles, eating, drinking and dipping. More names are registered than
 * headers included, so some headers supply several of them.
 */
#include "steps_finishing/steps_finishing_types.h"

#include "engine/scene/type_registry.h"
#include "steps_finishing/cake/cake.h"
#include "steps_finishing/cake/cake_entity_data.h"
#include "steps_finishing/cake/cake_selection_recipe_step.h"
#include "steps_finishing/cake/cake_selection_step_view.h"
#include "steps_finishing/cake/camera_capturer.h"
#include "steps_finishing/candles/blow_controller.h"
#include "steps_finishing/candles/blow_recipe_step_view.h"
#include "steps_finishing/candles/blow_step_listener.h"
#include "steps_finishing/candles/custom_microphone.h"
#include "steps_finishing/candles/custom_volume_meter.h"
#include "steps_finishing/decorating/decorating_recipe_step.h"
#include "steps_finishing/decorating/decorating_step_view.h"
#include "steps_finishing/decorating/icing_canvas.h"
#include "steps_finishing/decorating/icing_recipe_step.h"
#include "steps_finishing/decorating/icing_step_view.h"
#include "steps_finishing/decorating/icing_tool.h"
#include "steps_finishing/decorating/sprinkles_canvas.h"
#include "steps_finishing/decorating/sprinkles_data_item.h"
#include "steps_finishing/decorating/sprinkles_hint.h"
#include "steps_finishing/decorating/sprinkles_recipe_step.h"
#include "steps_finishing/decorating/sprinkles_step_view.h"
#include "steps_finishing/dipping/dipping_controller.h"
#include "steps_finishing/dipping/dipping_recipe_step.h"
#include "steps_finishing/dipping/dipping_step_view.h"
#include "steps_finishing/dipping/dipping_tool.h"
#include "steps_finishing/drawing/canvas_camera.h"
#include "steps_finishing/drawing/canvas_progression_helper.h"
#include "steps_finishing/drawing/zone_canvas.h"
#include "steps_finishing/drawing/zone_canvas_evaluation.h"
#include "steps_finishing/drinking/custom_drink_step_view.h"
#include "steps_finishing/drinking/drink_recipe_step.h"
#include "steps_finishing/drinking/drink_step_view.h"
#include "steps_finishing/drinking/meters.h"
#include "steps_finishing/eating/crumbs.h"
#include "steps_finishing/eating/custom_eat_step_view.h"
#include "steps_finishing/eating/eating_canvas.h"
#include "steps_finishing/ice_processor/food_processing_recipe_step.h"
#include "steps_finishing/ice_processor/food_processing_step_listener.h"
#include "steps_finishing/ice_processor/food_processing_step_view.h"
#include "steps_finishing/ice_processor/ice_blender_content_controller.h"
#include "steps_finishing/ice_processor/ice_cube_layer_ingredient.h"
#include "steps_finishing/payoff/payoff_recipe_step.h"
#include "steps_finishing/payoff/payoff_step_views.h"
#include "steps_finishing/revealing/grease_recipe_step.h"
#include "steps_finishing/revealing/reveal_canvas_hint.h"
#include "steps_finishing/revealing/revealing_canvas.h"
#include "steps_finishing/revealing/revealing_step_view.h"
#include "steps_finishing/revealing/revealing_tool.h"
#include "steps_finishing/slush/add_glass_step_view.h"
#include "steps_finishing/slush/add_straw_step_view.h"
#include "steps_finishing/slush/custom_slush_bowl.h"
#include "steps_finishing/slush/slush_add_ingredients_step_view.h"
#include "steps_finishing/slush/slush_bowl.h"
#include "steps_finishing/slush/slush_bowl_transfer_step_view.h"
#include "steps_finishing/slush/slush_canvas.h"
#include "steps_finishing/slush/slush_container.h"
#include "steps_finishing/slush/slush_entity_data.h"
#include "steps_finishing/slush/slush_flow_movement_controller.h"
#include "steps_finishing/slush/slush_flow_renderer.h"
#include "steps_finishing/slush/slush_item_anchor.h"
#include "steps_finishing/slush/slush_line_controller.h"
#include "steps_finishing/slush/slush_machine_bowl.h"
#include "steps_finishing/slush/slush_machine_controller.h"
#include "steps_finishing/slush/slush_mixture.h"
#include "steps_finishing/slush/slush_output_controller.h"
#include "steps_finishing/slush/slush_pouring_step_view.h"
#include "steps_finishing/slush/slush_top_controller.h"
#include "trays/colors/icing_scroll_data_item.h"

// A new type needs its name in one of the packs below and an include that declares it, since a
// template argument must be declared before it is named. Nothing here checks that the packs are
// complete: a class left out still compiles, and it simply does not reach the registry through
// this function. The caller keeps ownership of the registry, which is passed by reference.
void RegisterStepsFinishingTypes(TypeRegistry& types) {
    using namespace OrvikStudios::Drawing;
    // The using directive above ends with this function's body. Inside it, each unqualified name
    // is looked up in OrvikStudios::Drawing as well as in the global namespace, so a class
    // declared under the same name in both would stop the build as ambiguous rather than pick one
    // silently.
    types.Add<Canvas, CanvasCamera, TouchableCanvas, ZoneCanvas>();
    types.Add<CanvasEvaluation, ZoneCanvasEvaluation, CanvasProgressionHelper, ZoneCanvasProgressionHelper>();

    types.Add<RevealingRecipeStep, GreaseRecipeStep, CakeSelectionRecipeStep>();
    types.Add<RevealingCanvas, GreaseCanvas, RevealCanvasHint, RevealingTool, GreaseTool, GreaseButter>();
    types.Add<PayoffRecipeStep, CustomPayoffRecipeStep, EmptyRecipeStep>();
    types.Add<RevealingSceneSetup, GreaseSceneSetup, RevealingStepView, GreaseStepView>();
    types.Add<Cake, CameraCapturer, CakeSelectionStepView>();
    types.Add<PayoffStepView, CustomPayoffSceneSetup, CustomPayoffStepView, EmptyStepView>();
    // Icing, sprinkles and stickers on the cake.
    types.Add<IcingRecipeStep, IcingSceneSetup, IcingScrollDataItem, IcingCanvas>();
    types.Add<IcingTool, IcingPressTool, LumaGalaIcingPressTool, IcingStepView>();
    types.Add<SprinklesRecipeStep, SprinklesSceneSetup, SprinklesDataItem, SprinklesCanvas, SprinklesHint>();
    types.Add<SprinklesStepView, CustomSprinklesStepView>();
    types.Add<DecoratingRecipeStep, DecoratingSceneSetup, DecoratingStepView>();
    // The slush machine, its streams and the glass.
    types.Add<SlushBowl, CustomSlushBowl, SlushMixture, SnackvaleSlushMixture, SlushCanvas>();
    // Base and derived controllers are both named because they behave differently on their own:
    // the base has an empty UpdateLiquidRatio, and the Snackvale class overrides it.
    // SlushTopEventCaller holds a reference to the Snackvale class, not to the base. It has no
    // header of its own and comes from slush_top_controller.h, so look there before adding an
    // include for it.
    types.Add<SlushTopController, SnackvaleSlushTopController, SlushTopEventCaller>();
    types.Add<SlushMachineController, SlushContainer, SlushMachineBowl, SlushContainerBowl>();
    types.Add<SlushContainerBowlContentController, SlushContainerDynamicLiquidMixure>();
    types.Add<SlushLineController, SlushOutputController, SnackvaleSlushOutputController>();
    // The line and curve variants in this row and the next have no include bearing their names.
    // Check what slush_flow_movement_controller.h and slush_flow_renderer.h supply before
    // splitting or removing either.
    types.Add<SlushFlowMovementController, SlushLineMovementController, SlushCurveMovementController>();
    types.Add<SlushFlowRenderer, SlushLineRenderer, SlushCurveRenderer>();
    // The include list names the step view's header here but none for the recipe step, which
    // therefore has to arrive through another include. The same goes for the bowl transfer, glass,
    // straw and pouring rows below. Dropping a view header can thus also take away the recipe
    // step's name.
    types.Add<SlushAddIngredientsRecipeStep, SlushAddIngredientsStepView>();
    types.Add<SlushBowlTransferRecipeStep, SlushBowlTransferStepView, SlushItemAnchor>();
    types.Add<AddGlassRecipeStep, AddGlassSceneSetup, AddGlassStepView, SlushAddGlassRecipeStep,
              SlushAddGlassStepView>();
    types.Add<AddStrawRecipeStep, AddStrawStepView>();
    types.Add<SlushPouringRecipeStep, SlushPouringSceneSetup, SlushPouringStepView, SlushPouringStepListener>();
    // The ice processor crushes ice cubes for the slush.
    types.Add<FoodProcessingRecipeStep, FoodProcessingStepView, FoodProcessingStepListener>();
    types.Add<IceBlenderContentController, IceCubeLayerIngredient>();
    // Records go to RecordTypes, not to the `types` argument, so these two calls do the same
    // whichever registry the caller passes. The name is given as text: renaming the class in code
    // leaves the string unchanged, and the two must be kept in step by hand if they are meant to
    // match.
    RecordTypes::Add<CakeEntityData>("CakeEntityData");
    RecordTypes::Add<SlushEntityData>("SlushEntityData");

    types.Add<BlowRecipeStep, BlowSceneSetup, BlowRecipeStepView, BlowController, BlowStepListener>();
    types.Add<CustomMicrophone, CustomVolumeMeter>();
    // EatRecipeStep, EatSceneSetup and EatStepView have no include named after them either; the
    // eating headers listed above are custom_eat_step_view.h, eating_canvas.h and crumbs.h.
    types.Add<EatRecipeStep, EatSceneSetup, EatStepView, CustomEatStepView>();
    types.Add<EatingCanvas, CustomEatingCanvas, Crumbs>();
    types.Add<DrinkRecipeStep, DrinkStepView, CustomDrinkStepView, Meter, VerticalMeter, BrainFreezeMeter>();
    types.Add<DippingRecipeStep, DippingSceneSetup, DippingStepView, DippingTool, DippingController>();
}
