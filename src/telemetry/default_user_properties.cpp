/*
 * Supplies the user properties that a run starts with, as two tables. The dynamic one maps names
 * to functions, so a value is worked out when it is asked for; the static one holds finished
 * texts. Without a localization service, language and location fall back to a fixed text. Asking
 * for the days since the last launch also writes the save, once per run.
 */
#include "telemetry/default_user_properties.h"

#include "audio/user_preferences.h"
#include "core/singletons/core_services.h"
#include "core/text/invariant.h"
#include "engine/platform/app_info.h"
#include "engine/platform/wall_clock.h"
#include "localization/i_localization_service.h"
#include "native/device/device.h"
#include "native/utilities/utils.h"
#include "persistence/save/save_manager.h"

namespace {

using OrvikStudios::Settings::Configurations::UserPreferences;

constexpr const char* UNKNOWN = "Unknown";
constexpr std::string_view LAST_LAUNCH_KEY = "DefaultDynamicUserProperties.LastLaunchDate";

// Keeps the answer for the run, since working it out overwrites the stored date it is based on.
struct LaunchHistory {
    UserPropertyValue m_DaysSinceLastLaunch;
};

UserPropertyValue DaysSinceLastLaunch() {
    // Making the save manager can ask for this very property, so it comes before the look at the remembered value.
    SaveManager& saves = SaveManager::Instance();
    UserPropertyValue& days = PerApp<LaunchHistory>::Get().m_DaysSinceLastLaunch;
    // A second computation would measure from the date saved a moment ago and give 0.
    if (!days) {
        const DateTime now = WallClock::LocalNow();
        const std::optional<DateTime> lastLaunch = DateTime::Parse(saves.Load(LAST_LAUNCH_KEY, ""));
        // The cast drops the fraction, so 2.9 days become "2". Without a readable stored date the
        // text is "0".
        days = std::to_string(lastLaunch ? static_cast<int>(now.DaysSince(*lastLaunch)) : 0);
        saves.Save(LAST_LAUNCH_KEY, now.ToString());
    }
    return days;
}

UserPropertyValue CurrentLanguage() {
    const auto* localization = CoreServices::Get<ILocalizationService>();
    return localization != nullptr && localization->GetLocale() ? localization->GetLocale()->ID() : UNKNOWN;
}

// Taking the getter as a template argument gives each flag a plain function of its own, which fits
// the table and reads the flag anew on every call.
template <bool (*Flag)()>
UserPropertyValue AsText() {
    return Invariant::ToString(Flag());
}

} // namespace

OrderedMap<std::string, UserPropertyFunction> DefaultDynamicUserProperties::KeyValuePairs() {
    return {
        {"DEVICE_LOCATION", &TelemetryLocationInfo::DeviceLocation},
        {"INTERNAL_DEVICE", &AsText<Device::IsInternal>},
        {"IS_DEVICE_AUTHENTICATED", [] { return UserPropertyValue("False"); }},
        {"IS_MUSIC_ENABLED", &AsText<UserPreferences::MusicEnabled>},
        {"IS_VOICEOVER_ENABLED", &AsText<UserPreferences::VoiceoversEnabled>},
        {"LANGUAGE", &CurrentLanguage},
        {"NB_DAYS_SINCE_LAST_LOGIN", &DaysSinceLastLaunch},
        {"PLATFORM", [] { return UserPropertyValue("Google"); }},
    };
}

// Gives false while nothing is stored under the key.
bool DefaultDynamicUserProperties::IsAdvertisementHelperEnabled() {
    return SaveManager::Instance().Load("AdvertisementPromoKey", false);
}

OrderedMap<std::string, std::string> DefaultStaticUserProperties::KeyValuePairs() {
    return {{"APP_VERSION", AppInfo::VERSION}, {"BUILD_NUMBER", Utils::GetApplicationRevision()}};
}

// Asks for the system locale, whereas CurrentLanguage takes the service's current one, so the two
// need not match.
UserPropertyValue TelemetryLocationInfo::DeviceLocation() {
    const auto* localization = CoreServices::Get<ILocalizationService>();
    const std::optional<Locale> locale = localization != nullptr ? localization->SystemLocale() : std::nullopt;
    return locale ? locale->GetRegion().GetTag() : UNKNOWN;
}
