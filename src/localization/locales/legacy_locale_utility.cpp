/*
 * Turns underscore-separated language strings into hyphenated tags, testing the special cases
 * before the general rule.
 */
#include "localization/locales/legacy_locale_utility.h"

#include "engine/base/strings.h"
#include "localization/locales/code_names.h"

std::optional<std::string> LegacyLocaleUtility::GetProperLanguageString(std::string_view oldLanguageId) {
    if (Strings::Trim(oldLanguageId).empty()) {
        return std::nullopt;
    }
    const std::string text = Strings::ToLower(oldLanguageId);
    const auto contains = [&](std::string_view part) { return Strings::Contains(text, part); };
    // These are substring tests on lowercased text, so "ES_LA" gives "es-419".
    if (contains("es") && contains("la")) {
        return "es-419";
    }
    if (contains("zh")) {
        if (contains("hans")) {
            return "zh-Hans";
        }
        return contains("hant") ? "zh-Hant" : "zh";
    }
    const std::vector<std::string> parts = Strings::Split(text, '_');
    // "EN_US" becomes "en-US". Parts after the second are dropped, and text without an underscore
    // comes back in lower case.
    return parts.size() >= 2 ? parts[0] + "-" + Strings::ToUpper(parts[1]) : text;
}

bool LegacyLocaleUtility::IsLegacyLanguageCode(std::string_view language) {
    using LanguageCodes::ISO6391::Alpha2;
    // The match is case-sensitive: "EN_US" is cut to "EN" and accepted, while "en" is not.
    const std::string_view code = language.substr(0, language.find('_'));
    return Orvik::Localization::Locales::ParseCode<Alpha2>(code, false) != Alpha2::None;
}
