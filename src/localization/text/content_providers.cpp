/*
 * Reads the string files of a locale from XML or JSON assets into string tables. Both providers
 * only choose a folder and a reader function; ReadFiles does the rest, loading one file or the
 * whole folder and merging the results in order. Errors are contained per file, so the readers may
 * throw.
 */
#include "localization/text/content_providers.h"

#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

#include <nlohmann/json.hpp>

namespace {

constexpr std::string_view LOCALIZED_STRING = "LocalizedString";
constexpr std::string_view KEY = "Key";
constexpr std::string_view VALUE = "Value";

std::vector<std::shared_ptr<TextAsset>> LoadFiles(const std::string& folder, std::string_view fileName) {
    if (fileName.empty()) {
        return Assets::LoadAll<TextAsset>(folder);
    }
    // A file that is not there gives an empty list and thus an empty table.
    const auto file = Assets::Load<TextAsset>(fmt::format("{}/{}", folder, fileName));
    return file ? std::vector{file} : std::vector<std::shared_ptr<TextAsset>>();
}

StringTable ReadFiles(const std::string& folder, std::string_view fileName, StringTable (*read)(const TextAsset&)) {
    StringTable table;
    for (const auto& file : LoadFiles(folder, fileName)) {
        // The file is read into a table of its own before the merge, so one that fails halfway
        // adds none of its entries.
        Guarded("Skipping the string file " + file->ResourcePath(), [&] { Merge(table, read(*file)); });
    }
    return table;
}

void CollectEntries(const XmlElement& element, StringTable& table) {
    const XmlElement* key = element.FindChild(KEY);
    const XmlElement* value = element.FindChild(VALUE);
    // An element without a value is passed over, so a less specific locale's text for that key
    // still shows. An empty value is stored as an empty text.
    if (element.tag == LOCALIZED_STRING && key != nullptr && value != nullptr && !key->text.empty()) {
        // The files write a line break as a backslash and an n.
        table[key->text] = Strings::Replace(value->text, "\\n", "\n");
    }
    // Entries may sit at any depth, so the search goes on below every element, matched or not.
    for (const XmlElement& child : element.children) {
        CollectEntries(child, table);
    }
}

StringTable ReadXml(const TextAsset& file) {
    StringTable table;
    CollectEntries(file.ParseXml(), table);
    return table;
}

StringTable ReadJson(const TextAsset& file) {
    StringTable table;
    for (const auto& [key, value] : nlohmann::json::parse(file.Text()).get<nlohmann::json::object_t>()) {
        // Null keeps the key without a text. A value that is neither null nor a string throws, as
        // does a root that is not an object, and the whole file is then skipped.
        table[key] = value.is_null() ? std::nullopt : std::optional(value.get<std::string>());
    }
    return table;
}

} // namespace

std::string XmlContentProvider::GetOrvikLocaleID(const Locale& locale) {
    using LanguageCodes::ISO6391::Alpha2;
    const Alpha2 language = locale.GetLanguage().Alpha2;
    // These two cases come first because their folders do not follow from the tag: the general
    // rule would turn "es-419" into "ES_419" instead of "ES_LA".
    if (language == Alpha2::ZH && locale.GetScript().Alpha4 == ScriptCodes::ISO15924::Alpha4::HANS) {
        return "ZH";
    }
    if (language == Alpha2::ES && locale.GetRegion().Numeric == RegionCodes::UNM49::Numeric::_419) {
        return "ES_LA";
    }
    return Strings::Replace(Strings::ToUpper(locale.ID()), "-", "_");
}

StringTable XmlContentProvider::GetStrings(const Locale& locale, std::string_view fileName) const {
    return ReadFiles("XML/LocalizedStrings/" + GetOrvikLocaleID(locale), fileName, ReadXml);
}

StringTable JsonContentProvider::GetStrings(const Locale& locale, std::string_view fileName) const {
    return ReadFiles("Configs/Localization/" + locale.ID(), fileName, ReadJson);
}

void Merge(StringTable& table, const StringTable& source) {
    for (const auto& [key, value] : source) {
        // Also copies entries without a text, which is how a null hides an earlier one.
        table[key] = value;
    }
}
