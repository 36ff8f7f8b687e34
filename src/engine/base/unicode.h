#pragma once

#include <string>
#include <string_view>

/// Text as code points.
namespace Unicode {

/// A byte that is not part of a character gives U+FFFD.
std::u32string FromUtf8(std::string_view text);
std::string ToUtf8(std::u32string_view text);

bool IsPunctuation(char32_t character);
/// A zero-width space is not white space.
std::u32string_view Trim(std::u32string_view text);

} // namespace Unicode
