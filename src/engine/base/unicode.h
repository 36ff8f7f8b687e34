#pragma once

#include <string>
#include <string_view>

/// Text as code points, and the UTF-16 units that some formats count in.
namespace Unicode {

/// A byte that is not part of a character gives U+FFFD.
std::u32string FromUtf8(std::string_view text);
std::string ToUtf8(std::u32string_view text);
void AppendUtf8(std::string& text, char32_t character);

/// In UTF-16 units, as JSON escapes and character references count them. A byte that is not part of a character gives
/// U+FFFD; a lone surrogate kept by `AppendUtf16Unit` is read back as it was.
std::u16string ToUtf16(std::string_view text);
/// A low surrogate joins the high one before it into one character. A lone surrogate is kept in the three bytes that
/// its number would take.
void AppendUtf16Unit(std::string& text, char16_t unit);

bool IsPunctuation(char32_t character);
/// A zero-width space is not white space.
std::u32string_view Trim(std::u32string_view text);

} // namespace Unicode
