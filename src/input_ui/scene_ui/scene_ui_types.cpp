/*
 * Makes the component classes of the in-scene kit known to the type registry in a single call:
 * panels first, then texts, sprites and text areas, and last the button positioner.
 */
#include "input_ui/scene_ui/scene_ui_types.h"

#include "engine/scene/type_registry.h"
#include "input_ui/scene_ui/auto_position_next_button.h"
#include "input_ui/scene_ui/panels/initialize_first_selected.h"
#include "input_ui/scene_ui/panels/scalable_box.h"
#include "input_ui/scene_ui/panels/scrollable_view.h"
#include "input_ui/scene_ui/panels/side_panel.h"
#include "input_ui/scene_ui/panels/toggle_internet.h"
#include "input_ui/scene_ui/panels/ui_panel.h"
#include "input_ui/scene_ui/text/bounded_text.h"
#include "input_ui/scene_ui/text/data_info_text_view.h"
#include "input_ui/scene_ui/text/localized_font_text.h"
#include "input_ui/scene_ui/text/localized_sprite.h"
#include "input_ui/scene_ui/text/localized_text.h"
#include "input_ui/scene_ui/text/text_area.h"
#include "input_ui/scene_ui/text/underline_text.h"

// The classes are template arguments, so the list is fixed at compile time. A header may bring
// several entries: localized_sprite.h gives three of them, and text_area.h both text areas.
void RegisterSceneUITypes(TypeRegistry& types) {
    types.Add<ScalableBox, ScrollableView, SidePanel, ToggleInternet, UIPanel, InitializeFirstSelected>();
    types.Add<BoundedText, LocalizedText, LocalizedFontText, UnderlineText, DataInfoTextView>();
    types.Add<LocalizedSprite, ScaledLocalizedSprite, CustomLocalizedSprite, TextArea, LocalizedTextArea>();
    types.Add<AutoPositionNextButton>();
}
