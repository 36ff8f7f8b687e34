#pragma once

#include "core/timing/timer.h"

namespace Orvik::Advertisements::Utilities {

/// Counts whole periods of running time, across runs, in "TotalPlayTime".
class PlayTimeTracker : public Referable {
public:
    static constexpr const char* TOTAL_PLAY_TIME = "TotalPlayTime";

    explicit PlayTimeTracker(float time);
    ~PlayTimeTracker() override;

    void StartTimer();
    void StopTimer();
    void SaveTimer();

    const Timer& AdTimer() const { return m_AdTimer; }

private:
    void OnUpdate();
    void OnTimerDone();

    Timer m_AdTimer;
    bool m_IsSubscribed = false;
};

} // namespace Orvik::Advertisements::Utilities
