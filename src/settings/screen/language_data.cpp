/*
 * Finds the name to display for a locale and prepares the language buttons. A locale id is first
 * mapped to a text key in a fixed table, and the localization service then turns that key into the
 * text. A missing step yields no name rather than a substitute.
 */
#include "settings/screen/language_data.h"

#include "core/singletons/core_services.h"
#include "engine/base/strings.h"
#include "input_ui/canvas/oui_button_effects.h"
#include "localization/i_localization_service.h"
#include "localization/localized_font.h"

namespace OrvikStudios::Settings {

namespace {

std::map<std::string, std::string, std::less<>> BuildEndonyms() {
    std::map<std::string, std::string, std::less<>> table;
    for (const std::string_view id :
         {"af", "ar", "be", "bg", "ca", "cs", "da", "de", "el", "en", "es", "et", "eu", "fi",
          "fo", "fr", "he", "hi", "hr", "hu", "id", "is", "it", "ja", "ko", "lt", "lv", "ms",
          "nb", "nl", "pl", "pt", "ro", "ru", "sk", "sl", "sv", "th", "tr", "uk", "vi", "zh"}) {
        // The key is derived from the id, so de gives LANGUAGE_NAME_DE. A new plain language needs
        // only its id in the list, provided that its text exists under that key.
        table.emplace(std::string(id), "LANGUAGE_NAME_" + Strings::ToUpper(id));
    }
    // Ids with a region or script do not follow the pattern and are entered by hand. Here pt-BR
    // shares its key with pt, and zh-Hans with zh.
    table.emplace("en-US", "LANGUAGE_EN_US");
    table.emplace("en-GB", "LANGUAGE_EN_GB");
    table.emplace("es-419", "LANGUAGE_ES_LA");
    table.emplace("fr-FR", "LANGUAGE_FR_EU");
    table.emplace("fr-CA", "LANGUAGE_FR_CA");
    table.emplace("pt-BR", "LANGUAGE_NAME_PT");
    table.emplace("zh-Hans", "LANGUAGE_NAME_ZH");
    table.emplace("zh-Hant", "LANGUAGE_NAME_ZH_HANT");
    return table;
}

} // namespace

const std::map<std::string, std::string, std::less<>>& LanguageData::LOCALE_ID_TO_ENDONYM() {
    static const std::map<std::string, std::string, std::less<>> TABLE = BuildEndonyms();
    return TABLE;
}

std::optional<std::string> LanguageData::GetEndonym(const Locale& locale, bool isQualified) {
    // A qualified lookup does not fall back to the language: de-AT has no entry and gives none,
    // although de has one.
    const std::string id = isQualified ? locale.ID() : locale.GetLanguage().GetTag().value_or("");
    const auto& table = LOCALE_ID_TO_ENDONYM();
    const auto found = table.find(id);
    if (id.empty() || found == table.end() || found->second.empty()) {
        return std::nullopt;
    }
    const auto* service = CoreServices::Get<ILocalizationService>();
    return service ? service->FindText(found->second) : std::nullopt;
}

void LanguageToggleButton::SetLocale(const Locale& locale) {
    m_Locale = locale;
    // Without a service or a font for the locale, the button keeps the font it had.
    if (const auto* service = CoreServices::Get<ILocalizationService>()) {
        if (const LocalizedFont* font = service->GetFont(locale, nullptr); font && font->GetFont()) {
            SetFont(font->GetFont());
        }
    }
    if (auto* telemetry = GetComponent<OrvikUI::TelemetryButtonEffect>()) {
        // The text is read at this moment, so it has to be set before SetLocale for telemetry to
        // report it.
        telemetry->Parameters()[std::string(TELEMETRY_PARAMETER_KEY)] = GetText();
    }
}

} // namespace OrvikStudios::Settings
