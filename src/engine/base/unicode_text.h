#pragma once

#include <optional>
#include <string>
#include <string_view>

/// UTF-8 text by the rules of Unicode. No result depends on the device's language.
namespace UnicodeText {

/// Dictionary order: negative when `a` comes first, 0 when the two are equivalent.
int Compare(std::string_view a, std::string_view b);

/// Equivalent spellings of a character become the same bytes.
std::string Normalize(std::string_view text);
/// Texts that differ only in letter case become the same.
std::string FoldCase(std::string_view text);
/// Upper case for the first letter and each one after `delimiter`, lower case for the others.
std::string Capitalize(std::string_view text, char32_t delimiter);

// Nothing when there is no character set of that name.
std::optional<std::string> Decode(std::string_view bytes, const std::string& charset);
std::optional<std::string> Encode(std::string_view text, const std::string& charset);

} // namespace UnicodeText
