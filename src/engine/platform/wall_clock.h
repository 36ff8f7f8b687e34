#pragma once

#include "engine/platform/date_time.h"

/// The device's calendar clock. Headless it starts at a fixed moment in UTC and moves with the frame clock.
namespace WallClock {

DateTime UtcNow();
DateTime LocalNow();
DateTime ToLocal(DateTime utc);

/// Sets the clock for this run, as a player changing the device's date would; it runs on from there.
void SetUtcNow(DateTime now);
/// Replaces the device's time zone for this run.
void SetZoneOffset(int secondsEastOfUtc);

} // namespace WallClock
