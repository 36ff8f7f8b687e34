#include "native/web_view/native_web_view_telemetry.h"

#include "telemetry/orvik_telemetry.h"

namespace NativeWebViewTelemetry {
namespace {

constexpr std::string_view PRIVACY_POLICY_EVENT = "MainMenu_PrivacyPolicy";

} // namespace

void LogOpenURLTelemetry(const std::string& url) {
    if (!url.empty() && url == GetPrivacyPolicyURL()) {
        OrvikTelemetry::LogEvent(PRIVACY_POLICY_EVENT);
    }
}

std::string GetPrivacyPolicyURL() {
    return GetGameConstantsPrivacyPolicyUrl();
}

std::string GetGameConstantsPrivacyPolicyUrl() {
    return {};
}

} // namespace NativeWebViewTelemetry
