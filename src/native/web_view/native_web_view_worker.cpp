/*
 * Implements the web view workers: the setters all end in the virtual ReportSetting, which logs a
 * note in the base class and a warning on Android. The Android worker opens pages through a Java
 * plug-in, saving the multi-touch state in OpenURL and restoring it in OnClosed.
 */
#include "native/web_view/native_web_view_worker.h"

#include "core/logging/deorvik.h"
#include "engine/input/input.h"
#include "engine/platform/plugins.h"

namespace {

constexpr PluginClass PLUGIN("com.NativeUtilities.NativeWebView.NativeWebViewController");

} // namespace

// The value itself goes unused. A platform changes the outcome of all five setters by overriding
// ReportSetting alone.
void NativeWebViewWorker::SetupPageLoadJavascript(const std::string&) const {
    ReportSetting("SetupPageLoadJavascript", "Setting Page Load Javascript Source");
}

void NativeWebViewWorker::SetupDomainBlacklist(const std::string&) const {
    ReportSetting("SetupDomainBlacklist", "Setting Domain Blacklist");
}

void NativeWebViewWorker::SetupDomainWhitelist(const std::string&) const {
    ReportSetting("SetupDomainWhitelist", "Setting Domain Whitelist");
}

void NativeWebViewWorker::SetupAllowScrolling(bool) const {
    ReportSetting("SetupAllowScrolling", "Setting Allow Scrolling");
}

void NativeWebViewWorker::SetupAllowZooming(bool) const {
    ReportSetting("SetupAllowZooming", "Setting Allow Zooming");
}

void NativeWebViewWorker::ReportSetting(std::string_view, std::string_view note) const {
    Deorvik::Log("NativeWebViewWorker", note);
}

void AndroidNativeWebViewWorker::OpenURL(const std::string& url) {
    PLUGIN.Call("ShowWebView", url);
    // A second page on top of the first must not take the switched-off state for the game's own.
    m_InputMultitouchEnabledValue = m_InputMultitouchEnabledValue.value_or(Input::IsMultiTouchEnabled());
    Input::SetMultiTouchEnabled(false);
}

void AndroidNativeWebViewWorker::OnClosed() {
    // The exchange also clears the saved state, so a repeated close changes nothing and the next
    // opening saves afresh.
    if (const std::optional<bool> wasEnabled = std::exchange(m_InputMultitouchEnabledValue, std::nullopt)) {
        Input::SetMultiTouchEnabled(*wasEnabled);
    }
}

std::string AndroidNativeWebViewWorker::GetCurrentURL() const {
    ReportSetting("GetCurrentURL", {});
    return {};
}

void AndroidNativeWebViewWorker::ReportSetting(std::string_view operation, std::string_view) const {
    Deorvik::LogWarningFormat("NativeWebViewWorker(Android)", "Method {0} is not implemented on this platform",
                              operation);
}
