/*
 * Logs rewarded-ad events and keeps running totals in the user's record. Show, tap and CTA events
 * pass through one helper, which also remembers their entry point, details and amount per app; the
 * close event later reads these back, so it depends on a button event having come first. Totals
 * and the eligibility flag change the record, then the matching user property, and are then saved.
 */
#include "network/telemetry/reward_ads_telemetry.h"

#include "ads/wrappers/ad_wrapper.h"
#include "engine/base/enum_names.h"
#include "engine/base/per_app.h"
#include "network/core/orvik_network_service.h"
#include "network/core/orvik_network_user.h"
#include "telemetry/orvik_telemetry.h"

#include <cmath>

namespace {

using Orvik::Advertisements::AdWrapper;

/// What the latest button event was about, for the close event.
struct LatestButton {
    // Stands in the close event when no button event came before it.
    std::string entryPoint{RewardAdsTelemetry::UNKNOWN};
    std::string entryPointDetails{RewardAdsTelemetry::UNKNOWN};
    int currencyValueRewarded = 0;
};

std::string ServiceKind() {
    return EnumName(AdWrapper::eSDKType::ThirdParty);
}

void LogButtonEvent(std::string_view eventName, const std::string& entryPoint, const std::string& entryPointDetails,
                    int currencyValueRewarded) {
    // Replaces the whole previous entry, so showing another button before the ad closes changes
    // what CloseRewardedAd reports.
    PerApp<LatestButton>::Get() = {entryPoint, entryPointDetails, currencyValueRewarded};
    TelemetryParameters parameters;
    parameters["entry_point"] = entryPoint;
    parameters["entry_point_details"] = entryPointDetails;
    parameters["currency_given_qty"] = std::to_string(currencyValueRewarded);
    parameters["type"] = ServiceKind();
    OrvikTelemetry::LogEvent(eventName, parameters);
}

/// Adds to one of the record's totals, reports it and keeps it.
void AddToTotal(int32_t OrvikNetworkTracking::* total, std::string_view property, int amount) {
    OrvikNetworkUser* user = OrvikNetworkService::User();
    // Without a user nothing is counted, and the amount is not held back for later.
    if (!user) {
        return;
    }
    // The member pointer picks which total to change, so one helper serves all four. A reference
    // is taken, so the sum lands in the record itself: 4 plus 1 stores 5 and reports "5" before
    // the save.
    int32_t& value = user->UserTelemetry.*total;
    value += amount;
    user->SetUserProperty(property, UserPropertyValue(std::to_string(value)));
    user->SaveTelemetry();
}

} // namespace

void RewardAdsTelemetry::ShowRewardedAdButton(const std::string& entryPoint, const std::string& entryPointDetails,
                                              int currencyValueRewarded) {
    LogButtonEvent(SHOW_BUTTON_EVENT, entryPoint, entryPointDetails, currencyValueRewarded);
}

void RewardAdsTelemetry::TapRewardedAdButton(const std::string& entryPoint, const std::string& entryPointDetails,
                                             int currencyValueRewarded) {
    LogButtonEvent(TAP_BUTTON_EVENT, entryPoint, entryPointDetails, currencyValueRewarded);
    // The tap is counted here, not in TapRewardedAdCTA, so one tap on the button and one on the
    // CTA add 1 in all.
    AddToTotal(&OrvikNetworkTracking::TotalRewardedAdButtonTaps, TOTAL_TAPS_PROPERTY, 1);
}

void RewardAdsTelemetry::TapRewardedAdCTA(const std::string& entryPoint, const std::string& entryPointDetails,
                                          int currencyValueRewarded) {
    LogButtonEvent(TAP_CTA_EVENT, entryPoint, entryPointDetails, currencyValueRewarded);
}

void RewardAdsTelemetry::CacheRewardedAd(const std::string& adResult, const std::string& adType) {
    OrvikTelemetry::LogEvent(CACHE_EVENT, {{"result", adResult}, {"type", adType}});
}

void RewardAdsTelemetry::CloseRewardedAd(eRewardResult rewardResult, double duration, bool isSkippable) {
    const LatestButton& latest = PerApp<LatestButton>::Get();
    std::string skippable = "NotSkipped";
    // A successful reward from an ad that could not be skipped gives "NotSkippable", a failed
    // reward gives "Skipped" whatever isSkippable says, and the rest, such as a reward from a
    // skippable ad, keep "NotSkipped".
    if (rewardResult == eRewardResult::REWARD_SUCCESS && !isSkippable) {
        skippable = "NotSkippable";
    } else if (rewardResult == eRewardResult::REWARD_FAILED) {
        skippable = "Skipped";
    }
    TelemetryParameters parameters;
    parameters["entry_point"] = latest.entryPoint;
    parameters["entry_point_details"] = latest.entryPointDetails;
    parameters["currency_given_qty"] = std::to_string(latest.currencyValueRewarded);
    parameters["type"] = ServiceKind();
    parameters["skippable_result"] = skippable;
    // Cut to a whole number: 14.9 is sent as "14".
    parameters["total_duration"] = std::to_string(static_cast<long long>(std::trunc(duration)));
    parameters["exit_reason"] = "ReturnGame";
    OrvikTelemetry::LogEvent(CLOSE_EVENT, parameters);
}

void RewardAdsTelemetry::UpdateTotalRewardedAdsCached() {
    AddToTotal(&OrvikNetworkTracking::TotalRewardedAdsCached, TOTAL_CACHE_PROPERTY, 1);
}

void RewardAdsTelemetry::UpdateTotalRewardedAdsViewed() {
    AddToTotal(&OrvikNetworkTracking::TotalRewardedAdsViewed, TOTAL_VIEWS_PROPERTY, 1);
}

void RewardAdsTelemetry::UpdateTotalCurrencyFromRewardedAds(int currencyValue) {
    AddToTotal(&OrvikNetworkTracking::TotalCurrencyFromRewardedAds, TOTAL_CURRENCY_PROPERTY, currencyValue);
}

void RewardAdsTelemetry::UpdateRewardedAdsEligibility(bool eligible) {
    OrvikNetworkUser* user = OrvikNetworkService::User();
    if (!user) {
        return;
    }
    user->UserTelemetry.RewardedAdsEligible = eligible;
    user->SetUserProperty(ELIGIBLE_PROPERTY, UserPropertyValue(eligible ? "True" : "False"));
    user->SaveTelemetry();
}
