/*
 * Turns the popup's JSON table into the values that the configuration's getters return.
 * LoadFromJsonFile reads the plain values with a default for each, passes the logo on as JSON text
 * to ExternalLogo::FromJson, and builds a PopupItem for each link that is an object. An empty file
 * leaves the former values alone, whereas a key missing from a filled one puts that value back to
 * its default.
 */
#include "settings/legal/legal_popup_configuration.h"

#include "core/extensions/hashtable_extensions.h"
#include "core/json/json_file.h"
#include "core/logging/deorvik.h"
#include "settings/preferences/settings_configuration.h"

namespace Orvik::LegalRequirements {

using HashtableExtensions::GetValue;
using SettingsLogo = OrvikStudios::Settings::Configurations::SettingsConfiguration::ExternalLogo;

LegalPopupConfiguration::ExternalLogo LegalPopupConfiguration::ExternalLogo::FromJson(std::string_view json,
                                                                                      const ExternalLogo& fallback) {
    // The same record as the settings' logo, read the same way; only its defaults differ.
    const SettingsLogo logo =
        SettingsLogo::FromJson(json, SettingsLogo{fallback.Show, fallback.CanTap, fallback.Url, fallback.UseAgeGate});
    // Filled by position, so the order Show, CanTap, Url, UseAgeGate must match the struct;
    // swapping two of the bools would still compile.
    return {logo.Show, logo.CanTap, logo.Url, logo.UseAgeGate};
}

LegalPopupConfiguration::PopupItem::PopupItem(const TablePtr& table) {
    m_Text = GetValue<std::string>(table, Keys::TEXT, std::string());
    // Without a table of addresses the map stays as constructed, and the link keeps its text.
    if (const TablePtr urls = table->Get(Keys::URL).Table()) {
        m_UrlMap.Load(urls);
    }
    // A link that does not mention the gate is gated.
    m_UseAgeGate = GetValue<bool>(table, Keys::USE_AGE_GATE, true);
}

void LegalPopupConfiguration::LoadFromJsonFile(const JSONFile& file) {
    const TablePtr& values = file.Values();
    if (!values || values->empty()) {
        return;
    }
    m_Enabled = GetValue<bool>(values, Keys::ENABLED, Defaults::ENABLED);
    m_TitleKey = GetValue<std::string>(values, Keys::TITLE_KEY, std::string());
    m_MessageKey = GetValue<std::string>(values, Keys::MESSAGE_KEY, std::string());
    m_ShowCloseButton = GetValue<bool>(values, Keys::SHOW_CLOSE_BUTTON, Defaults::SHOW_CLOSE_BUTTON);
    m_InternalForceShow = GetValue<bool>(values, Keys::INTERNAL_FORCE_SHOW, Defaults::INTERNAL_FORCE_SHOW);
    const ExternalLogo defaultLogo;
    const Boxed logo = values->Get(Keys::ESRB);
    // The logo is expected as a string that itself contains JSON. A nested object under this key
    // is not a string and yields the default logo.
    if (const auto* json = logo.TryAs<std::string>()) {
        m_ESRBLogo = ExternalLogo::FromJson(*json, defaultLogo);
    } else {
        m_ESRBLogo = defaultLogo;
    }
    // Loading may happen more than once; without this the links would pile up.
    m_Links.clear();
    const Boxed links = values->Get(Keys::LINKS);
    if (const ListPtr list = links.List()) {
        for (const Boxed& entry : *list) {
            if (const TablePtr item = entry.Table()) {
                m_Links.emplace_back(item);
            } else {
                Deorvik::LogWarning("LegalPopup", "A legal link that is not an object is skipped");
            }
        }
    }
}

} // namespace Orvik::LegalRequirements
