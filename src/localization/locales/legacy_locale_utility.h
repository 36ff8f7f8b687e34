#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Reads the language strings of the older storage format, such as "EN_US" and "ES_LA".
namespace LegacyLocaleUtility {

/// The locale tag; none for blank text.
std::optional<std::string> GetProperLanguageString(std::string_view oldLanguageId);
bool IsLegacyLanguageCode(std::string_view language);

} // namespace LegacyLocaleUtility
