/*
 * Sends store pages and mail to the system's opener and gives fixed or failing answers for the
 * store's services. Listeners, one per app, carries state between calls: the referrer's
 * constructor and InitializeCallBackObject record whom to answer, and connect and start answer
 * them. The recording calls therefore have to come first.
 */
#include "desktop/store_plugins.h"

#include "desktop/desktop_plugin.h"
#include "engine/base/per_app.h"
#include "engine/platform/device_facts.h"
#include "engine/platform/encoding.h"
#include "engine/platform/system_opener.h"
#include "engine/scene/application.h"

namespace {

constexpr const char* DOWNLOAD_FAILED_UNKNOWN = "1";

/// Who asked to hear from the store's services.
struct Listeners {
    PluginProxy installReferrer;
    bool isReferrerConnected = false;
    std::string expansionDownloader;
};

Listeners& Current() {
    return PerApp<Listeners>::Get();
}

void ConnectToReferrer() {
    Application::Current().Post(+[] {
        // The listener is looked up when the posted function runs, not when connect is called;
        // without one the connection flag stays as it was.
        if (const PluginProxy proxy = Current().installReferrer) {
            // The flag is set before the proxy is called, so a listener that asks isConnected from
            // its callback gets the new state. An empty referrer text counts as an unsupported
            // service.
            Current().isReferrerConnected = !DeviceFacts::Current().installReferrerJson.empty();
            proxy(Current().isReferrerConnected ? "OnServiceConnected" : "OnFeatureUnsupported", "");
        }
    });
}

/// A mail address cannot carry an attachment or say that its body is HTML.
void SendEmail(const std::string& receivers, const std::string& subject, const std::string& body, bool,
               const std::string&, const std::string&, const std::string&, bool) {
    using Encoding::PercentEncode;
    // Encoding keeps a "&" in the text from starting a new field: the subject "Q&A" becomes
    // "Q%26A" instead of ending at "Q".
    SystemOpener::Open(fmt::format("mailto:{}?subject={}&body={}", PercentEncode(receivers), PercentEncode(subject),
                                   PercentEncode(body)));
}

} // namespace

void InstallStorePlugins() {
    DesktopPlugin("com.NativeUtilities.Utils.Utils")
        .On("OpenGoogleStoreWithURL", [](const std::string& url) { SystemOpener::Open(url); })
        .On("OpenStore", [](const std::string&, const std::string& url) { SystemOpener::Open(url); })
        .Fixed("GetInstalledApps", "")
        .Fixed("IsAppInstalled", false)
        .Fixed("IsYouTubeAppOnDevice", false);
    DesktopPlugin("com.orvik.sharing.SharingManager").On("SendEmail", SendEmail);
    DesktopPlugin("com.RateThisApp.RateThisAppWrapper").Fixed(Plugins::CONSTRUCTOR).Fixed("TryRate");
    // No link ever opens the game here, so the listener is never called.
    DesktopPlugin("com.NativeUtilities.OrvikEngineInterface").Fixed("RegisterCallback");

    DesktopPlugin("com.orvik.telemetry.GooglePlayInstallReferrerClient")
        .On(Plugins::CONSTRUCTOR, [](const PluginProxy& proxy) { Current().installReferrer = proxy; })
        .On("connect", ConnectToReferrer)
        .On("isConnected", [] { return Current().isReferrerConnected; })
        .On("disconnect", [] { Current().isReferrerConnected = false; })
        .On("getReferrerDetailsJSON", [] { return DeviceFacts::Current().installReferrerJson; });

    // Nothing is downloaded: start answers each call with the failure message.
    DesktopPlugin("com.orvik.expansion.DownloaderActivity")
        .On("InitializeCallBackObject", [](const std::string& name) { Current().expansionDownloader = name; })
        .On("start", [](int, const std::string&) {
            Plugins::SendMessage(Current().expansionDownloader, "DownloadFailed", DOWNLOAD_FAILED_UNKNOWN);
        });
}
