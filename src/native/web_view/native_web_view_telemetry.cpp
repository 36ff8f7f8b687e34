/*
 * Logs an event when the opened address is that of the privacy policy, taken from the settings or,
 * without them, from a fallback.
 */
#include "native/web_view/native_web_view_telemetry.h"

#include "settings/preferences/settings_configuration.h"
#include "telemetry/orvik_telemetry.h"

namespace NativeWebViewTelemetry {
namespace {

constexpr std::string_view PRIVACY_POLICY_EVENT = "MainMenu_PrivacyPolicy";

} // namespace

void LogOpenURLTelemetry(const std::string& url) {
    // The fallback is empty and would equal an empty url, so that case is ruled out first. The
    // match is exact: an added query or slash is not counted.
    if (!url.empty() && url == GetPrivacyPolicyURL()) {
        OrvikTelemetry::LogEvent(PRIVACY_POLICY_EVENT);
    }
}

std::string GetPrivacyPolicyURL() {
    using OrvikStudios::Settings::Configurations::SettingsConfiguration;
    using OrvikStudios::Settings::Configurations::SettingsInitializer;
    const std::shared_ptr<SettingsConfiguration> settings = SettingsInitializer::Configuration();
    return settings ? settings->GetUrl(SettingsConfiguration::eUrlType::PRIVACY_POLICY)
                    : GetGameConstantsPrivacyPolicyUrl();
}

std::string GetGameConstantsPrivacyPolicyUrl() {
    return {};
}

} // namespace NativeWebViewTelemetry
