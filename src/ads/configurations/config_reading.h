#pragma once

#include "core/extensions/hashtable_extensions.h"

#include <string>
#include <vector>

namespace Orvik::Advertisements::Configurations {

/// The value under the key, or the default when it is missing or of a kind that does not convert.
template <class T>
T ReadValue(TableView values, std::string_view key, std::type_identity_t<T> defaultValue = T()) {
    try {
        return HashtableExtensions::GetValue<T>(values, key, defaultValue);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

/// The texts of the list under the key; the default when the value is not a list. Items that are not text are left
/// out.
std::vector<std::string> ReadTexts(TableView values, std::string_view key, std::vector<std::string> defaultValue = {},
                                   bool upperCase = false);
/// Whether the key is there with a list.
bool HasList(TableView values, std::string_view key);

} // namespace Orvik::Advertisements::Configurations
