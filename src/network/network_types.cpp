/*
 * Enters the network module's types in the type registry, grouped by area: cross promotion,
 * network settings, hub screens, shared widgets, popup views and the hub button. One entry is not
 * a type but a launch hook, which connects the parental gate's events to their telemetry. The
 * function keeps no state of its own; whatever it records goes into the registry passed in.
 */
#include "network/network_types.h"

#include "engine/scene/type_registry.h"
#include "network/core/orvik_network_cross_promotion_initializer.h"
#include "network/core/orvik_network_initializer.h"
#include "network/core/ovw_debug.h"
#include "network/cross_promo/cross_promo_controller.h"
#include "network/cross_promo/cross_promo_drawer.h"
#include "network/cross_promo/cross_promo_item.h"
#include "network/cross_promo/cross_promo_scroll_data.h"
#include "network/cross_promo/cross_promo_settings.h"
#include "network/cross_promo/cross_promo_ui.h"
#include "network/cross_promo/resettable_reposition_to_resize_cam.h"
#include "network/cross_promo/tray_clearance.h"
#include "network/hub/button/effects/orvik_network_hub_button_ui_blurbs.h"
#include "network/hub/button/effects/orvik_network_hub_button_ui_scales.h"
#include "network/hub/button/effects/orvik_network_hub_button_ui_shines.h"
#include "network/hub/button/orvik_network_hub_button.h"
#include "network/hub/button/orvik_network_hub_button_initializer.h"
#include "network/hub/button/orvik_network_hub_button_manager.h"
#include "network/hub/button/orvik_network_hub_button_ui.h"
#include "network/hub/gate/orvik_network_hub_user_interest_view.h"
#include "network/hub/orvik_network_hub_ad_handler.h"
#include "network/hub/orvik_network_hub_initializer.h"
#include "network/hub/screens/orvik_network_hub_more_orvik.h"
#include "network/hub/screens/orvik_network_video_player.h"
#include "network/hub/screens/player_screen_loader.h"
#include "network/hub/screens/ui_more_orvik_header.h"
#include "network/hub/views/more_orvik_hub_icons.h"
#include "network/hub/views/more_orvik_image_popup_view.h"
#include "network/hub/views/more_orvik_video_popup_view.h"
#include "network/telemetry/age_gate_telemetry.h"
#include "network/telemetry/orvik_network_telemetry.h"
#include "network/ui/ui_banner.h"
#include "network/ui/ui_content_container.h"
#include "network/ui/ui_icon.h"
#include "network/ui/ui_image_alpha.h"
#include "network/ui/ui_localized_ad_text.h"
#include "network/ui/ui_logo.h"
#include "network/ui/ui_resize_scroll_rect.h"
#include "network/ui/ui_shine_effect.h"

// A further type needs its header included above and its name in one of these lists. Names are
// fully qualified down to the using directive near the end, because the module's types are spread
// over several namespaces and some are global.
void RegisterNetworkTypes(TypeRegistry& types) {
    types.Add<CrossPromoSettings, Orvik::CrossPromo::CrossPromoInitializer, Orvik::CrossPromo::CrossPromoDrawer>();
    types.Add<Orvik::CrossPromo::CrossPromoController, Orvik::CrossPromo::CrossPromoUI,
              Orvik::CrossPromo::CrossPromoItem, Orvik::CrossPromo::CrossPromoScrollData,
              Orvik::CrossPromo::ResettableRepositionToResizeCam, TrayClearance>();
    types.Add<OrvikNetworkSettings, OrvikNetworkInitializer>();
    types.Add<OrvikNetworkCrossPromotionSettings, OrvikNetworkCrossPromotionInitializer>();
    types.Add<OVWDebug>();
    types.Add<OrvikNetworkHubInitializer, Orvik::OrvikNetwork::Hub::OrvikNetworkHubAdHandler>();
    types.Add<LifecycleEventHelper>();
    // AgeGateTelemetry has only static members, so there is no object to register. The hook runs
    // OnApplicationLaunch, which subscribes to the gate view's events; without it, gates would
    // open, close and be attempted with none of that reaching the telemetry.
    types.AddLaunchHook(&AgeGateTelemetry::OnApplicationLaunch);
    types.Add<UIImageAlpha, UIContentContainer, UIShineEffect>();
    types.Add<UIIcon, UILogo, UIBanner, UILocalizedAdText, UIResizeScrollRect>();

    types.Add<Orvik::OrvikNetwork::Hub::Services::OrvikNetworkHubMoreOrvik,
              Orvik::OrvikNetwork::Hub::UIMoreOrvikHeader>();
    types.Add<Orvik::OrvikNetwork::Hub::OrvikNetworkHubUserInterestView,
              Orvik::OrvikNetwork::Hub::UIUserInterestAsset>();
    // The bases MoreOrvikView and MoreOrvikCreativeView are not in the list. The second has pure
    // virtual methods, CreativeSet and TakeDownload, so no object of it can exist.
    types.Add<Orvik::OrvikNetwork::Hub::Services::MoreOrvikHubIcons,
              Orvik::OrvikNetwork::Hub::Services::MoreOrvikImagePopupView,
              Orvik::OrvikNetwork::Hub::Services::MoreOrvikPortraitImagePopupView>();
    // The two derived views have their own entries beside their base, since each is a separate
    // type with its own close-button delay.
    types.Add<Orvik::OrvikNetwork::Hub::Services::MoreOrvikVideoPopupView,
              Orvik::OrvikNetwork::Hub::Services::MoreOrvikPortraitVideoView,
              Orvik::OrvikNetwork::Hub::Services::MoreOrvikVideoTriggerView>();
    // The video popup views hold a reference to this player.
    types.Add<Orvik::OrvikNetwork::Hub::OrvikNetworkVideoPlayer, Orvik::OrvikNetwork::Hub::PlayerScreenLoader,
              Orvik::OrvikNetwork::Hub::UIScreen>();

    using namespace Orvik::OrvikNetwork::Hub::Button;
    // The using directive above lets the button types go without their namespace from here to the
    // end of the function.
    types.Add<OrvikNetworkHubButtonSettings, OrvikNetworkHubButtonInitializer, OrvikNetworkHubButtonManager>();
    types.Add<OrvikNetworkHubButton, OrvikNetworkHubButtonUI, OrvikNetworkHubButtonUIPanel,
              OrvikNetworkHubButtonUIAnchorScale>();
    types.Add<OrvikNetworkHubButtonUIEffect, OrvikNetworkHubButtonUIBlurbBalloon, OrvikNetworkHubButtonUIBlurbWave,
              OrvikNetworkHubButtonUISpinner, OrvikNetworkHubButtonUIPunchScale, OrvikNetworkHubButtonUIShine,
              OrvikNetworkHubButtonUISparkle>();
}
