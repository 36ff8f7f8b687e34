#pragma once

#include "engine/platform/date_time.h"

/// A time that runs on from its anchor with the real time since start-up. It begins at the device's clock.
class RunningClock {
public:
    RunningClock();

    DateTime Now() const;
    void Set(DateTime now);

private:
    DateTime m_ReferenceTime;
    double m_ReferenceTimestamp = 0.0;
};
