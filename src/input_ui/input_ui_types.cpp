#include "input_ui/input_ui_types.h"

#include "engine/scene/type_registry.h"
#include "input_ui/scene_ui/action_ui_button.h"
#include "input_ui/scene_ui/scene_ui_types.h"
#include "input_ui/scene_ui/ui_button_effects.h"
#include "input_ui/touch/touch_blocker.h"
#include "input_ui/touch/touch_manager.h"

void RegisterInputUITypes(TypeRegistry& types) {
    using namespace Orvik::UIComponents::Effects;

    RegisterSceneUITypes(types);
    types.Add<TouchManager, TouchBlocker>();
    types.Add<UIButton, ActionUIButton, UIButtonScaleEffect, UIButtonScaleAndOffsetEffect>();
}
