/*
 * Opens web pages through the platform's worker and routes the plug-in's reports back to the game.
 * An opening logs telemetry, applies the caller's options and the domain lists, and only then
 * hands over the address. Reports arrive as names, are parsed into keys and run through m_Native,
 * whose handlers in turn run the opener's callbacks kept in m_User. Initialize has to come first,
 * since it creates the configuration and registers those handlers.
 */
#include "native/web_view/native_web_view_manager.h"

#include "core/state/i_flow_actions.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "input_ui/canvas/dialog_builder.h"
#include "native/web_view/native_web_view_configuration.h"
#include "native/web_view/native_web_view_telemetry.h"

using eOption = NativeWebViewOption::eType;

void NativeWebViewManager::NativeWebViewShowView(const std::string& url) {
    Instance().OpenNativeWebView(url);
}

void NativeWebViewManager::NativeWebViewShowViewWithCallback(const std::string& objectName, const std::string& message,
                                                             const std::string& url) {
    // The names are copied because the lambda outlives this call. The object is looked up only
    // when the page closes, so one that has gone by then is skipped.
    const auto sendMessage = [objectName, message] {
        if (SceneObject* listener = Scenes::FindObject(objectName)) {
            listener->SendMessage(message);
        }
    };
    Instance().OpenNativeWebView(url, {NativeWebViewOption::OnClose(Callback<>::Unowned(sendMessage))});
}

// Takes the same route as a close reported by the plug-in, so the worker's state, the open flag
// and the close callback are handled alike.
void NativeWebViewManager::CloseNativeWebView() {
    Instance().m_Native.Invoke(eKey::CLOSE);
}

// Passes the address on without telemetry, options or domain lists, and leaves m_IsWebViewOpen
// alone; OpenNativeWebView is the full path.
void NativeWebViewManager::OpenUrlInNativeWebView(const std::string& url) {
    Instance().m_Worker.OpenURL(url);
}

void NativeWebViewManager::SetupPageLoadJavascript(const std::string& javascriptSource) {
    Instance().m_Worker.SetupPageLoadJavascript(javascriptSource);
}

void NativeWebViewManager::SetupDomainBlacklist(const std::string& domainBlacklist) {
    Instance().m_Worker.SetupDomainBlacklist(domainBlacklist);
}

void NativeWebViewManager::SetupDomainWhitelist(const std::string& domainWhitelist) {
    Instance().m_Worker.SetupDomainWhitelist(domainWhitelist);
}

void NativeWebViewManager::SetupAllowScrolling(bool allowScrolling) {
    Instance().m_Worker.SetupAllowScrolling(allowScrolling);
}

void NativeWebViewManager::SetupAllowZooming(bool allowZooming) {
    Instance().m_Worker.SetupAllowZooming(allowZooming);
}

std::string NativeWebViewManager::GetCurrentURL() {
    return Instance().m_Worker.GetCurrentURL();
}

// A callback type given twice, or still registered from an opening that has not closed, makes
// Register throw. That happens before the address is handed over, so the page is not opened and
// the flag stays unchanged.
void NativeWebViewManager::OpenNativeWebView(const std::string& url,
                                             const std::vector<NativeWebViewOption>& parameters) {
    NativeWebViewTelemetry::LogOpenURLTelemetry(url);
    for (const NativeWebViewOption& option : parameters) {
        ApplyOption(option);
    }
    ApplyDomainLists();
    OpenUrlInNativeWebView(url);
    m_IsWebViewOpen = true;
}

// A name that does not parse as an eKey is dropped without an error.
void NativeWebViewManager::HandleWebViewCallback(std::string_view callbackName) {
    if (const std::optional<eKey> key = EnumExtensions::TryParse<eKey>(callbackName)) {
        m_Native.Invoke(*key);
    }
}

void NativeWebViewManager::Describe(Fields& fields) {
    SingletonComponent::Describe(fields);
    fields.Add("m_Configuration", m_Configuration);
    // Bound under the text that CallbackMethodName returns, so renaming the C++ method alone does
    // not change the published name.
    fields.AddMethod(CallbackMethodName(), this, &NativeWebViewManager::HandleWebViewCallback);
    fields.AddMethod("CloseCurrentWebView", this, &NativeWebViewManager::CloseCurrentWebView);
}

void NativeWebViewManager::Initialize() {
    SingletonComponent::Initialize();
    // A configuration that is already set is kept. ApplyDomainLists relies on the pointer being
    // filled from here on.
    if (!m_Configuration) {
        m_Configuration = DynamicConfiguration::Create<NativeWebViewConfiguration>();
    }
    // Register refuses a key that is taken, so these three lines may run only once for an
    // instance.
    m_Native.Register(eKey::CLOSE, {this, &NativeWebViewManager::OnClose});
    m_Native.Register(eKey::TIMEOUT, {this, &NativeWebViewManager::OnTimeout});
    m_Native.Register(eKey::PAGE_LOAD, {this, &NativeWebViewManager::OnPageLoad});
}

void NativeWebViewManager::ApplyOption(const NativeWebViewOption& option) {
    switch (option.OptionType()) {
    case eOption::CloseCallback:
    case eOption::TimeoutCallback:
    case eOption::PageLoadedCallback:
        // An empty callback is left out, so it neither occupies the key nor gets invoked later.
        if (const auto callback = option.OptionAs<Callback<>>()) {
            m_User.Register(option.OptionType(), callback);
        }
        break;
    case eOption::Javascript:
        if (const auto source = option.OptionAs<std::string>(); !source.empty()) {
            SetupPageLoadJavascript(source);
        }
        break;
    case eOption::IsScrollable:
        SetupAllowScrolling(option.OptionAs<bool>());
        break;
    case eOption::IsZoomable:
        SetupAllowZooming(option.OptionAs<bool>());
        break;
    }
}

// The whitelist wins: when both lists have entries, the blacklist is not sent. When both are
// empty, the worker is not called.
void NativeWebViewManager::ApplyDomainLists() const {
    if (m_Configuration->HasWhitelist()) {
        SetupDomainWhitelist(m_Configuration->Whitelist());
    } else if (m_Configuration->HasBlacklist()) {
        SetupDomainBlacklist(m_Configuration->Blacklist());
    }
}

void NativeWebViewManager::OnClose() {
    // All is put back first, so that the caller's callback can open the next page.
    m_Worker.OnClosed();
    m_IsWebViewOpen = false;
    // The exchange moves the callbacks into a temporary that lives until the call ends. The
    // running callback therefore stays valid while a new opening fills m_User, and the old timeout
    // and page-load callbacks are dropped along with it.
    std::exchange(m_User, {}).Invoke(eOption::CloseCallback);
}

// The user's callbacks stay registered here, because a timeout does not count as a close.
void NativeWebViewManager::OnTimeout() {
    ShowNoInternetPopup();
    m_User.Invoke(eOption::TimeoutCallback);
}

void NativeWebViewManager::ShowNoInternetPopup() {
    OrvikStudios::OrvikUI::DialogBuilder dialog;
    // With localization on, the texts below are keys to look up, not the words shown.
    dialog.SetIsLocalized(true);
    dialog.SetMessageText("NO_INTERNET_POPUP_MSG");
    dialog.SetConfirmButtonText("CONFIRM_BUTTON_MSG");
    dialog.SetIsCloseButtonActive(false);
    // The flow is looked up when the button is pressed, so confirming does nothing more if there
    // is none at that time.
    dialog.Confirmed().Add(Callback<>::Unowned([] {
        if (IFlowActions* flow = IFlowActions::Find()) {
            flow->Trigger(IFlowActions::CLOSE, nullptr);
        }
    }));
    dialog.ShowDialog();
}

// The callback stays registered until the close, so it runs again for each further page load that
// is reported.
void NativeWebViewManager::OnPageLoad() {
    m_User.Invoke(eOption::PageLoadedCallback);
}
