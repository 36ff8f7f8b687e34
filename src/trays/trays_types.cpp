/*
 * Registers the tray types with the engine's type registry in a single call. The types are passed
 * as template arguments, so their headers have to be included here. The calls are grouped roughly
 * by the part of the trays the types belong to, such as scrolling, dragging or colors.
 */
#include "trays/trays_types.h"

#include "engine/scene/type_registry.h"
#include "trays/colors/color_scroll_data_item.h"
#include "trays/colors/color_wheel.h"
#include "trays/colors/wheel_tray_controller.h"
#include "trays/draggable/draggable_item_container.h"
#include "trays/draggable/draggable_item_container_manager.h"
#include "trays/draggable/draggable_scroll_data_item.h"
#include "trays/draggable/draggable_scroll_item_controller.h"
#include "trays/draggable/draggable_scroll_item_controller_module_example.h"
#include "trays/draggable/dropped_item.h"
#include "trays/recipe_tray/baking_highlight_component.h"
#include "trays/recipe_tray/baking_in_game_scroll_data.h"
#include "trays/recipe_tray/baking_tray_data_controller.h"
#include "trays/recipe_tray/custom_baking_tray_controller.h"
#include "trays/recipe_tray/custom_draggable_item_container_manager.h"
#include "trays/scroller/circular_scroll_item_controller.h"
#include "trays/scroller/highlight_component.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/item_manager.h"
#include "trays/scroller/scroll_data.h"
#include "trays/scroller/scroll_item_asset_manager.h"
#include "trays/scroller/scroll_touch_controller.h"
#include "trays/step_tray/dress_scroll_data.h"
#include "trays/step_tray/request_tray_controller.h"
#include "trays/step_tray/tab_button_groups.h"
#include "trays/step_tray/tray_data_controller.h"

// A new tray type needs its header above and its name in one of these lists. Not every type has a
// header named after it: BaseItemController, WheelDataItem and TrayController, for instance, have
// no include of their own name. TrayListController is not listed; its LoadScrollData is pure
// virtual, so no object of exactly that class can be made.
void RegisterTraysTypes(TypeRegistry& types) {
    types.Add<HighlightComponent, ItemContainer, ItemManager, ScrollData, ScrollDataItem, ScrollItemAssetManager>();
    types.Add<BaseItemController, CircularScrollItemController, ScrollItemController, ScrollTouchController>();
    types.Add<DraggableItemContainer, DraggableItemContainerManager, DraggableScrollDataItem,
              DraggableScrollItemController, DraggableScrollItemControllerModuleExample, DroppedItem>();
    types.Add<BakingHighlightComponent, BakingInGameScrollData, BakingTrayController, BakingTrayDataController,
              CustomBakingTrayController, CustomDraggableItemContainerManager, TabButtonGroup, TrayButtonGroup>();
    types.Add<CustomTrayController, DressScrollData, InGameScrollData, RequestTrayController, TrayController,
              TrayDataController>();
    types.Add<ColorScrollDataItem, ColoringStepScrollDataItem, ColorWheel, WheelDataItem, WheelTrayController>();
}
