#pragma once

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

/// RFC 3986: every byte but letters, digits and "-._~" is escaped.
std::string PercentEncode(std::string_view text);
/// A "%" that starts no escape stays as it is.
std::string PercentDecode(std::string_view text);

} // namespace Encoding
