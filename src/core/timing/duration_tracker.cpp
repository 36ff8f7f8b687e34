/*
 * Measures time as the difference between two wall-clock readings, the first of them kept from
 * `Begin` until `End` clears it.
 */
#include "core/timing/duration_tracker.h"

#include "engine/platform/wall_clock.h"

#include <cmath>

namespace {

double NowSeconds(bool unTruncated) {
    const double now = WallClock::UtcNow().UnixSeconds();
    // Each reading is cut before the subtraction, so from 10.9 to 11.1 counts as 1 second.
    return unTruncated ? now : std::trunc(now);
}

} // namespace

void DurationTracker::Begin(bool unTruncated) {
    m_StartSeconds = NowSeconds(unTruncated);
}

double DurationTracker::CurrentTimeElapsed(bool unTruncated) const {
    // Not begun, it has measured nothing, rather than the whole time since 1970.
    return m_StartSeconds ? NowSeconds(unTruncated) - *m_StartSeconds : 0.0;
}

double DurationTracker::End(bool unTruncated) {
    const double elapsed = CurrentTimeElapsed(unTruncated);
    m_StartSeconds.reset();
    return elapsed;
}
