/*
 * Holds the state and the extension points through which a concrete ad service joins the common
 * show and preload flow. RegisterService creates the service and hands it over under its module
 * key; its configuration then drives every later decision. Rule results travel as a bit mask, in
 * which zero alone permits a show. Handlers are reached through one shared reference, which
 * CreateInstance is expected to fill, usually by way of GetHandlerInstance. Load states are
 * optionals, where an empty value means unknown and differs from false.
 */
#pragma once

#include "ads/configurations/ad_wrapper_configuration.h"
#include "ads/services/ad_reward_info.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/scene/scene_object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvik::Advertisements::Security {
class MasterKey;
}

namespace Orvik::Advertisements {

class AdHandler;

/// The base of every ad service: it registers with the facade, owns the service's configuration, decides whether an
/// ad may show at a location and hands the location's entries to a fresh handler. A service overrides
/// `GetWrapperConfiguration`, `CreateInstance` and the loaded tests.
class AdWrapper : public Referable {
public:
    using AdEntry = Configurations::AdConfig::AdEntry;
    using AdType = Configurations::AdConfig::AdType;
    using ResultCallback = Callback<bool>;
    using CacheSuccessCallback = Callback<const AdEntry&>;

    /// Why an ad may not show; `SUCCESS` when nothing stops it.
    enum class eShowInterstitialResult : int32_t {
        // Zero adds nothing when joined with other reasons, and callers compare against it to
        // permit a show. Each reason below owns one bit, so 4098 reads as 4096 + 2: daily cap
        // reached and no internet. A new reason needs an unused power of two, the next being
        // 16384.
        SUCCESS = 0,
        ADVERTISEMENT_DISABLED = 1,
        INTERNET_UNREACHABLE = 2,
        FIRST_LAUNCH_CHECK_FAILED = 4,
        SHOW_MINUTES_BEFORE_FIRST_AD_FAILED = 8,
        NO_ADS_IN_LOCATION_ENABLED = 16,
        LOCATION_PREFIX_UNDEFINED = 32,
        PROMO_TOGGLE_DISABLED = 64,
        GLOBAL_TIMER_FAILED = 128,
        FREQUENCY_CHECK_FAILED = 256,
        AD_TIMER_FAILED = 512,
        REQUIRED_KEY_CHECK_FAILED = 1024,
        CONDITIONAL_LOCATION_SHOWN = 2048,
        MAX_ADS_SHOWN_TODAY = 4096,
        SESSION_PLAY_TIME_BEFORE_FIRST_AD_FAILED = 8192,
    };
    // UNKNOWN marks an entry taken from the configuration for which no handler has reported yet.
    enum class eCacheStatus { UNKNOWN = 0, SUCCESS = 1, FAILED = 2 };
    enum class eSDKType { CrossPromo = 0, ThirdParty = 1 };

    static constexpr const char* MASTER_KEY_PATH = "MasterKeys/";
    static constexpr const char* ADVERTISEMENT_SECTION = "ADVERTISEMENTS";
    // These two save keys carry no module key, so all services share one daily window and one
    // count, unlike the first-launch flag, which is stored per service. Renaming either string
    // would abandon the values already saved.
    static constexpr const char* FIRST_SHOWN_DAILY_AD = "FirstShownDailyAd";
    static constexpr const char* ADS_SHOWN_TODAY_COUNT = "AdsShownTodayCount";
    // In hours, to match the quotient that ResetDailyCountWhenDue compares with it.
    static constexpr int FULL_DAY = 24;

    /// Does nothing when a service of that name is registered already.
    template <std::derived_from<AdWrapper> T>
    static void RegisterService(const std::string& moduleKey) {
        // The service is constructed only after the name check, and its constructor runs before
        // Register assigns the module key, so code that depends on the key belongs in a later
        // step.
        if (CanRegister(moduleKey)) {
            Register(std::make_shared<T>(), moduleKey);
        }
    }

    template <std::derived_from<AdWrapper> T>
    static bool IsInitialized();

    AdWrapper();
    ~AdWrapper() override;

    virtual void Initialize();
    void ShowAd(const std::string& location, float reward, const ResultCallback& callback);
    void ShowInterstitial(const std::string& location, const std::string& locationPrefix, float reward, int frequency,
                          const ResultCallback& callback, bool ignoreTimers);
    // These defaults say "not loaded", not "unknown". If the configuration requires preloading, a
    // service that leaves a type's test as it is has its shows of that type refused in
    // ShowEntries.
    virtual std::optional<bool> IsRewardAdLoaded(const AdEntry& entry) { return false; }
    virtual std::optional<bool> IsInterstitialLoaded(const AdEntry& entry) { return false; }
    virtual std::optional<bool> IsVideoAdLoaded(const AdEntry& entry) { return false; }
    virtual std::optional<bool> IsHubButtonAdLoaded(const AdEntry& entry) { return false; }
    eShowInterstitialResult CanShowInterstitial(const std::string& location, const std::string& locationPrefix,
                                                int frequency, bool ignoreTimers);
    /// `entries` comes back holding those that passed every rule.
    eShowInterstitialResult CanShowInterstitial(const std::string& location, const std::string& locationPrefix,
                                                std::vector<AdEntry>& entries, int frequency, bool ignoreTimers);
    virtual bool IsAdsSDK() const { return true; }
    void LoadAdIdsForCache();
    /// Sets `m_CurrentAdHandler` to a fresh handler.
    virtual void CreateInstance() {}
    void RefreshCache();
    void LoadMasterKey();
    void CreateConfiguration();
    // Follows from IsAdsSDK alone, so a cross-promotion service overrides that method to return
    // false.
    eSDKType GetSDKType() const { return IsAdsSDK() ? eSDKType::ThirdParty : eSDKType::CrossPromo; }
    std::optional<bool> IsRewardAdLoaded(const std::string& adUnit) { return std::nullopt; }
    virtual std::optional<bool> IsInterstitialLoaded(const std::string& adUnit) { return std::nullopt; }
    void OnWrapperLoaded();
    eShowInterstitialResult ServiceRules(eShowInterstitialResult previous, bool ignoreTimer);
    eShowInterstitialResult LocationRules(eShowInterstitialResult previous, const std::string& location,
                                          const std::string& locationPrefix, std::vector<AdEntry>& entries,
                                          int frequency);
    // The result has to derive from AdWrapperConfiguration, since CreateConfiguration casts to it.
    // Null leaves the service without a configuration, which ServiceRules reports as disabled.
    virtual std::shared_ptr<DynamicConfiguration> GetWrapperConfiguration() { return nullptr; }
    void HandlePreloadAdvertisement(const std::vector<AdEntry>& entries, const ResultCallback& callback);
    void HandleAd(const std::vector<AdEntry>& entries, const ResultCallback& callback);
    bool IsValidSDKKey() const { return false; }
    bool TimerCheck(const AdEntry& entry) const;
    bool FrequencyCheck(const AdEntry& entry, int attemptFrequency, const std::string& location) const;
    void OnResponseReceivedFromServer(DynamicConfiguration& configuration);

    void PreloadService(const ResultCallback& callback);
    // The prefix plays no part in the choice: all enabled entries at the location are considered,
    // whatever prefix they carry.
    void PreloadAdvertisement(const std::string& location, const std::string& locationPrefix, int frequency,
                              const ResultCallback& callback);
    // Differs from the method above only in spelling and forwards to it.
    void PreLoadAdvertisement(const std::string& location, const std::string& locationPrefix, int frequency,
                              const ResultCallback& callback) {
        PreloadAdvertisement(location, locationPrefix, frequency, callback);
    }
    std::optional<bool> CheckAdLoadStatus(const std::vector<AdEntry>& entries);
    static bool MaxAdsPerDayShown(const std::vector<AdEntry>& entries);
    static void UpdateMaxAdsTimeStamp(AdType adType);
    /// Starts a new daily window once 24 hours have passed since the last began.
    static void ResetDailyCountWhenDue();
    void SetInitComplete();
    // Drops the reference, so the next GetHandlerInstance call creates a new handler.
    void CleanHandlerInstance() { m_CurrentAdHandler = nullptr; }
    void TriggerTimedCleanUp();

    void OnCacheRefreshCompleted(const AdEntry& entry, eCacheStatus status);
    void OnInternetStatusChanged(bool isReachable);
    // Passed to the handler with each preload; a later report replaces the earlier entry.
    void OnCacheSuccess(const AdEntry& entry) { m_CachedAd = entry; }

    const std::shared_ptr<Configurations::AdWrapperConfiguration>& Configuration() const { return m_Configuration; }
    // May create a handler, whereas CurrentAdHandler below only reads the reference and can give
    // null.
    AdHandler* CurrentInstance();
    AdHandler* CurrentAdHandler() const { return m_CurrentAdHandler; }
    // Null until the first show request reaches ShowEntries.
    Services::AdRewardInfo* AdRewardInfo() const { return m_RewardInfo.get(); }
    bool Initialized() const { return m_IsInitialized; }
    bool IsSDKKeyValid() const { return IsValidSDKKey(); }
    AdEntry CachedAd() const { return m_CachedAd; }
    bool IsAdFeaturesIntialized() const { return m_IsAdFeaturesInitialized; }
    void SetIsAdFeaturesIntialized(bool isInitialized) { m_IsAdFeaturesInitialized = isInitialized; }
    const std::string& ModuleKey() const { return m_ModuleKey; }
    bool IsFirstLaunch() const { return m_IsFirstLaunch; }
    bool IsUpdatedFromServer() const { return m_IsUpdatedFromServer; }
    double InitializationTime() const { return m_InitializationTime; }
    const std::vector<std::pair<AdEntry, eCacheStatus>>& CacheMap() const { return m_CacheMap; }
    // Null until LoadMasterKey has run.
    const Security::MasterKey* MasterKey() const { return m_MasterKey.get(); }

protected:
    /// The handler of this cycle, made on an object named after the service, or the one alive already.
    template <std::derived_from<AdHandler> T>
    T& GetHandlerInstance();

    static SceneObject& CreateHandlerObject(const std::string& moduleKey);
    void ShowEntries(std::vector<AdEntry> entries, float reward, const ResultCallback& callback);
    void SetLocationTimers(const std::vector<AdEntry>& entries);
    std::vector<AdEntry> EnabledEntriesAt(const std::string& location) const;

    // Test it for null before use: it is empty before the first request and after
    // CleanHandlerInstance, and stays empty when CreateInstance makes nothing.
    Ref<AdHandler> m_CurrentAdHandler;
    // Null until CreateConfiguration succeeds, which is why the rules and the show and preload
    // paths test it first.
    std::shared_ptr<Configurations::AdWrapperConfiguration> m_Configuration;
    // Despite the constant-like names, both keys are per-instance values that OnWrapperLoaded
    // derives from the module key; they are empty before that.
    std::string FIRST_LAUNCH_KEY;
    std::string PROMO_POPUP_KEY;
    // A placeholder until Register assigns the service's own key.
    std::string m_ModuleKey = "AdWrapper";
    // Pairs a location with the Unix time of its last handed-over show. It is not saved, so a new
    // wrapper starts with no waits pending.
    std::vector<std::pair<std::string, double>> m_LocationTimer;
    // Stays 0.0 until SetInitComplete runs with an enabled configuration.
    double m_InitializationTime = 0.0;
    bool m_IsFirstLaunch = true;
    bool m_IsInitialized = false;
    bool m_IsAdFeaturesInitialized = false;
    bool m_IsUpdatedFromServer = false;
    // At most a short scan by AdEntry equality finds a row, and rows keep the order in which they
    // were added.
    std::vector<std::pair<AdEntry, eCacheStatus>> m_CacheMap;
    std::unique_ptr<Security::MasterKey> m_MasterKey;
    AdEntry m_CachedAd;
    std::unique_ptr<Services::AdRewardInfo> m_RewardInfo;

private:
    // Private, so services go through RegisterService and the name check always comes before the
    // registration.
    static bool CanRegister(const std::string& moduleKey);
    static void Register(const std::shared_ptr<AdWrapper>& wrapper, const std::string& moduleKey);
};

// A combination such as 1 | 2 = 3 has no enumerator of its own but is still a valid value, because
// the enum has a fixed underlying type.
constexpr AdWrapper::eShowInterstitialResult operator|(AdWrapper::eShowInterstitialResult a,
                                                       AdWrapper::eShowInterstitialResult b) {
    return static_cast<AdWrapper::eShowInterstitialResult>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

/// Orders entries by `Priority`, keeping the order of equal ones.
std::vector<AdWrapper::AdEntry> SortedByPriority(std::vector<AdWrapper::AdEntry> entries);

} // namespace Orvik::Advertisements

namespace Orvik::Advertisements {

template <std::derived_from<AdHandler> T>
T& AdWrapper::GetHandlerInstance() {
    // A live handler is reused only if it really is a T; one of another type is left aside and the
    // reference moves to a new handler.
    if (AdHandler* handler = m_CurrentAdHandler.Get()) {
        if (T* typed = dynamic_cast<T*>(handler)) {
            return *typed;
        }
    }
    T& handler = CreateHandlerObject(m_ModuleKey).AddComponent<T>();
    // Storing the handler is what lets the next call in the same cycle return it instead of
    // creating another object.
    m_CurrentAdHandler = &handler;
    return handler;
}

} // namespace Orvik::Advertisements
