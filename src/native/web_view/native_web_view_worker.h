#pragma once

#include <optional>
#include <string>

/// The web view of a platform that has none: it only logs, and opens nothing.
class NativeWebViewWorker {
public:
    virtual ~NativeWebViewWorker() = default;

    virtual void OpenURL(const std::string& url) {}
    /// The page has gone, whoever closed it.
    virtual void OnClosed() {}
    virtual std::string GetCurrentURL() const { return {}; }

    void SetupPageLoadJavascript(const std::string& javascriptSource) const;
    void SetupDomainBlacklist(const std::string& domainBlacklist) const;
    void SetupDomainWhitelist(const std::string& domainWhitelist) const;
    void SetupAllowScrolling(bool allowScrolling) const;
    void SetupAllowZooming(bool allowZooming) const;

protected:
    /// No platform of ours acts on the settings.
    virtual void ReportSetting(std::string_view operation, std::string_view note) const;
};

class AndroidNativeWebViewWorker : public NativeWebViewWorker {
public:
    /// Multi-touch is off while a page is open.
    void OpenURL(const std::string& url) override;
    void OnClosed() override;
    std::string GetCurrentURL() const override;

protected:
    void ReportSetting(std::string_view operation, std::string_view note) const override;

private:
    std::optional<bool> m_InputMultitouchEnabledValue;
};
