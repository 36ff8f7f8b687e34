/*
 * Parses language tags into locales and formats locales as tags. Parsing picks out bare codes, the
 * constructor completes them from the shared reference data, and the ID is then formatted from the
 * completed parts. The ID is therefore in canonical form however the input was spelled: "ZH-hant"
 * yields "zh-Hant".
 */
#include "localization/locales/locale.h"

#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "engine/base/type_name.h"
#include "localization/locales/code_names.h"
#include "localization/locales/reference_data.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Orvik::Localization::Locales {

namespace {

Region ParseRegion(const std::string& subtag) {
    // Names in the code list cannot start with a digit, so "419" is looked up as "_419".
    const bool isNumber = subtag.find_first_of("0123456789") == 0;
    return {.Alpha2 = ParseCode<RegionCodes::ISO31662::Alpha2>(subtag),
            .Numeric = ParseCode<RegionCodes::UNM49::Numeric>(isNumber ? Locale::NUMERIC_PREFIX + subtag : subtag)};
}

} // namespace

Locale::Locale(const Language& language, const Region& region, const Script& script) {
    // The reference data is loaded on demand by the first locale built from parts.
    ReferenceData& data = PerApp<ReferenceData>::Get();
    if (!data.IsLoaded()) {
        data.Load();
    }
    m_Language = data.GetLanguage(language);
    m_Region = data.GetRegion(region);
    m_Script = data.GetScript(script);
    m_ID = FormatLanguageTag(m_Language, m_Region, m_Script);
}

std::optional<Locale> Locale::Parse(std::string_view text) {
    // Hyphens alone separate subtags, so "en_US" is looked up whole and gives none. Passing this
    // check also means the text is not empty, so there is a first subtag to skip below.
    const auto language = ParseCode<LanguageCodes::ISO6391::Alpha2>(text.substr(0, text.find('-')));
    if (language == LanguageCodes::ISO6391::Alpha2::None) {
        return std::nullopt;
    }
    const std::vector<std::string> subtags = Strings::Split(text, '-');
    Region region;
    Script script;
    for (const std::string& subtag : std::span(subtags).subspan(1)) {
        // Each later subtag is tried as a script and as a region until that part is filled. In
        // "zh-Hant-TW", "Hant" fills the script and "TW" the region.
        if (!script.GetTag()) {
            script.Alpha4 = ParseCode<ScriptCodes::ISO15924::Alpha4>(subtag);
        }
        if (!region.GetTag()) {
            region = ParseRegion(subtag);
        }
    }
    return Locale(Language(language), region, script);
}

std::string Locale::FormatLanguageTag(const Language& language, const Region& region, const Script& script) {
    // The script goes before the region, as in "zh-Hant-TW".
    std::string tag = language.GetTag().value_or("");
    for (const std::optional<std::string>& subtag : {script.GetTag(), region.GetTag()}) {
        if (subtag) {
            tag += "-" + *subtag;
        }
    }
    return tag;
}

std::string Locale::ToString() const {
    return fmt::format("{} (ID=\"{}\", Language={}, Region={}, Script={})", ShortTypeName<Locale>(), m_ID,
                       m_Language.ToString(), m_Region.ToString(), m_Script.ToString());
}

void ParseValue(std::string_view text, Locale& locale) {
    const std::optional<Locale> parsed = Locale::Parse(Strings::Trim(text));
    // Throws before the assignment, so a bad tag leaves the target as it was.
    if (!parsed) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a locale tag", text));
    }
    locale = *parsed;
}

} // namespace Orvik::Localization::Locales
