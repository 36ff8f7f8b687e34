#pragma once

#include <string>
#include <string_view>

/// The game's texts are UTF-8; JSON escapes and character references count in UTF-16 units.
namespace Utf16 {

/// A byte that is not part of a character gives U+FFFD.
std::u16string FromUtf8(std::string_view text);

/// A low surrogate joins the high one before it into one character. A lone surrogate is kept in the three bytes that
/// its number would take, so that `FromUtf8` gives it back.
void AppendUnit(std::string& text, char16_t unit);

/// `codePoint` is at most U+10FFFF.
void AppendCodePoint(std::string& text, char32_t codePoint);

} // namespace Utf16
