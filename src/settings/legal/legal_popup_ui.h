#pragma once

#include "engine/scene/component.h"
#include "input_ui/canvas/oui_button_effects.h"
#include "settings/legal/legal_popup_configuration.h"
#include "telemetry/telemetry_event.h"

class RectTransform;

namespace OrvikStudios::OrvikUI {
class OUIText;
}

namespace Orvik::LegalRequirements::Popup::UI {

class ILegalPopupUIElement {
public:
    virtual ~ILegalPopupUIElement() = default;

    virtual void Setup(const LegalPopupConfiguration::PopupItem& item) = 0;
};

/// Opens a page in the in-app web view at the press: the no-connection notice when offline, the parental gate
/// first unless switched off.
class OpenLinkButtonEffect : public OrvikStudios::OrvikUI::OUIButtonEffect {
public:
    static constexpr std::string_view LINK_PRESSED_PARAM = "Link";

    void Describe(Fields& fields) override;
    void OnButtonPressed(OrvikStudios::OrvikUI::IOUIButton& button) override;

    virtual void OpenURL();
    virtual void LogTelemetry();

    [[nodiscard]] const std::string& URL() const { return m_URL; }
    void SetURL(std::string url) { m_URL = std::move(url); }
    [[nodiscard]] bool UseAgeGate() const { return m_UseAgeGate; }
    void SetUseAgeGate(bool useAgeGate) { m_UseAgeGate = useAgeGate; }

protected:
    void HandlePress();

    Ref<OrvikStudios::OrvikUI::OUIText> m_Text;
    std::string m_URL;
    bool m_UseAgeGate = true;
    TelemetryParameters m_TelemetryParameters;
};

/// The popup's rating board logo, led by the configuration's logo record.
class ESRBButtonEffect : public OpenLinkButtonEffect {
public:
    static constexpr std::string_view LINK_PRESSED_PARAM = "Logo";
    static constexpr std::string_view EVENT_NAME = "ESRB";

    void OnButtonPressed(OrvikStudios::OrvikUI::IOUIButton& button) override;
    void LogTelemetry() override;
};

/// Logs the popup's confirmation.
class TelemetryEventButtonEffect : public OrvikStudios::OrvikUI::OUIButtonEffect {
public:
    void OnButtonReleased(OrvikStudios::OrvikUI::IOUIButton& button) override;
};

/// One link row of the popup.
class LegalLink : public Component, public ILegalPopupUIElement {
public:
    void Describe(Fields& fields) override;
    void Setup(const LegalPopupConfiguration::PopupItem& item) override;

private:
    Ref<OrvikStudios::OrvikUI::OUIText> m_Text;
    Ref<OpenLinkButtonEffect> m_ButtonEffect;
};

enum class TextOrientationOptions { Landscape = 0, Portrait = 1 };

/// Font sizes for one language in one orientation, picked once as the text is created.
class AdjustTextBasedOnLocale : public Component {
public:
    struct TextOverrideData {
        void Describe(Fields& fields);

        int FontSize = 0;
        int MinTextSize = 0;
        int MaxTextSize = 0;
        TextOrientationOptions Orientation = TextOrientationOptions::Landscape;
        std::string LocaleId;
    };

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Ref<OrvikStudios::OrvikUI::OUIText> _textToAdjust;
    std::vector<TextOverrideData> _overrideData;
};

/// Taller in portrait, by the screen's aspect.
class AspectRatioHeightScaler : public Component {
protected:
    void OnCreate() override;
};

/// Keeps its height the share of a container's that it had when laid out in the scene.
class RelativeHeightScaler : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnSizeChanged();

    Ref<RectTransform> m_ContainerRect;
    float m_PercentOfContainer = 0.0f;
    bool m_IsResizing = false;
};

/// Takes its parent's height.
class UIScaleToParent : public Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnSizeChanged();
    [[nodiscard]] RectTransform* Rect();

    Ref<RectTransform> m_Rect;
    bool m_IsResizing = false;
};

} // namespace Orvik::LegalRequirements::Popup::UI
