#include "trays/trays_types.h"

#include "engine/scene/type_registry.h"
#include "trays/scroller/circular_scroll_item_controller.h"
#include "trays/scroller/highlight_component.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/item_manager.h"
#include "trays/scroller/scroll_data.h"
#include "trays/scroller/scroll_item_asset_manager.h"
#include "trays/scroller/scroll_touch_controller.h"

void RegisterTraysTypes(TypeRegistry& types) {
    types.Add<HighlightComponent, ItemContainer, ItemManager, ScrollData, ScrollDataItem, ScrollItemAssetManager>();
    types.Add<BaseItemController, CircularScrollItemController, ScrollItemController, ScrollTouchController>();
}
