/*
 * Measures a stretch of time by subtracting two wall-clock readings, each cut to whole seconds;
 * without a start it yields 0, and End clears the start after reading.
 */
#include "network/telemetry/duration_tracker.h"

#include "engine/platform/wall_clock.h"

namespace {

std::int64_t NowSeconds() {
    return static_cast<std::int64_t>(WallClock::UtcNow().UnixSeconds());
}

} // namespace

void DurationTracker::Begin() {
    m_StartSeconds = NowSeconds();
}

std::int64_t DurationTracker::CurrentTimeElapsed() const {
    return m_StartSeconds ? NowSeconds() - *m_StartSeconds : 0;
}

std::int64_t DurationTracker::End() {
    const std::int64_t elapsed = CurrentTimeElapsed();
    m_StartSeconds.reset();
    return elapsed;
}
