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
    // No flow manager and no current view both give an empty optional. The view checks treat that
    // as a failure, so an ad is not shown without a view on top.
    FlowManager* flow = FlowManager::Find();
    View* view = flow ? flow->CurrentView() : nullptr;
    return view ? std::optional(view->Owner().Name()) : std::nullopt;
}

bool IsShuttingDown() {
    return Application::Current().IsQuitting();
}

/// A location's count is saved under the location's own name, so that it outlives the session.
void LoadAttempt(const std::string& location, int& count) {
    // The count in memory serves as the default, so it survives when nothing is saved for the
    // location.
    count = SaveManager::Instance().Load(location, count);
}

void SaveAttempt(const std::string& location, int count) {
    // The bare location name is the key, so a location must not share its name with another saved
    // value.
    SaveManager::Instance().Save(location, count);
}

} // namespace

// Requests.

void AdvertisementHelper::Enqueue(std::shared_ptr<Advertisement> ad, AdRequest::eType type) {
    // Notes the view on top at the time of asking. DisplayAd compares it with the view on top when
    // the request's turn comes, so an ad asked for on a screen that has since been left is
    // refused. The request may have run to its end before this returns.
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
    State().m_IgnorePlaytimeTimer = ignorePlaytimeTimer;
    Enqueue(std::make_shared<Advertisement>(location), AdRequest::eType::PRELOAD_AD);
}

void AdvertisementHelper::PreLoadInterstitial(const std::string& location) {
    PreloadAdvertisement(location, false);
}

void AdvertisementHelper::PreloadRewardAdvertisement(const std::string& location, bool ignorePlaytimeTimer) {
    State().m_IgnorePlaytimeTimer = ignorePlaytimeTimer;
    Enqueue(std::make_shared<Advertisement>(location), AdRequest::eType::PRELOAD_REWARD_AD);
}

void AdvertisementHelper::ShowTelemetryInterstitial(const std::string& eventName, const std::string& locationPrefix) {
    // Every telemetry event comes here, from the first on. Until the facade has a configuration its defaults hold, and
    // they have ads off, so none is made here.
    const HelperState* state = PerApp<HelperState>::Find();
    // The order matters: Find does not rely on the state being there, and the later tests are
    // reached only once state and configuration exist. ADIMPRESSION is refused even if the
    // configuration lists it.
    if (!state || !state->m_Configuration || !IsAdvertisementEnabled() || eventName == "ADIMPRESSION") {
        return;
    }
    // The event name doubles as the location name, so listing an event in the configuration is
    // enough to give it an ad.
    if (Contains(Configuration().ListOfEnabledTelemetryLocations(), eventName)) {
        ShowAdvertisement(eventName, 0.0f, locationPrefix, false);
    }
}

// The queue.

void AdvertisementHelper::ProcessQueue() {
    // Starts the next request unless a service is still busy with one. It returns after starting
    // one, because that request's finish step calls this method again. When the answer comes
    // inside the call, the requests behind it may have run as well by the time this returns.
    HelperState& state = State();
    if (state.m_CurrentProcessingAdService || IsShuttingDown()) {
        return;
    }
    // Each path of a request ends in a finish step that comes back here, so the queue drains one at a time.
    while (std::shared_ptr<AdRequest> request = AdRequestQueue::Get()) {
        // Set before the request starts, since the result callbacks read its type and may be
        // called before the start returns.
        state.m_CurrentProcessingAdRequest = request;
        // A request without an ad is dropped with no result event, as there is no location to
        // report.
        if (!request->Ad()) {
            state.m_CurrentProcessingAdRequest = nullptr;
            continue;
        }
        switch (request->Type()) {
        case AdRequest::eType::PRELOAD_AD:
        case AdRequest::eType::PRELOAD_REWARD_AD:
            PreloadAd(request);
            return;
        case AdRequest::eType::SHOW_AD:
        // DisplayAd does not look at the request type, so plain and reward shows take the same
        // path from here.
        case AdRequest::eType::SHOW_REWARD_AD:
            DisplayAd(request);
            return;
        case AdRequest::eType::NONE:
            state.m_CurrentProcessingAdRequest = nullptr;
            // This leaves the switch and not the loop, so the next request is fetched.
            break;
        }
    }
}

// Makes a fresh working copy for each request, because CacheAdvertisement and ShowAd take names
// off its front while the configuration keeps the full list.
void AdvertisementHelper::FillServiceNames() {
    HelperState& state = State();
    const std::vector<std::string>& names = Configuration().AdServices();
    state.m_ListOfAdServices.assign(names.begin(), names.end());
    ReOrderAdServiceList();
}

// Preloading.

void AdvertisementHelper::PreloadAd(const std::shared_ptr<AdRequest>& request) {
    HelperState& state = State();
    state.m_LocationBeingCached = request->Ad()->Location();
    const bool isReward = request->Type() == AdRequest::eType::PRELOAD_REWARD_AD;
    // This has to come before a service is chosen, since CanShowAdvertisement refuses while one is
    // current.
    if (CanShowAdvertisement(state.m_LocationBeingCached, state.m_IgnorePlaytimeTimer) && IsAdvertisementEnabled()) {
        FillServiceNames();
        CacheAdvertisement();
        return;
    }
    // A refusal takes the normal end too, so that listeners get their answer and the queue moves
    // on.
    EndPreloadWith(false, isReward);
}

// Asks one service and returns; the list remembers where it stopped. When the service answers
// false, the preload callback calls this again with the names that remain. With A and B listed, a
// failure of A leads to B, and a failure of B finds the list empty and ends the preload as failed.
void AdvertisementHelper::CacheAdvertisement() {
    HelperState& state = State();
    const std::shared_ptr<AdRequest> request = state.m_CurrentProcessingAdRequest;
    const bool isReward = !request || request->Type() != AdRequest::eType::PRELOAD_AD;
    // While this flag is set, reward preloads end as failed without a service being asked.
    if (isReward && state.m_RewardedAdFailedToShow) {
        EndPreloadWith(false, true);
        return;
    }
    while (!state.m_ListOfAdServices.empty()) {
        const std::string name = Strings::ToUpper(state.m_ListOfAdServices.front());
        state.m_ListOfAdServices.pop_front();
        if (!name.empty() && state.m_Advertisements.contains(name)) {
            state.m_CurrentProcessingAdService = state.m_Advertisements.at(name);
        }
        const std::shared_ptr<AdService> service = state.m_CurrentProcessingAdService;
        // Reward preloads go to services whose wrapper reports itself as an ads SDK; the others
        // are passed over without counting as a failed answer.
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
        // Nothing may follow this call but the return: the answer can come inside it, and the
        // state may then already belong to the next request.
        service->Advertisement().PreloadAdvertisement(state.m_LocationBeingCached, {}, 0, callback);
        return;
    }
    EndPreloadWith(false, isReward);
}

// Answers that arrive when no plain preload is being processed are dropped, so one that comes
// after the request has ended cannot finish another kind of request.
void AdvertisementHelper::AdResultPreloadCallback(bool success) {
    const std::shared_ptr<AdRequest> request = State().m_CurrentProcessingAdRequest;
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
    const std::shared_ptr<AdRequest> request = State().m_CurrentProcessingAdRequest;
    // The same guard as for plain preloads, with the reward type.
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
    // Copied because the finish step clears the field, and the next preload may fill it with
    // another location before the event is raised.
    const std::string location = State().m_LocationBeingCached;
    if (success && isReward) {
        FinishedCachingReward();
    } else {
        FinishedCaching();
    }
    if (isReward) {
        // Updated before the event, so that handlers run after the new eligibility has been
        // reported.
        RewardAdsTelemetry::UpdateRewardedAdsEligibility(success);
        State().onRewardPreloadResult.Raise(success, location);
    } else {
        State().onPreloadResult.Raise(success, location);
    }
}

// Clears everything the preload set up and moves the queue on. The service is told to clean its
// handler while the pointer still exists, and the pointer is dropped before ProcessQueue, which
// would return at once if a service were still current.
void AdvertisementHelper::FinishedCaching() {
    HelperState& state = State();
    state.m_LocationBeingCached.clear();
    state.m_CurrentProcessingAdRequest = nullptr;
    if (state.m_CurrentProcessingAdService) {
        state.m_CurrentProcessingAdService->Advertisement().CleanHandlerInstance();
    }
    state.m_CurrentProcessingAdService = nullptr;
    state.m_ListOfAdServices.clear();
    ProcessQueue();
}

void AdvertisementHelper::FinishedCachingReward() {
    HelperState& state = State();
    if (state.m_CurrentProcessingAdService) {
        // Taken before FinishedCaching, which drops the service the ad comes from. A failed reward
        // preload does not come here and leaves the last cached ad as it was.
        state.m_LastCachedRewardAd = state.m_CurrentProcessingAdService->Advertisement().CachedAd();
    }
    FinishedCaching();
}

// Showing.

bool AdvertisementHelper::IsViewCheckPassing() {
    const std::optional<std::string> top = TopViewName();
    return top && *top == State().m_ViewLocation;
}

// Checks whether a show may start, sets up its state and hands over to ShowAd. Refusals in this
// method happen before the location is set, so they count no attempt, and LocationBeingShown does
// not name the refused location during the failure event.
void AdvertisementHelper::DisplayAd(const std::shared_ptr<AdRequest>& request) {
    HelperState& state = State();
    const Advertisement& ad = *request->Ad();
    if (!IsAdvertisementEnabled() || Contains(Configuration().ListOfDisabledLocations(), ad.Location()) ||
        !OrvikInternetReachability::Instance().IsInternetReachable()) {
        ShowFailed();
        return;
    }
    const std::optional<std::string> top = TopViewName();
    state.m_ViewLocation = top.value_or("");
    // Both names must exist and match. A request made with no view on top therefore fails, even if
    // there is still none now.
    const bool isViewCheckPassing = top && request->ViewLocation() && *top == *request->ViewLocation();
    FillServiceNames();
    if (state.m_ListOfAdServices.empty() || !isViewCheckPassing) {
        state.m_ViewLocation.clear();
        ShowFailed();
        return;
    }
    // Must be set before IncreaseAttempt, which finds the location to count here and does nothing
    // when it is empty.
    state.m_LocationBeingShown = ad.Location();
    state.m_LocationPrefix = ad.LocationPrefix();
    // AdResultCallback ignores answers while this is false, so it has to be set before a service
    // is asked.
    state.m_IsAttemptingToShowAd = true;
    // Counted once per request and not per service, so the services tried for one show are given
    // the same frequency.
    IncreaseAttempt();
    state.m_RequestedReward = ad.RewardValue();
    ShowAd(ad.IgnoreTimersValue());
}

// Tries one service per call. A failed answer comes back through AdResultCallback, which calls
// this again for the next name. With A and B listed, a failure of A leads to B; if B fails too,
// the next call finds the list empty and ends the show.
void AdvertisementHelper::ShowAd(bool ignoreTimers) {
    HelperState& state = State();
    if (state.m_ListOfAdServices.empty() || !IsViewCheckPassing()) {
        ShowFailed();
        return;
    }
    const std::string name = Strings::ToUpper(state.m_ListOfAdServices.front());
    state.m_ListOfAdServices.pop_front();
    if (state.m_CurrentProcessingAdRequest && state.m_CurrentProcessingAdRequest->Ad()) {
        // The request's own flag wins over the argument. AdResultCallback passes false when it
        // moves on, and this line restores the caller's choice for the next service.
        ignoreTimers = state.m_CurrentProcessingAdRequest->Ad()->IgnoreTimersValue();
    }
    // Without a predicate the show goes on. A refusal ends the whole show instead of moving to the
    // next service.
    if (state.canShowAdvertisements && !state.canShowAdvertisements()) {
        ShowFailed();
        return;
    }
    const int frequency = LocationAttemptCount(state.m_LocationBeingShown);
    if (state.m_Advertisements.contains(name)) {
        state.m_CurrentProcessingAdService = state.m_Advertisements.at(name);
    }
    const std::shared_ptr<AdService> service = state.m_CurrentProcessingAdService;
    if (!service) {
        // Treated like a failed answer, so the next name in the list gets its turn.
        AdResultCallback(false);
        return;
    }
    service->Listener().SendServiceStatus(Status::AD_DISPLAY_REQUESTED);
    // Without timers the wrapper gets neither prefix nor frequency; the timed call passes both, so
    // that its limits can depend on them.
    if (ignoreTimers) {
        service->Advertisement().ShowAd(state.m_LocationBeingShown, state.m_RequestedReward, &AdResultCallback);
    } else {
        service->Advertisement().ShowInterstitial(state.m_LocationBeingShown, state.m_LocationPrefix,
                                                  state.m_RequestedReward, frequency, &AdResultCallback, false);
    }
}

void AdvertisementHelper::AdResultCallback(bool success) {
    HelperState& state = State();
    // The flag is cleared when a show ends, so a second answer that comes after it is ignored
    // instead of counting another success.
    if (!state.m_IsAttemptingToShowAd) {
        return;
    }
    if (!success) {
        ShowAd(false);
        return;
    }
    const std::shared_ptr<AdService> service = state.m_CurrentProcessingAdService;
    if (service) {
        state.m_LastServedService = service->ServiceName();
        SaveManager::Instance().Save(LAST_SUCCESSFUL_SERVICE_KEY, state.m_LastServedService);
        // Clearing the others first leaves one service marked at most. ReOrderAdServiceList relies
        // on this mark to send the service that last succeeded to the back of the cycle.
        for (const auto& [name, registered] : state.m_Advertisements) {
            registered->Listener().DidSucceedLastAttempt = false;
        }
        service->Listener().DidSucceedLastAttempt = true;
    }
    // Ads of type HubButton do not move the last shown time.
    if (state.m_CurrentAdType != AdType::HubButton) {
        state.m_LastShownTime = Utilities::AdUtils::GetUnixTimestamp();
    }
    // This and the daily count depend on the current ad type, which ShowAdvertisementFinished sets
    // back to None, so they have to run first.
    AdWrapper::UpdateMaxAdsTimeStamp(state.m_CurrentAdType);
    UpdateAdsShownToday();
    // Raised before the clean-up, so handlers can still read the location being shown.
    state.onAdSuccess.Raise();
    ShowAdvertisementFinished();
}

void AdvertisementHelper::ShowFailed() {
    State().onAdFailure.Raise();
    ShowAdvertisementFinished();
}

// The common end of successful and failed shows. The state is cleared before the result event, so
// a handler finds no show under way. The service has to be gone before ProcessQueue, or the queue
// would stop.
void AdvertisementHelper::ShowAdvertisementFinished() {
    HelperState& state = State();
    state.m_IsAttemptingToShowAd = false;
    state.m_ListOfAdServices.clear();
    state.m_LocationBeingShown.clear();
    state.m_CurrentAdType = AdType::None;
    if (state.m_CurrentProcessingAdService) {
        state.m_CurrentProcessingAdService->Advertisement().CleanHandlerInstance();
    }
    state.m_CurrentProcessingAdService = nullptr;
    state.m_CurrentProcessingAdRequest = nullptr;
    state.m_RequestedReward = 0.0f;
    state.onAdResult.Raise();
    ProcessQueue();
}

void AdvertisementHelper::UpdateAdsShownToday() {
    if (State().m_CurrentAdType != AdType::Reward) {
        return;
    }
    SaveManager& save = SaveManager::Instance();
    save.Save(ADS_SHOWN_TODAY_COUNT, save.Load(ADS_SHOWN_TODAY_COUNT, 0) + 1);
}

// The saved count takes precedence over the one in memory. With 4 saved for the location, 5 is
// stored in both places and returned. The operator[] call creates the entry, so a first attempt
// counts from 0.
int AdvertisementHelper::IncreaseAttempt() {
    HelperState& state = State();
    const std::string location = state.m_LocationBeingShown;
    if (location.empty()) {
        return 0;
    }
    int& count = state.m_LocationAttemptCount[location];
    LoadAttempt(location, count);
    ++count;
    SaveAttempt(location, count);
    return count;
}

// Removes the saved counts of the locations held in memory, and then the entries themselves. The
// map is cleared last because its keys are the save keys to remove.
void AdvertisementHelper::ResetAttemptCount() {
    HelperState& state = State();
    for (const auto& [location, count] : state.m_LocationAttemptCount) {
        if (SaveManager* save = SaveManager::Find()) {
            save->Remove(location);
        }
    }
    state.m_LocationAttemptCount.clear();
}

int AdvertisementHelper::LocationAttemptCount(const std::string& location) {
    return IDictionaryExtensions::GetValue(State().m_LocationAttemptCount, location, 0);
}

// Answers yes as soon as one registered service that is also listed in the configuration reports
// SUCCESS. It asks without queueing anything. While another request has a service at work the
// answer is no, even for a location that could otherwise be shown.
bool AdvertisementHelper::CanShowAdvertisement(const std::string& location, bool ignoreTimer) {
    HelperState& state = State();
    const HelperConfiguration& configuration = Configuration();
    if (!configuration.Enabled() || Contains(configuration.ListOfDisabledLocations(), location) ||
        configuration.AdServices().empty() || state.m_CurrentProcessingAdService) {
        return false;
    }
    const int frequency = LocationAttemptCount(location);
    for (const auto& [name, service] : state.m_Advertisements) {
        // The list is checked first, so services that are registered but not listed are not asked.
        if (IsListed(name) &&
            service->Advertisement().CanShowInterstitial(location, state.m_LocationPrefix, frequency, ignoreTimer) ==
                AdWrapper::eShowInterstitialResult::SUCCESS) {
            return true;
        }
    }
    return false;
}

} // namespace Orvik::Advertisements
