#pragma once

#include "input_ui/canvas/oui_button_effects.h"
#include "settings/age_gates/age_gate_types.h"
#include "settings/preferences/settings_configuration.h"
#include "settings/screen/settings_configurable.h"

class TextAsset;
class NativeWebViewOption;

namespace OrvikStudios::Settings::ButtonEffects {

/// A settings button that leads out of the app: first its own checks, then the parental gate unless switched off,
/// and only on the gate's success its action.
class AgeGateButtonEffect : public OrvikUI::OUIButtonEffect, public ISettingsConfigurable {
public:
    void Describe(Fields& fields) override;

    void SetConfiguration(const std::shared_ptr<Configurations::SettingsConfiguration>& configuration) override;
    void OnConfigurationUpdated(OrvikUI::OrvikUIConfiguration* configuration) override;
    void OnButtonReleased(OrvikUI::IOUIButton& button) override;

    [[nodiscard]] bool UseAgeGate() const { return m_UseAgeGate; }

protected:
    [[nodiscard]] virtual bool ArePreconditionsSatisfied() { return true; }
    virtual void OnAgeGateCancellation() {}
    virtual void OnAgeGateFailure() {}
    virtual void OnAgeGateSuccess() {}

    /// The internet check shared by the family: the no-connection dialog when it fails.
    [[nodiscard]] static bool IsInternetReachable();

    std::shared_ptr<Configurations::SettingsConfiguration> m_Configuration;
    AgeGates::eChallengeType m_ChallengeType = AgeGates::eChallengeType::DEFAULT;
    bool m_ShowLeavingAgeGate = true;
    bool m_UseAgeGate = true;
};

/// Opens one of the configuration's links, in the in-app web view or in the system's browser.
class OpenUrlButtonEffect : public AgeGateButtonEffect {
public:
    using eUrlType = Configurations::SettingsConfiguration::eUrlType;

    /// Nothing without a flow manager or for an empty action.
    static void TriggerFlowAction(const std::string& action, const TablePtr& parameters);

    void Describe(Fields& fields) override;

    /// Without gate or check; a scene may bind it.
    void OpenUrl();
    virtual void OpenUrl(const std::string& url, bool useNativeView);
    [[nodiscard]] virtual std::string ProcessJavascript(const std::string& source) const { return source; }

protected:
    [[nodiscard]] bool ArePreconditionsSatisfied() override { return IsInternetReachable(); }
    void OnAgeGateSuccess() override;
    void OpenInWebView(const std::string& url);

    eUrlType m_UrlType = eUrlType::NONE;
    bool m_UseNativeWebView = false;
    std::shared_ptr<TextAsset> m_JavascriptSource;
};

/// A link with a title and a text of its own, which it can show in a dialog instead.
class UrlAltPopupButtonEffect : public OpenUrlButtonEffect {
public:
    struct FlowActions {
        static constexpr std::string_view CLOSE = "CLOSE";
    };

    void Describe(Fields& fields) override;

    [[nodiscard]] virtual std::string Title() const = 0;
    [[nodiscard]] virtual std::string Text() const = 0;
    [[nodiscard]] static bool IsWebViewAvailable() { return true; }
    void OpenAlternatePopup();

protected:
    static void CloseAlternatePopup();

    bool m_IsMessageTextScrollable = true;
};

class PrivacyPolicyButtonEffect : public UrlAltPopupButtonEffect {
public:
    [[nodiscard]] std::string Title() const override;
    [[nodiscard]] std::string Text() const override;
};

class UserAgreementButtonEffect : public UrlAltPopupButtonEffect {
public:
    [[nodiscard]] std::string Title() const override;
    [[nodiscard]] std::string Text() const override;
};

/// The help page, which is handed the device's description for its form.
class HelpAndFaqOpenUrlButtonEffect : public UrlAltPopupButtonEffect {
public:
    static constexpr std::string_view JAVASCRIPT_FORMAT = "var orvikFormData='{0}';\n{1}";
    static constexpr std::string_view ESCAPED_NEWLINE = "\\n";

    /// Fits a text into a single-quoted script text: backslashes, quotes and line ends are escaped.
    [[nodiscard]] static std::string EscapeForScript(std::string_view text);
    [[nodiscard]] static std::string DeviceDescription();

    [[nodiscard]] std::string Title() const override;
    [[nodiscard]] std::string Text() const override;
    [[nodiscard]] std::string ProcessJavascript(const std::string& source) const override;
};

/// The rating board's logo; shown and tapped as the configuration's logo record says.
class ESRBButtonEffect : public UrlAltPopupButtonEffect {
public:
    void OnButtonReleased(OrvikUI::IOUIButton& button) override;
    void OpenUrl(const std::string& url, bool useNativeView) override;
    using OpenUrlButtonEffect::OpenUrl;
    [[nodiscard]] std::string Title() const override { return {}; }
    [[nodiscard]] std::string Text() const override { return {}; }

protected:
    void OnCreate() override;
};

class MoreAppsButtonEffect : public AgeGateButtonEffect {
protected:
    [[nodiscard]] bool ArePreconditionsSatisfied() override { return IsInternetReachable(); }
    void OnAgeGateSuccess() override;
};

class RateThisAppButtonEffect : public AgeGateButtonEffect {
protected:
    [[nodiscard]] bool ArePreconditionsSatisfied() override { return IsInternetReachable(); }
    void OnAgeGateSuccess() override;
};

} // namespace OrvikStudios::Settings::ButtonEffects
