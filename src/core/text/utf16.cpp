/*
 * Converts between UTF-8 text and UTF-16 units, one code point at a time. `TakeCodePoint` decodes
 * from the front of a view and shortens it by at least one byte, which is what ends the loop in
 * `FromUtf8`. `AppendUnit` goes the other way and keeps no state between calls: it finds a waiting
 * high surrogate by decoding the last three bytes of the text. Both directions depend on the
 * decoder letting surrogates through.
 */
#include "core/text/utf16.h"

#include <bit>

namespace Utf16 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t SUPPLEMENTARY_PLANES = 0x10000;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr int SURROGATE_BITS = 10;
constexpr char32_t SURROGATE_MASK = (1U << SURROGATE_BITS) - 1;
constexpr size_t SURROGATE_BYTES = 3;
constexpr int TRAIL_BITS = 6;
constexpr unsigned TRAIL_MASK = (1U << TRAIL_BITS) - 1;
constexpr unsigned TRAIL_MARK = 0x80;

bool IsSurrogateOf(char32_t half, char32_t unit) {
    return (unit & ~SURROGATE_MASK) == half;
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The count of leading one bits gives the length: none for ASCII, two to four for a longer
    // sequence. A single one marks a trailing byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return REPLACEMENT;
    }
    char32_t codePoint = lead & (0xFFU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in `text`, so that the next call can read it
        // as the start of a character.
        if (text.empty() || (static_cast<unsigned char>(text.front()) & ~TRAIL_MASK) != TRAIL_MARK) {
            return REPLACEMENT;
        }
        codePoint = codePoint << TRAIL_BITS | (static_cast<unsigned char>(text.front()) & TRAIL_MASK);
        text.remove_prefix(1);
    }
    return codePoint <= LAST_CODE_POINT ? codePoint : REPLACEMENT;
}

} // namespace

std::u16string FromUtf8(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t codePoint = TakeCodePoint(text);
        if (codePoint < SUPPLEMENTARY_PLANES) {
            units += static_cast<char16_t>(codePoint);
            continue;
        }
        // For U+1F600 the offset is 0xF600: its upper bits 0x3D give 0xD83D, its lower ten bits
        // 0x200 give 0xDE00.
        const char32_t offset = codePoint - SUPPLEMENTARY_PLANES;
        units += static_cast<char16_t>(HIGH_SURROGATES + (offset >> SURROGATE_BITS));
        units += static_cast<char16_t>(LOW_SURROGATES + (offset & SURROGATE_MASK));
    }
    return units;
}

void AppendUnit(std::string& text, char16_t unit) {
    if (IsSurrogateOf(LOW_SURROGATES, unit) && text.size() >= SURROGATE_BYTES) {
        std::string_view tail = std::string_view(text).substr(text.size() - SURROGATE_BYTES);
        if (const char32_t high = TakeCodePoint(tail); IsSurrogateOf(HIGH_SURROGATES, high)) {
            text.resize(text.size() - SURROGATE_BYTES);
            const char32_t offset = (high & SURROGATE_MASK) << SURROGATE_BITS | (unit & SURROGATE_MASK);
            AppendCodePoint(text, SUPPLEMENTARY_PLANES + offset);
            return;
        }
    }
    AppendCodePoint(text, unit);
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    const int trailCount = codePoint < 0x800 ? 1 : codePoint < SUPPLEMENTARY_PLANES ? 2 : 3;
    // The cast to char keeps the low byte of the shifted mark: 0xC0, 0xE0 or 0xF0 for one, two or
    // three trailing bytes.
    const unsigned leadMark = 0xFF80U >> trailCount;
    text += static_cast<char>(leadMark | codePoint >> (TRAIL_BITS * trailCount));
    for (int i = trailCount - 1; i >= 0; --i) {
        text += static_cast<char>(TRAIL_MARK | (codePoint >> (TRAIL_BITS * i) & TRAIL_MASK));
    }
}

} // namespace Utf16
