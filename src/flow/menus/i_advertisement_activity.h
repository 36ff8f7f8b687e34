#pragma once

/// Whether an ad is on its way, for the menus that must not open a screen it would come up over:
/// `CoreServices::Get<IAdvertisementActivity>()`, registered by the advertising module. Without it no ad ever is.
class IAdvertisementActivity {
public:
    virtual ~IAdvertisementActivity() = default;

    [[nodiscard]] virtual bool IsAttemptingToShowAd() const = 0;
};
