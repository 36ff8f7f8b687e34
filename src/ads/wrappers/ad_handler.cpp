/*
 * Drives a queue of ad entries through one service. InitHandler fills the queue and opens it;
 * OnUpdate takes an entry, asks the service to load or show it, and then waits while
 * m_IsCurrentlyProcessingAd is set. The service's answers record a result and send a status to the
 * listener, and OnCallbackReceived reacts by freeing the queue for the next entry or by cleaning
 * up. The request's callback runs in OnDestroy and reads the result flags there, so they must be
 * set before clean-up starts.
 */
#include "ads/wrappers/ad_handler.h"

#include <fmt/format.h>

#include "ads/advertisement_helper.h"
#include "ads/services/advertisement_status_handler.h"
#include "ads/telemetry/advertisement_telemetry.h"
#include "ads/utilities/ad_extensions.h"
#include "ads/utilities/ad_utils.h"
#include "core/text/invariant.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "engine/scene/application.h"
#include "network/telemetry/reward_ads_telemetry.h"
#include "telemetry/orvik_telemetry.h"

namespace Orvik::Advertisements {
namespace {

using Telemetry::AdTelemetryData;
using Telemetry::AdvertisementTelemetry;
using Utilities::AdUtils;
using TimerType = Utilities::AdvertisementTimerTracker::eTimerType;

std::string DurationText(double seconds) {
    return Invariant::ToString(seconds);
}

} // namespace

void AdHandler::OnCreate() {
    std::string serviceName = Owner().Name();
    // The service is found by the object's name with each "AdHandler" cut out, so "AdHandlerXyz"
    // looks up "Xyz". The search restarts from the front after each cut, which also catches a
    // match formed by joining the two ends.
    for (size_t found = serviceName.find(HANDLER_PREFIX); found != std::string::npos;
         found = serviceName.find(HANDLER_PREFIX)) {
        serviceName.erase(found, std::string_view(HANDLER_PREFIX).size());
    }
    m_Service = AdvertisementHelper::GetAdServiceFromName(serviceName);
    if (!m_Service) {
        return;
    }
    if (const auto& configuration = m_Service->Advertisement().Configuration()) {
        m_WaitTime = configuration->AdHandlerWaitTime();
    }
    m_Listener = &m_Service->Listener();
    // Removing first keeps the subscription single; a doubled one would handle each status twice
    // and could skip entries.
    m_Listener->OnAdStatusReceived.Remove(this, &AdHandler::OnCallbackReceived);
    m_Listener->OnAdStatusReceived.Add(this, &AdHandler::OnCallbackReceived);
}

void AdHandler::ManageAd(const std::vector<AdEntry>& entries, const Callback<bool>& callback, bool) {
    InitHandler(entries, callback, false, {});
}

void AdHandler::ManagePreloadAd(const std::vector<AdEntry>& entries, const Callback<bool>& callback,
                                const AdWrapper::CacheSuccessCallback& onCacheSuccess) {
    InitHandler(entries, callback, true, onCacheSuccess);
}

void AdHandler::InitHandler(const std::vector<AdEntry>& entries, const Callback<bool>& callback, bool isPreloading,
                            const AdWrapper::CacheSuccessCallback& onCacheSuccess) {
    m_AdEntryList = entries;
    m_Callback = callback;
    m_IsPreloadAction = isPreloading;
    if (isPreloading) {
        m_OnCacheSuccess = onCacheSuccess;
    }
    // Opens the queue, so it comes last: from the next OnUpdate the entries, callback and mode
    // above are in use.
    m_IsCurrentlyProcessingAd = false;
}

void AdHandler::OnUpdate() {
    if (!m_IsCurrentlyProcessingAd) {
        // Set before the service is asked. An answer that arrives during the call can then clear
        // it again, and the next frame takes another entry.
        m_IsCurrentlyProcessingAd = true;
        if (m_CurrentAdEntryIndex < static_cast<int>(m_AdEntryList.size())) {
            m_AdBeingProcessed = m_AdEntryList[m_CurrentAdEntryIndex];
            // Advanced before the service is asked, so a CacheFailed that arrives during the call
            // can set it back to 0 without being overwritten.
            ++m_CurrentAdEntryIndex;
            m_AdType = AdExtensions::AdType(m_AdBeingProcessed);
            AdvertisementHelper::SetCurrentAdType(m_AdType);
            if (m_IsPreloadAction) {
                PreLoadAdService(m_AdBeingProcessed.Id);
            } else {
                CallService();
            }
        } else {
            // The queue is used up. The flag stays set, so this branch is not entered again on
            // later frames.
            CleanUpHandler();
        }
    }
    if (m_AdHandlerTimer) {
        m_AdHandlerTimer->Update();
    }
}

void AdHandler::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && m_Listener) {
        m_Listener->ResumeTimer();
    }
}

const std::string& AdHandler::ServiceName() const {
    // The method returns a reference, so the fallback needs a string that outlives the call.
    static const std::string UNKNOWN = AdTelemetryData::UNKNOWN_CODE;
    return m_Listener ? m_Listener->ServiceName() : UNKNOWN;
}

void AdHandler::PreLoadAdService(const std::string& id) {
    if (!m_Listener) {
        return;
    }
    m_Listener->SendServiceStatus(eStatus::AD_CACHE_REQUESTED);
    m_Listener->StartAdvertisementTimer(TimerType::AD_CACHING, static_cast<float>(m_WaitTime));
    switch (m_AdType) {
    case AdType::Interstitial:
        LoadInterstitialAd(id);
        break;
    case AdType::Video:
        LoadVideoAd(id);
        break;
    case AdType::Reward:
        LoadRewardedAd(id);
        break;
    case AdType::HubButton:
        LoadHubButtonAd(id);
        break;
    // No load is requested for other types, though the caching timer is already running for the
    // entry.
    default:
        break;
    }
}

// An override should still run this base step: it sets the start time and the display timer. With
// m_AdTimeAtStart left at 0, GetAdDuration would return the whole Unix timestamp.
void AdHandler::CallService() {
    AdvertisementTelemetry::LogEvent(AdTelemetryData(AD_DISPLAY_REQUEST, m_AdBeingProcessed, ServiceName()));
    LogMediationEvent(AD_DISPLAY_REQUEST, NONE);
    m_AdTimeAtStart = AdUtils::GetUnixTimestamp();
    if (m_Listener) {
        m_Listener->SendServiceStatus(eStatus::AD_DISPLAY_REQUESTED);
        m_Listener->StartAdvertisementTimer(TimerType::AD_DISPLAY, static_cast<float>(m_WaitTime));
    }
    LogTelemetry(AD_START, false);
}

void AdHandler::LogMediationEvent(const std::string& eventName, const std::string& errorCode) {
    TelemetryEvent event =
        AdvertisementTelemetry::GetTelemetryEvent(AdTelemetryData(eventName, m_AdBeingProcessed, ServiceName(), true));
    event.AddParameter(ERROR_CODE, errorCode);
    AdvertisementTelemetry::LogEvent(event);
}

void AdHandler::LogTelemetry(const std::string& eventName, bool trackPreviousService) {
    const std::string duration = DurationText(m_AdDuration);
    AdvertisementTelemetry::LogEvent(AdTelemetryData(eventName, m_AdBeingProcessed, ServiceName()));
    // This event carries the service in its name, so "StartAd" from a service called X is logged
    // as "StartAd.X"; the events before and after it keep the plain name.
    AdvertisementTelemetry::LogEvent(
        AdTelemetryData(eventName + "." + ServiceName(), m_AdBeingProcessed, ServiceName(), true, duration));
    TelemetryEvent event = AdvertisementTelemetry::GetTelemetryEvent(
        AdTelemetryData(eventName, m_AdBeingProcessed, ServiceName(), true, duration));
    if (trackPreviousService) {
        // An empty last service means none has been recorded yet, and FIRST_IMPRESSION is sent in
        // its place.
        const std::string& previous = AdvertisementHelper::LastServedService();
        event.AddParameter(PREVIOUS_NETWORK, previous.empty() ? FIRST_IMPRESSION : previous);
    }
    AdvertisementTelemetry::LogEvent(event);
}

// The service's answers.

void AdHandler::CacheSuccess(const std::string&) {
    if (m_AdBeingProcessed.Type == "Reward" && m_Service) {
        RewardAdsTelemetry::CacheRewardedAd(std::string(CACHE_REWARDED_AD_SUCCESS), SDKTypeName());
        RewardAdsTelemetry::UpdateTotalRewardedAdsCached();
    }
    // When the request is to show an ad, a finished cache does not end the cycle, since the show
    // is still to come.
    if (m_IsPreloadAction) {
        m_PreloadSuccess = true;
        FinishAdCycle();
    }
}

void AdHandler::CacheFailed(const std::string&) {
    // The walk starts again at the first entry, as a service that tries its next app on each attempt needs; but only
    // so often, or a service that always fails would hold the queue for the whole run.
    if (m_CacheRestarts < MAX_CACHE_RESTARTS) {
        // With two entries that always fail this way, the first is tried 11 times: the first 10
        // failures each go back to index 0, the 11th leaves the index at 1. The second entry then
        // gets one try, the index reaches 2 and the handler cleans up.
        ++m_CacheRestarts;
        m_CurrentAdEntryIndex = 0;
    }
    if (m_Listener) {
        m_Listener->SendServiceStatus(eStatus::AD_CACHE_FAILED);
    }
}

void AdHandler::ThirdPartyCacheFailed(const std::string&) {
    if (m_AdBeingProcessed.Type == "Reward") {
        RewardAdsTelemetry::CacheRewardedAd(std::string(CACHE_REWARDED_AD_FAIL), SDKTypeName());
    }
    // Set before the status goes out, because AttemptNextAdEntry reads it to report FAILED to the
    // refresh callback. The index is left alone here, so the next entry follows.
    m_PreloadFailed = true;
    if (m_Listener) {
        m_Listener->SendServiceStatus(eStatus::AD_CACHE_FAILED);
    }
}

void AdHandler::AdShowFailed(eRewardResult result) {
    // The reward is settled before the status is sent, as for a rewarded ad that status ends the
    // request.
    HandleRewardResult(result);
    m_AdSuccess = false;
    m_AdFailed = true;
    if (m_Listener) {
        m_Listener->SendServiceStatus(eStatus::AD_DISPLAY_FAILED);
    }
}

void AdHandler::AdShowSuccess(eRewardResult result) {
    HandleRewardResult(result);
    // Recorded before AD_DISMISSED is sent: that status can clean up the handler, and OnDestroy
    // answers with this flag.
    m_AdSuccess = true;
    m_AdFailed = false;
    if (m_Listener) {
        m_Listener->SendServiceStatus(eStatus::AD_DISMISSED);
    }
}

void AdHandler::HandleRewardResult(eRewardResult result) {
    if (m_AdType != AdType::Reward) {
        return;
    }
    // NONE leaves the outcome to the handler: m_RewardGiven turns it into REWARD_SUCCESS,
    // otherwise it becomes REWARD_FAILED. The viewed total rises once for a success by either
    // route.
    if (result == eRewardResult::NONE) {
        result = m_RewardGiven ? eRewardResult::REWARD_SUCCESS : eRewardResult::REWARD_FAILED;
        if (m_RewardGiven) {
            RewardAdsTelemetry::UpdateTotalRewardedAdsViewed();
        }
    } else if (result == eRewardResult::REWARD_SUCCESS) {
        RewardAdsTelemetry::UpdateTotalRewardedAdsViewed();
    }
    RewardAdsTelemetry::UpdateTotalCurrencyFromRewardedAds(m_AdBeingProcessed.CurrencyValue);
    // Uses the running duration, because m_AdDuration is filled in only when AD_DISMISSED is
    // handled.
    RewardAdsTelemetry::CloseRewardedAd(result, GetAdDuration(), m_AdBeingProcessed.ShowCloseButton);
    AdvertisementHelper::AdRewardResult(result);
}

std::string AdHandler::SDKTypeName() const {
    return m_Service ? EnumName(m_Service->Advertisement().GetSDKType()) : std::string(AdTelemetryData::UNKNOWN_CODE);
}

void AdHandler::OnCallbackReceived(Services::AdStatusListener& listener) {
    // After clean-up a late status must not move the queue or log anything more.
    if (m_IsDestroyed) {
        return;
    }
    const eStatus status = listener.Status();
    const std::string statusName = Services::AdStatusListener::StatusName(status);
    if (m_IsPreloadAction) {
        const std::string location =
            m_AdBeingProcessed.Location.empty() ? UNKNOWN_LOCATION : Strings::ToUpper(m_AdBeingProcessed.Location);
        OrvikTelemetry::LogEvent(
            fmt::format("{0}.{1}.{2}.{3}", CACHE_RESULT, location, listener.ServiceName(), statusName));
    }
    // A status that starts a new wait is sent before its timer is started, so this stops only the old one.
    listener.StopAdvertisementTimer();
    switch (status) {
    case eStatus::AD_DISPLAY_TIME_OUT:
        LogMediationEvent(AD_FAILED, statusName);
        AttemptNextAdEntry();
        break;
    case eStatus::AD_DISPLAYED:
        // Zeroed before logging, so the impression does not report the length of an ad shown
        // earlier by this handler.
        m_AdDuration = 0.0;
        AdvertisementTelemetry::SaveAdCount(m_AdType);
        LogTelemetry(AD_IMPRESSION, true);
        break;
    case eStatus::AD_DISPLAY_FAILED:
        LogMediationEvent(AD_FAILED, statusName);
        // A rewarded ad that fails to show ends the request, and no other entry is tried in its
        // place. Other types move on to the next entry.
        if (m_AdType == AdType::Reward) {
            CleanUpHandler();
        } else {
            AttemptNextAdEntry();
        }
        break;
    case eStatus::AD_DISMISSED:
        // Counted from the display request, not from the moment the ad appeared: requested at 1000
        // and dismissed at 1030 gives 30, loading time included.
        m_AdDuration = AdUtils::GetUnixTimestamp() - m_AdTimeAtStart;
        LogTelemetry(AD_COMPLETED, false);
        FinishAdCycle();
        break;
    case eStatus::AD_CACHE_SUCCESS:
        m_OnCacheSuccess(m_AdBeingProcessed);
        FinishAdCycle();
        break;
    case eStatus::AD_CACHE_FAILED:
    case eStatus::AD_CACHE_TIME_OUT:
        LogMediationEvent(AD_CACHE_REQUEST, statusName);
        AttemptNextAdEntry();
        break;
    default:
        break;
    }
}

void AdHandler::AttemptNextAdEntry() {
    if (m_Listener && m_Listener->RefreshRequested) {
        // Must come before the resets below, which clear the m_PreloadFailed flag it reports.
        m_RefreshCacheCallback.Raise(m_AdBeingProcessed, m_PreloadFailed ? AdWrapper::eCacheStatus::FAILED
                                                                         : AdWrapper::eCacheStatus::SUCCESS);
    }
    m_AdFailed = false;
    m_PreloadSuccess = false;
    m_PreloadFailed = false;
    m_AdSuccess = false;
    // Lets OnUpdate take the next entry on a later pass, or clean up when none is left.
    m_IsCurrentlyProcessingAd = false;
}

void AdHandler::FinishAdCycle() {
    // A requested refresh keeps the queue going after a finished entry; without one, the first
    // finished entry ends the request.
    if (m_Listener && m_Listener->RefreshRequested) {
        AttemptNextAdEntry();
    } else {
        CleanUpHandler();
    }
}

void AdHandler::CleanUpHandler() {
    // Clean-up can be reached twice for one ad, so a repeated call does nothing.
    if (m_IsDestroyed || !Owner().IsAlive()) {
        return;
    }
    // This stops the timers of all services, not just this handler's.
    Services::AdvertisementStatusHandler::StopAdvertisementTimerForAllServices();
    if (m_Listener) {
        m_Listener->OnAdStatusReceived.Remove(this, &AdHandler::OnCallbackReceived);
        m_Listener->RefreshRequested = false;
    }
    if (m_AdHandlerTimer) {
        // Detached before the stop, so the timer has no way back into a handler that is going
        // away.
        m_AdHandlerTimer->m_OnDone = nullptr;
        m_AdHandlerTimer->Stop();
    }
    Destroy(&Owner());
    m_IsDestroyed = true;
}

void AdHandler::OnDestroy() {
    // The request hears its answer only now, when the handler's object goes.
    const Callback<bool> callback = m_Callback;
    // The flag read depends on the kind of request. Both start false, so a handler destroyed
    // before any answer reports failure.
    const bool result = m_IsPreloadAction ? m_PreloadSuccess : m_AdSuccess;
    m_RefreshCacheCallback.Clear();
    m_Callback = nullptr;
    m_RewardGiven = false;
    if (m_Listener) {
        m_Listener->OnAdStatusReceived.Remove(this, &AdHandler::OnCallbackReceived);
    }
    // While the application quits the callback is dropped, as its target may already be gone.
    if (!Application::Current().IsQuitting()) {
        callback(result);
    }
}

void AdHandler::StartTimedCleanUp() {
    // The timer object is kept after it ends, so later calls do not start a second countdown.
    if (m_AdHandlerTimer) {
        return;
    }
    int seconds = Configurations::AdWrapperConfiguration::Defaults::AD_HANDLER_CLEANUP_TIMER;
    if (m_Service && m_Service->Advertisement().Configuration()) {
        seconds = m_Service->Advertisement().Configuration()->AdHandlerCleanupTimer();
    }
    m_AdHandlerTimer = std::make_unique<Timer>(static_cast<float>(seconds), true);
    m_AdHandlerTimer->m_OnDone = {this, &AdHandler::OnAdHanderTimerDone};
    m_AdHandlerTimer->Start();
}

void AdHandler::OnAdHanderTimerDone() {
    // Set before AdShowSuccess, which passes NONE and so takes the reward result from this flag.
    m_RewardGiven = true;
    if (m_AdHandlerTimer) {
        m_AdHandlerTimer->m_OnDone = nullptr;
    }
    AdShowSuccess(eRewardResult::NONE);
    // AdShowSuccess reaches this step through its status only when there is a listener; without
    // one, this call ends the cycle. If the status has already cleaned up, it has no effect.
    FinishAdCycle();
}

double AdHandler::GetAdDuration() const {
    return AdUtils::GetUnixTimestamp() - m_AdTimeAtStart;
}

} // namespace Orvik::Advertisements
