#pragma once

#include <string>

namespace NativeWebViewTelemetry {

/// Counts the opening of the privacy policy; any other page is not reported.
void LogOpenURLTelemetry(const std::string& url);
std::string GetPrivacyPolicyURL();
/// Empty: this game has no built-in address for it.
std::string GetGameConstantsPrivacyPolicyUrl();

} // namespace NativeWebViewTelemetry
