#pragma once

#include <string>
#include <string_view>

/// Form encoding and quoted-printable encoding of bytes. The forms that take a character set convert between that and
/// the game's UTF-8, and throw for one that is unknown.
namespace WWWTranscoder {

std::string Encode(std::string_view input, char escapeChar, char space, std::string_view forbidden, bool uppercase);
/// An escape that is not followed by two hexadecimal digits gives "?", or stays as it is at the very end.
std::string Decode(std::string_view input, char escapeChar, char space);

std::string URLEncode(std::string_view bytes);
std::string URLEncode(std::string_view text, const std::string& encoding);
std::string URLDecode(std::string_view bytes);
std::string URLDecode(std::string_view text, const std::string& encoding);

std::string QPEncode(std::string_view bytes);
std::string QPEncode(std::string_view text, const std::string& encoding);
std::string QPDecode(std::string_view bytes);
std::string QPDecode(std::string_view text, const std::string& encoding);

/// Whether every byte is printable ASCII.
bool SevenBitClean(std::string_view bytes);

} // namespace WWWTranscoder
