/*
 * Decides whether a service may show an ad at a location and carries the request through to a
 * handler. Registration sets the module key, reads the first-launch flag and loads the
 * configuration; the server's response to it lets Initialize take effect. A show request gathers
 * the location's enabled entries, puts them through service and location rules, sorts the
 * survivors and passes them to a new handler. Preloading takes entries to a handler with fewer
 * checks. The daily reward count lives in SaveManager, while location timers and cache states stay
 * in memory.
 */
#include "ads/wrappers/ad_wrapper.h"

#include <algorithm>

#include "ads/advertisement_helper.h"
#include "ads/security/master_key.h"
#include "ads/services/advertisement_status_handler.h"
#include "ads/telemetry/advertisement_telemetry.h"
#include "ads/utilities/ad_extensions.h"
#include "ads/utilities/ad_utils.h"
#include "ads/wrappers/ad_handler.h"
#include "audio/user_preferences.h"
#include "engine/base/strings.h"
#include "native/device/orvik_internet_reachability.h"
#include "network/telemetry/reward_ads_telemetry.h"
#include "persistence/save/save_manager.h"
#include "settings/preferences/settings_configuration.h"

namespace Orvik::Advertisements {
namespace {

using Result = AdWrapper::eShowInterstitialResult;
using Utilities::AdUtils;
using UserPreferences = OrvikStudios::Settings::Configurations::UserPreferences;

constexpr double SECONDS_PER_HOUR = 3600.0;

// Scoped enums have no built-in bit operators, so this builds on the header's operator|.
// ServiceRules uses it to add a reason without losing earlier ones.
Result& operator|=(Result& result, Result bit) {
    result = result | bit;
    return result;
}

bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::ranges::find(list, text) != list.end();
}

bool IsInternetReachable() {
    return OrvikInternetReachability::Instance().IsInternetReachable();
}

// Survivors keep their relative order, which the later stable sort needs to preserve configuration
// order among equal priorities.
template <class Keep>
void KeepOnly(std::vector<AdWrapper::AdEntry>& entries, Keep keep) {
    std::erase_if(entries, [&keep](const AdWrapper::AdEntry& entry) { return !keep(entry); });
}

} // namespace

// The sort is ascending: entries A, B and C with priorities 2, 1 and 2 come back as B, A, C.
std::vector<AdWrapper::AdEntry> SortedByPriority(std::vector<AdWrapper::AdEntry> entries) {
    std::ranges::stable_sort(entries, {}, &AdWrapper::AdEntry::Priority);
    return entries;
}

// The header only forward-declares Security::MasterKey, and a unique_ptr can delete its object
// only where the type is complete. Constructor and destructor are therefore defined here, after
// master_key.h; defaulted in the header, they would fail to compile where only the forward
// declaration is visible.
AdWrapper::AdWrapper() = default;

AdWrapper::~AdWrapper() = default;

bool AdWrapper::CanRegister(const std::string& moduleKey) {
    return AdvertisementHelper::CanRegisterService(moduleKey);
}

// The key must be set first because OnWrapperLoaded builds its save keys from it. The
// configuration is loaded last, so a response raised during Load finds the wrapper registered and
// its launch state read.
void AdWrapper::Register(const std::shared_ptr<AdWrapper>& wrapper, const std::string& moduleKey) {
    wrapper->m_ModuleKey = moduleKey;
    AdvertisementHelper::RegisterAdvertisement(wrapper, moduleKey);
    wrapper->OnWrapperLoaded();
    wrapper->CreateConfiguration();
}

SceneObject& AdWrapper::CreateHandlerObject(const std::string& moduleKey) {
    // The handler reads its object's name when it is created, and must outlive the scene that asked for the ad.
    SceneObject& object = SceneObject::Create(Strings::ToUpper(moduleKey) + AdHandler::HANDLER_PREFIX);
    object.KeepAcrossLoads();
    return object;
}

// Start-up.

void AdWrapper::OnWrapperLoaded() {
    FIRST_LAUNCH_KEY = m_ModuleKey + "_FirstLaunch";
    PROMO_POPUP_KEY = m_ModuleKey + "_PromoPopup";
    SaveManager& save = SaveManager::Instance();
    // The stored flag is overwritten at once, so from here on only the member tells whether this
    // run is the first. A second call in the same run would read false.
    m_IsFirstLaunch = save.Load(FIRST_LAUNCH_KEY, true);
    save.Save(FIRST_LAUNCH_KEY, false);
}

// May be called repeatedly: an existing configuration is kept, and a failed attempt leaves null so
// that a later call can try again. The cast gives null both when the service supplies nothing and
// when it supplies another type.
void AdWrapper::CreateConfiguration() {
    if (m_Configuration) {
        return;
    }
    m_Configuration = std::dynamic_pointer_cast<Configurations::AdWrapperConfiguration>(GetWrapperConfiguration());
    if (!m_Configuration) {
        return;
    }
    // Remove before Add leaves one subscription even if the service returns a configuration this
    // wrapper already listens to. Subscribing before Load means a response raised while loading is
    // not missed.
    m_Configuration->ServerResponseReceived.Remove(this, &AdWrapper::OnResponseReceivedFromServer);
    m_Configuration->ServerResponseReceived.Add(this, &AdWrapper::OnResponseReceivedFromServer);
    m_Configuration->Load();
}

// Initialize returns early until this flag is set, so the flag has to be set before the facade is
// told to initialize its services.
void AdWrapper::OnResponseReceivedFromServer(DynamicConfiguration&) {
    m_IsUpdatedFromServer = true;
    if (AdvertisementHelper::Initialized()) {
        AdvertisementHelper::InitializeServices();
    }
}

// The m_IsInitialized guard keeps the reachability callback from being registered twice. A call
// made before the server has responded changes nothing and can be repeated later.
void AdWrapper::Initialize() {
    if (m_IsInitialized || !m_IsUpdatedFromServer) {
        return;
    }
    OrvikInternetReachability::Instance().RegisterCallback({this, &AdWrapper::OnInternetStatusChanged});
    m_IsInitialized = true;
}

// Nothing happens without an enabled configuration. Otherwise the cache table is filled before any
// preload, and the time stored at the end is the point from which ServiceRules measures the
// session wait.
void AdWrapper::SetInitComplete() {
    if (!m_Configuration || !m_Configuration->Enabled()) {
        return;
    }
    AdvertisementHelper::UpdateReadyStatus();
    LoadAdIdsForCache();
    if (m_Configuration->PreloadOnInitialize()) {
        PreloadService({});
    }
    m_InitializationTime = AdUtils::GetUnixTimestamp();
}

void AdWrapper::OnInternetStatusChanged(bool isReachable) {
    if (isReachable) {
        CreateConfiguration();
    }
}

void AdWrapper::LoadMasterKey() {
    if (m_MasterKey) {
        return;
    }
    // The default key AdWrapper, for example, gives the path MasterKeys/adwrapper.
    const std::string path = std::string(MASTER_KEY_PATH) + Strings::ToLower(m_ModuleKey);
    m_MasterKey = std::make_unique<Security::MasterKey>(path);
    // The path is the salt: a digest copied into another service's file does not match there.
    m_MasterKey->Load(path);
}

// CreateInstance runs on each call, but a service that builds through GetHandlerInstance gets its
// live handler back. The base CreateInstance is empty, so the result can be null.
AdHandler* AdWrapper::CurrentInstance() {
    CreateInstance();
    return m_CurrentAdHandler.Get();
}

void AdWrapper::TriggerTimedCleanUp() {
    if (AdHandler* handler = m_CurrentAdHandler.Get()) {
        handler->StartTimedCleanUp();
    }
}

// Eligibility.

std::vector<AdWrapper::AdEntry> AdWrapper::EnabledEntriesAt(const std::string& location) const {
    // Entries are copied in configuration order, so the rules can drop some without altering the
    // configuration. The location must match exactly, including case. A missing configuration
    // gives an empty list.
    std::vector<AdEntry> entries;
    if (m_Configuration) {
        for (const AdEntry& entry : m_Configuration->Locations()) {
            if (entry.Location == location && entry.Enabled) {
                entries.push_back(entry);
            }
        }
    }
    return entries;
}

// Discards the surviving entries but is no pure query: like the overload it calls, it can report
// reward eligibility and start a new daily window.
Result AdWrapper::CanShowInterstitial(const std::string& location, const std::string& locationPrefix, int frequency,
                                      bool ignoreTimers) {
    std::vector<AdEntry> entries;
    return CanShowInterstitial(location, locationPrefix, entries, frequency, ignoreTimers);
}

Result AdWrapper::CanShowInterstitial(const std::string& location, const std::string& locationPrefix,
                                      std::vector<AdEntry>& entries, int frequency, bool ignoreTimers) {
    // Earlier contents of the caller's list are replaced. Both rule groups run and their bits are
    // joined: if the only failures are a disabled service (1) and a location without entries (16),
    // the result is 17.
    entries = EnabledEntriesAt(location);
    Result result = ServiceRules(Result::SUCCESS, ignoreTimers);
    result = LocationRules(result, location, locationPrefix, entries, frequency);
    // The location rules may have removed every entry, so emptiness is tested before front is
    // read.
    if (!entries.empty() && entries.front().Type == "Reward") {
        RewardAdsTelemetry::UpdateRewardedAdsEligibility(result == Result::SUCCESS);
    }
    return result;
}

// Carries on after a failure, so all service-wide reasons are reported together: disabled (1) and
// offline (2) give 3. A null configuration counts as disabled and makes its time thresholds 0. The
// ignoreTimer flag lifts the waits checked here, not the per-location one in TimerCheck.
Result AdWrapper::ServiceRules(Result previous, bool ignoreTimer) {
    Result result = previous;
    if (!m_Configuration || !m_Configuration->Enabled()) {
        result |= Result::ADVERTISEMENT_DISABLED;
    }
    if (!IsInternetReachable()) {
        result |= Result::INTERNET_UNREACHABLE;
    }
    const AdType currentType = AdvertisementHelper::CurrentAdType();
    const bool firstRunAdsAllowed = m_Configuration && m_Configuration->InterstitialsFirstRun();
    if (m_IsFirstLaunch && !firstRunAdsAllowed && currentType != AdType::None && currentType != AdType::HubButton) {
        result |= Result::FIRST_LAUNCH_CHECK_FAILED;
    }
    if (!ignoreTimer) {
        const int minutes = m_Configuration ? m_Configuration->MinutesBeforeFirstAd() : 0;
        // The comparison is strict, so reaching the threshold is enough: with 5 minutes required,
        // 4 fails and 5 passes.
        if (SaveManager::Instance().Load("TotalPlayTime", 0) < minutes) {
            result |= Result::SHOW_MINUTES_BEFORE_FIRST_AD_FAILED;
        }
        const int sessionSeconds = m_Configuration ? m_Configuration->SecondsBeforeFirstAdForSession() : 0;
        if (AdUtils::GetSecondsSinceInitialization(m_InitializationTime) < sessionSeconds) {
            result |= Result::SESSION_PLAY_TIME_BEFORE_FIRST_AD_FAILED;
        }
    }
    if (ignoreTimer) {
        return result;
    }
    // Last show time and interval both come from the facade, so this wait is not tied to this
    // service's own ads.
    if (AdUtils::GetSecondsSinceDisplayed(AdvertisementHelper::LastShownTime()) <
        AdvertisementHelper::Configuration().SecondsBetweenInterstitials()) {
        result |= Result::GLOBAL_TIMER_FAILED;
    }
    return result;
}

// Narrows the list in stages and stops at the first that fails, adding a single bit to the
// previous result. The order of the stages therefore decides which reason is reported when several
// apply.
Result AdWrapper::LocationRules(Result previous, const std::string& location, const std::string& locationPrefix,
                                std::vector<AdEntry>& entries, int frequency) {
    if (entries.empty()) {
        return previous | Result::NO_ADS_IN_LOCATION_ENABLED;
    }
    // A capped location never reaches a show or preload, which is where the day ends, so it ends here too.
    ResetDailyCountWhenDue();
    if (MaxAdsPerDayShown(entries)) {
        return previous | Result::MAX_ADS_SHOWN_TODAY;
    }
    if (!locationPrefix.empty()) {
        // An entry without a prefix fits any request. Asked for "A", entries with the prefixes "",
        // "A" and "B" shrink to the first two. An empty request skips this stage and keeps them
        // all.
        KeepOnly(entries, [&locationPrefix](const AdEntry& entry) {
            return entry.LocationPrefix.empty() || entry.LocationPrefix == locationPrefix;
        });
        if (entries.empty()) {
            return previous | Result::LOCATION_PREFIX_UNDEFINED;
        }
    }
    const auto settings = OrvikStudios::Settings::Configurations::SettingsInitializer::Configuration();
    // The player's opt-out counts only if the facade permits the toggle and the settings section
    // is enabled; with no settings object the section is taken as enabled. Whitelisted entries
    // survive the opt-out.
    const bool isSectionEnabled = !settings || settings->IsSectionEnabled(ADVERTISEMENT_SECTION);
    if (AdvertisementHelper::CanToggleAdvertisement() && isSectionEnabled &&
        !UserPreferences::AdvertisementsEnabled()) {
        KeepOnly(entries, [](const AdEntry& entry) { return entry.IsWhiteListed; });
        if (entries.empty()) {
            return previous | Result::PROMO_TOGGLE_DISABLED;
        }
    }
    for (const auto& rule : AdvertisementHelper::Configuration().ConditionalLocations()) {
        // An empty service list makes the rule apply to every service. The rule bites when an ad
        // was served at any of its checked locations and the facade's current location is on its
        // skip list. Later rules then work on the whitelisted entries that remain.
        if (!rule.ServicesToCheck.empty() && !Contains(rule.ServicesToCheck, m_ModuleKey)) {
            continue;
        }
        const bool wasServed = std::ranges::any_of(rule.LocationsCheckedForCondition, [&rule](const std::string& at) {
            return Services::AdvertisementStatusHandler::DidShowAdAtLocation(at, &rule.ServicesToCheck);
        });
        if (wasServed && Contains(rule.SkipDisplayForTheseLocations, AdvertisementHelper::LocationBeingShown())) {
            KeepOnly(entries, [](const AdEntry& entry) { return entry.IsWhiteListed; });
            if (entries.empty()) {
                return previous | Result::CONDITIONAL_LOCATION_SHOWN;
            }
        }
    }
    KeepOnly(entries,
             [this, frequency, &location](const AdEntry& entry) { return FrequencyCheck(entry, frequency, location); });
    if (entries.empty()) {
        return previous | Result::FREQUENCY_CHECK_FAILED;
    }
    KeepOnly(entries, [this](const AdEntry& entry) { return TimerCheck(entry); });
    if (entries.empty()) {
        return previous | Result::AD_TIMER_FAILED;
    }
    KeepOnly(entries, [](const AdEntry& entry) { return entry.CheckRequiredKeys(); });
    if (entries.empty()) {
        return previous | Result::REQUIRED_KEY_CHECK_FAILED;
    }
    return previous;
}

// A frequency of 0 blocks the entry and also must not reach the modulo, which would divide by
// zero. The value -1 admits every attempt. A frequency of 3 admits attempts 3 and 6, while 4
// leaves a remainder of 1 and fails.
bool AdWrapper::FrequencyCheck(const AdEntry& entry, int attemptFrequency, const std::string&) const {
    const int frequency = entry.UnpaidFrequency;
    if (frequency == 0) {
        return false;
    }
    if (frequency == -1) {
        return true;
    }
    return attemptFrequency % frequency == 0;
}

// Entries at one location share the stored time but apply their own intervals: 20 seconds after
// it, an interval of 15 passes and one of 30 fails. A location with no stored time passes.
bool AdWrapper::TimerCheck(const AdEntry& entry) const {
    if (!m_Configuration || Contains(m_Configuration->IgnoreTimeLocations(), entry.Location)) {
        return true;
    }
    const auto stored = std::ranges::find(m_LocationTimer, entry.Location, &std::pair<std::string, double>::first);
    if (stored == m_LocationTimer.end()) {
        return true;
    }
    return AdUtils::GetSecondsSinceDisplayed(stored->second) >= entry.SecondsBetweenInterstitials;
}

// Keeps one row per location, however many of its entries are passed in. Ignored locations get no
// row, matching their exemption in TimerCheck.
void AdWrapper::SetLocationTimers(const std::vector<AdEntry>& entries) {
    const double now = AdUtils::GetUnixTimestamp();
    for (const AdEntry& entry : entries) {
        if (m_Configuration && Contains(m_Configuration->IgnoreTimeLocations(), entry.Location)) {
            continue;
        }
        const auto stored = std::ranges::find(m_LocationTimer, entry.Location, &std::pair<std::string, double>::first);
        if (stored == m_LocationTimer.end()) {
            m_LocationTimer.emplace_back(entry.Location, now);
        } else {
            stored->second = now;
        }
    }
}

// The daily cap of rewarded ads.

bool AdWrapper::MaxAdsPerDayShown(const std::vector<AdEntry>& entries) {
    // List order matters: a cap of 0 ends the search with no limit for the whole list, unless an
    // exhausted reward entry came earlier. With 5 shown and reward caps of 10 and 5, the first
    // lets the search go on and the second reports the list as capped.
    const int shownToday = SaveManager::Instance().Load(ADS_SHOWN_TODAY_COUNT, 0);
    for (const AdEntry& entry : entries) {
        if (entry.MaxAdsPerDay == 0) {
            return false;
        }
        if (entry.Type != "Reward") {
            continue;
        }
        if (shownToday >= entry.MaxAdsPerDay) {
            return true;
        }
    }
    return false;
}

void AdWrapper::UpdateMaxAdsTimeStamp(AdType adType) {
    if (adType != AdType::Reward) {
        return;
    }
    SaveManager& save = SaveManager::Instance();
    // While the count is 0 the window start moves up to now, so the 24 hours run from the first
    // rewarded request. With a higher count the stored start stands and may prove expired below.
    // The count itself is not raised here.
    if (save.Load(ADS_SHOWN_TODAY_COUNT, 0) == 0) {
        save.Save(FIRST_SHOWN_DAILY_AD, AdUtils::GetValidatedUnixTimestamp());
    }
    ResetDailyCountWhenDue();
}

// Without a stored start the default is now, so almost no time has passed and nothing is reset. A
// start 90,000 seconds ago gives 90,000 / 3,600 = 25 hours, which opens a new window and clears
// the count.
void AdWrapper::ResetDailyCountWhenDue() {
    SaveManager& save = SaveManager::Instance();
    const float windowStart = save.Load(FIRST_SHOWN_DAILY_AD, AdUtils::GetValidatedUnixTimestamp());
    const double hours =
        AdExtensions::TruncateDouble(AdUtils::GetValidatedSecondsSinceDisplayed(windowStart) / SECONDS_PER_HOUR);
    if (hours >= FULL_DAY) {
        save.Save(FIRST_SHOWN_DAILY_AD, AdUtils::GetValidatedUnixTimestamp());
        save.Save(ADS_SHOWN_TODAY_COUNT, 0);
    }
}

// Showing.

void AdWrapper::ShowInterstitial(const std::string& location, const std::string& locationPrefix, float reward,
                                 int frequency, const ResultCallback& callback, bool ignoreTimers) {
    std::vector<AdEntry> entries;
    // Any set bit refuses the request, before the reward amount or the service rotation is
    // touched.
    if (CanShowInterstitial(location, locationPrefix, entries, frequency, ignoreTimers) != Result::SUCCESS) {
        callback(false);
        return;
    }
    ShowEntries(SortedByPriority(std::move(entries)), reward, callback);
}

// Bypasses both rule groups: only the location and the Enabled flag are tested, so timers, caps
// and the player's opt-out do not apply.
void AdWrapper::ShowAd(const std::string& location, float reward, const ResultCallback& callback) {
    ShowEntries(SortedByPriority(EnabledEntriesAt(location)), reward, callback);
}

void AdWrapper::ShowEntries(std::vector<AdEntry> entries, float reward, const ResultCallback& callback) {
    if (!m_RewardInfo) {
        m_RewardInfo = std::make_unique<Services::AdRewardInfo>();
    }
    // The amount is stored before any handler is created. The move to the next service also
    // happens when the request is then refused for lack of a cached ad.
    m_RewardInfo->SetAmount(reward);
    AdvertisementHelper::MoveToNextService();
    // Only a definite false blocks the show. An empty optional is unequal to false, so an unknown
    // load state goes on to HandleAd; testing for true instead would refuse it.
    if (!m_Configuration || !m_Configuration->PreloadRequired() || CheckAdLoadStatus(entries) != false) {
        HandleAd(entries, callback);
        return;
    }
    for (const AdEntry& entry : entries) {
        TelemetryEvent event = Telemetry::AdvertisementTelemetry::GetTelemetryEvent(
            Telemetry::AdTelemetryData(AdHandler::AD_DISPLAY_REQUEST, entry, Strings::ToUpper(m_ModuleKey), true));
        event.AddParameter(AdHandler::ERROR_CODE, "NO_AD_CACHED");
        Telemetry::AdvertisementTelemetry::LogEvent(event);
    }
    callback(false);
}

// The first false ends the search; otherwise the last entry of a handled type decides, so true
// followed by unknown gives unknown. A list with no handled type gives an empty optional.
std::optional<bool> AdWrapper::CheckAdLoadStatus(const std::vector<AdEntry>& entries) {
    std::optional<bool> answer;
    for (const AdEntry& entry : entries) {
        switch (AdExtensions::AdType(entry)) {
        case AdType::Interstitial:
            answer = IsInterstitialLoaded(entry);
            break;
        case AdType::Video:
            answer = IsVideoAdLoaded(entry);
            break;
        case AdType::Reward:
            answer = IsRewardAdLoaded(entry);
            break;
        case AdType::HubButton:
            answer = IsHubButtonAdLoaded(entry);
            break;
        default:
            break;
        }
        if (answer == false) {
            return false;
        }
    }
    return answer;
}

void AdWrapper::HandleAd(const std::vector<AdEntry>& entries, const ResultCallback& callback) {
    // Clearing the reference makes GetHandlerInstance build a new handler instead of returning the
    // one from the previous request.
    m_CurrentAdHandler = nullptr;
    CreateInstance();
    AdHandler* handler = m_CurrentAdHandler.Get();
    const bool isTestMode = m_Configuration && m_Configuration->TestModeEnabled();
    // If preloading is required, or no configuration exists, the handler shows directly. Otherwise
    // this handler only caches, and a second one made in the callback does the showing.
    if (handler && (!m_Configuration || m_Configuration->PreloadRequired())) {
        handler->ManageAd(entries, callback, isTestMode);
    } else if (handler) {
        // The callback may run after this method has returned, so it holds its own copy of the
        // entries; the parameter refers to a list that ShowEntries owns.
        const Callback<bool> showAfterCaching(this, [this, kept = entries, callback, isTestMode](bool isCached) {
            if (!isCached) {
                callback(false);
                return;
            }
            m_CurrentAdHandler = nullptr;
            CreateInstance();
            if (AdHandler* shower = m_CurrentAdHandler.Get()) {
                shower->ManageAd(kept, callback, isTestMode);
            } else {
                callback(false);
            }
        });
        handler->ManagePreloadAd(entries, showAfterCaching, {});
    } else {
        callback(false);
    }
    // Timers start once the request is handed over, without waiting for caching or display to
    // finish.
    SetLocationTimers(entries);
}

// Preloading.

void AdWrapper::HandlePreloadAdvertisement(const std::vector<AdEntry>& entries, const ResultCallback& callback) {
    m_CurrentAdHandler = nullptr;
    CreateInstance();
    if (AdHandler* handler = m_CurrentAdHandler.Get()) {
        handler->ManagePreloadAd(entries, callback, {this, &AdWrapper::OnCacheSuccess});
    } else {
        callback(false);
    }
}

void AdWrapper::PreloadAdvertisement(const std::string& location, const std::string&, int frequency,
                                     const ResultCallback& callback) {
    // This is the result reported when no handler takes over: true if the ads are loaded already.
    // After the handover the method returns, since falling through would answer the callback here
    // as well.
    bool answer = false;
    if (m_Configuration && m_Configuration->Enabled() && IsInternetReachable()) {
        const std::vector<AdEntry> entries = SortedByPriority(EnabledEntriesAt(location));
        // One entry admitted by its frequency is enough for the whole list to be preloaded, unlike
        // LocationRules, which drops the others.
        const bool anyAdmitted = std::ranges::any_of(entries, [this, frequency, &location](const AdEntry& entry) {
            return FrequencyCheck(entry, frequency, location);
        });
        if (!entries.empty() && anyAdmitted) {
            answer = true;
            // Here an unknown load state counts as not loaded, so it leads to a preload.
            if (CheckAdLoadStatus(entries) != true) {
                for (const AdEntry& entry : entries) {
                    // The window is brought up to date before the cap is read, so a count left
                    // from an ended window does not block the preload.
                    UpdateMaxAdsTimeStamp(AdExtensions::AdType(entry));
                }
                if (!MaxAdsPerDayShown(entries)) {
                    HandlePreloadAdvertisement(entries, callback);
                    return;
                }
                answer = false;
            }
        }
    }
    callback(answer);
}

void AdWrapper::PreloadService(const ResultCallback& callback) {
    if (!m_Configuration || !m_Configuration->Enabled() || !IsInternetReachable()) {
        callback(false);
        return;
    }
    std::vector<AdEntry> entries;
    for (const AdEntry& entry : m_Configuration->Locations()) {
        // Only the first enabled entry of each Id and Type pair is kept. One Id used for Reward at
        // two locations yields one entry; the same Id used for Video adds another.
        const bool isDuplicate = std::ranges::any_of(
            entries, [&entry](const AdEntry& kept) { return kept.Id == entry.Id && kept.Type == entry.Type; });
        if (entry.Enabled && !isDuplicate) {
            entries.push_back(entry);
        }
    }
    if (entries.empty()) {
        callback(false);
        return;
    }
    entries = SortedByPriority(std::move(entries));
    if (CheckAdLoadStatus(entries) == true) {
        callback(true);
        return;
    }
    HandlePreloadAdvertisement(entries, callback);
}

// The cache table.

void AdWrapper::LoadAdIdsForCache() {
    if (!m_Configuration) {
        return;
    }
    // Running this again adds only entries not yet in the table and leaves known statuses as they
    // are.
    for (const AdEntry& entry : m_Configuration->Locations()) {
        const bool isKnown =
            std::ranges::any_of(m_CacheMap, [&entry](const auto& cached) { return cached.first == entry; });
        if (!isKnown) {
            m_CacheMap.emplace_back(entry, eCacheStatus::UNKNOWN);
        }
    }
}

// Compares each row with the first one kept under its Id: the same Type is dropped, another Type
// stays. Kept rows hold their old status until a new report arrives.
void AdWrapper::RefreshCache() {
    std::vector<std::pair<AdEntry, eCacheStatus>> kept;
    for (const auto& cached : m_CacheMap) {
        const auto first =
            std::ranges::find_if(kept, [&cached](const auto& other) { return other.first.Id == cached.first.Id; });
        if (first == kept.end() || first->first.Type != cached.first.Type) {
            kept.push_back(cached);
        }
    }
    m_CacheMap = std::move(kept);
    std::vector<AdEntry> entries;
    for (const auto& [entry, status] : m_CacheMap) {
        entries.push_back(entry);
    }
    HandlePreloadAdvertisement(SortedByPriority(std::move(entries)), {});
    // The preload call replaces the handler, so the listener must be added afterwards; added
    // earlier, it would sit on the discarded one.
    if (AdHandler* handler = m_CurrentAdHandler.Get()) {
        handler->RefreshCacheCallback().Add(this, &AdWrapper::OnCacheRefreshCompleted);
    }
}

// Updates a matching row in place and appends otherwise, so a report never creates a second row
// for an equal entry.
void AdWrapper::OnCacheRefreshCompleted(const AdEntry& entry, eCacheStatus status) {
    for (auto& [cached, cachedStatus] : m_CacheMap) {
        if (cached == entry) {
            cachedStatus = status;
            return;
        }
    }
    m_CacheMap.emplace_back(entry, status);
}

} // namespace Orvik::Advertisements
