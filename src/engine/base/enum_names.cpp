/*
 * Builds a table of enumerator names by cutting up the compiler's text for a list of values, then
 * looks names and numbers up in it by linear search.
 */
#include "engine/base/enum_names.h"

#include "engine/base/strings.h"

#include <algorithm>

// The spelling ends in "[Values = <(eSize)-1, eSize::SMALL, eSize::LARGE, (eSize)2>]".
EnumTable::EnumTable(std::string_view spelling, std::span<const int> values) {
    std::string_view rest = spelling.substr(0, spelling.rfind('>'));
    rest.remove_prefix(rest.find("= <") + 3);
    // Text and values run in step, one piece for each value. The names are views into `spelling`,
    // which must outlive the table.
    for (const int value : values) {
        const std::string_view spelled = rest.substr(0, rest.find(", "));
        // The last piece has no comma after it, so the length is capped at what is left.
        rest.remove_prefix(std::min(rest.size(), spelled.size() + 2));
        const std::string_view name = spelled.substr(spelled.find_last_of(":)") + 1);
        // "eSize::SMALL" is cut to "SMALL" and kept; "(eSize)2" is cut to "2", a number, and so
        // has no enumerator.
        if (!Strings::ToInt(name)) {
            m_Entries.push_back({name, value});
        }
    }
    std::ranges::stable_sort(m_Entries, {}, &Entry::value);
}

std::string EnumTable::NameOf(int value) const {
    const auto entry = std::ranges::find(m_Entries, value, &Entry::value);
    return entry != m_Entries.end() ? std::string(entry->name) : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const {
    const auto entry = std::ranges::find_if(m_Entries, [&](const Entry& candidate) {
        return ignoreCase ? Strings::EqualsIgnoringCase(candidate.name, name) : candidate.name == name;
    });
    return entry != m_Entries.end() ? std::optional(entry->value) : std::nullopt;
}
