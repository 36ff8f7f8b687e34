/*
 * Escapes bytes into text and back in two styles, form and quoted-printable, which differ in their
 * escape character, their sign for a space, the characters they refuse and the case of their
 * hexadecimal digits. The forms that take a character set wrap the byte forms: they convert before
 * escaping and after unescaping, so an escape stands for a byte of that set. Nothing is kept
 * between calls.
 */
#include "core/web/www_transcoder.h"

#include "engine/base/unicode_text.h"
#include "engine/platform/encoding.h"

#include <algorithm>
#include <stdexcept>

namespace WWWTranscoder {
namespace {

// Each list must hold its style's escape character and space sign, or decoding could not tell a
// literal one from an escape or a space: "a+b c" becomes "a%2bb+c".
constexpr std::string_view URL_FORBIDDEN = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
constexpr std::string_view QP_FORBIDDEN = "&;=?\"'%+_";

// Bytes from 0x80 up fail whether char is signed or not.
bool IsPrintable(char byte) {
    return byte >= ' ' && byte <= '~';
}

std::string Converted(const std::optional<std::string>& result, const std::string& encoding) {
    return result ? *result : throw std::invalid_argument("Unsupported encoding: '" + encoding + "'");
}

/// Encoded text is ASCII; any other character becomes one "?".
std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // "é" is the bytes C3 A9: C3 gives "?", and A9, a continuation byte, gives nothing.
        if (const bool continuesCharacter = (byte & 0xC0U) == 0x80U; !continuesCharacter) {
            ascii += byte < 0x80U ? character : '?';
        }
    }
    return ascii;
}

} // namespace

std::string Encode(std::string_view input, char escapeChar, char space, std::string_view forbidden, bool uppercase) {
    std::string output = Encoding::Escape(
        input, escapeChar,
        [forbidden](char character) {
            return character == ' ' || (IsPrintable(character) && forbidden.find(character) == std::string_view::npos);
        },
        uppercase);
    // Only kept spaces are spaces still: every escape is hexadecimal.
    std::ranges::replace(output, ' ', space);
    return output;
}

std::string Decode(std::string_view input, char escapeChar, char space) {
    // No escape holds the space character, which is never a hexadecimal digit.
    std::string spaced(input);
    // Must come before unescaping: "%2b+" gives "+ ", while the other order would turn the escaped
    // plus into a space too.
    std::ranges::replace(spaced, space, ' ');
    return Encoding::Unescape(spaced, escapeChar, '?');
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

// Empty input passes; tabs and line breaks do not.
bool SevenBitClean(std::string_view bytes) {
    return std::ranges::all_of(bytes, IsPrintable);
}

} // namespace WWWTranscoder
