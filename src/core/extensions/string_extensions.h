#pragma once

#include "core/extensions/enum_extensions.h"

#include <span>

/// The culture modes treat equivalent spellings of a character as equal; the ordinal ones compare bytes.
enum class StringComparison {
    CURRENT_CULTURE,
    CURRENT_CULTURE_IGNORE_CASE,
    INVARIANT_CULTURE,
    INVARIANT_CULTURE_IGNORE_CASE,
    ORDINAL,
    ORDINAL_IGNORE_CASE,
};

namespace StringExtensions {

inline constexpr StringComparison DEFAULT_COMPARISON = StringComparison::INVARIANT_CULTURE;

bool StartsWithAnyOf(std::string_view text, std::span<const std::string> prefixes,
                     StringComparison comparison = DEFAULT_COMPARISON);
bool EndsWithAnyOf(std::string_view text, std::span<const std::string> suffixes,
                   StringComparison comparison = DEFAULT_COMPARISON);
bool ContainsAnyOf(std::string_view text, std::span<const std::string> parts,
                   StringComparison comparison = DEFAULT_COMPARISON);
bool Contains(std::string_view text, std::string_view substring, StringComparison comparison = DEFAULT_COMPARISON);

/// "hELLO wORLD" gives "Hello World".
std::string ToTitleCaseInvariant(std::string_view text, char32_t delimiter = U' ');

using EnumExtensions::TryParse;

} // namespace StringExtensions
