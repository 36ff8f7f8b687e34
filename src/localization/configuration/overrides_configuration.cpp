/*
 * Rebuilds a map of string tables by locale from the file on each load and hands out pointers into
 * it, which the next load invalidates.
 */
#include "localization/configuration/overrides_configuration.h"

void OverridesConfiguration::LoadFromJsonFile(const JSONFile& file) {
    m_Content.clear();
    for (const auto& [localeID, entry] : *file.Values()) {
        // The hash and the filters stand beside the locales, and are no tables.
        const TablePtr texts = entry.Table();
        if (!texts) {
            continue;
        }
        StringTable& table = m_Content[localeID];
        for (const auto& [key, text] : *texts) {
            // A null text stays as an entry without a value, so it differs from a key that is
            // absent.
            table[key] = text.IsNull() ? std::nullopt : std::optional(text.ToString());
        }
    }
}

const StringTable* OverridesConfiguration::Get(const std::string& localeID) const {
    const auto entry = m_Content.find(localeID);
    return entry != m_Content.end() ? &entry->second : nullptr;
}
