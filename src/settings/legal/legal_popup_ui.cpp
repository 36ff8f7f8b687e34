/*
 * Carries out the popup's button presses and fits its texts and rects to the screen. A press on a
 * link passes through HandlePress, which checks the connection, then the age gate if it is on, and
 * ends in OpenURL, which logs and opens the page. The logo's button joins that path after copying
 * its address and gate setting from the configuration. LegalLink fills a row and its button from a
 * configuration item, while the remaining components adjust sizes, either once at creation or at
 * each size change of their own rect.
 */
#include "settings/legal/legal_popup_ui.h"

#include "core/singletons/core_services.h"
#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "input_ui/canvas/network_reachability_dialog.h"
#include "input_ui/canvas/oui_text.h"
#include "localization/i_localization_service.h"
#include "native/web_view/native_web_view_manager.h"
#include "settings/age_gates/age_gate_builder.h"
#include "settings/legal/legal_requirements.h"

namespace Orvik::LegalRequirements::Popup::UI {

using OrvikStudios::AgeGates::eResult;
using OrvikStudios::OrvikUI::IOUIButton;

namespace {

// A square screen counts as landscape, since the comparison is strict.
bool IsPortrait() {
    return Screen::Width() < Screen::Height();
}

} // namespace

void OpenLinkButtonEffect::Describe(Fields& fields) {
    OUIButtonEffect::Describe(fields);
    fields.Add("m_Text", m_Text);
    fields.Add("m_URL", m_URL);
    fields.Add("m_UseAgeGate", m_UseAgeGate);
}

void OpenLinkButtonEffect::OnButtonPressed(IOUIButton& button) {
    OUIButtonEffect::OnButtonPressed(button);
    HandlePress();
}

void OpenLinkButtonEffect::HandlePress() {
    if (!OrvikStudios::OrvikUI::NetworkReachabilityDialog::EvaluateConnectivity({}, {})) {
        return;
    }
    if (!m_UseAgeGate) {
        OpenURL();
        return;
    }
    OrvikStudios::AgeGates::AgeGateBuilder gate;
    // The handler is added before the gate is shown, so that a result given at once is still
    // heard. Any result but SUCCESS ends the press here, with neither a page nor a telemetry
    // event.
    gate.Closed().Add(this, [this](eResult result) {
        if (result == eResult::SUCCESS) {
            OpenURL();
        }
    });
    gate.ShowAgeGate();
}

void OpenLinkButtonEffect::OpenURL() {
    // Logged before the address is tested, so a press on a link without an address is still
    // counted. The call is virtual, which lets the logo log its own event from this same path.
    LogTelemetry();
    if (!m_URL.empty()) {
        NativeWebViewManager::Instance().OpenNativeWebView(m_URL);
    }
}

void OpenLinkButtonEffect::LogTelemetry() {
    // The same constant serves as event name and parameter key: a link labelled "Terms" logs the
    // event "Link" with Link = "Terms".
    m_TelemetryParameters[std::string(LINK_PRESSED_PARAM)] = m_Text ? m_Text->Text() : std::string();
    LegalPopupTelemetry::LogEvent(LINK_PRESSED_PARAM, m_TelemetryParameters);
}

void ESRBButtonEffect::OnButtonPressed(IOUIButton& button) {
    // Past the link's own press, which would follow the link before the logo has taken its own from the
    // configuration.
    OUIButtonEffect::OnButtonPressed(button); // NOLINT(bugprone-parent-virtual-call)
    const std::shared_ptr<LegalPopupConfiguration>& configuration = LegalRequirementsInitializer::Configuration();
    if (!configuration || !configuration->ESRBLogo().CanTap) {
        return;
    }
    // Both values must be in place before HandlePress, which reads them. They are copied at each
    // press, so a configuration loaded later takes effect at the next one.
    m_UseAgeGate = configuration->ESRBLogo().UseAgeGate;
    m_URL = configuration->ESRBLogo().Url;
    HandlePress();
}

// The constant here is this class's own "Logo", which hides the base's "Link". Constants are not
// virtual, so the base's method would still log "Link"; hence the override. The event is "Logo"
// with Logo = "ESRB".
void ESRBButtonEffect::LogTelemetry() {
    m_TelemetryParameters[std::string(LINK_PRESSED_PARAM)] = std::string(EVENT_NAME);
    LegalPopupTelemetry::LogEvent(LINK_PRESSED_PARAM, m_TelemetryParameters);
}

void TelemetryEventButtonEffect::OnButtonReleased(IOUIButton& button) {
    OUIButtonEffect::OnButtonReleased(button);
    LegalPopupTelemetry::LogEvent(LegalPopupTelemetry::Events::CONFIRM_PRESSED);
}

void LegalLink::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Text", m_Text);
    fields.Add("m_ButtonEffect", m_ButtonEffect, Required);
}

void LegalLink::Setup(const LegalPopupConfiguration::PopupItem& item) {
    if (OrvikStudios::OrvikUI::OUIText* text = m_Text.Get()) {
        text->SetLocalizationKey(item.TextKey());
    }
    if (OpenLinkButtonEffect* effect = m_ButtonEffect.Get()) {
        // The address is resolved now and stored as a plain string, so the button does not follow
        // later changes to the item.
        effect->SetURL(item.UrlMap().Url());
        effect->SetUseAgeGate(item.UseAgeGate());
    }
}

void AdjustTextBasedOnLocale::TextOverrideData::Describe(Fields& fields) {
    fields.Add("FontSize", FontSize);
    fields.Add("MinTextSize", MinTextSize);
    fields.Add("MaxTextSize", MaxTextSize);
    fields.Add("Orientation", Orientation);
    fields.Add("LocaleId", LocaleId);
}

void AdjustTextBasedOnLocale::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("_textToAdjust", _textToAdjust);
    fields.Add("_overrideData", _overrideData);
}

void AdjustTextBasedOnLocale::OnCreate() {
    const auto* service = CoreServices::Get<ILocalizationService>();
    OrvikStudios::OrvikUI::OUIText* text = _textToAdjust.Get();
    if (!service || !service->GetLocale() || !text) {
        return;
    }
    const std::string& localeId = service->GetLocale()->ID();
    const TextOrientationOptions orientation =
        IsPortrait() ? TextOrientationOptions::Portrait : TextOrientationOptions::Landscape;
    // The first entry that matches both language and orientation wins, and later duplicates are
    // ignored. Without a match the text keeps the sizes it has. Turning the screen afterwards
    // changes nothing, as this runs only at creation.
    for (const TextOverrideData& data : _overrideData) {
        if (data.LocaleId == localeId && data.Orientation == orientation) {
            text->SetFontSize(data.FontSize);
            text->SetMinSize(data.MinTextSize);
            text->SetMaxSize(data.MaxTextSize);
            return;
        }
    }
}

void AspectRatioHeightScaler::OnCreate() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) {
        Log::Error("{}: the height scaler has no rect transform to stretch", Owner().Path());
        return;
    }
    // A width of 0 with a positive height would pass as portrait, so it is ruled out before the
    // division below.
    if (!IsPortrait() || Screen::Width() <= 0) {
        return;
    }
    // On a 1080 by 2340 screen the factor is about 2.17, so a height of 300 becomes 650. The width
    // delta is set to 0, whatever it was.
    const float stretch = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    rect->SetSizeDelta({0.0f, rect->SizeDelta().y * stretch});
}

void RelativeHeightScaler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ContainerRect", m_ContainerRect, Required);
    fields.Add("m_PercentOfContainer", m_PercentOfContainer);
}

void RelativeHeightScaler::OnCreate() {
    RectTransform* rect = GetComponent<RectTransform>();
    const RectTransform& container = *m_ContainerRect;
    if (!rect) {
        Log::Error("{}: the relative height scaler has no rect transform to size", Owner().Path());
        return;
    }
    // The share is taken as the scene lays it out, unless the scene names it.
    if (m_PercentOfContainer <= 0.0f && container.SizeDelta().y != 0.0f) {
        // A rect 200 high in a container of 800 gets the share 0.25; once the container is 1000
        // high, the handler sets 250. A container height of 0 is passed over to avoid dividing by
        // it.
        m_PercentOfContainer = rect->SizeDelta().y / container.SizeDelta().y;
    }
    // Listens to this rect's own size change, not the container's.
    rect->SizeChanged.Add(this, &RelativeHeightScaler::OnSizeChanged);
}

void RelativeHeightScaler::OnDestroy() {
    if (RectTransform* rect = GetComponent<RectTransform>()) {
        rect->SizeChanged.Remove(this, &RelativeHeightScaler::OnSizeChanged);
    }
}

void RelativeHeightScaler::OnSizeChanged() {
    RectTransform* rect = GetComponent<RectTransform>();
    const RectTransform& container = *m_ContainerRect;
    // Setting the height raises the change again; that one has nothing left to do.
    if (!rect || m_IsResizing) {
        return;
    }
    m_IsResizing = true;
    rect->SetSizeDelta({rect->SizeDelta().x, container.SizeDelta().y * m_PercentOfContainer});
    m_IsResizing = false;
}

void UIScaleToParent::OnCreate() {
    RectTransform* rect = Rect();
    if (!rect) {
        Log::Error("{}: the parent scaler has no rect transform to size", Owner().Path());
        return;
    }
    rect->SizeChanged.Add(this, &UIScaleToParent::OnSizeChanged);
}

void UIScaleToParent::OnDestroy() {
    // Uses the stored reference and does not search again: if creation found no rect, nothing was
    // subscribed and there is nothing to remove.
    if (RectTransform* rect = m_Rect.Get()) {
        rect->SizeChanged.Remove(this, &UIScaleToParent::OnSizeChanged);
    }
}

RectTransform* UIScaleToParent::Rect() {
    // Looked up on first use and then kept; a search that finds nothing is repeated at the next
    // call.
    if (!m_Rect) {
        m_Rect = GetComponent<RectTransform>();
    }
    return m_Rect.Get();
}

void UIScaleToParent::OnSizeChanged() {
    RectTransform* rect = Rect();
    const RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    // A null parent covers both a missing rect and a rect without a parent, so rect can be used
    // freely below.
    if (!parent || m_IsResizing) {
        return;
    }
    // The flag must go up before the size is set, because setting it raises the same change and
    // would enter this handler again.
    m_IsResizing = true;
    rect->SetSizeDelta({rect->SizeDelta().x, parent->SizeDelta().y});
    m_IsResizing = false;
}

} // namespace Orvik::LegalRequirements::Popup::UI
