/*
 * Serves the game's native dialog calls through SystemAlert, SystemSpinner and the system's
 * opener. Popups and web pages report back by a message to a named listener, sent from the
 * callback that belongs to the alert. The spinner call sends no reply.
 */
#include "desktop/dialog_plugins.h"

#include "desktop/desktop_plugin.h"
#include "desktop/system_alert.h"
#include "desktop/system_spinner.h"
#include "engine/base/strings.h"
#include "engine/platform/system_opener.h"

namespace {

void ShowPopup(const std::string& title, const std::string& message, const std::string& cancelTitle,
               const std::string& otherTitles, const std::string& separator, const std::string& listener,
               bool isCancellable) {
    // Button numbers follow this list, with the cancel title put in front: "Yes|No" split on "|"
    // gives cancel 0, Yes 1 and No 2.
    std::vector<std::string> buttons = Strings::SplitList(Strings::Replace(otherTitles, separator, "\n"), '\n');
    buttons.insert(buttons.begin(), cancelTitle);
    const auto report = [listener](int button) {
        if (!listener.empty()) {
            Plugins::SendMessage(listener, button == 0 ? "OnNativePopupCancel" : "OnNativePopupOtherButton",
                                 std::to_string(button));
        }
    };
    SystemAlert::Show({title, message, buttons, isCancellable, Callback<int>::Unowned(report)});
}

void ReportWebView(const char* event) {
    Plugins::SendMessage("NativeWebViewManager", "HandleWebViewCallback", event);
}

/// The page opens in the player's browser, and an alert stands in for it here until the player is back.
void ShowWebView(const std::string& url) {
    const bool isOpen = SystemOpener::Open(url);
    if (isOpen) {
        ReportWebView("PAGE_LOAD");
    }
    // CLOSE follows any answer to the alert, even when the page failed to open and PAGE_LOAD was
    // never sent.
    SystemAlert::Show({.title = isOpen ? "Opened in your browser" : "This page could not be opened",
                       .message = url,
                       .buttons = {"OK"},
                       .isCancellable = true,
                       .answered = [](int) { ReportWebView("CLOSE"); }});
}

} // namespace

void InstallDialogPlugins() {
    DesktopPlugin("com.NativeUtilities.NativePopup.NativePopup").On("ShowPopup", ShowPopup);
    DesktopPlugin("com.NativeUtilities.NativeWebView.NativeWebViewController").On("ShowWebView", ShowWebView);
    DesktopPlugin("com.NativeUtilities.Utils.Utils").On("ShowSpinner", [](bool show, bool overlay, const std::string&) {
        SystemSpinner::SetShown(show, overlay);
    });
}
