#pragma once

#include <cstdint>
#include <string>

/// The player's record in the app network, kept as JSON text under `OrvikNetworkUser::SAVE_KEY`. A key missing from
/// stored text leaves its member at zero, false or empty; unknown keys are ignored.
struct OrvikNetworkTracking {
    std::string OrvikID = "Unknown";
    std::string ProjectID = "Unknown";
    bool OrvikIDCreated = false;
    int32_t TotalNbInstall = 0;
    int32_t TotalNbLaunch = 0;
    bool iCloudEnabled = false;
    bool ReInstall = false;
    std::string FirstTimeInstallDate;
    std::string InitialInstallDate;
    std::string ReInstallDate;
    bool SearchAdDataAvailable = false;
    int32_t TotalAdsSeen = 0;
    std::string ListOfInstalledApps = "Unknown";
    int32_t NbDaysSinceInitialInstall = 0;
    int32_t NbDaysSinceReInstall = 0;
    int32_t TotalRewardedAdsCached = 0;
    int32_t TotalRewardedAdsViewed = 0;
    int32_t TotalRewardedAdButtonTaps = 0;
    int32_t TotalCurrencyFromRewardedAds = 0;
    bool RewardedAdsEligible = true;

    /// Indented by four spaces.
    [[nodiscard]] std::string ToJson() const;
    /// Text that is not a JSON object gives a record of zeroes, as a stored record without those keys would.
    static OrvikNetworkTracking FromJson(std::string_view json);
};
