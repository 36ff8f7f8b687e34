/*
 * Keeps the facade's working state in one struct, reached through State(), so the source files
 * behind the facade read and change the same values without passing them around. The struct
 * combines progress flags, the service and request in hand, the known services and the events that
 * listeners attach to. Nothing here moves the state along; that is left to the code that includes
 * it.
 */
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
    int m_AdServiceIndex = 0;
    bool m_IsAttemptingToShowAd = false;
    bool m_InitializeStarted = false;
    bool m_InitializeCompleted = false;
    std::string m_LastCountryInitialized;
    std::string m_LocationBeingShown;
    std::string m_LocationBeingCached;
    std::string m_LocationPrefix;
    std::string m_ViewLocation;
    std::string m_SecondaryAdService;
    std::string m_LastServedService;
    // Null until something assigns it, as are the current service, the current request and the
    // play time tracker.
    std::shared_ptr<Configuration> m_Configuration;
    AdType m_CurrentAdType = AdType::Interstitial;
    OrderedMap<std::string, int> m_LocationAttemptCount;
    std::deque<std::string> m_ListOfAdServices;
    OrderedMap<std::string, std::shared_ptr<AdService>> m_Advertisements;
    // Shares ownership, so the service in hand stays alive even if its entry leaves
    // m_Advertisements meanwhile.
    std::shared_ptr<AdService> m_CurrentProcessingAdService;
    std::shared_ptr<AdRequest> m_CurrentProcessingAdRequest;
    // Starts as a default entry, not a blank one: Location is already "Default" and Type "Video",
    // so neither shows that a reward ad was cached.
    Configurations::AdConfig::AdEntry m_LastCachedRewardAd;
    std::unique_ptr<Utilities::PlayTimeTracker> m_PlayTimeTracker;
    double m_LastShownTime = 0.0;
    float m_RequestedReward = 0.0f;
    bool m_OnServerResponseReceived = false;
    bool m_RewardedAdFailedToShow = false;
    bool m_IgnorePlaytimeTimer = false;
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

// Bind the result to a reference. The struct holds a unique_ptr and cannot be copied, so `auto
// state = State()` does not compile.
inline HelperState& State() {
    return PerApp<HelperState>::Get();
}

// Matches whole strings, case included; an empty list contains nothing.
inline bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::ranges::find(list, text) != list.end();
}

} // namespace Orvik::Advertisements::Detail
