#pragma once

#include "engine/platform/date_time.h"

namespace Orvik::Advertisements::Utilities {

/// Unix time in whole seconds, from the device's clock or the trusted one.
class AdUtils {
public:
    static double GetUnixTimestamp();
    static DateTime FromUnixTimeStamp(double timestamp);
    /// Negative when the time lies ahead.
    static double GetSecondsSinceDisplayed(double lastShownTime);
    static double GetValidatedSecondsSinceDisplayed(double lastShownTime);
    /// Only as exact as a float holds it: steps of 128 seconds at present-day values.
    static float GetValidatedUnixTimestamp();
    static double GetSecondsSinceInitialization(double initializationTime);
};

} // namespace Orvik::Advertisements::Utilities
