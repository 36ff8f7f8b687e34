#include "core/web/www_transcoder.h"

#include "engine/base/unicode_text.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>
#include <stdexcept>

namespace WWWTranscoder {
namespace {

constexpr std::string_view URL_FORBIDDEN = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
constexpr std::string_view QP_FORBIDDEN = "&;=?\"'%+_";
constexpr size_t ESCAPE_DIGITS = 2;

bool IsPrintable(char byte) {
    return byte >= ' ' && byte <= '~';
}

char ReadHexPair(std::string_view pair) {
    const char* end = pair.data() + pair.size();
    unsigned char byte = 0;
    return std::from_chars(pair.data(), end, byte, 16).ptr == end ? static_cast<char>(byte) : '?';
}

std::string Converted(const std::optional<std::string>& result, const std::string& encoding) {
    return result ? *result : throw std::invalid_argument("Unsupported encoding: '" + encoding + "'");
}

/// Encoded text is ASCII; any other character becomes one "?".
std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (const bool continuesCharacter = (byte & 0xC0U) == 0x80U; !continuesCharacter) {
            ascii += byte < 0x80U ? character : '?';
        }
    }
    return ascii;
}

} // namespace

std::string Encode(std::string_view input, char escapeChar, char space, std::string_view forbidden, bool uppercase) {
    std::string output;
    for (const char character : input) {
        if (character == ' ') {
            output += space;
        } else if (IsPrintable(character) && forbidden.find(character) == std::string_view::npos) {
            output += character;
        } else {
            const auto byte = static_cast<unsigned char>(character);
            output += escapeChar + (uppercase ? fmt::format("{:02X}", byte) : fmt::format("{:02x}", byte));
        }
    }
    return output;
}

std::string Decode(std::string_view input, char escapeChar, char space) {
    std::string output;
    for (size_t i = 0; i < input.size(); ++i) {
        if (input[i] == escapeChar && i + ESCAPE_DIGITS < input.size()) {
            output += ReadHexPair(input.substr(i + 1, ESCAPE_DIGITS));
            i += ESCAPE_DIGITS;
        } else {
            output += input[i] == space ? ' ' : input[i];
        }
    }
    return output;
}

std::string URLEncode(std::string_view bytes) {
    return Encode(bytes, '%', '+', URL_FORBIDDEN, false);
}

std::string URLEncode(std::string_view text, const std::string& encoding) {
    return URLEncode(Converted(UnicodeText::Encode(text, encoding), encoding));
}

std::string URLDecode(std::string_view bytes) {
    return Decode(bytes, '%', '+');
}

std::string URLDecode(std::string_view text, const std::string& encoding) {
    return Converted(UnicodeText::Decode(URLDecode(ToAscii(text)), encoding), encoding);
}

std::string QPEncode(std::string_view bytes) {
    return Encode(bytes, '=', '_', QP_FORBIDDEN, true);
}

std::string QPEncode(std::string_view text, const std::string& encoding) {
    return QPEncode(Converted(UnicodeText::Encode(text, encoding), encoding));
}

std::string QPDecode(std::string_view bytes) {
    return Decode(bytes, '=', '_');
}

std::string QPDecode(std::string_view text, const std::string& encoding) {
    return Converted(UnicodeText::Decode(QPDecode(ToAscii(text)), encoding), encoding);
}

bool SevenBitClean(std::string_view bytes) {
    return std::ranges::all_of(bytes, IsPrintable);
}

} // namespace WWWTranscoder
