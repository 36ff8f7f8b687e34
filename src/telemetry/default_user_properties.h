#pragma once

#include "telemetry/user_properties.h"

// The properties that every run starts with.

namespace DefaultDynamicUserProperties {

OrderedMap<std::string, UserPropertyFunction> KeyValuePairs();
bool IsAdvertisementHelperEnabled();

} // namespace DefaultDynamicUserProperties

namespace DefaultStaticUserProperties {

OrderedMap<std::string, std::string> KeyValuePairs();

} // namespace DefaultStaticUserProperties

namespace TelemetryLocationInfo {

/// The country of the device's locale; absent when that names none.
UserPropertyValue DeviceLocation();

} // namespace TelemetryLocationInfo
