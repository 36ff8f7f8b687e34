/*
 * Declares a class of static calls that report rewarded-ad activity, with the event and property
 * names they send. A button call has to come before CloseRewardedAd, which takes no entry point of
 * its own.
 */
#pragma once

#include "ads/services/ad_reward_info.h"

#include <string>
#include <string_view>

/// The rewarded ads' telemetry: the button's events, the caching and closing of an ad, and the running totals kept
/// in the player's record. The close event reports the entry point of the latest button event.
class RewardAdsTelemetry {
public:
    using eRewardResult = Orvik::Advertisements::Services::AdRewardInfo::eRewardResult;

    // Entry point and details reported by a close with no button event before it.
    static constexpr std::string_view UNKNOWN = "Unknown";
    static constexpr std::string_view SHOW_BUTTON_EVENT = "ShowRewardedAdButton";
    static constexpr std::string_view TAP_BUTTON_EVENT = "TapRewardedAdButton";
    static constexpr std::string_view TAP_CTA_EVENT = "TapRewardedAdCTA";
    static constexpr std::string_view CACHE_EVENT = "CacheRewardedAd";
    static constexpr std::string_view CLOSE_EVENT = "CloseRewardedAd";
    // From here on the names are user properties, not events: each mirrors a field of the player's
    // record and is sent again whenever that field is updated through this class.
    static constexpr std::string_view TOTAL_TAPS_PROPERTY = "AD_REWARDED_TOTAL_TAPS";
    static constexpr std::string_view TOTAL_CACHE_PROPERTY = "AD_REWARDED_TOTAL_CACHE";
    static constexpr std::string_view TOTAL_VIEWS_PROPERTY = "AD_REWARDED_TOTAL_VIEWS";
    static constexpr std::string_view TOTAL_CURRENCY_PROPERTY = "AD_REWARDED_TOTAL_CURRENCY";
    static constexpr std::string_view ELIGIBLE_PROPERTY = "AD_REWARDED_ELIGIBLE";

    static void ShowRewardedAdButton(const std::string& entryPoint, const std::string& entryPointDetails,
                                     int currencyValueRewarded);
    static void TapRewardedAdButton(const std::string& entryPoint, const std::string& entryPointDetails,
                                    int currencyValueRewarded);
    static void TapRewardedAdCTA(const std::string& entryPoint, const std::string& entryPointDetails,
                                 int currencyValueRewarded);
    static void CacheRewardedAd(const std::string& adResult, const std::string& adType);
    // The duration loses its fraction, and isSkippable matters only for a successful reward.
    static void CloseRewardedAd(eRewardResult rewardResult, double duration, bool isSkippable);
    static void UpdateTotalRewardedAdsCached();
    static void UpdateTotalRewardedAdsViewed();
    // Adds the amount to the running total; it does not replace it.
    static void UpdateTotalCurrencyFromRewardedAds(int currencyValue);
    static void UpdateRewardedAdsEligibility(bool eligible);
};
