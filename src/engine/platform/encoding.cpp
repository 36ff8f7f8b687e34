/*
 * Turns bytes into text and back as Base64, hexadecimal digits or escapes. OpenSSL does the Base64
 * arithmetic, while the code here sizes the buffers and checks the input's shape. Escape builds on
 * the hexadecimal functions, and the percent functions are Escape and Unescape with "%" as the
 * escape character. Nothing is kept between calls.
 */
#include "engine/platform/encoding.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include <openssl/evp.h>

namespace Encoding {
namespace {

constexpr std::string_view BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view WHITE_SPACE = " \t\r\n";
constexpr std::string_view UNRESERVED_MARKS = "-._~";

unsigned char* Raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string ToHex(std::string_view bytes, std::string_view digits) {
    std::string text;
    // The unsigned type keeps the index in range for bytes above 127: 233 gives 14 and 9, so "e9".
    for (const unsigned char byte : bytes) {
        text += digits[byte / 16];
        text += digits[byte % 16];
    }
    return text;
}

bool IsUnreserved(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || UNRESERVED_MARKS.find(character) != std::string_view::npos;
}

constexpr size_t ESCAPE_LENGTH = 3;

std::optional<char> HexByte(std::string_view digits) {
    std::uint8_t byte = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no digit, so "4G" ends early and gives none.
    // Two digits are at most 255, so the byte cannot overflow.
    if (std::from_chars(digits.data(), end, byte, 16).ptr != end) {
        return std::nullopt;
    }
    return static_cast<char>(byte);
}

} // namespace

std::string ToBase64(std::string_view bytes) {
    // Three bytes become four characters, rounded up: 4 bytes give (4 + 2) / 3 * 4 = 8. The
    // encoder also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Raw(text), Raw(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char character) { return WHITE_SPACE.find(character) != std::string_view::npos; });

    // The library's decoder takes padding anywhere and counts it as data, so the shape is checked here.
    const std::size_t digitCount = std::min(packed.find_first_not_of(BASE64_ALPHABET), packed.size());
    // Whatever follows the first character outside the alphabet counts as padding, and must then
    // be at most two "=" and nothing else. "TWE=" has 3 digits and 1 padding.
    const std::size_t padding = packed.size() - digitCount;
    if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of('=', digitCount) != std::string::npos) {
        return std::nullopt;
    }
    std::string bytes(packed.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Raw(bytes), Raw(packed), static_cast<int>(packed.size()));
    // The decoder gives three bytes for every four characters, with zeros for the padding: "TWE="
    // gives 3 bytes, cut to the 2 of "Ma".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToLowerHex(std::string_view bytes) {
    return ToHex(bytes, "0123456789abcdef");
}

std::string ToUpperHex(std::string_view bytes) {
    return ToHex(bytes, "0123456789ABCDEF");
}

// For the result to be reversible, `isKept` must refuse the escape character itself, as
// IsUnreserved does: "50%" becomes "50%25".
std::string Escape(std::string_view bytes, char escape, const std::function<bool(char)>& isKept, bool isUpperCase) {
    std::string escaped;
    for (const char byte : bytes) {
        if (isKept(byte)) {
            escaped += byte;
        } else {
            escaped += escape + (isUpperCase ? ToUpperHex({&byte, 1}) : ToLowerHex({&byte, 1}));
        }
    }
    return escaped;
}

std::string Unescape(std::string_view text, char escape, std::optional<char> broken) {
    std::string bytes;
    while (!text.empty()) {
        // Fewer than three characters cannot hold an escape, so a closing "%4" is copied one
        // character at a time.
        const bool opensEscape = text.size() >= ESCAPE_LENGTH && text.front() == escape;
        const std::optional<char> byte = opensEscape ? HexByte(text.substr(1, ESCAPE_LENGTH - 1)) : std::nullopt;
        if (byte || (opensEscape && broken)) {
            bytes += byte.value_or(*broken);
            text.remove_prefix(ESCAPE_LENGTH);
        } else {
            // Only one character is taken, so an escape may begin right after a stray one: in
            // "%%41" the first "%" is copied and "%41" is looked at next.
            bytes += text.front();
            text.remove_prefix(1);
        }
    }
    return bytes;
}

std::string PercentEncode(std::string_view text) {
    return Escape(text, '%', IsUnreserved);
}

std::string PercentDecode(std::string_view text) {
    return Unescape(text, '%');
}

} // namespace Encoding
