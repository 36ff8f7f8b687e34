/*
 * Static front of the ad system: the functions share one state object, reached through State(),
 * which holds the events, the registry of services and the configuration. Initialize loads the
 * saved values and creates or reloads the configuration. The server's response then completes the
 * start-up and initializes the listed wrappers. Once those are initialized, UpdateReadyStatus
 * announces it and starts the timed ads. ResetAll ends the current work and drops the
 * configuration, which the next call that needs it creates again.
 */
#include "ads/advertisement_helper.h"
#include "ads/advertisement_helper_state.h"

#include <algorithm>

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
#include "persistence/data_server/data_server_client.h"
#include "persistence/save/save_manager.h"
#include "telemetry/orvik_telemetry.h"

namespace Orvik::Advertisements {
using namespace Detail;

// Events.

Event<>& AdvertisementHelper::OnAdSuccess() {
    return State().onAdSuccess;
}

Event<>& AdvertisementHelper::OnAdFailure() {
    return State().onAdFailure;
}

Event<>& AdvertisementHelper::OnAdResult() {
    return State().onAdResult;
}

Event<>& AdvertisementHelper::AdvertisementsReady() {
    return State().advertisementsReady;
}

Event<>& AdvertisementHelper::OnServerResponseReceivedCallback() {
    return State().onServerResponseReceivedCallback;
}

Event<bool, const std::string&>& AdvertisementHelper::OnPreloadResult() {
    return State().onPreloadResult;
}

Event<bool, const std::string&>& AdvertisementHelper::OnRewardPreloadResult() {
    return State().onRewardPreloadResult;
}

Event<Services::AdRewardInfo::eRewardResult, const Services::AdRewardInfo&>& AdvertisementHelper::OnAdRewardResult() {
    return State().onAdRewardResult;
}

// There is room for one predicate, so a later call replaces the earlier one, unlike the events,
// which collect handlers.
void AdvertisementHelper::SetCanShowAdvertisements(Delegate<bool()> predicate) {
    State().canShowAdvertisements = std::move(predicate);
}

// Queries.

bool AdvertisementHelper::IsAttemptingToShowAd() {
    return State().m_IsAttemptingToShowAd;
}

bool AdvertisementHelper::Initialized() {
    return State().m_InitializeCompleted;
}

bool AdvertisementHelper::IsAdvertisementEnabled() {
    return Configuration().Enabled();
}

// Like the string getters after it, this returns a reference into the live state. Copy the text if
// it has to survive ResetAll, which clears several of these strings.
const std::string& AdvertisementHelper::LocationBeingShown() {
    return State().m_LocationBeingShown;
}

const std::string& AdvertisementHelper::LocationBeingCached() {
    return State().m_LocationBeingCached;
}

const std::string& AdvertisementHelper::LocationPrefix() {
    return State().m_LocationPrefix;
}

const std::string& AdvertisementHelper::ViewLocation() {
    return State().m_ViewLocation;
}

const std::string& AdvertisementHelper::LastServedService() {
    return State().m_LastServedService;
}

double AdvertisementHelper::LastShownTime() {
    return State().m_LastShownTime;
}

AdService* AdvertisementHelper::CurrentProcessingAdService() {
    // Null while no service is at work, which other functions here use as the test for being idle.
    return State().m_CurrentProcessingAdService.get();
}

// Creates the configuration on first use, so even a plain query such as IsAdvertisementEnabled can
// set up the handlers and start a load. Do not keep the reference across ResetAll, which lets go
// of the object.
AdvertisementHelper::Configuration_t& AdvertisementHelper::Configuration() {
    InitConfiguration();
    return *State().m_Configuration;
}

AdType AdvertisementHelper::CurrentAdType() {
    return State().m_CurrentAdType;
}

void AdvertisementHelper::SetCurrentAdType(AdType type) {
    State().m_CurrentAdType = type;
}

const std::string& AdvertisementHelper::SecondaryAdService() {
    return State().m_SecondaryAdService;
}

void AdvertisementHelper::SetSecondaryAdService(const std::string& service) {
    State().m_SecondaryAdService = service;
}

bool AdvertisementHelper::RewardedAdFailedToShow() {
    return State().m_RewardedAdFailedToShow;
}

void AdvertisementHelper::SetRewardedAdFailedToShow(bool hasFailed) {
    State().m_RewardedAdFailedToShow = hasFailed;
}

// The pointers are borrowed from the registry. Registering another service under the same name
// replaces its entry, so fetch the list afresh rather than storing it.
std::vector<AdService*> AdvertisementHelper::RegisteredServices() {
    std::vector<AdService*> services;
    for (const auto& [name, service] : State().m_Advertisements) {
        services.push_back(service.get());
    }
    return services;
}

size_t AdvertisementHelper::ServiceCount() {
    return State().m_Advertisements.size();
}

AdWrapper* AdvertisementHelper::WrapperAt(size_t index) {
    auto& services = State().m_Advertisements;
    // The map has no access by index, so this walks from its beginning. With two services, index 1
    // gives the second and index 2 gives null. A new registration may shift the positions.
    return index < services.size()
               ? &std::next(services.begin(), static_cast<ptrdiff_t>(index))->second->Advertisement()
               : nullptr;
}

AdService* AdvertisementHelper::LastSuccessfullAdService() {
    // When several services carry the flag, the first in the registry's order is returned.
    for (AdService* service : RegisteredServices()) {
        if (service->Listener().DidSucceedLastAttempt) {
            return service;
        }
    }
    return nullptr;
}

bool AdvertisementHelper::IsAdBeingDisplayed() {
    const AdService* service = CurrentProcessingAdService();
    // Both conditions count: a displayed status on a service that is not the current one gives
    // false.
    return service && service->Listener().Status() == Status::AD_DISPLAYED;
}

bool AdvertisementHelper::HasAdServicesInRegistry() {
    return !State().m_Advertisements.empty();
}

bool AdvertisementHelper::IsUsing3rdPartySDK() {
    return std::ranges::any_of(RegisteredServices(),
                               [](const AdService* service) { return service->Advertisement().IsAdsSDK(); });
}

bool AdvertisementHelper::IsUsingAdsSDKs(bool) {
    return IsUsing3rdPartySDK();
}

int AdvertisementHelper::GetRewardCurrencyValue(const std::string& location) {
    const auto& cached = State().m_LastCachedRewardAd;
    // The cached ad goes first, as it is the one at hand: with 5 cached and 3 configured for the
    // location the answer is 5, and with 0 cached it is 3. Locations are compared exactly,
    // including case.
    if (cached.Location == location && cached.CurrencyValue > 0) {
        return cached.CurrencyValue;
    }
    for (AdService* service : RegisteredServices()) {
        if (const auto& configuration = service->Advertisement().Configuration()) {
            for (const AdEntry& entry : configuration->Locations()) {
                if (entry.Location == location) {
                    // The first entry for the location decides, even when its value is 0; later
                    // services are not asked.
                    return entry.CurrencyValue;
                }
            }
        }
    }
    return 0;
}

std::string AdvertisementHelper::GetRewardCurrencyType(const std::string& location) {
    const auto& cached = State().m_LastCachedRewardAd;
    // "None" does here what 0 does for the value: a cached entry that carries it is passed over
    // for the configured one.
    if (cached.Location == location && cached.CurrencyType != "None") {
        return cached.CurrencyType;
    }
    for (AdService* service : RegisteredServices()) {
        if (const auto& configuration = service->Advertisement().Configuration()) {
            for (const AdEntry& entry : configuration->Locations()) {
                if (entry.Location == location) {
                    return entry.CurrencyType;
                }
            }
        }
    }
    return "None";
}

int AdvertisementHelper::IntroAdvertisementTimeOutTime() {
    return Configuration().IntroAdvertisementTimeOutTime();
}

const AdvertisementHelper::AdEntry& AdvertisementHelper::LastCachedRewardAd() {
    return State().m_LastCachedRewardAd;
}

// The registry.

bool AdvertisementHelper::IsListed(const std::string& serviceName) {
    return Contains(Configuration().AdServices(), serviceName);
}

bool AdvertisementHelper::CanRegisterService(const std::string& serviceName) {
    // Only answers the question. RegisterAdvertisement does not ask it, so a caller who wants to
    // keep an existing service has to check first.
    return !State().m_Advertisements.contains(serviceName);
}

void AdvertisementHelper::RegisterAdvertisement(const std::shared_ptr<AdWrapper>& advertisement,
                                                const std::string& serviceName) {
    auto listener = std::make_shared<AdStatusListener>(serviceName);
    // A name that is already taken gets a new service with a fresh listener, so the old status and
    // refresh flag do not carry over.
    State().m_Advertisements.insert_or_assign(serviceName,
                                              std::make_shared<AdService>(serviceName, advertisement, listener, 0));
}

AdService* AdvertisementHelper::GetAdServiceFromName(const std::string& serviceName) {
    auto& services = State().m_Advertisements;
    const auto found = services.find(serviceName);
    return found == services.end() ? nullptr : found->second.get();
}

void AdvertisementHelper::InitializeServices() {
    HelperState& state = State();
    // The list of services comes from the configuration, so nothing starts before the server has
    // responded.
    if (!state.m_OnServerResponseReceived) {
        return;
    }
    for (const std::string& name : Configuration().AdServices()) {
        // A listed name without a registered service is skipped, and so is a wrapper that is
        // already initialized, which lets this function run again after each response.
        if (AdService* service = GetAdServiceFromName(name); service && !service->Advertisement().Initialized()) {
            service->Advertisement().Initialize();
        }
    }
}

void AdvertisementHelper::UpdateReadyStatus() {
    for (const auto& [name, service] : State().m_Advertisements) {
        // One listed wrapper that is not initialized holds back the announcement, while unlisted
        // ones do not count: with three registered and two listed, those two decide. An empty
        // registry passes at once.
        if (IsListed(name) && !service->Advertisement().Initialized()) {
            return;
        }
    }
    State().advertisementsReady.Raise();
    Services::TimedAdService::Init();
}

void AdvertisementHelper::PreloadAllServices() {
    for (AdService* service : RegisteredServices()) {
        PreloadService(service, {});
    }
}

void AdvertisementHelper::PreloadService(AdService* service, const Callback<bool>& callback) {
    // With no service the callback is not called, so a caller must not depend on it for an unknown
    // name.
    if (service) {
        service->Advertisement().PreloadService(callback);
    }
}

void AdvertisementHelper::PreloadService(const std::string& serviceName, const Callback<bool>& callback) {
    if (!serviceName.empty()) {
        // The name is raised to upper case before an exact look-up, so "house" finds only a
        // service registered as "HOUSE".
        PreloadService(GetAdServiceFromName(Strings::ToUpper(serviceName)), callback);
    }
}

void AdvertisementHelper::RefreshCache() {
    // While a service is at work the whole refresh is skipped, not postponed; someone has to ask
    // again later.
    if (CurrentProcessingAdService()) {
        return;
    }
    for (const auto& [name, service] : State().m_Advertisements) {
        AdWrapper& wrapper = service->Advertisement();
        AdStatusListener& listener = service->Listener();
        // The wrapper may have no configuration yet, so that is tested before Enabled is read. The
        // flag keeps a second request from going out while the first is open.
        if (wrapper.Configuration() && wrapper.Configuration()->Enabled() && IsListed(name) &&
            !listener.RefreshRequested) {
            // Set before the call: if the refresh finished inside it and cleared the flag, setting
            // it afterwards would leave the service marked as refreshing.
            listener.RefreshRequested = true;
            wrapper.RefreshCache();
        }
    }
}

bool AdvertisementHelper::IsCacheRefreshing() {
    for (const auto& [name, service] : State().m_Advertisements) {
        const AdWrapper& wrapper = service->Advertisement();
        // The same conditions as in RefreshCache, so a service that has since been disabled or
        // taken off the list no longer counts as refreshing.
        if (wrapper.Configuration() && wrapper.Configuration()->Enabled() && IsListed(name) &&
            service->Listener().RefreshRequested) {
            return true;
        }
    }
    return false;
}

// Results.

void AdvertisementHelper::AdRewardResult(AdRewardInfo::eRewardResult result) {
    // A reward result belongs to the service at work; without one it is dropped and no handler
    // hears of it.
    if (AdService* service = CurrentProcessingAdService()) {
        const AdRewardInfo* info = service->Advertisement().AdRewardInfo();
        // Handlers take the info by reference, so a default one stands in when the wrapper has
        // none.
        State().onAdRewardResult.Raise(result, info ? *info : AdRewardInfo());
    }
}

void AdvertisementHelper::OnAdPromptShown(const std::string& location) {
    if (location.empty()) {
        return;
    }
    // The entry exists only to carry the location into telemetry, "shop" as "SHOP". Its type is
    // cleared so that the prompt is logged without an ad type, whatever default an entry has.
    AdEntry entry;
    entry.Location = Strings::ToUpper(location);
    entry.Type.clear();
    Telemetry::AdvertisementTelemetry::LogEvent(
        Telemetry::AdTelemetryData(Telemetry::AdvertisementTelemetry::AD_PROMPT, entry, ""));
}

// Life cycle.

void AdvertisementHelper::Initialize() {
    HelperState& state = State();
    // Turns away further calls while the start-up waits for the server; the response clears the
    // flag.
    if (state.m_InitializeStarted) {
        return;
    }
    // Must be set before UpdateConfiguration, because the response handler completes the start-up
    // only when it finds this flag set.
    state.m_InitializeStarted = true;
    Debugging::AdvertisementConsole::Load();
    SaveManager& save = SaveManager::Instance();
    state.m_LastCountryInitialized = save.Load(LAST_COUNTRY_INITIALIZED, DataServerClient::ClientCountryCode());
    // The value already in the state is passed as the fallback, so a missing save entry leaves it
    // as it was.
    state.m_AdServiceIndex = save.Load(ADVERTISEMENT_INDEX_SAVE_KEY, state.m_AdServiceIndex);
    state.m_LastServedService = save.Load(LAST_SUCCESSFUL_SERVICE_KEY, state.m_LastServedService);
    Telemetry::AdvertisementTelemetry::LoadAdWatchedCount();
    UpdateConfiguration();
    state.m_PlayTimeTracker = std::make_unique<Utilities::PlayTimeTracker>(DEFAULT_TOTAL_PLAY_TIME_TIMER_VALUE);
    state.m_PlayTimeTracker->StartTimer();
}

void AdvertisementHelper::UpdateConfiguration() {
    HelperState& state = State();
    // A query may have created the configuration before Initialize ran. Its handlers are then in
    // place, and only the load is repeated.
    if (!state.m_Configuration) {
        InitConfiguration();
    } else {
        state.m_Configuration->Load();
    }
}

void AdvertisementHelper::InitConfiguration() {
    HelperState& state = State();
    if (state.m_Configuration) {
        return;
    }
    // Stored before Load is called, because a response handled during the load comes back through
    // Configuration(), which would otherwise create a second one.
    state.m_Configuration = DynamicConfiguration::Create<HelperConfiguration>();
    // From now on every telemetry event may bring an ad, at the locations that the configuration enables.
    OrvikTelemetry::EventLogged().Add(Callback<const std::string&, const std::string&>(&ShowTelemetryInterstitial));
    const Callback<DynamicConfiguration&> handler(&OnResponseReceivedFromServer);
    // Removing first keeps the handler from being registered twice, and adding it before Load
    // keeps an immediate response from being missed.
    state.m_Configuration->ServerResponseReceived.Remove(handler);
    state.m_Configuration->ServerResponseReceived.Add(handler);
    state.m_Configuration->Load();
}

void AdvertisementHelper::OnResponseReceivedFromServer(DynamicConfiguration&) {
    HelperState& state = State();
    // InitializeServices returns early without this flag, so it has to be set before the call at
    // the end.
    state.m_OnServerResponseReceived = true;
    CheckCountryChange(DataServerClient::ClientCountryCode());
    // A response that comes before Initialize leaves the start-up open and starts no services. The
    // first one after it turns started off and completed on; later ones change neither flag but
    // still reach InitializeServices.
    if (state.m_InitializeStarted && !state.m_InitializeCompleted) {
        state.m_InitializeCompleted = true;
        state.m_InitializeStarted = false;
    }
    OrvikTelemetry::SetUserProperty("AD_PRIORITY_TYPE", EnumName(Configuration().AdPriorityType()));
    UpdateUnderageStatus();
    // Handlers hear of the response before this function starts any service.
    state.onServerResponseReceivedCallback.Raise();
    // A service whose own answer came first waits for this one; the order of the two answers is not fixed.
    if (state.m_InitializeCompleted) {
        InitializeServices();
    }
}

void AdvertisementHelper::ResetAll() {
    HelperState& state = State();
    state.m_IsAttemptingToShowAd = false;
    state.m_InitializeStarted = false;
    state.m_InitializeCompleted = false;
    state.m_LocationBeingShown.clear();
    state.m_LocationBeingCached.clear();
    state.m_LocationPrefix.clear();
    state.m_ViewLocation.clear();
    state.m_SecondaryAdService.clear();
    // Neither finish step may start another request while everything is being reset.
    const std::deque<std::shared_ptr<AdRequest>> waiting = [] {
        std::deque<std::shared_ptr<AdRequest>> requests;
        // Taking requests until the queue gives null empties it, so the finish steps below find
        // nothing to start.
        while (auto request = AdRequestQueue::Get()) {
            requests.push_back(std::move(request));
        }
        return requests;
    }();
    ShowAdvertisementFinished();
    FinishedCaching();
    for (const auto& request : waiting) {
        // The requests go back in the order they were taken out, so waiting work survives the
        // reset.
        AdRequestQueue::Add(request);
    }
    // Drops every handler of this event; whoever still wants the announcement has to subscribe
    // again.
    state.advertisementsReady.Clear();
    if (state.m_Configuration) {
        // A callback built anew from the same function matches the registered one. It is removed
        // before the configuration is let go, so that a late response from the old object does not
        // reach the handler.
        state.m_Configuration->ServerResponseReceived.Remove(
            Callback<DynamicConfiguration&>(&OnResponseReceivedFromServer));
    }
    state.m_Configuration = nullptr;
}

} // namespace Orvik::Advertisements
