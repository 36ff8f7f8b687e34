/*
 * Builds the network's install, launch, resume and attribution events from the user's stored
 * record, the save data and facts about the device. The install event decides a per-app
 * first-install flag that later events read, so LogInstall has to run before Launch. Flags in the
 * save data keep the identify-source event and the attribution post from repeating. Pause and
 * resume reach ResumeLaunch through the lifecycle event, and a long enough absence is logged.
 * Small helpers for country tiers, time and rounding follow.
 */
#include "network/telemetry/orvik_network_telemetry.h"

#include "core/clock/validated_time.h"
#include "core/json/orvik_json.h"
#include "engine/base/enum_names.h"
#include "engine/base/per_app.h"
#include "engine/platform/date_time.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/encoding.h"
#include "engine/platform/http.h"
#include "engine/platform/screen_rotation.h"
#include "engine/platform/wall_clock.h"
#include "flow/navigation/flow_manager.h"
#include "flow/navigation/view_node.h"
#include "native/device/device.h"
#include "native/device/hardware_manager.h"
#include "native/device/orvik_internet_reachability.h"
#include "native/utilities/utils.h"
#include "network/core/orvik_network_configuration.h"
#include "network/core/orvik_network_initializer.h"
#include "network/core/orvik_network_service.h"
#include "network/core/orvik_network_user.h"
#include "network/hub/utilities/orvik_network_hardware_settings.h"
#include "persistence/save/save_manager.h"
#include "telemetry/orvik_telemetry.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace {

constexpr std::string_view DATE_FORMAT = "yyyy-MM-dd";
constexpr float ATTRIBUTION_TIMEOUT_SECONDS = 30.0f;
constexpr int HTTP_OK = 200;
constexpr double SECONDS_PER_MINUTE = 60.0;

// Kept per app rather than per call: the install flag is written by LogInstall and read by later
// events, and the pause time bridges two separate lifecycle calls.
struct TelemetryState {
    bool isFirstInstall = false;
    // Seconds since 1970 at the last pause; 0 means no pause is waiting for its resume.
    double pausedAt = 0.0;
    /// The attribution post keeps its owner alive until it has answered.
    std::shared_ptr<Referable> attributionOwner = std::make_shared<Referable>();
};

TelemetryState& State() {
    return PerApp<TelemetryState>::Get();
}

struct CountryTier {
    // Comma-separated two-letter codes in upper case; the lookup is a case-sensitive text search
    // within this string.
    std::string_view countries;
    std::string_view tier;
};

constexpr std::array<CountryTier, 4> COUNTRY_TIERS = {{
    {"US", "T1US"},
    {"AU,CA,GB", "T1EN"},
    {"DE,FR,IT", "T1EU"},
    {"CN,HK,MO,TW", "T1ZH"},
}};
constexpr std::string_view REST_OF_WORLD_TIER = "TROW";

// Points into the user's own record, so changes made through it, such as the install count, stay
// there. Null without a user, which callers must check.
OrvikNetworkTracking* Record() {
    OrvikNetworkUser* user = OrvikNetworkService::User();
    return user ? &user->UserTelemetry : nullptr;
}

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

/// The parameters every event of the network carries.
TelemetryParameters Identity(const OrvikNetworkTracking& record) {
    return {{"projectID", record.ProjectID}, {"orvikID", record.OrvikID}};
}

// A second install or launch in the record rules out a first install. The flag is lowered here but
// never raised; that is left to LogInstall.
void ClearFirstInstallWhenSeenBefore(const OrvikNetworkTracking& record) {
    if (record.TotalNbInstall > 1 || record.TotalNbLaunch > 1) {
        State().isFirstInstall = false;
    }
}

// Reads the first-install flag, so ClearFirstInstallWhenSeenBefore has to run first, or a
// returning player could be reported with "reinstall" as "false".
void AddInstallParameters(TelemetryParameters& parameters, const OrvikNetworkTracking& record) {
    parameters.insert_or_assign("total_nb_install", std::to_string(record.TotalNbInstall));
    parameters.insert_or_assign("reinstall", State().isFirstInstall ? "false" : "true");
    parameters.insert_or_assign("install_date", record.InitialInstallDate);
}

std::string ResumeEntryPoint() {
    const FlowManager* flow = FlowManager::Find();
    const ViewNodePtr node = flow ? flow->CurrentViewNode() : nullptr;
    const std::string key = node ? node->Key() : std::string();
    if (key == "CROSS_PROMO_DRAWER" || key == "LANDING_PAGE") {
        return "LandingPage";
    }
    if (key == "SETTINGS") {
        return "Settings";
    }
    if (key == "AGE_GATE") {
        return "AgeGate";
    }
    return "GameLoop";
}

// Only a 200 marks the token as sent. After a failure or another status the flag stays unset, so a
// later PostAttributionTokenEvent call posts again.
void OnAttributionAnswered(const HttpResponse& response) {
    if (response.Failed()) {
        Utils::SendLogsToConsole("AdServices", response.error);
        return;
    }
    if (response.status == HTTP_OK) {
        SaveManager::Instance().Save(OrvikNetworkTelemetry::ATTRIBUTION_TOKEN_SENT_KEY, true);
    }
}

} // namespace

bool OrvikNetworkTelemetry::IsFirstInstall() {
    return State().isFirstInstall;
}

void OrvikNetworkTelemetry::LogInstall() {
    OrvikNetworkTracking* record = Record();
    SaveManager* saves = SaveManager::Find();
    if (!record || !saves || !saves->IsFirstLaunch()) {
        return;
    }
    const std::string today = Timestamp::GetDateTime();
    TelemetryParameters parameters = Identity(*record);
    parameters.insert_or_assign("icloud_enabled", TrueFalse(record->iCloudEnabled));
    // With OrvikIDCreated set, this is a first install while the record holds at most one install
    // and one launch. Otherwise it is a reinstall, and an install count of 0 or 1 goes up by one.
    if (record->OrvikIDCreated) {
        State().isFirstInstall = record->TotalNbInstall <= 1 && record->TotalNbLaunch <= 1;
    } else {
        State().isFirstInstall = false;
        if (record->TotalNbInstall <= 1) {
            ++record->TotalNbInstall;
        }
    }
    parameters.insert_or_assign("total_nb_install", std::to_string(record->TotalNbInstall));
    parameters.insert_or_assign("reinstall", State().isFirstInstall ? "false" : "true");
    parameters.insert_or_assign("install_date", today);
    // Kept in the record because AddInstallParameters later reports this date rather than the
    // current one.
    record->InitialInstallDate = today;
    SetConnectionStatus(parameters);
    OrvikTelemetry::LogEvent(State().isFirstInstall ? "FirstInstall" : "Reinstall", parameters);
}

void OrvikNetworkTelemetry::Launch() {
    OrvikNetworkTracking* record = Record();
    const SaveManager* saves = SaveManager::Find();
    if (!record || !saves) {
        return;
    }
    TelemetryParameters parameters = Identity(*record);
    parameters.insert_or_assign("initial_launch_date", InitialLaunchDate());
    // The event does not report zero installs: a record that has not counted one yet is raised to
    // 1 before the total is written.
    if (record->TotalNbInstall == 0) {
        record->TotalNbInstall = 1;
    }
    parameters.insert_or_assign("total_nb_install", std::to_string(record->TotalNbInstall));
    parameters.insert_or_assign("total_nb_launch", std::to_string(record->TotalNbLaunch));
    // On the save's first launch exactly one of the two flags is "true", chosen by the
    // first-install flag; on later launches both are "false".
    const bool isFirstLaunch = saves->IsFirstLaunch();
    parameters.insert_or_assign("launch_from_first_install",
                                isFirstLaunch && State().isFirstInstall ? "true" : "false");
    parameters.insert_or_assign("launch_from_reinstall", isFirstLaunch && !State().isFirstInstall ? "true" : "false");
    SetConnectionStatus(parameters);
    SetHardwareInfoProperties();
    OrvikTelemetry::LogEvent("Launch", parameters);
}

// Launch and the resume event both ask for it, and the first call fixes the date; later calls
// return the saved text, not today's date.
std::string OrvikNetworkTelemetry::InitialLaunchDate() {
    SaveManager& saves = SaveManager::Instance();
    if (saves.ContainsKey(FIRST_LAUNCH_DATE_KEY)) {
        return saves.Load(FIRST_LAUNCH_DATE_KEY, "");
    }
    const std::string today = Timestamp::GetDateTime();
    saves.Save(FIRST_LAUNCH_DATE_KEY, today);
    return today;
}

void OrvikNetworkTelemetry::SetConnectionStatus(TelemetryParameters& parameters) {
    switch (DeviceFacts::Current().NetworkReachability()) {
    case eReachability::MobileData:
        parameters.insert_or_assign("connection_status", "online");
        parameters.insert_or_assign("connection_type", "cellular");
        break;
    case eReachability::LocalNetwork:
        parameters.insert_or_assign("connection_status", "online");
        parameters.insert_or_assign("connection_type", "wifi");
        break;
    case eReachability::None:
        parameters.insert_or_assign("connection_status", "offline");
        parameters.insert_or_assign("connection_type", "No Connection");
        break;
    }
}

// The level must be exactly 1.0: charging at 0.99 stays "Charging", and a full level while
// discharging keeps its own status.
std::string OrvikNetworkTelemetry::BatteryStateName(const BatteryReading& battery) {
    // A battery that charges no further is full, though the supply may still call it charging.
    if (battery.status == eBatteryStatus::Charging && battery.level == 1.0f) {
        return EnumName(eBatteryStatus::Full);
    }
    return EnumName(battery.status);
}

// The fraction is cut, not rounded: 0.456 becomes 45.6 and then "45%". A negative level is caught
// before the percentage is built.
std::string OrvikNetworkTelemetry::BatteryLevelText(const BatteryReading& battery) {
    constexpr float PERCENT = 100.0f;
    if (battery.level < 0.0f) {
        return "NoBattery";
    }
    return std::to_string(static_cast<int>(battery.level * PERCENT)) + "%";
}

void OrvikNetworkTelemetry::SetHardwareInfoProperties() {
    const auto set = [](std::string_view key, std::string value) {
        OrvikTelemetry::SetUserProperty(fmt::format("DEVICE_{}", key), value);
    };
    const DeviceFacts& device = DeviceFacts::Current();
    set("RAM", device.memoryMegabytes < 1 ? "Unknown" : std::to_string(device.memoryMegabytes));
    const std::string architecture = Utils::GetAndroidDeviceArchitecture();
    set("ARCHITECTURE", architecture.empty() ? "Unknown" : architecture);
    // Whole megabytes are taken first, so the percentage below is integer arithmetic: 32500 free
    // of 128000 gives 3250000 / 128000 = 25, shown as "25%". A total of 0 gives "Unknown", which
    // also avoids dividing by zero.
    const auto total = static_cast<int64_t>(Utils::ConvertBytesToMegabytes(Utils::GetTotalDeviceSpace()));
    const auto free = static_cast<int64_t>(Utils::ConvertBytesToMegabytes(Utils::GetAvailableFreeSpace()));
    set("TOTAL_STORAGE", total > 0 ? std::to_string(total) : "Unknown");
    set("CURRENT_STORAGE", std::to_string(free));
    set("REMAINING_STORAGE", total > 0 ? std::to_string(free * 100 / total) + "%" : "Unknown");
    const double offsetSeconds = ValidatedTime::LocalTime().SecondsSince(ValidatedTime::UtcTime());
    // Local and UTC time are read one after the other, so their difference can fall just short of
    // the real offset; rounding turns 19799.9996 back into 19800.
    const auto offset = static_cast<int64_t>(std::lround(offsetSeconds));
    // The sign is printed apart from the digits, so the divisions work on a positive number:
    // -12600 gives 3, 30 and 0, hence "UTC-03:30:00", and 19800 gives "UTC05:30:00".
    const int64_t magnitude = std::abs(offset);
    set("TIMEZONE", fmt::format("UTC{}{:02}:{:02}:{:02}", offset < 0 ? "-" : "", magnitude / 3600,
                                magnitude % 3600 / 60, magnitude % 60));
    // One reading serves both properties, so state and level describe the same moment.
    const BatteryReading battery = device.Battery();
    set("BATTERY_STATE", BatteryStateName(battery));
    set("BATTERY_LEVEL", BatteryLevelText(battery));
    set("ASPECTRATIO", Orvik::OrvikNetwork::Hub::Utilities::OrvikNetworkHardwareSettings::GetAspectRatio());
    set("VOLUME_SOURCE", GetAudioOutputEntry());
    set("VOLUME_LEVEL", std::to_string(static_cast<int>(Utils::GetDeviceVolume() * 100.0f)) + "%");
}

void OrvikNetworkTelemetry::LogIdentifySource() {
    SaveManager& saves = SaveManager::Instance();
    const OrvikNetworkTracking* record = Record();
    // Without a record it leaves before the flag is saved, so a later call can still log the
    // event.
    if (!record || saves.Load(LOGGED_IDENTIFY_SOURCE_KEY, false)) {
        return;
    }
    TelemetryParameters parameters = Identity(*record);
    parameters.insert_or_assign("type", "UA");
    parameters.insert_or_assign("source", "SearchAds");
    parameters.insert_or_assign("icloud_enabled", TrueFalse(record->iCloudEnabled));
    ClearFirstInstallWhenSeenBefore(*record);
    AddInstallParameters(parameters, *record);
    OrvikTelemetry::LogEvent("IdentifySource", parameters);
    saves.Save(LOGGED_IDENTIFY_SOURCE_KEY, true);
}

void OrvikNetworkTelemetry::PostAttributionTokenEvent(const std::string& token) {
    const OrvikNetworkTracking* record = Record();
    const auto settings = OrvikNetworkInitializer::Settings();
    // Ends early without a record, settings or a target, and once an earlier post was answered
    // with 200. That flag is written by OnAttributionAnswered, not here, so sending alone does not
    // count.
    if (!record || !settings || settings->AttributionURL.empty() ||
        SaveManager::Instance().Load(ATTRIBUTION_TOKEN_SENT_KEY, false)) {
        return;
    }
    TelemetryParameters parameters;
    parameters.insert_or_assign("token", token);
    parameters.insert_or_assign("is_dev", TrueFalse(IsInternalDevice()));
    parameters.insert_or_assign("icloud_enabled", TrueFalse(record->iCloudEnabled));
    parameters.insert_or_assign("orvikID", record->OrvikID);
    parameters.insert_or_assign("projectID", record->ProjectID);
    parameters.insert_or_assign("type", "UA");
    parameters.insert_or_assign("source", "SearchAds");
    ClearFirstInstallWhenSeenBefore(*record);
    AddInstallParameters(parameters, *record);
    // The non-empty check matters: without it an empty project ID would equal an empty development
    // ID and the post would go to the "/dev" path.
    const bool isDevelopment =
        !settings->DevelopmentProjectID.empty() && record->ProjectID == settings->DevelopmentProjectID;
    const std::string endpoint = settings->AttributionURL + (isDevelopment ? "/dev/v1/ios-search-ads-attribution"
                                                                           : "/live/v1/ios-search-ads-attribution");
    const auto body = std::make_shared<LooseTable>();
    for (const auto& [key, value] : parameters) {
        body->Set(key, value);
    }
    HttpRequest request;
    // Both IDs are percent-encoded because a character such as "&" or "=" in them would otherwise
    // break up the query.
    request.url = fmt::format("{}?id={}&app={}", endpoint, Encoding::PercentEncode(record->OrvikID),
                              Encoding::PercentEncode(record->ProjectID));
    request.method = "POST";
    request.headers = {{"Content-Type", "application/json"}};
    // A body that cannot be encoded is replaced by an empty object, and the request still goes
    // out.
    request.body = OrvikJson::jsonEncode(Boxed(body)).value_or("{}");
    request.timeoutSeconds = ATTRIBUTION_TIMEOUT_SECONDS;
    Http::Send(std::move(request), {State().attributionOwner.get(), &OnAttributionAnswered});
}

bool OrvikNetworkTelemetry::IsInternalDevice() {
    return Device::IsInternal();
}

bool OrvikNetworkTelemetry::GetIsLandscape() {
    const eScreenOrientation orientation = ScreenRotation::Current().Orientation();
    return orientation == eScreenOrientation::LandscapeLeft || orientation == eScreenOrientation::LandscapeRight;
}

// The order of tests decides: exact speaker names come first, then "Bluetooth" anywhere in the
// route, then "Headphone". A route naming both of the last two gives "Bluetooth", and one that
// matches nothing, such as "HDMI", is returned unchanged.
std::string OrvikNetworkTelemetry::GetAudioOutputEntry() {
    std::string route = Utils::GetDeviceAudioOutput();
    if (route.empty()) {
        return "Unknown";
    }
    if (route == "Speakers" || route == "Speaker") {
        return "Device";
    }
    if (route.find("Bluetooth") != std::string::npos) {
        return "Bluetooth";
    }
    if (route.find("Headphone") != std::string::npos) {
        return "Headphone";
    }
    return route;
}

void ResumeLaunch::Init() {
    // Removing the handler first keeps a repeated Init from registering it twice.
    LifecycleEventHelper::Instance().OnApplicationPaused.Remove(&ResumeLaunch::OnApplicationPaused);
    LifecycleEventHelper::Instance().OnApplicationPaused.Add(&ResumeLaunch::OnApplicationPaused);
}

double ResumeLaunch::GetCurrentDate() {
    return Timestamp::GetUTCDateTime();
}

void ResumeLaunch::OnApplicationPaused(bool isPaused) {
    if (isPaused) {
        State().pausedAt = GetCurrentDate();
        return;
    }
    // A resume with no pause before it says nothing of the time away.
    if (State().pausedAt <= 0.0) {
        return;
    }
    // Both readings come from the same validated clock. Paused at 1000 and resumed at 1900, the
    // stay is 900 seconds, logged when the interval is 900 or less.
    const double away = GetCurrentDate() - State().pausedAt;
    const OrvikNetworkConfiguration* configuration = OrvikNetworkService::Configuration();
    const double interval = configuration ? configuration->ResumeLaunchInterval()
                                          : OrvikNetworkConfiguration::DEFAULT_RESUME_LAUNCH_INTERVAL;
    if (away >= interval) {
        LogTelemetry(away);
    }
    // Cleared whether or not the stay was long enough, so a second resume without a new pause is
    // ignored.
    State().pausedAt = 0.0;
}

void ResumeLaunch::LogTelemetry(double durationInBackground) {
    const OrvikNetworkTracking* record = Record();
    if (!record) {
        return;
    }
    TelemetryParameters parameters = Identity(*record);
    parameters.insert_or_assign("initial_launch_date", OrvikNetworkTelemetry::InitialLaunchDate());
    parameters.insert_or_assign("total_nb_install", std::to_string(record->TotalNbInstall));
    parameters.insert_or_assign("total_nb_launch", std::to_string(record->TotalNbLaunch));
    // Minutes to two decimals: 754 seconds / 60 = 12.5666..., rounded to 12.57.
    const auto minutes =
        static_cast<float>(MathExtensions::TruncateToTwoDecimals(durationInBackground / SECONDS_PER_MINUTE));
    parameters.insert_or_assign("duration_minimized", fmt::format("{}", minutes));
    OrvikNetworkTelemetry::SetConnectionStatus(parameters);
    parameters.insert_or_assign("resume_entry_point", ResumeEntryPoint());
    OrvikTelemetry::LogEvent("ResumeLaunch", parameters);
}

std::string PlayerDefinition::CountryTierByCountry(std::string_view countryCode) {
    // An empty search text is found at position 0 of any string, so without this test an unknown
    // country would land in the first tier, "T1US".
    if (countryCode.empty()) {
        return std::string(REST_OF_WORLD_TIER);
    }
    for (const CountryTier& entry : COUNTRY_TIERS) {
        // "GB" is found in "AU,CA,GB" and gives "T1EN"; "BR" is in no entry, so the loop ends and
        // "TROW" is returned.
        if (entry.countries.find(countryCode) != std::string_view::npos) {
            return std::string(entry.tier);
        }
    }
    return std::string(REST_OF_WORLD_TIER);
}

std::string PlayerDefinition::CountryTierByLocale() {
    std::string locale = HardwareManager::IsInstanceNull() ? DeviceFacts::Current().locale
                                                           : HardwareManager::Instance().HardwareLocale();
    // Takes two characters after the first separator: "en_US" gives "US" and "en-GB" gives "GB". A
    // locale with no separator, such as "fr", leaves the region empty and ends as "TROW".
    const size_t separator = locale.find_first_of("_-");
    const std::string region = separator == std::string::npos ? std::string() : locale.substr(separator + 1, 2);
    return CountryTierByCountry(region);
}

// Comes from the validated clock, while GetUnixTimestamp reads the wall clock; times from the two
// should not be subtracted from each other.
double Timestamp::GetUTCDateTime() {
    return ValidatedTime::UtcTime().UnixSeconds();
}

std::string Timestamp::GetDateTime() {
    return ValidatedTime::UtcTime().Date().ToString(DATE_FORMAT);
}

int64_t Timestamp::GetUnixTimestamp() {
    return static_cast<int64_t>(GetUnixTimestampUnTruncated());
}

double Timestamp::GetUnixTimestampUnTruncated() {
    return WallClock::UtcNow().UnixSeconds();
}

void LifecycleEventHelper::Init() {
    Instance();
}

void LifecycleEventHelper::OnApplicationPause(bool isPaused) {
    OnApplicationPaused.Raise(isPaused);
}

double MathExtensions::Truncate(double x) {
    return std::trunc(x);
}

// Rounds to the nearest hundredth rather than cutting: 1.239 gives 123.9, then 124, then 1.24.
double MathExtensions::TruncateToTwoDecimals(double x) {
    return std::round(x * 100.0) / 100.0;
}

// Cuts the extra digits toward zero: 1.239 gives 123.9, then 123, then 1.23.
double MathExtensions::TruncateTwoDecimalsNoRounding(double x) {
    return std::trunc(x * 100.0) / 100.0;
}
