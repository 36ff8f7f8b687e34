#pragma once

#include "persistence/configuration/filterable_configuration.h"
#include "persistence/configuration/url_map.h"

#include <vector>

namespace Orvik::LegalRequirements {

/// What the legal popup says and links to, under the key "LegalPopup". The message key is also its identity.
class LegalPopupConfiguration : public SwrveDynamicConfiguration {
public:
    struct Keys {
        static constexpr std::string_view ENABLED = "Enabled";
        static constexpr std::string_view TITLE_KEY = "TitleKey";
        static constexpr std::string_view MESSAGE_KEY = "MessageKey";
        static constexpr std::string_view SHOW_CLOSE_BUTTON = "ShowCloseButton";
        static constexpr std::string_view INTERNAL_FORCE_SHOW = "InternalForceShow";
        static constexpr std::string_view ESRB = "ESRB";
        static constexpr std::string_view LINKS = "Links";
        static constexpr std::string_view TEXT = "Text";
        static constexpr std::string_view URL = "URL";
        static constexpr std::string_view USE_AGE_GATE = "UseAgeGate";
    };

    /// The rating board's logo of the popup.
    struct ExternalLogo {
        bool Show = true;
        bool CanTap = true;
        /// Where the logo leads is a setting: no address is built in.
        std::string Url;
        bool UseAgeGate = true;

        /// The fallback, with a warning, for a text that is no such record.
        [[nodiscard]] static ExternalLogo FromJson(std::string_view json, const ExternalLogo& fallback);
    };

    /// One link of the popup.
    class PopupItem {
    public:
        PopupItem() = default;
        explicit PopupItem(const TablePtr& table);

        [[nodiscard]] const std::string& TextKey() const { return m_Text; }
        [[nodiscard]] const LocalizedUrl& UrlMap() const { return m_UrlMap; }
        [[nodiscard]] bool UseAgeGate() const { return m_UseAgeGate; }

    private:
        std::string m_Text;
        LocalizedUrl m_UrlMap;
        bool m_UseAgeGate = true;
    };

    struct Defaults {
        static constexpr bool ENABLED = false;
        static constexpr bool SHOW_CLOSE_BUTTON = false;
        static constexpr bool INTERNAL_FORCE_SHOW = false;
    };

    [[nodiscard]] std::string Key() const override { return "LegalPopup"; }
    void LoadFromJsonFile(const JSONFile& file) override;

    [[nodiscard]] bool Enabled() const { return m_Enabled; }
    [[nodiscard]] const std::string& TitleKey() const { return m_TitleKey; }
    [[nodiscard]] const std::string& MessageKey() const { return m_MessageKey; }
    [[nodiscard]] bool ShowCloseButton() const { return m_ShowCloseButton; }
    [[nodiscard]] bool InternalForceShow() const { return m_InternalForceShow; }
    [[nodiscard]] const ExternalLogo& ESRBLogo() const { return m_ESRBLogo; }
    [[nodiscard]] const std::vector<PopupItem>& Links() const { return m_Links; }

private:
    bool m_Enabled = Defaults::ENABLED;
    std::string m_TitleKey;
    std::string m_MessageKey;
    bool m_ShowCloseButton = Defaults::SHOW_CLOSE_BUTTON;
    bool m_InternalForceShow = Defaults::INTERNAL_FORCE_SHOW;
    ExternalLogo m_ESRBLogo;
    std::vector<PopupItem> m_Links;
};

} // namespace Orvik::LegalRequirements
