#include "input_ui/canvas/canvas_types.h"

#include "engine/scene/type_registry.h"
#include "input_ui/canvas/dialog_prompt_view.h"
#include "input_ui/canvas/orvik_ui_configuration.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/oui_button_effects.h"
#include "input_ui/canvas/oui_canvas.h"
#include "input_ui/canvas/oui_event_system.h"
#include "input_ui/canvas/oui_text.h"
#include "input_ui/canvas/oui_view.h"

void RegisterCanvasTypes(TypeRegistry& types) {
    using namespace OrvikStudios::OrvikUI;

    types.Add<OUIStyleResource, OUIStyle, OrvikUIConfiguration>();
    types.Add<OUICanvas, OUIEventSystem, OUIText, OUIButton, DialogPromptView>();
    types.Add<FlowButtonEffect, SoundButtonEffect, TelemetryButtonEffect>();
    types.AddLaunchHook(&OUIInitializer::OnApplicationLaunch);
}
