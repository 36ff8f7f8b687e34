/*
 * Hands the canvas UI's classes to a TypeRegistry in one call, grouped by theme, and adds one
 * launch hook. The groups cover styles, the canvas with its text and buttons, toggles, images,
 * scrolling, layout, screen fitting, stylers, navigation and pools. The long include list belongs
 * to it, as each class named in a list has to be declared here.
 */
#include "input_ui/canvas/canvas_types.h"

#include "engine/scene/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "input_ui/canvas/dialog_navigation_layout.h"
#include "input_ui/canvas/dialog_prompt_view.h"
#include "input_ui/canvas/elements/canvas_element_events.h"
#include "input_ui/canvas/elements/graphic_fader.h"
#include "input_ui/canvas/elements/orvik_games_image.h"
#include "input_ui/canvas/elements/oui_background.h"
#include "input_ui/canvas/elements/oui_elements.h"
#include "input_ui/canvas/elements/oui_image.h"
#include "input_ui/canvas/elements/oui_touch_blocker.h"
#include "input_ui/canvas/elements/sprite_swapper.h"
#include "input_ui/canvas/layout/oui_expandable_layout_element.h"
#include "input_ui/canvas/layout/oui_expandable_section.h"
#include "input_ui/canvas/layout/split_layout_group.h"
#include "input_ui/canvas/navigation/oui_auto_scroller.h"
#include "input_ui/canvas/navigation/selection_glow.h"
#include "input_ui/canvas/orvik_ui_configuration.h"
#include "input_ui/canvas/oui_button.h"
#include "input_ui/canvas/oui_button_effects.h"
#include "input_ui/canvas/oui_canvas.h"
#include "input_ui/canvas/oui_event_system.h"
#include "input_ui/canvas/oui_pressed_effects.h"
#include "input_ui/canvas/oui_text.h"
#include "input_ui/canvas/oui_view.h"
#include "input_ui/canvas/rich_text/oui_text_content.h"
#include "input_ui/canvas/screen/screen_fitting.h"
#include "input_ui/canvas/stylers/canvas_stylers.h"
#include "input_ui/canvas/toggles/oui_slider.h"
#include "input_ui/canvas/toggles/oui_toggle.h"
#include "input_ui/canvas/toggles/oui_toggle_button.h"
#include "input_ui/canvas/toggles/oui_toggle_group.h"
#include "input_ui/canvas/toggles/oui_toggle_switch.h"

// A new canvas class needs both its header above and its name in one of these lists. Leaving the
// name out is not caught by the compiler, since nothing else in this function refers to it.
void RegisterCanvasTypes(TypeRegistry& types) {
    using namespace OrvikStudios::OrvikUI;

    types.Add<OUIStyleResource, OUIStyle, OrvikUIConfiguration>();
    // DialogPromptView is the view of the standard dialog; the DialogNavigationLayout that links
    // its buttons for a controller is listed with the navigation types below.
    types.Add<OUICanvas, OUIEventSystem, OUIText, OUIButton, DialogPromptView>();
    // Each effect is a type of its own and is listed separately from OUIButton.
    types.Add<FlowButtonEffect, SoundButtonEffect, TelemetryButtonEffect, PressedButtonEffect, PressedImageButtonEffect,
              ShakeButtonEffect>();
    types.Add<OUIToggle, OUIToggleButton, OUIToggleSwitch, OUIToggleGroup, OUISlider>();
    types.Add<OUIImage, OUIGrayscaleImage, OUISliderHandle>();
    types.Add<CanvasElementEvents, GraphicFader, SpriteSwapper, OUIBackground, OUITouchBlocker, OrvikGamesImage>();
    types.Add<OUIMask, OUIRectMask2D, OUIScrollRect, OUILayoutElement>();
    types.Add<OUIExpandableLayoutElement, OUIExpandableSection, OUIExpandableSectionOverlay>();
    types.Add<SplitLayoutGroup, LayoutFinalizer>();
    types.Add<SafeAreaPadding, OrientationSpecificScaler, GridLayoutGroupScaler>();
    types.Add<ButtonStyler, GraphicColorStyler, TextFieldStyler>();
    types.Add<NavigationGroup, DialogNavigationLayout, OUIAutoScroller, ScrollInputModifier, SelectionGlow>();
    types.Add<OUITextContent, OUITextPool, OUIImagePool>();
    types.Add<AutoSelectCloseButton, AutoSelectScrollBar, AppleTVHighlightedColor, AppleTVScrollBar>();
    // Only the function's address is passed on here; registering the types does not itself call
    // OnApplicationLaunch.
    types.AddLaunchHook(&OUIInitializer::OnApplicationLaunch);
}
