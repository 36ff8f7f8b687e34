#pragma once

// What the facade keeps between calls. Only its own source files include this.

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ads/advertisement_helper.h"
#include "ads/services/ad_status_listener.h"
#include "ads/utilities/play_time_tracker.h"
#include "core/values/ordered_map.h"
#include "engine/base/per_app.h"

namespace Orvik::Advertisements::Detail {

using AdType = Configurations::AdConfig::AdType;
using Configuration = Configurations::AdvertisementHelperConfiguration;
using HelperConfiguration = Configurations::AdvertisementHelperConfiguration;
using Services::AdRequest;
using Services::AdRequestQueue;
using Services::AdService;
using Services::AdStatusListener;
using Services::Advertisement;
using Status = AdStatusListener::eAdvertisementServiceStatus;

struct HelperState {
    int adServiceIndex = 0;
    bool isAttemptingToShowAd = false;
    bool initializeStarted = false;
    bool initializeCompleted = false;
    std::string lastCountryInitialized;
    std::string locationBeingShown;
    std::string locationBeingCached;
    std::string locationPrefix;
    std::string viewLocation;
    std::string secondaryAdService;
    std::string lastServedService;
    std::shared_ptr<Configuration> configuration;
    AdType currentAdType = AdType::Interstitial;
    OrderedMap<std::string, int> locationAttemptCount;
    std::deque<std::string> listOfAdServices;
    OrderedMap<std::string, std::shared_ptr<AdService>> advertisements;
    std::shared_ptr<AdService> currentProcessingAdService;
    std::shared_ptr<AdRequest> currentProcessingAdRequest;
    Configurations::AdConfig::AdEntry lastCachedRewardAd;
    std::unique_ptr<Utilities::PlayTimeTracker> playTimeTracker;
    double lastShownTime = 0.0;
    float requestedReward = 0.0f;
    bool onServerResponseReceived = false;
    bool rewardedAdFailedToShow = false;
    bool ignorePlaytimeTimer = false;
    Delegate<bool()> canShowAdvertisements;

    Event<> onAdSuccess;
    Event<> onAdFailure;
    Event<> onAdResult;
    Event<> advertisementsReady;
    Event<> onServerResponseReceivedCallback;
    Event<bool, const std::string&> onPreloadResult;
    Event<bool, const std::string&> onRewardPreloadResult;
    Event<Services::AdRewardInfo::eRewardResult, const Services::AdRewardInfo&> onAdRewardResult;
};

inline HelperState& State() {
    return PerApp<HelperState>::Get();
}

inline bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::ranges::find(list, text) != list.end();
}

} // namespace Orvik::Advertisements::Detail
