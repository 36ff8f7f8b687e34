/*
 * Connects the facade to module start-up: it initializes the facade, reports success, and asks the
 * facade itself about readiness.
 */
#include "ads/advertisement_helper_initializer.h"

#include "ads/advertisement_helper.h"

namespace Orvik::Advertisements {

void AdvertisementHelperInitializer::InitializeModule() {
    AdvertisementHelper::Initialize();
    OnSuccess();
}

bool AdvertisementHelperInitializer::IsModuleInitialized() const {
    return AdvertisementHelper::Initialized();
}

} // namespace Orvik::Advertisements
