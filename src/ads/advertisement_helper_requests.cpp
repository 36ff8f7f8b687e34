// The facade's requests: they are queued, then each in turn is cached or shown by the first service that can.

#include "ads/advertisement_helper.h"
#include "ads/advertisement_helper_state.h"

#include "ads/debugging/advertisement_console.h"
#include "ads/services/ad_status_listener.h"
#include "ads/services/timed_ad_service.h"
#include "ads/telemetry/advertisement_telemetry.h"
#include "ads/utilities/ad_utils.h"
#include "ads/utilities/play_time_tracker.h"
#include "core/extensions/dictionary_extensions.h"
#include "engine/base/enum_names.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "engine/scene/application.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "native/device/orvik_internet_reachability.h"
#include "network/telemetry/reward_ads_telemetry.h"
#include "persistence/data_server/data_server_client.h"
#include "persistence/save/save_manager.h"
#include "telemetry/orvik_telemetry.h"

namespace Orvik::Advertisements {
using namespace Detail;

namespace {

/// The name of the view on top, when there is one.
std::optional<std::string> TopViewName() {
    FlowManager* flow = FlowManager::Find();
    View* view = flow ? flow->CurrentView() : nullptr;
    return view ? std::optional(view->Owner().Name()) : std::nullopt;
}

bool IsShuttingDown() {
    return Application::Current().IsQuitting();
}

} // namespace

// Requests.

void AdvertisementHelper::Enqueue(std::shared_ptr<Advertisement> ad, AdRequest::eType type) {
    auto request = std::make_shared<AdRequest>(std::move(ad), type);
    request->SetViewLocation(TopViewName());
    AdRequestQueue::Add(std::move(request));
    ProcessQueue();
}

void AdvertisementHelper::ShowAdvertisement(const std::string& location, float reward,
                                            const std::string& locationPrefix, bool ignoreTimers) {
    auto ad = std::make_shared<Advertisement>(location, reward, locationPrefix);
    ad->SetIgnoreTimersValue(ignoreTimers);
    Enqueue(std::move(ad), AdRequest::eType::SHOW_AD);
}

void AdvertisementHelper::ShowInterstitial(const std::string& location, float reward,
                                           const std::string& locationPrefix) {
    ShowAdvertisement(location, reward, locationPrefix, false);
}

void AdvertisementHelper::ShowRewardAdvertisement(const std::string& location, bool ignoreTimers) {
    auto ad = std::make_shared<Advertisement>(location);
    ad->SetIgnoreTimersValue(ignoreTimers);
    Enqueue(std::move(ad), AdRequest::eType::SHOW_REWARD_AD);
}

void AdvertisementHelper::PreloadAdvertisement(const std::string& location, bool ignorePlaytimeTimer) {
    State().ignorePlaytimeTimer = ignorePlaytimeTimer;
    Enqueue(std::make_shared<Advertisement>(location), AdRequest::eType::PRELOAD_AD);
}

void AdvertisementHelper::PreLoadInterstitial(const std::string& location) {
    PreloadAdvertisement(location, false);
}

void AdvertisementHelper::PreloadRewardAdvertisement(const std::string& location, bool ignorePlaytimeTimer) {
    State().ignorePlaytimeTimer = ignorePlaytimeTimer;
    Enqueue(std::make_shared<Advertisement>(location), AdRequest::eType::PRELOAD_REWARD_AD);
}

void AdvertisementHelper::ShowTelemetryInterstitial(const std::string& eventName, const std::string& locationPrefix) {
    // Every telemetry event comes here, from the first on. Until the facade has a configuration its defaults hold, and
    // they have ads off, so none is made here.
    const HelperState* state = PerApp<HelperState>::Find();
    if (!state || !state->configuration || !IsAdvertisementEnabled() || eventName == "ADIMPRESSION") {
        return;
    }
    if (Contains(Configuration().ListOfEnabledTelemetryLocations(), eventName)) {
        ShowAdvertisement(eventName, 0.0f, locationPrefix, false);
    }
}

// The queue.

void AdvertisementHelper::ProcessQueue() {
    HelperState& state = State();
    if (state.currentProcessingAdService || IsShuttingDown()) {
        return;
    }
    // Each path of a request ends in a finish step that comes back here, so the queue drains one at a time.
    while (std::shared_ptr<AdRequest> request = AdRequestQueue::Get()) {
        state.currentProcessingAdRequest = request;
        if (!request->Ad()) {
            state.currentProcessingAdRequest = nullptr;
            continue;
        }
        switch (request->Type()) {
        case AdRequest::eType::PRELOAD_AD:
        case AdRequest::eType::PRELOAD_REWARD_AD:
            PreloadAd(request);
            return;
        case AdRequest::eType::SHOW_AD:
        case AdRequest::eType::SHOW_REWARD_AD:
            DisplayAd(request);
            return;
        case AdRequest::eType::NONE:
            state.currentProcessingAdRequest = nullptr;
            break;
        }
    }
}

void AdvertisementHelper::FillServiceNames() {
    HelperState& state = State();
    const std::vector<std::string>& names = Configuration().AdServices();
    state.listOfAdServices.assign(names.begin(), names.end());
    ReOrderAdServiceList();
}

// Preloading.

void AdvertisementHelper::PreloadAd(const std::shared_ptr<AdRequest>& request) {
    HelperState& state = State();
    state.locationBeingCached = request->Ad()->Location();
    const bool isReward = request->Type() == AdRequest::eType::PRELOAD_REWARD_AD;
    if (CanShowAdvertisement(state.locationBeingCached, state.ignorePlaytimeTimer) && IsAdvertisementEnabled()) {
        FillServiceNames();
        CacheAdvertisement();
        return;
    }
    EndPreloadWith(false, isReward);
}

void AdvertisementHelper::CacheAdvertisement() {
    HelperState& state = State();
    const std::shared_ptr<AdRequest> request = state.currentProcessingAdRequest;
    const bool isReward = !request || request->Type() != AdRequest::eType::PRELOAD_AD;
    if (isReward && state.rewardedAdFailedToShow) {
        EndPreloadWith(false, true);
        return;
    }
    while (!state.listOfAdServices.empty()) {
        const std::string name = Strings::ToUpper(state.listOfAdServices.front());
        state.listOfAdServices.pop_front();
        if (!name.empty() && state.advertisements.contains(name)) {
            state.currentProcessingAdService = state.advertisements.at(name);
        }
        const std::shared_ptr<AdService> service = state.currentProcessingAdService;
        if (isReward && service && !service->Advertisement().IsAdsSDK()) {
            continue;
        }
        if (!service) {
            // This name failed; the next one is tried.
            continue;
        }
        service->Listener().SendServiceStatus(Status::AD_CACHE_REQUESTED);
        const Callback<bool> callback =
            isReward ? Callback<bool>(&RewardAdResultPreloadCallback) : Callback<bool>(&AdResultPreloadCallback);
        service->Advertisement().PreloadAdvertisement(state.locationBeingCached, {}, 0, callback);
        return;
    }
    EndPreloadWith(false, isReward);
}

void AdvertisementHelper::AdResultPreloadCallback(bool success) {
    const std::shared_ptr<AdRequest> request = State().currentProcessingAdRequest;
    if (!request || request->Type() != AdRequest::eType::PRELOAD_AD) {
        return;
    }
    if (success) {
        EndPreloadWith(true, false);
    } else {
        CacheAdvertisement();
    }
}

void AdvertisementHelper::RewardAdResultPreloadCallback(bool success) {
    const std::shared_ptr<AdRequest> request = State().currentProcessingAdRequest;
    if (!request || request->Type() != AdRequest::eType::PRELOAD_REWARD_AD) {
        return;
    }
    if (success) {
        EndPreloadWith(true, true);
    } else {
        CacheAdvertisement();
    }
}

// The result is raised once, when the request has ended and the next one has started.
void AdvertisementHelper::EndPreloadWith(bool success, bool isReward) {
    const std::string location = State().locationBeingCached;
    if (success && isReward) {
        FinishedCachingReward();
    } else {
        FinishedCaching();
    }
    if (isReward) {
        RewardAdsTelemetry::UpdateRewardedAdsEligibility(success);
        State().onRewardPreloadResult.Raise(success, location);
    } else {
        State().onPreloadResult.Raise(success, location);
    }
}

void AdvertisementHelper::FinishedCaching() {
    HelperState& state = State();
    state.locationBeingCached.clear();
    state.currentProcessingAdRequest = nullptr;
    if (state.currentProcessingAdService) {
        state.currentProcessingAdService->Advertisement().CleanHandlerInstance();
    }
    state.currentProcessingAdService = nullptr;
    state.listOfAdServices.clear();
    ProcessQueue();
}

void AdvertisementHelper::FinishedCachingReward() {
    HelperState& state = State();
    if (state.currentProcessingAdService) {
        state.lastCachedRewardAd = state.currentProcessingAdService->Advertisement().CachedAd();
    }
    FinishedCaching();
}

// Showing.

bool AdvertisementHelper::IsViewCheckPassing() {
    const std::optional<std::string> top = TopViewName();
    return top && *top == State().viewLocation;
}

void AdvertisementHelper::DisplayAd(const std::shared_ptr<AdRequest>& request) {
    HelperState& state = State();
    const Advertisement& ad = *request->Ad();
    if (!IsAdvertisementEnabled() || Contains(Configuration().ListOfDisabledLocations(), ad.Location()) ||
        !OrvikInternetReachability::Instance().IsInternetReachable()) {
        ShowFailed();
        return;
    }
    const std::optional<std::string> top = TopViewName();
    state.viewLocation = top.value_or("");
    const bool isViewCheckPassing = top && request->ViewLocation() && *top == *request->ViewLocation();
    FillServiceNames();
    if (state.listOfAdServices.empty() || !isViewCheckPassing) {
        state.viewLocation.clear();
        ShowFailed();
        return;
    }
    state.locationBeingShown = ad.Location();
    state.locationPrefix = ad.LocationPrefix();
    state.isAttemptingToShowAd = true;
    IncreaseAttempt();
    state.requestedReward = ad.RewardValue();
    ShowAd(ad.IgnoreTimersValue());
}

void AdvertisementHelper::ShowAd(bool ignoreTimers) {
    HelperState& state = State();
    if (state.listOfAdServices.empty() || !IsViewCheckPassing()) {
        ShowFailed();
        return;
    }
    const std::string name = Strings::ToUpper(state.listOfAdServices.front());
    state.listOfAdServices.pop_front();
    if (state.currentProcessingAdRequest && state.currentProcessingAdRequest->Ad()) {
        ignoreTimers = state.currentProcessingAdRequest->Ad()->IgnoreTimersValue();
    }
    if (state.canShowAdvertisements && !state.canShowAdvertisements()) {
        ShowFailed();
        return;
    }
    const int frequency = LocationAttemptCount(state.locationBeingShown);
    if (state.advertisements.contains(name)) {
        state.currentProcessingAdService = state.advertisements.at(name);
    }
    const std::shared_ptr<AdService> service = state.currentProcessingAdService;
    if (!service) {
        AdResultCallback(false);
        return;
    }
    service->Listener().SendServiceStatus(Status::AD_DISPLAY_REQUESTED);
    if (ignoreTimers) {
        service->Advertisement().ShowAd(state.locationBeingShown, state.requestedReward, &AdResultCallback);
    } else {
        service->Advertisement().ShowInterstitial(state.locationBeingShown, state.locationPrefix, state.requestedReward,
                                                  frequency, &AdResultCallback, false);
    }
}

void AdvertisementHelper::AdResultCallback(bool success) {
    HelperState& state = State();
    if (!state.isAttemptingToShowAd) {
        return;
    }
    if (!success) {
        ShowAd(false);
        return;
    }
    const std::shared_ptr<AdService> service = state.currentProcessingAdService;
    if (service) {
        state.lastServedService = service->ServiceName();
        SaveManager::Instance().Save(LAST_SUCCESSFUL_SERVICE_KEY, state.lastServedService);
        for (const auto& [name, registered] : state.advertisements) {
            registered->Listener().DidSucceedLastAttempt = false;
        }
        service->Listener().DidSucceedLastAttempt = true;
    }
    if (state.currentAdType != AdType::HubButton) {
        state.lastShownTime = Utilities::AdUtils::GetUnixTimestamp();
    }
    AdWrapper::UpdateMaxAdsTimeStamp(state.currentAdType);
    UpdateAdsShownToday();
    state.onAdSuccess.Raise();
    ShowAdvertisementFinished();
}

void AdvertisementHelper::ShowFailed() {
    State().onAdFailure.Raise();
    ShowAdvertisementFinished();
}

void AdvertisementHelper::ShowAdvertisementFinished() {
    HelperState& state = State();
    state.isAttemptingToShowAd = false;
    state.listOfAdServices.clear();
    state.locationBeingShown.clear();
    state.currentAdType = AdType::None;
    if (state.currentProcessingAdService) {
        state.currentProcessingAdService->Advertisement().CleanHandlerInstance();
    }
    state.currentProcessingAdService = nullptr;
    state.currentProcessingAdRequest = nullptr;
    state.requestedReward = 0.0f;
    state.onAdResult.Raise();
    ProcessQueue();
}

void AdvertisementHelper::UpdateAdsShownToday() {
    if (State().currentAdType != AdType::Reward) {
        return;
    }
    SaveManager& save = SaveManager::Instance();
    save.Save(ADS_SHOWN_TODAY_COUNT, save.Load(ADS_SHOWN_TODAY_COUNT, 0) + 1);
}

int AdvertisementHelper::IncreaseAttempt() {
    HelperState& state = State();
    const std::string location = state.locationBeingShown;
    if (location.empty()) {
        return 0;
    }
    int& count = state.locationAttemptCount[location];
    count = SaveManager::Instance().Load(location, count) + 1;
    SaveManager::Instance().Save(location, count);
    return count;
}

void AdvertisementHelper::ResetAttemptCount() {
    HelperState& state = State();
    for (const auto& [location, count] : state.locationAttemptCount) {
        if (SaveManager* save = SaveManager::Find()) {
            save->Remove(location);
        }
    }
    state.locationAttemptCount.clear();
}

int AdvertisementHelper::LocationAttemptCount(const std::string& location) {
    return IDictionaryExtensions::GetValue(State().locationAttemptCount, location, 0);
}

bool AdvertisementHelper::CanShowAdvertisement(const std::string& location, bool ignoreTimer) {
    HelperState& state = State();
    const HelperConfiguration& configuration = Configuration();
    if (!configuration.Enabled() || Contains(configuration.ListOfDisabledLocations(), location) ||
        configuration.AdServices().empty() || state.currentProcessingAdService) {
        return false;
    }
    const int frequency = LocationAttemptCount(location);
    for (const auto& [name, service] : state.advertisements) {
        if (IsListed(name) &&
            service->Advertisement().CanShowInterstitial(location, state.locationPrefix, frequency, ignoreTimer) ==
                AdWrapper::eShowInterstitialResult::SUCCESS) {
            return true;
        }
    }
    return false;
}

} // namespace Orvik::Advertisements
