/*
 * Registers the input UI's component types with the type registry and links touch handling to the
 * native spinner. The scene UI and canvas groups register through their own functions, the
 * remaining types directly. The spinner link is only handed over as a launch hook here; the
 * subscription is made when that hook runs.
 */
#include "input_ui/input_ui_types.h"

#include "engine/scene/type_registry.h"
#include "input_ui/canvas/canvas_types.h"
#include "input_ui/scene_ui/action_ui_button.h"
#include "input_ui/scene_ui/colored_text_ui_button.h"
#include "input_ui/scene_ui/scene_ui_types.h"
#include "input_ui/scene_ui/toggle_button_group.h"
#include "input_ui/scene_ui/ui_button_effects.h"
#include "input_ui/scene_ui/ui_directional_button.h"
#include "input_ui/scene_ui/ui_slider.h"
#include "input_ui/scene_ui/ui_toggle_button.h"
#include "input_ui/touch/touch_blocker.h"
#include "input_ui/touch/touch_manager.h"
#include "input_ui/touch/touchable_object.h"
#include "input_ui/touch/transformable_controller.h"
#include "native/utilities/utils.h"

namespace {

/// Touches are not dispatched while the native spinner shows.
void HoldTouchesUnderSpinner(bool shown) {
    // Showing the spinner passes false and hiding it passes true, so hiding turns touch handling
    // on whatever it was set to before.
    TouchManager::Instance().SetIsHandlingTouches(!shown);
}

void ListenToSpinner() {
    Utils::SpinnerShown().Add(Callback<bool>(&HoldTouchesUnderSpinner));
}

} // namespace

void RegisterInputUITypes(TypeRegistry& types) {
    using namespace Orvik::UIComponents::Effects;

    RegisterSceneUITypes(types);
    RegisterCanvasTypes(types);
    // A new component of this module that no group function registers belongs in one of these
    // lists.
    types.Add<TouchManager, TouchBlocker, TransformableController, TouchableObject>();
    types.Add<UIToggleButton, CustomUIToggleButton, ToggleButtonGroup, UIDirectionalButton, UISlider>();
    types.Add<ColoredTextUIButton, ColoredTextActionUIButton>();
    types.Add<UIButton, ActionUIButton, UIButtonScaleEffect, UIButtonScaleAndOffsetEffect>();
    types.AddLaunchHook(&ListenToSpinner);
}
