/*
 * Publishes an object without state of its own under the menus' interface; every question goes
 * straight on to AdvertisementHelper.
 */
#include "ads/advertisement_activity.h"

#include "ads/advertisement_helper.h"
#include "core/singletons/core_services.h"

namespace Orvik::Advertisements {

void AdvertisementActivity::Publish() {
    CoreServices::Set<IAdvertisementActivity>(std::make_shared<AdvertisementActivity>());
}

bool AdvertisementActivity::IsAttemptingToShowAd() const {
    return AdvertisementHelper::IsAttemptingToShowAd();
}

} // namespace Orvik::Advertisements
