/*
 * Turns clock readings into whole Unix seconds or elapsed seconds; the validated methods read
 * ValidatedTime and the others WallClock.
 */
#include "ads/utilities/ad_utils.h"

#include "ads/utilities/ad_extensions.h"
#include "core/clock/validated_time.h"
#include "engine/platform/wall_clock.h"

namespace Orvik::Advertisements::Utilities {

double AdUtils::GetUnixTimestamp() {
    return AdExtensions::TruncateDouble(WallClock::UtcNow().UnixSeconds());
}

DateTime AdUtils::FromUnixTimeStamp(double timestamp) {
    return DateTime::FromUnixSeconds(timestamp);
}

double AdUtils::GetSecondsSinceDisplayed(double lastShownTime) {
    // The difference is truncated, not the clock reading: 105.9 less 100 gives 5, and 98.5 less
    // 100 is -1.5, which gives -1.
    return AdExtensions::TruncateDouble(WallClock::UtcNow().UnixSeconds() - lastShownTime);
}

double AdUtils::GetValidatedSecondsSinceDisplayed(double lastShownTime) {
    return AdExtensions::TruncateDouble(ValidatedTime::UtcTime().UnixSeconds() - lastShownTime);
}

float AdUtils::GetValidatedUnixTimestamp() {
    return static_cast<float>(AdExtensions::TruncateDouble(ValidatedTime::UtcTime().UnixSeconds()));
}

double AdUtils::GetSecondsSinceInitialization(double initializationTime) {
    return GetSecondsSinceDisplayed(initializationTime);
}

} // namespace Orvik::Advertisements::Utilities
