/*
 * Computes the time as an unadjusted clock plus a per-app offset, and local time as that plus a
 * zone offset. Setting the clock changes only the offset, so time keeps running.
 */
#include "engine/platform/wall_clock.h"

#include <ctime>

#include "engine/base/per_app.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"

namespace WallClock {
namespace {

struct Adjustments {
    double secondsAhead = 0.0;
    std::optional<int> zoneOffset;
};

bool IsHeadless() {
    return Application::Current().Options().isHeadless;
}

DateTime UnadjustedNow() {
    if (IsHeadless()) {
        return DateTime(2025, 6, 15, 12).AddSeconds(Time::RealNow());
    }
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

int DeviceZoneOffset(DateTime utc) {
    const auto moment = static_cast<std::time_t>(utc.UnixSeconds());
    std::tm local{};
    // Asked for the given moment rather than for now, so daylight saving on that date is counted.
    // Headless or on failure the offset is 0.
    return !IsHeadless() && localtime_r(&moment, &local) != nullptr ? static_cast<int>(local.tm_gmtoff) : 0;
}

} // namespace

DateTime UtcNow() {
    return UnadjustedNow().AddSeconds(PerApp<Adjustments>::Get().secondsAhead);
}

DateTime LocalNow() {
    return ToLocal(UtcNow());
}

DateTime ToLocal(DateTime utc) {
    return utc.AddSeconds(PerApp<Adjustments>::Get().zoneOffset.value_or(DeviceZoneOffset(utc)));
}

void SetUtcNow(DateTime now) {
    // Measured from the unadjusted clock, so a second call replaces the first: 13:00 set at an
    // unadjusted 12:00 stores 3600.
    PerApp<Adjustments>::Get().secondsAhead = now.SecondsSince(UnadjustedNow());
}

void SetZoneOffset(int secondsEastOfUtc) {
    PerApp<Adjustments>::Get().zoneOffset = secondsEastOfUtc;
}

} // namespace WallClock
