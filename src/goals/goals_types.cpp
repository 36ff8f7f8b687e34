/*
 * Registers the types of the goals module with the type registry in a single call, grouped into
 * activity requests, achievements, request panels and special orders.
 */
#include "goals/goals_types.h"

#include "engine/scene/type_registry.h"
#include "goals/achievements/achievement.h"
#include "goals/achievements/achievements_initializer.h"
#include "goals/challenges/party_activity_requests.h"
#include "goals/requests/lumagala_party_request_panel.h"
#include "goals/requests/request_ui_controller.h"
#include "goals/special_orders/special_order_hint.h"
#include "goals/special_orders/special_order_item.h"
#include "goals/special_orders/special_order_play_button.h"
#include "goals/special_orders/special_order_popup.h"
#include "goals/special_orders/special_order_request_item.h"
#include "goals/special_orders/special_order_scroll_data.h"

void RegisterGoalsTypes(TypeRegistry& types) {
    // OutfitActivityRequest is left out because it is abstract: its pure virtual functions are
    // filled in only by the hair salon and dress-up classes, which are listed.
    types.Add<ActivityRequest, HairSalonActivityRequest, DressUpActivityRequest, MusicStageActivityRequest>();
    types.Add<Achievement, AchievementRequirement, AchievementsSettings, AchievementsInitializer>();
    types.Add<RequestPanel, LumagalaPartyRequestPanel, RequestUIController>();
    types.Add<SpecialOrderHint, SpecialOrderItem, SpecialOrderRequestItem>();
    types.Add<SpecialOrderPopup, SpecialOrderScrollData, SpecialOrderPlayButton>();
}
