#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Bytes as text. Here, as everywhere in the engine, a `std::string` may hold any bytes.
namespace Encoding {

std::string ToBase64(std::string_view bytes);
/// White space is skipped; none for anything else that is not padded standard Base64.
std::optional<std::string> FromBase64(std::string_view text);

std::string ToLowerHex(std::string_view bytes);
std::string ToUpperHex(std::string_view bytes);

/// Every byte that `isKept` refuses becomes `escape` and its two hexadecimal digits.
std::string Escape(std::string_view bytes, char escape, const std::function<bool(char)>& isKept,
                   bool isUpperCase = true);
/// Each `escape` with two hexadecimal digits after it becomes that byte. One with two other characters after it becomes
/// `broken` when that is given, and otherwise stays as it is, as does one that is too near the end.
std::string Unescape(std::string_view text, char escape, std::optional<char> broken = std::nullopt);

/// RFC 3986: every byte but letters, digits and "-._~" is escaped.
std::string PercentEncode(std::string_view text);
/// A "%" that starts no escape stays as it is.
std::string PercentDecode(std::string_view text);

} // namespace Encoding
