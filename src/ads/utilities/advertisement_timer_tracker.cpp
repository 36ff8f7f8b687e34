/*
 * Counts a time-out through the UpdateRunner: StartTimer subscribes OnUpdate, each update advances
 * the timer, and OnTimerDone turns the timer type into a status. That status goes to the listener
 * of the service being processed at that moment, which need not be the one that started the
 * tracker.
 */
#include "ads/utilities/advertisement_timer_tracker.h"

#include "ads/advertisement_helper.h"
#include "ads/services/ad_status_listener.h"
#include "core/timing/update_runner.h"

namespace Orvik::Advertisements::Utilities {

using Status = Services::AdStatusListener::eAdvertisementServiceStatus;

AdvertisementTimerTracker::AdvertisementTimerTracker(float time) : m_AdTimer(time, true) {}

// The runner passes over the callbacks of a destroyed tracker.
AdvertisementTimerTracker::~AdvertisementTimerTracker() = default;

void AdvertisementTimerTracker::StartTimer(eTimerType timerType) {
    if (m_AdTimer.IsStarted()) {
        return;
    }
    m_TimerType = timerType;
    // The flag keeps a single subscription over repeated starts; a second one would advance the
    // timer twice per update.
    if (!m_IsSubscribed) {
        UpdateRunner::UpdateCallback().Add(this, &AdvertisementTimerTracker::OnUpdate);
        m_IsSubscribed = true;
    }
    m_AdTimer.m_OnDone = {this, &AdvertisementTimerTracker::OnTimerDone};
    m_AdTimer.SetIsHandlingPauseManager(false);
    m_AdTimer.Start();
}

void AdvertisementTimerTracker::StopTimer() {
    if (m_IsSubscribed) {
        UpdateRunner::UpdateCallback().Remove(this, &AdvertisementTimerTracker::OnUpdate);
        m_IsSubscribed = false;
    }
    // The callback is cleared before Stop, so stopping cannot be reported as a time-out.
    m_AdTimer.m_OnDone = nullptr;
    m_AdTimer.Stop();
}

void AdvertisementTimerTracker::Resume() {
    m_ResumeTimer = true;
}

void AdvertisementTimerTracker::OnUpdate() {
    // The request is spent on one update, so calling Resume twice before it still skips only one.
    if (m_ResumeTimer) {
        m_ResumeTimer = false;
        return;
    }
    m_AdTimer.Update();
}

void AdvertisementTimerTracker::OnTimerDone() {
    Services::AdService* service = AdvertisementHelper::CurrentProcessingAdService();
    // With no service being processed, the time-out passes without a status.
    if (!service) {
        return;
    }
    switch (m_TimerType) {
    case eTimerType::AD_CACHING:
        service->Listener().SendServiceStatus(Status::AD_CACHE_TIME_OUT);
        break;
    case eTimerType::AD_DISPLAY:
        service->Listener().SendServiceStatus(Status::AD_DISPLAY_TIME_OUT);
        break;
    case eTimerType::NONE:
        service->Listener().SendServiceStatus(Status::UNKNOWN);
        break;
    }
}

} // namespace Orvik::Advertisements::Utilities
