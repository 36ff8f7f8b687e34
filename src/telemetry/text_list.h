#pragma once

#include "core/extensions/hashtable_extensions.h"

/// The list under `key` of a configuration, as texts; empty when it is missing or null.
inline std::vector<std::string> ReadTextList(TableView values, std::string_view key) {
    std::vector<std::string> texts;
    if (const ListPtr list = HashtableExtensions::GetValue<ListPtr>(values, key)) {
        for (const Boxed& entry : *list) {
            texts.push_back(entry.ToString());
        }
    }
    return texts;
}
