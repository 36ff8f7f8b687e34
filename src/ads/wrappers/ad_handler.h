/*
 * Keeps the queue, the result flags and the timing of one ad request, and offers the hooks a
 * service fills in. Callers start it with ManageAd or ManagePreloadAd. The load hooks and
 * CallService then carry the request to the service, which replies through the public answer
 * methods. Those replies set the flags that OnDestroy turns into the callback's bool, so derived
 * handlers share this state and must keep it in step.
 */
#pragma once

#include "ads/configurations/ad_config.h"
#include "ads/services/ad_reward_info.h"
#include "ads/services/ad_status_listener.h"
#include "ads/wrappers/ad_wrapper.h"
#include "core/timing/timer.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvik::Advertisements {

/// Runs one request of one service on an object of its own, named after the service: it takes the entries one per
/// frame, asks the service to cache or show each, follows the service's statuses, and answers the request when its
/// object is destroyed. A service overrides the load hooks and `CallService`, and reports back through the answers.
class AdHandler : public Component {
public:
    using AdEntry = Configurations::AdConfig::AdEntry;
    using AdType = Configurations::AdConfig::AdType;
    using eRewardResult = Services::AdRewardInfo::eRewardResult;
    using eStatus = Services::AdStatusListener::eAdvertisementServiceStatus;

    static constexpr const char* HANDLER_PREFIX = "AdHandler";
    static constexpr const char* AD_START = "StartAd";
    static constexpr const char* AD_DISPLAY_REQUEST = "ADDISPLAYREQUEST";
    static constexpr const char* AD_CACHE_REQUEST = "ADCACHEREQUEST";
    static constexpr const char* AD_FAILED = "ADFAILED";
    static constexpr const char* ERROR_CODE = "error_code";
    static constexpr const char* CACHE_RESULT = "ADCACHERESULT";
    static constexpr const char* UNKNOWN_LOCATION = "UNKNOWN";
    static constexpr const char* AD_IMPRESSION = "ADIMPRESSION";
    static constexpr const char* FIRST_IMPRESSION = "FIRST_IMPRESSION";
    static constexpr const char* PREVIOUS_NETWORK = "previous_network";
    static constexpr const char* AD_COMPLETED = "CompleteAd";
    static constexpr const char* CACHE_REWARDED_AD_SUCCESS = "success";
    static constexpr const char* CACHE_REWARDED_AD_FAIL = "failure";
    static constexpr const char* NONE = "NONE";
    /// How often a cycle goes back to its first entry after failed caches before it moves on.
    static constexpr int MAX_CACHE_RESTARTS = 10;

    // Raised when the queue moves on while the listener has RefreshRequested set. It passes FAILED
    // if m_PreloadFailed is set and SUCCESS otherwise.
    Event<const AdEntry&, AdWrapper::eCacheStatus>& RefreshCacheCallback() { return m_RefreshCacheCallback; }

    // The base version does not read testMode; an override has to handle it itself.
    virtual void ManageAd(const std::vector<AdEntry>& entries, const Callback<bool>& callback, bool testMode);
    virtual void ManagePreloadAd(const std::vector<AdEntry>& entries, const Callback<bool>& callback,
                                 const AdWrapper::CacheSuccessCallback& onCacheSuccess);

    // Starts a countdown after which the ad counts as shown and its reward as given, even if the
    // service has sent no answer by then.
    void StartTimedCleanUp();
    double GetAdDuration() const;

    AdType GetAdType() const { return m_AdType; }
    bool IsDestroyed() const { return m_IsDestroyed; }
    const AdEntry& AdBeingProcessed() const { return m_AdBeingProcessed; }
    bool IsPreloadAction() const { return m_IsPreloadAction; }

    // The service's answers.
    virtual void CacheSuccess(const std::string& info);
    // Goes back to the first entry while restarts are left. ThirdPartyCacheFailed does not, so
    // after it the queue continues with the next entry.
    virtual void CacheFailed(const std::string& error);
    virtual void ThirdPartyCacheFailed(const std::string& error);
    // For rewarded ads, a service that knows the outcome passes it; NONE makes the handler decide
    // from m_RewardGiven. Other ad types ignore the value.
    virtual void AdShowFailed(eRewardResult result);
    virtual void AdShowSuccess(eRewardResult result);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;

    virtual void InitHandler(const std::vector<AdEntry>& entries, const Callback<bool>& callback, bool isPreloading,
                             const AdWrapper::CacheSuccessCallback& onCacheSuccess);
    virtual void PreLoadAdService(const std::string& id);
    // The load hooks do nothing by default. If a service receives a type whose hook it has not
    // overridden, no load starts, and the caching timer is what remains to end the wait.
    virtual void LoadInterstitialAd(const std::string& id) {}
    virtual void LoadVideoAd(const std::string& id) {}
    virtual void LoadRewardedAd(const std::string& id) {}
    virtual void LoadHubButtonAd(const std::string& id) {}
    virtual void CallService();
    virtual void HandleRewardResult(eRewardResult result);
    virtual void CleanUpHandler();
    virtual void OnCallbackReceived(Services::AdStatusListener& listener);

    void AttemptNextAdEntry();
    void FinishAdCycle();
    void LogTelemetry(const std::string& eventName, bool trackPreviousService);
    void LogMediationEvent(const std::string& eventName, const std::string& errorCode);
    const std::string& ServiceName() const;
    /// How the service names its kind in the rewarded-ad telemetry.
    std::string SDKTypeName() const;

    std::vector<AdEntry> m_AdEntryList;
    Callback<bool> m_Callback;
    AdWrapper::CacheSuccessCallback m_OnCacheSuccess;
    Event<const AdEntry&, AdWrapper::eCacheStatus> m_RefreshCacheCallback;
    AdEntry m_AdBeingProcessed;
    bool m_AdFailed = false;
    // The answer to a preload request, as m_AdSuccess is to a show request. Moving to another
    // entry clears both.
    bool m_PreloadSuccess = false;
    bool m_PreloadFailed = false;
    bool m_AdSuccess = false;
    AdType m_AdType = AdType::Interstitial;
    // Starts true so that OnUpdate leaves the queue alone until InitHandler has filled it;
    // otherwise the empty list would trigger clean-up on the first frame.
    bool m_IsCurrentlyProcessingAd = true;
    bool m_IsPreloadAction = false;
    bool m_RewardGiven = false;
    Ref<Services::AdStatusListener> m_Listener;
    Services::AdService* m_Service = nullptr;
    std::unique_ptr<Timer> m_AdHandlerTimer;
    // Index of the entry to take next, not of the one in progress: while the first entry is
    // handled it is already 1.
    int m_CurrentAdEntryIndex = 0;
    // Counts for the whole handler and is not reset per entry, which bounds the total number of
    // restarts.
    int m_CacheRestarts = 0;
    bool m_IsDestroyed = false;
    // Limits caching and display alike; the service's configuration replaces this default in
    // OnCreate.
    int m_WaitTime = Configurations::AdWrapperConfiguration::Defaults::AD_HANDLER_WAIT_TIME;
    double m_AdTimeAtStart = 0.0;
    // Final length, set on dismissal. While an ad is still running, GetAdDuration gives the
    // current value.
    double m_AdDuration = 0.0;

private:
    void OnAdHanderTimerDone();
};

} // namespace Orvik::Advertisements
