/*
 * Keeps the latest status of one ad service and passes it on: SendServiceStatus stores the status,
 * does the bookkeeping for a displayed ad, and only then raises the event with the listener
 * itself, so handlers read finished data from it. The time-out runs beside this and ends when an
 * ad is displayed or when it is stopped.
 */
#pragma once

#include "ads/services/ad_service.h"
#include "ads/utilities/advertisement_timer_tracker.h"
#include "engine/base/event.h"

#include <memory>
#include <string>

namespace Orvik::Advertisements::Services {

/// The last status of one service, raised to all who listen, with the time-out that guards a load or a show.
class AdStatusListener : public Referable {
public:
    enum class eAdvertisementServiceStatus {
        UNKNOWN = 0,
        AD_CACHE_REQUESTED = 1,
        AD_DISPLAY_REQUESTED = 2,
        AD_DISPLAY_TIME_OUT = 3,
        AD_DISPLAYED = 4,
        AD_CLOSED_BY_USER = 5,
        AD_DISPLAY_FAILED = 6,
        AD_DISMISSED = 7,
        AD_CACHE_SUCCESS = 8,
        AD_CACHE_FAILED = 9,
        AD_CACHE_TIME_OUT = 10,
        AD_CLICKED_BY_USER = 11,
        AD_PAUSED = 12,
        AD_PLAYING = 13,
        AD_STOPPED = 14,
        AD_REWARD_RECEIVED = 15,
        AD_STATUS_CHECK = 16,
    };
    using Callback = ::Callback<AdStatusListener&>;
    using TimerType = Utilities::AdvertisementTimerTracker::eTimerType;

    static constexpr float DEFAULT_WAIT_TIME = 10.0f;
    static constexpr const char* DEFAULT_SERVICE_NAME = "DEFAULT";

    static std::string StatusName(eAdvertisementServiceStatus status);

    explicit AdStatusListener(std::string serviceName);
    ~AdStatusListener() override;

    /// A handler that is already there is not added twice.
    Event<AdStatusListener&> OnAdStatusReceived;

    void SendServiceStatus(eAdvertisementServiceStatus status);
    void StartAdvertisementTimer(TimerType timerType, float time = DEFAULT_WAIT_TIME);
    void StopAdvertisementTimer();
    /// The running time-out skips its next tick.
    void ResumeTimer();

    eAdvertisementServiceStatus Status() const { return m_Status; }
    const AdService::Info& AdInfo() const { return m_AdInfo; }
    const std::string& ServiceName() const { return m_AdInfo.ServiceName; }
    // A time-out that has already fired still counts here, since firing does not clear the
    // pointer; only a stop does.
    bool HasTimer() const { return m_AdvertisementServiceTimer != nullptr; }

    bool RefreshRequested = false;
    bool DidSucceedLastAttempt = false;

private:
    void RecordDisplay();

    eAdvertisementServiceStatus m_Status = eAdvertisementServiceStatus::UNKNOWN;
    std::unique_ptr<Utilities::AdvertisementTimerTracker> m_AdvertisementServiceTimer;
    // A second stop in a row leaves this tracker in place, because the running pointer is already
    // null by then.
    std::unique_ptr<Utilities::AdvertisementTimerTracker> m_RetiredTimer;
    // LocationsServed holds each shown location once, latest first: showing A, B and then A again
    // leaves A, B.
    AdService::Info m_AdInfo;
};

} // namespace Orvik::Advertisements::Services
