#include "input_ui/canvas/canvas_types.h"

#include "engine/scene/type_registry.h"
#include "input_ui/canvas/dialog_prompt_view.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/orvik_ui_configuration.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/oui_button_effects.h"
#include "input_ui/canvas/oui_canvas.h"
#include "input_ui/canvas/oui_event_system.h"
#include "input_ui/canvas/oui_text.h"
#include "input_ui/canvas/oui_view.h"
#include "input_ui/canvas/toggles/oui_slider.h"
#include "input_ui/canvas/toggles/oui_toggle.h"
#include "input_ui/canvas/toggles/oui_toggle_button.h"
#include "input_ui/canvas/toggles/oui_toggle_group.h"
#include "input_ui/canvas/toggles/oui_toggle_switch.h"

void RegisterCanvasTypes(TypeRegistry& types) {
    using namespace OrvikStudios::OrvikUI;

    types.Add<OUIStyleResource, OUIStyle, OrvikUIConfiguration>();
    types.Add<OUICanvas, OUIEventSystem, OUIText, OUIButton, DialogPromptView>();
    types.Add<FlowButtonEffect, SoundButtonEffect, TelemetryButtonEffect>();
    types.Add<OUIToggle, OUIToggleButton, OUIToggleSwitch, OUIToggleGroup, OUISlider>();
    types.Add<OUIImage, OUIGrayscaleImage, OUISliderHandle>();
    types.AddLaunchHook(&OUIInitializer::OnApplicationLaunch);
}
