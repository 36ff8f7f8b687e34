#pragma once

#include "flow/menus/i_advertisement_activity.h"

namespace Orvik::Advertisements {

/// Answers the menus from the facade's own state; published at launch.
class AdvertisementActivity : public IAdvertisementActivity {
public:
    static void Publish();

    [[nodiscard]] bool IsAttemptingToShowAd() const override;
};

} // namespace Orvik::Advertisements
