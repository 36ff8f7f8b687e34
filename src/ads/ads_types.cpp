/*
 * Makes the ad components known to the type registry, grouped by settings, console and views, and
 * hangs the publishing of the ad activity on launch.
 */
#include "ads/ads_types.h"

#include "ads/advertisement_activity.h"
#include "ads/advertisement_helper_initializer.h"
#include "ads/debugging/advertisement_console.h"
#include "ads/views/advertisement_age_gate.h"
#include "ads/views/advertisement_intro_view.h"
#include "ads/views/advertisement_warning_view.h"
#include "ads/wrappers/ad_handler.h"
#include "engine/scene/type_registry.h"

void RegisterAdsTypes(TypeRegistry& types) {
    using namespace Orvik::Advertisements;
    types.Add<AdvertisementHelperInitializer, AdvertisementHelperSettings, AdHandler>();
    types.Add<Debugging::AdvertisementConsole, Debugging::ToggleAdvertisementConsoleButton>();
    types.Add<Views::AdvertisementWarningView, Views::AdvertisementIntroView, Views::AdvertisementAgeGate>();
    // Only the function's address is handed over, so nothing is published during registration
    // itself.
    types.AddLaunchHook(&AdvertisementActivity::Publish);
}
