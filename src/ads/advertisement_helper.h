/*
 * Takes ad requests from the game and offers each one to the configured services until one
 * succeeds or the request is given up. A show runs through Enqueue, ProcessQueue, DisplayAd and
 * ShowAd, and the service answers into AdResultCallback; a preload runs through PreloadAd and
 * CacheAdvertisement and ends in EndPreloadWith. Both ends clear the request's state and call
 * ProcessQueue again, which starts the next request. The methods are static and share one state
 * object. Its current service marks the facade as busy, so it has to be cleared before the queue
 * can move.
 */
#pragma once

#include "ads/configurations/ad_config.h"
#include "ads/configurations/advertisement_helper_configuration.h"
#include "ads/services/ad_request.h"
#include "ads/services/ad_reward_info.h"
#include "ads/services/ad_service.h"
#include "ads/wrappers/ad_wrapper.h"
#include "engine/base/event.h"

#include <memory>
#include <queue>
#include <string>
#include <vector>

namespace Orvik::Advertisements {

namespace Utilities {
class PlayTimeTracker;
}

/// The one door to advertising. Every show or preload becomes a request in `AdRequestQueue`; requests run strictly one
/// at a time over the registered services, in the configured order, and end in a result event. Answers may come back
/// inside the call that asked for them.
///
///     AdvertisementHelper::PreloadAdvertisement(AdvertisementLocationName::LAUNCH);
///     AdvertisementHelper::ShowAdvertisement(AdvertisementLocationName::LAUNCH);
class AdvertisementHelper {
public:
    using AdEntry = Configurations::AdConfig::AdEntry;
    using AdType = Configurations::AdConfig::AdType;
    using AdService = Services::AdService;
    using AdRequest = Services::AdRequest;
    using AdRewardInfo = Services::AdRewardInfo;
    using Configuration_t = Configurations::AdvertisementHelperConfiguration;
    using eWarningViewAction = Configurations::AdvertisementAdConfig::eWarningViewAction;

    static constexpr const char* MODULE_KEY = "AdvertisementHelper";
    // A save key, like the others below that reach SaveManager: with a new string, values already
    // stored under the old one would no longer be found. MoveToNextService writes the place in the
    // cycle here at each step.
    static constexpr const char* ADVERTISEMENT_INDEX_SAVE_KEY = "ADVERTISEMENT_INDEX";
    // Holds the name of the service whose show last succeeded, as written by AdResultCallback.
    static constexpr const char* LAST_SUCCESSFUL_SERVICE_KEY = "LAST_SUCCESSFUL_SERVICE";
    // CheckCountryChange leaves before saving when a code is unknown, so a failed country lookup
    // does not replace the last known country and cannot pass for a move.
    static constexpr const char* LAST_COUNTRY_INITIALIZED = "_LastCountryInitialized";
    static constexpr const char* WARNING_FREQUENCY = "AdvertisementWarningFrequency";
    static constexpr const char* AGE_GATE_FLOW = "GO_TO_AGE_GATE";
    // GetFlowAction picks this one for CUSTOM_MIXED_AUDIENCE_GATE and AGE_GATE_FLOW for the other
    // challenge types.
    static constexpr const char* MIXED_AUDIENCE_AGE_FLOW = "GO_TO_MIXED_AUDIENCE_AGE_GATE";
    static constexpr float DEFAULT_TOTAL_PLAY_TIME_TIMER_VALUE = 60.0f;
    static constexpr const char* PROMO_TOGGLE_KEY = "AdvertisementPromoKey";
    // Read as a whole year. With nothing saved, IsUnderage falls back to the current year, which
    // gives an age of 0.
    static constexpr const char* BIRTH_YEAR_KEY = "BIRTHYEAR";
    // A stored copy of what IsUnderage said when UpdateUnderageStatus ran. It does not follow a
    // later change of birth year or adulthood age by itself.
    static constexpr const char* UNDERAGE_KEY = "UNDERAGE";
    // Goes up by one for a successful show of type Reward; UpdateAdsShownToday leaves it alone for
    // other types.
    static constexpr const char* ADS_SHOWN_TODAY_COUNT = "AdsShownTodayCount";

    // Outer keys of the filter table. CountriesFilteredByAction looks up the action, then
    // Countries inside it, and expects a list of codes there, for example
    // EnabledMixedAudienceAgeGate holding Countries with DE and FR.
    struct FilterActionKeys {
        static constexpr const char* DISABLED_COUNTRIES_ACTION = "DisabledMixedAudienceAgeGate";
        static constexpr const char* ENABLED_COUNTRIES_ACTION = "EnabledMixedAudienceAgeGate";
    };
    struct FilterActionValues {
        static constexpr const char* COUNTRIES = "Countries";
    };

    // A handler that is there already is not added twice.
    static Event<>& OnAdSuccess();
    static Event<>& OnAdFailure();
    // Comes last in a show, after the success or failure event and once the show's state is
    // cleared. A handler that needs the location has to read it during the earlier event.
    static Event<>& OnAdResult();
    static Event<>& AdvertisementsReady();
    static Event<>& OnServerResponseReceivedCallback();
    // Carries the success and the location. When this is raised, LocationBeingCached may already
    // belong to the next preload, so handlers should go by the argument.
    static Event<bool, const std::string&>& OnPreloadResult();
    static Event<bool, const std::string&>& OnRewardPreloadResult();
    static Event<AdRewardInfo::eRewardResult, const AdRewardInfo&>& OnAdRewardResult();

    /// Asked before every service is tried for a show.
    static void SetCanShowAdvertisements(Delegate<bool()> predicate);

    // Requests.
    static void ShowAdvertisement(const std::string& location, float reward = 0.0f,
                                  const std::string& locationPrefix = {}, bool ignoreTimers = false);
    static void ShowInterstitial(const std::string& location, float reward = 0.0f,
                                 const std::string& locationPrefix = {});
    static void ShowRewardAdvertisement(const std::string& location, bool ignoreTimers = false);
    static void PreloadAdvertisement(const std::string& location, bool ignorePlaytimeTimer = false);
    static void PreLoadInterstitial(const std::string& location);
    static void PreloadRewardAdvertisement(const std::string& location, bool ignorePlaytimeTimer = false);
    /// Safe at any time, also before `Initialize`.
    static void ShowTelemetryInterstitial(const std::string& eventName, const std::string& locationPrefix = {});

    // Queries.
    static bool CanShowAdvertisement(const std::string& location, bool ignoreTimer = false);
    static bool IsAttemptingToShowAd();
    static bool Initialized();
    static bool IsAdvertisementEnabled();
    static const std::string& LocationBeingShown();
    static const std::string& LocationBeingCached();
    static const std::string& LocationPrefix();
    static const std::string& ViewLocation();
    static const std::string& LastServedService();
    static double LastShownTime();
    static AdService* CurrentProcessingAdService();
    static Configuration_t& Configuration();
    static AdType CurrentAdType();
    static void SetCurrentAdType(AdType type);
    static const std::string& SecondaryAdService();
    static void SetSecondaryAdService(const std::string& service);
    static bool RewardedAdFailedToShow();
    static void SetRewardedAdFailedToShow(bool hasFailed);
    static std::vector<AdService*> RegisteredServices();
    static AdService* LastSuccessfullAdService();
    static bool IsAdBeingDisplayed();
    static bool HasAdServicesInRegistry();
    static bool IsUsing3rdPartySDK();
    static bool IsUsingAdsSDKs(bool includeEnabled);
    static int GetRewardCurrencyValue(const std::string& location);
    static std::string GetRewardCurrencyType(const std::string& location);
    static int IntroAdvertisementTimeOutTime();
    static const AdEntry& LastCachedRewardAd();
    // Reads the counts in memory and not the save; a location without an entry there gives 0.
    static int LocationAttemptCount(const std::string& location);

    // Service order and audience rules.
    static void ReOrderAdServiceList();
    static void MoveToNextService();
    static int GetAdServiceIndex();
    static void CheckCountryChange(const std::string& newCountry);
    static bool IsUnknownCountryCode(const std::string& countryCode);
    static int AdulthoodAge();
    static bool IsUnderage();
    static void UpdateUnderageStatus();
    static bool CanToggleAdvertisement();
    static std::vector<std::string> CountriesFilteredByAction(const std::string& action);
    static bool IsAdvertisementMixedAudienceGateEnabledByCountry();
    /// Counts an attempt at the location being shown, whatever the answer.
    static bool ShouldShowAdvertisementWarning();
    static eWarningViewAction GetWarningViewAction();
    static bool ShouldShowMessageBox();
    static bool ShouldShowAgeGateAfterMessageBox();
    static bool ShouldShowMessageBoxAfterAgeGate();
    static bool ShouldExitOnAgeGateFailure();
    static bool ShouldRemoveAdvertisementOnAgeGateFail();
    static OrvikStudios::AgeGates::eChallengeType GetChallengeType();
    static std::string GetFlowAction();
    static bool FullScreenCloseButtonEnabled();

    // The service registry.
    static bool CanRegisterService(const std::string& serviceName);
    // Requests look services up by the configured name turned to upper case, so a registry key in
    // any other case would not be found.
    static void RegisterAdvertisement(const std::shared_ptr<AdWrapper>& advertisement, const std::string& serviceName);
    static AdService* GetAdServiceFromName(const std::string& serviceName);
    template <std::derived_from<AdWrapper> T>
    static T* GetAdWrapper();
    static void InitializeServices();
    static void UpdateReadyStatus();
    static void PreloadAllServices();
    static void PreloadService(AdService* service, const Callback<bool>& callback);
    static void PreloadService(const std::string& serviceName, const Callback<bool>& callback);
    static void RefreshCache();
    static bool IsCacheRefreshing();

    // Results reported in.
    static void AdRewardResult(AdRewardInfo::eRewardResult result);
    static void OnAdPromptShown(const std::string& location);
    static void AdResultPreloadCallback(bool success);
    static void RewardAdResultPreloadCallback(bool success);
    static void AdResultCallback(bool success);

    // Life cycle.
    static void Initialize();
    static void UpdateConfiguration();
    static void ResetAll();
    static void ResetAttemptCount();
    /// Counts one more attempt at the location being shown and saves it; 0 with no show under way.
    static int IncreaseAttempt();

private:
    static void InitConfiguration();
    static void OnResponseReceivedFromServer(DynamicConfiguration& configuration);
    static void Enqueue(std::shared_ptr<Services::Advertisement> ad, AdRequest::eType type);
    static void ProcessQueue();
    static void PreloadAd(const std::shared_ptr<AdRequest>& request);
    static void CacheAdvertisement();
    static void FinishedCaching();
    static void FinishedCachingReward();
    static void DisplayAd(const std::shared_ptr<AdRequest>& request);
    static void ShowAd(bool ignoreTimers);
    static void ShowFailed();
    static void ShowAdvertisementFinished();
    static void UpdateAdsShownToday();
    static void FillServiceNames();
    static bool IsListed(const std::string& serviceName);
    static bool IsViewCheckPassing();
    static void EndPreloadWith(bool success, bool isReward);
    static std::vector<std::shared_ptr<AdWrapper>> Wrappers();
    // Together with ServiceCount this lets the GetAdWrapper template walk the registry while the
    // state type stays out of this header.
    static AdWrapper* WrapperAt(size_t index);
    static size_t ServiceCount();
};

// Finds a wrapper by its C++ type rather than by service name. The walk stops at the first match
// in index order, so a base class shared by several wrappers gives the first of them. Without a
// match the result is null, which callers have to check.
template <std::derived_from<AdWrapper> T>
T* AdvertisementHelper::GetAdWrapper() {
    const size_t count = ServiceCount();
    for (size_t index = 0; index < count; ++index) {
        // dynamic_cast on a null pointer yields null, so an empty slot is passed over like a
        // wrapper of another type.
        if (T* wrapper = dynamic_cast<T*>(WrapperAt(index))) {
            return wrapper;
        }
    }
    return nullptr;
}

// Defined here and not beside AdWrapper because the body needs the full AdvertisementHelper class,
// so code that calls it must include this header. A wrapper type that is not registered counts as
// not initialized.
template <std::derived_from<AdWrapper> T>
bool AdWrapper::IsInitialized() {
    const T* wrapper = AdvertisementHelper::GetAdWrapper<T>();
    return wrapper && wrapper->m_IsInitialized;
}

} // namespace Orvik::Advertisements
