#include "network/network_types.h"

#include "engine/scene/type_registry.h"
#include "network/cross_promo/cross_promo_settings.h"

void RegisterNetworkTypes(TypeRegistry& types) {
    types.Add<CrossPromoSettings>();
}
