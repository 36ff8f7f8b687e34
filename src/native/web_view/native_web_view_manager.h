#pragma once

#include "core/singletons/singleton_component.h"
#include "native/web_view/callback_handler.h"
#include "native/web_view/native_web_view_option.h"
#include "native/web_view/native_web_view_worker.h"

class NativeWebViewConfiguration;

/// Shows a web page over the game. The callbacks given with an opening last until it is closed.
class NativeWebViewManager : public SingletonComponent<NativeWebViewManager> {
public:
    /// Tells the child, in a standard dialog, that the page needs the internet.
    static void ShowNoInternetPopup();
    /// What the plug-in reports.
    enum class eKey { CLOSE, TIMEOUT, PAGE_LOAD };

    static constexpr const char* CallbackMethodName() { return "HandleWebViewCallback"; }

    static void NativeWebViewShowView(const std::string& url);
    /// On closing, the named object is sent the message.
    static void NativeWebViewShowViewWithCallback(const std::string& objectName, const std::string& message,
                                                  const std::string& url);
    static void CloseNativeWebView();

    // Straight to the platform's worker.
    static void OpenUrlInNativeWebView(const std::string& url);
    static void SetupPageLoadJavascript(const std::string& javascriptSource);
    static void SetupDomainBlacklist(const std::string& domainBlacklist);
    static void SetupDomainWhitelist(const std::string& domainWhitelist);
    static void SetupAllowScrolling(bool allowScrolling);
    static void SetupAllowZooming(bool allowZooming);
    static std::string GetCurrentURL();

    void OpenNativeWebView(const std::string& url, const std::vector<NativeWebViewOption>& parameters = {});
    bool IsWebViewOpen() const { return m_IsWebViewOpen; }
    void CloseCurrentWebView() { CloseNativeWebView(); }
    void HandleWebViewCallback(std::string_view callbackName);

    void Describe(Fields& fields) override;

protected:
    void Initialize() override;

private:
    void ApplyOption(const NativeWebViewOption& option);
    void ApplyDomainLists() const;
    void OnClose();
    void OnTimeout();
    void OnPageLoad();

    std::shared_ptr<NativeWebViewConfiguration> m_Configuration;
    AndroidNativeWebViewWorker m_Worker;
    CallbackHandler<eKey> m_Native;
    CallbackHandler<NativeWebViewOption::eType> m_User;
    bool m_IsWebViewOpen = false;
};
