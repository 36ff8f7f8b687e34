#pragma once

#include <string>
#include <string_view>

#include "core/singletons/singleton_component.h"
#include "engine/base/event.h"
#include "telemetry/telemetry_event.h"

struct BatteryReading;

/// The player's life in the app network: installs, launches, returns from the background, the identifying source
/// and the attribution token.
namespace OrvikNetworkTelemetry {

inline constexpr std::string_view FIRST_LAUNCH_DATE_KEY = "OrvikNetworkFirstLaunchDate";
inline constexpr std::string_view LOGGED_IDENTIFY_SOURCE_KEY = "LoggedIdentifySource";
inline constexpr std::string_view ATTRIBUTION_TOKEN_SENT_KEY = "AttributionTokenSent";

void LogInstall();
void Launch();
/// Saved the first time it is asked.
std::string InitialLaunchDate();
void SetConnectionStatus(TelemetryParameters& parameters);
void SetHardwareInfoProperties();
/// "Unknown", "Charging", "Discharging", "NotCharging" or "Full".
std::string BatteryStateName(const BatteryReading& battery);
/// "45%", or "NoBattery" where the level is unknown.
std::string BatteryLevelText(const BatteryReading& battery);
void LogIdentifySource();
/// Once per device, to the attribution service of the settings; nothing without an address.
void PostAttributionTokenEvent(const std::string& token);
bool IsInternalDevice();
bool GetIsLandscape();
std::string GetAudioOutputEntry();
/// The run's first-install flag, set by the install event.
bool IsFirstInstall();

} // namespace OrvikNetworkTelemetry

/// Logs "ResumeLaunch" when the app comes back after a long stay in the background.
namespace ResumeLaunch {

void Init();
void OnApplicationPaused(bool isPaused);
/// Seconds since 1970 by the trusted clock.
double GetCurrentDate();
void LogTelemetry(double durationInBackground);

} // namespace ResumeLaunch

namespace PlayerDefinition {

/// "T1US", "T1EN", "T1EU", "T1ZH" or "TROW", by the device's country.
std::string CountryTierByLocale();
std::string CountryTierByCountry(std::string_view countryCode);

} // namespace PlayerDefinition

namespace RevenueDefinition {

inline std::string GetPlayerSpendingTier() {
    return "P00";
}

} // namespace RevenueDefinition

namespace Timestamp {

/// Trusted UTC time, in seconds since 1970.
double GetUTCDateTime();
/// Its date, "yyyy-MM-dd".
std::string GetDateTime();
int64_t GetUnixTimestamp();
double GetUnixTimestampUnTruncated();

} // namespace Timestamp

/// Tells its listeners when the application pauses (true) or resumes (false).
class LifecycleEventHelper : public SingletonComponent<LifecycleEventHelper> {
public:
    static void Init();

    Event<bool> OnApplicationPaused;

    void Clear() override {}

protected:
    void Initialize() override {}
    void OnApplicationPause(bool isPaused) override;
};

namespace MathExtensions {

double Truncate(double x);
double TruncateToTwoDecimals(double x);
double TruncateTwoDecimalsNoRounding(double x);

} // namespace MathExtensions
