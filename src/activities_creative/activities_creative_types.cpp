/*
 * Enters the component, step and view classes of the creative activities, from stickers, threading
 * and coloring to selection and transitions, into the type registry the caller passes in. One
 * function does this through a run of template calls that name the classes as type arguments, so
 * the list is settled at compile time. It returns nothing and keeps no state, so its whole effect
 * is on that registry.
 */
#include "activities_creative/activities_creative_types.h"

#include "activities_creative/coloring/color_setters.h"
#include "activities_creative/coloring/coloring_canvas.h"
#include "activities_creative/coloring/coloring_canvas_hint.h"
#include "activities_creative/coloring/coloring_step.h"
#include "activities_creative/coloring/coloring_step_component.h"
#include "activities_creative/coloring/coloring_step_view.h"
#include "activities_creative/coloring/coloring_tool.h"
#include "activities_creative/coloring/coloring_tool_grip.h"
#include "activities_creative/selection/selection_step.h"
#include "activities_creative/selection/selection_step_component.h"
#include "activities_creative/selection/selection_step_view.h"
#include "activities_creative/stickers/creation_persistency_manager.h"
#include "activities_creative/stickers/decorating_sticker_on_stage_manager.h"
#include "activities_creative/stickers/draggable_item_manager.h"
#include "activities_creative/stickers/sticker.h"
#include "activities_creative/stickers/sticker_game_manager.h"
#include "activities_creative/stickers/sticker_game_module_example.h"
#include "activities_creative/stickers/sticker_on_stage_manager.h"
#include "activities_creative/stickers/sticker_step.h"
#include "activities_creative/stickers/sticker_step_view.h"
#include "activities_creative/stickers/sticker_tab.h"
#include "activities_creative/stickers/sticker_tab_controller.h"
#include "activities_creative/threading/cubic_bezier_curve.h"
#include "activities_creative/threading/thread_controller.h"
#include "activities_creative/threading/thread_path.h"
#include "activities_creative/threading/threadable_object.h"
#include "activities_creative/threading/threading_controller.h"
#include "activities_creative/threading/threading_lace.h"
#include "activities_creative/transitions/transition_step.h"
#include "activities_creative/transitions/transition_step_view.h"
#include "activities_creative/utilities/creative_home_view.h"
#include "activities_creative/utilities/flash.h"
#include "activities_creative/utilities/highlightable_button.h"
#include "activities_creative/utilities/step_flow_button.h"
#include "engine/scene/type_registry.h"

// The registry comes by reference, so the caller must already have one. Nothing here checks
// whether a class has been entered before, so a second call repeats every Add.
void RegisterActivitiesCreativeTypes(TypeRegistry& types) {
    types.Add<Flash, HighlightableButton, StepFlowButton, CreativeHomeView>();
    types.Add<StickerOnStageManager, Sticker, StickerDeletionArea, StickerGameManager>();
    types.Add<DecoratingStickerOnStageManager, StickerOnColliderManager>();
    types.Add<StickerStep, StickerStepComponent, StickerStepView, DraggableItemManager>();
    types.Add<StickerTab, StickerTabController, StickerGameModuleExample, CreationPersistencyManager>();
    types.Add<CubicBezierCurve, ThreadPath, TransitionStep, TransitionStepView>();
    types.Add<ThreadableObject, ThreadingLace, ThreadController, ThreadingController>();
    // ColoringOverlayCanvas derives from ColoringCanvas, yet both are named, because a type
    // argument stands for one class and says nothing of those derived from it.
    types.Add<ColoringStep, ColoringStepComponent, ColoringStepView, ColoringCanvas, ColoringOverlayCanvas>();
    types.Add<ColoringTool, ColoringToolGrip, ColoringCanvasHint>();
    // EraserButton adds no members to UIToggleButton but is still a distinct type, so it has its
    // own entry. All three classes here come from color_setters.h.
    types.Add<ColorRampSetter, GrayScaleColorSetter, EraserButton>();
    types.Add<SelectionStep, TintingStepComponent, SelectionStepComponent, SelectionStepView>();
}
