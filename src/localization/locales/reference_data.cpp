/*
 * Reads lists of codes from JSON text assets and completes a partial language, region or script
 * with the record that matches it. Load has to run before the getters can complete anything. A
 * value without a matching record is returned unchanged, so a missing list costs a locale its
 * extra codes and names but not the codes it came with.
 */
#include "localization/locales/reference_data.h"

#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "localization/locales/code_names.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Orvik::Localization::Locales {

namespace {

using Json = nlohmann::ordered_json;

/// Member names match whatever their case.
const Json* FindMember(const Json& object, std::string_view name) {
    for (const auto& member : object.items()) {
        if (Strings::EqualsIgnoringCase(member.key(), name)) {
            return &member.value();
        }
    }
    return nullptr;
}

std::string ReadText(const Json& item, std::string_view name) {
    // A member that is absent or not a string reads as empty text, so a code written as a JSON
    // number is not recognised.
    const Json* member = FindMember(item, name);
    return member != nullptr && member->is_string() ? member->get<std::string>() : std::string();
}

template <class Code>
void ReadCode(const Json& item, std::string_view name, Code& code) {
    // The lookup is case-sensitive, so the text is raised first: "Hant" is looked up as "HANT". An
    // unknown code becomes None.
    code = ParseCode<Code>(Strings::ToUpper(ReadText(item, name)), false);
}

void ReadCodes(const Json& item, Language& language) {
    ReadCode(item, "Alpha2", language.Alpha2);
    ReadCode(item, "Alpha3B", language.Alpha3B);
    ReadCode(item, "Alpha3T", language.Alpha3T);
}

void ReadCodes(const Json& item, Region& region) {
    ReadCode(item, "Alpha2", region.Alpha2);
    ReadCode(item, "Alpha3", region.Alpha3);
    // ParseCode rejects a leading digit, so the list has to spell this code with its underscore,
    // as in "_419".
    ReadCode(item, "Numeric", region.Numeric);
}

void ReadCodes(const Json& item, Script& script) {
    ReadCode(item, "Alpha4", script.Alpha4);
}

template <class Record>
std::vector<Record> Parse(std::string_view resourcePath) {
    const auto file = Assets::Load<TextAsset>(resourcePath);
    // A missing or empty asset becomes an empty object and ends in the warning below, whereas
    // malformed JSON throws.
    const Json document = file && !file->Text().empty() ? Json::parse(file->Text()) : Json::object();
    const Json* items = FindMember(document, "Items");
    if (items == nullptr) {
        Log::Warning("{}: no list of \"Items\"; its codes are unknown", resourcePath);
        return {};
    }
    std::vector<Record> records;
    for (const Json& item : *items) {
        Record record;
        record.Name = ReadText(item, "Name");
        ReadCodes(item, record);
        // A record whose codes are all newer than our lists would match every empty part.
        if (record.GetTag()) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

template <class Record>
Record Get(const std::vector<Record>& records, const Record& value) {
    // Searches from the end, so the later of two matching records wins. An empty part matches
    // nothing, since each stored record has a code.
    const auto match =
        std::find_if(records.rbegin(), records.rend(), [&](const Record& full) { return value == full; });
    return match != records.rend() ? *match : value;
}

} // namespace

void ReferenceData::Load() {
    m_Languages = Parse<Language>("Configs/Localization/ISO-639");
    m_Regions = Parse<Region>("Configs/Localization/ISO-3166");
    m_Scripts = Parse<Script>("Configs/Localization/ISO-15924");
    for (const Region& area : Parse<Region>("Configs/Localization/UN-M49")) {
        // Because Get searches from the end, adding an area that is already known would hide its
        // ISO-3166 record. The test sees areas added earlier in this loop, so repeats within the
        // list are dropped too.
        if (std::ranges::none_of(m_Regions, [&](const Region& known) { return known == area; })) {
            m_Regions.push_back(area);
        }
    }
}

Language ReferenceData::GetLanguage(const Language& language) const {
    return Get(m_Languages, language);
}

Region ReferenceData::GetRegion(const Region& region) const {
    return Get(m_Regions, region);
}

Script ReferenceData::GetScript(const Script& script) const {
    return Get(m_Scripts, script);
}

} // namespace Orvik::Localization::Locales
