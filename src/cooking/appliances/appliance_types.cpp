/*
 * Adds the appliance components to a type registry in one call, grouped into tools, blenders, jug
 * contents, menu parts and masks. A new appliance component joins the others by being added to one
 * of these lists.
 */
#include "cooking/appliances/appliance_types.h"

#include "cooking/appliances/appliance_menu.h"
#include "cooking/appliances/appliance_menu_buttons.h"
#include "cooking/appliances/appliance_menu_masks.h"
#include "cooking/appliances/automatic_blender.h"
#include "cooking/appliances/blender_content_controller.h"
#include "cooking/appliances/blender_layer.h"
#include "cooking/appliances/blender_layer_controller.h"
#include "cooking/appliances/blender_meter.h"
#include "cooking/appliances/manual_blender.h"
#include "cooking/appliances/push_button_appliance_tool.h"
#include "cooking/appliances/push_button_appliance_tool_meter.h"
#include "engine/scene/type_registry.h"

// ApplianceTool and BlenderBase have no include of their own above: both arrive through
// automatic_blender.h, which pulls in the headers of its base classes.
void RegisterApplianceTypes(TypeRegistry& types) {
    types.Add<ApplianceTool, PushButtonApplianceTool, PushButtonApplianceToolMeter>();
    types.Add<BlenderBase, ManualBlender, AutomaticBlender, BlenderMeter>();
    types.Add<BlenderContentController, BlenderLayerController, BlenderLayer, BlenderMixtureLayer,
              AnimatedBlenderLayer>();
    types.Add<ApplianceMenu, ApplianceButton, ApplianceButtonEnhanced, ApplianceToolSelectionButton>();
    types.Add<WorldSpaceMask, WorldSpaceMaskApplianceIcons>();
}
