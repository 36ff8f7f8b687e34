#include "network/network_types.h"

#include "engine/scene/type_registry.h"
#include "network/core/orvik_network_cross_promotion_initializer.h"
#include "network/core/orvik_network_initializer.h"
#include "network/cross_promo/cross_promo_settings.h"
#include "network/hub/orvik_network_hub_ad_handler.h"
#include "network/hub/orvik_network_hub_initializer.h"
#include "network/telemetry/orvik_network_telemetry.h"
#include "network/ui/ui_content_container.h"
#include "network/ui/ui_image_alpha.h"
#include "network/ui/ui_shine_effect.h"

void RegisterNetworkTypes(TypeRegistry& types) {
    types.Add<CrossPromoSettings>();
    types.Add<OrvikNetworkSettings, OrvikNetworkInitializer>();
    types.Add<OrvikNetworkCrossPromotionSettings, OrvikNetworkCrossPromotionInitializer>();
    types.Add<OrvikNetworkHubInitializer, Orvik::OrvikNetwork::Hub::OrvikNetworkHubAdHandler>();
    types.Add<LifecycleEventHelper>();
    types.Add<UIImageAlpha, UIContentContainer, UIShineEffect>();
}
