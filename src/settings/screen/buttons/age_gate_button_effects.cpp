/*
 * Handles the release of settings buttons. AgeGateButtonEffect holds the common path: base
 * handling, preconditions, then either the age gate or a direct jump to OnAgeGateSuccess, which
 * subclasses override with their action. The link effects turn success into OpenUrl, which picks
 * the web view or the system's opener and can pass along a script from ProcessJavascript. The
 * popup effects add a title and text for a dialog. The shared configuration may be absent; the
 * link and the texts then become empty strings, and an empty link opens nothing.
 */
#include "settings/screen/buttons/age_gate_button_effects.h"

#include "core/logging/deorvik.h"
#include "engine/assets/text_asset.h"
#include "engine/platform/device_facts.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/canvas/dialog_builder.h"
#include "input_ui/canvas/network_reachability_dialog.h"
#include "input_ui/canvas/orvik_ui_configuration.h"
#include "native/utilities/utils.h"
#include "native/web_view/native_web_view_manager.h"
#include "settings/age_gates/age_gate_builder.h"
#include "settings/rate_this_app/rate_this_app_manager.h"

#include <fmt/format.h>

namespace OrvikStudios::Settings::ButtonEffects {

using Configurations::SettingsInitializer;

void AgeGateButtonEffect::Describe(Fields& fields) {
    OUIButtonEffect::Describe(fields);
    fields.Add("m_ChallengeType", m_ChallengeType);
    fields.Add("m_ShowLeavingAgeGate", m_ShowLeavingAgeGate);
    fields.Add("m_UseAgeGate", m_UseAgeGate);
}

// A null pointer is ignored, so a configuration set earlier stays in use instead of being cleared.
void AgeGateButtonEffect::SetConfiguration(
    const std::shared_ptr<Configurations::SettingsConfiguration>& configuration) {
    if (configuration) {
        m_Configuration = configuration;
    }
}

void AgeGateButtonEffect::OnConfigurationUpdated(OrvikUI::OrvikUIConfiguration* configuration) {
    if (!configuration) {
        return;
    }
    const auto& settings = configuration->ButtonEffectsSettings();
    if (const auto found = settings.find(ConfigID()); found != settings.end()) {
        found->second.UseAgeGate(m_UseAgeGate);
    }
}

// A failed precondition ends the press before a gate appears. With m_UseAgeGate off the success
// handler runs at once, within this call; otherwise the action waits for the gate's Succeeded
// event.
void AgeGateButtonEffect::OnButtonReleased(OrvikUI::IOUIButton& button) {
    OUIButtonEffect::OnButtonReleased(button);
    if (!ArePreconditionsSatisfied()) {
        return;
    }
    if (!m_UseAgeGate) {
        OnAgeGateSuccess();
        return;
    }
    AgeGates::AgeGateBuilder gate;
    gate.SetChallengeType(m_ChallengeType);
    gate.SetShowLeavingAgeGate(m_ShowLeavingAgeGate);
    // The handlers are attached before ShowAgeGate so that an outcome cannot be raised ahead of
    // them.
    gate.Cancelled().Add(this, &AgeGateButtonEffect::OnAgeGateCancellation);
    gate.Failed().Add(this, &AgeGateButtonEffect::OnAgeGateFailure);
    gate.Succeeded().Add(this, &AgeGateButtonEffect::OnAgeGateSuccess);
    gate.ShowAgeGate();
}

bool AgeGateButtonEffect::IsInternetReachable() {
    return OrvikUI::NetworkReachabilityDialog::EvaluateConnectivity({}, {});
}

void OpenUrlButtonEffect::TriggerFlowAction(const std::string& action, const TablePtr& parameters) {
    if (!FlowManager::IsInstanceNull() && !action.empty()) {
        FlowManager::Instance().TriggerAction(action, parameters);
    }
}

void OpenUrlButtonEffect::Describe(Fields& fields) {
    AgeGateButtonEffect::Describe(fields);
    fields.Add("m_UrlType", m_UrlType);
    fields.Add("m_UseNativeWebView", m_UseNativeWebView);
    fields.Add("m_JavascriptSource", m_JavascriptSource);
    // OpenUrl is overloaded, so the cast is needed to pick the version without parameters.
    fields.AddMethod("OpenUrl", this, static_cast<void (OpenUrlButtonEffect::*)()>(&OpenUrlButtonEffect::OpenUrl));
}

void OpenUrlButtonEffect::OnAgeGateSuccess() {
    OpenUrl();
}

// The two-argument overload is virtual, so a subclass can still swap the link at this point.
void OpenUrlButtonEffect::OpenUrl() {
    OpenUrl(m_Configuration ? m_Configuration->GetUrl(m_UrlType) : std::string(), m_UseNativeWebView);
}

void OpenUrlButtonEffect::OpenUrl(const std::string& url, bool useNativeView) {
    if (url.empty()) {
        return;
    }
    if (useNativeView) {
        OpenInWebView(url);
    } else {
        Utils::OpenUrl(url);
    }
}

void OpenUrlButtonEffect::OpenInWebView(const std::string& url) {
    NativeWebViewManager& webView = NativeWebViewManager::Instance();
    // With no asset or an empty one the page opens without a script, and ProcessJavascript is not
    // called, so whatever an override would add is left out as well.
    if (!m_JavascriptSource || m_JavascriptSource->Text().empty()) {
        webView.OpenNativeWebView(url);
        return;
    }
    webView.OpenNativeWebView(url, {NativeWebViewOption::Javascript(ProcessJavascript(m_JavascriptSource->Text()))});
}

void UrlAltPopupButtonEffect::Describe(Fields& fields) {
    OpenUrlButtonEffect::Describe(fields);
    fields.Add("m_IsMessageTextScrollable", m_IsMessageTextScrollable);
    fields.AddMethod("OpenAlternatePopup", this, &UrlAltPopupButtonEffect::OpenAlternatePopup);
}

void UrlAltPopupButtonEffect::OpenAlternatePopup() {
    OrvikUI::DialogBuilder dialog;
    dialog.SetIsLocalized(false);
    dialog.SetTitleText(Title());
    if (m_IsMessageTextScrollable) {
        dialog.SetScrollMessageText(Text());
    } else {
        dialog.SetMessageText(Text());
    }
    // The handler is static and needs no instance, hence the unowned callback. Cancelling and
    // confirming share it, so both end in the CLOSE flow action.
    const Callback<> close = Callback<>::Unowned(&UrlAltPopupButtonEffect::CloseAlternatePopup);
    dialog.Cancelled().Add(close);
    dialog.Confirmed().Add(close);
    dialog.ShowDialog();
}

void UrlAltPopupButtonEffect::CloseAlternatePopup() {
    TriggerFlowAction(std::string(FlowActions::CLOSE), nullptr);
}

std::string PrivacyPolicyButtonEffect::Title() const {
    return m_Configuration ? m_Configuration->PrivacyPolicyTitle() : std::string();
}

std::string PrivacyPolicyButtonEffect::Text() const {
    return m_Configuration ? m_Configuration->PrivacyPolicy() : std::string();
}

std::string UserAgreementButtonEffect::Title() const {
    return m_Configuration ? m_Configuration->UserAgreementTitle() : std::string();
}

std::string UserAgreementButtonEffect::Text() const {
    return m_Configuration ? m_Configuration->UserAgreement() : std::string();
}

std::string HelpAndFaqOpenUrlButtonEffect::Title() const {
    return m_Configuration ? m_Configuration->HelpAndFaqTitle() : std::string();
}

std::string HelpAndFaqOpenUrlButtonEffect::Text() const {
    return m_Configuration ? m_Configuration->HelpAndFaq() : std::string();
}

// A single pass over the input, so backslashes added by one escape are not escaped again. For
// example, it's a<b becomes it\'s a\x3cb. Bytes outside the listed cases, multi-byte UTF-8
// included, are copied unchanged.
std::string HelpAndFaqOpenUrlButtonEffect::EscapeForScript(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        switch (character) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\'':
            escaped += "\\'";
            break;
        case '"':
            escaped += "\\\"";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        // A closing tag in the text must not end the page's script element.
        case '<':
            escaped += "\\x3c";
            break;
        case '>':
            escaped += "\\x3e";
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}

std::string HelpAndFaqOpenUrlButtonEffect::DeviceDescription() {
    // ESCAPED_NEWLINE is a backslash and an n, already in script form, so it is joined on after
    // the two values are escaped. Escaping it too would double the backslash and lose the line
    // break.
    const DeviceFacts& device = DeviceFacts::Current();
    // The device tells its own names: they are text for the page's form, never script.
    return EscapeForScript(device.operatingSystem) + std::string(ESCAPED_NEWLINE) + EscapeForScript(device.model);
}

std::string HelpAndFaqOpenUrlButtonEffect::ProcessJavascript(const std::string& source) const {
    // Format arguments are not parsed again, so braces in the source survive. The variable comes
    // first so that the source can read it: for values A and B the result starts with var
    // orvikFormData='A\nB';
    return fmt::format(fmt::runtime(JAVASCRIPT_FORMAT), DeviceDescription(), source);
}

void ESRBButtonEffect::OnCreate() {
    UrlAltPopupButtonEffect::OnCreate();
    // m_Configuration has to be set by this point: this class settles the logo's visibility only
    // here, and without a configuration the object is switched off.
    Owner().SetActive(m_Configuration && m_Configuration->ESRBLogo().Show);
}

// The logo record is read afresh at each press; with CanTap off the base handling is skipped too.
// m_UseAgeGate is overwritten before the base call, because that call reads it to choose between
// gate and action.
void ESRBButtonEffect::OnButtonReleased(OrvikUI::IOUIButton& button) {
    const std::shared_ptr<Configurations::SettingsConfiguration> configuration = SettingsInitializer::Configuration();
    if (!configuration || !configuration->ESRBLogo().CanTap) {
        return;
    }
    m_UseAgeGate = configuration->ESRBLogo().UseAgeGate;
    UrlAltPopupButtonEffect::OnButtonReleased(button);
}

// The url passed in is ignored in favour of the logo record's own; without a configuration it
// becomes empty and the base opens nothing.
void ESRBButtonEffect::OpenUrl(const std::string& url, bool useNativeView) {
    const std::shared_ptr<Configurations::SettingsConfiguration> configuration = SettingsInitializer::Configuration();
    UrlAltPopupButtonEffect::OpenUrl(configuration ? configuration->ESRBLogo().Url : std::string(), useNativeView);
}

void MoreAppsButtonEffect::OnAgeGateSuccess() {
    Deorvik::LogWarning(Configurations::SettingsConfiguration::LOG_TAG, "MOREAPPS is undefined.");
}

void RateThisAppButtonEffect::OnAgeGateSuccess() {
    using RateThisApp::RateThisAppManager;
    if (!RateThisAppManager::IsInstanceNull()) {
        RateThisAppManager::Instance().HandleRateItPressed();
    }
}

} // namespace OrvikStudios::Settings::ButtonEffects
