#pragma once

#include "core/timing/timer.h"

namespace Orvik::Advertisements::Utilities {

/// The time-out of a load or a show: when it runs out, the service the facade is processing hears of it.
class AdvertisementTimerTracker : public Referable {
public:
    enum class eTimerType { NONE = 0, AD_CACHING = 1, AD_DISPLAY = 2 };

    explicit AdvertisementTimerTracker(float time);
    ~AdvertisementTimerTracker() override;

    /// A tracker already counting keeps its first type.
    void StartTimer(eTimerType timerType);
    void StopTimer();
    /// The next frame's time is not counted.
    void Resume();

    eTimerType TimerType() const { return m_TimerType; }
    const Timer& AdTimer() const { return m_AdTimer; }

private:
    void OnUpdate();
    void OnTimerDone();

    Timer m_AdTimer;
    eTimerType m_TimerType = eTimerType::NONE;
    bool m_ResumeTimer = false;
    bool m_IsSubscribed = false;
};

} // namespace Orvik::Advertisements::Utilities
