/*
 * Stores a time together with the real-time reading taken at that moment, and adds the seconds
 * elapsed since then.
 */
#include "core/clock/running_clock.h"

#include "engine/platform/wall_clock.h"
#include "engine/scene/frame.h"

RunningClock::RunningClock() {
    Set(WallClock::UtcNow());
}

DateTime RunningClock::Now() const {
    return m_ReferenceTime.AddSeconds(Time::RealNow() - m_ReferenceTimestamp);
}

void RunningClock::Set(DateTime now) {
    m_ReferenceTime = now;
    m_ReferenceTimestamp = Time::RealNow();
}
