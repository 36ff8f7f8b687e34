/*
 * Converts between UTF-8, code points and UTF-16 units with ICU's macros, which advance the index
 * or length they are given. AppendUtf16Unit builds UTF-8 from units that arrive one at a time, so
 * a high surrogate is stored in three bytes until its low half comes. ToUtf16 reads such bytes
 * back as the one unit they hold, and both recognise them by the same test.
 */
#include "engine/base/unicode.h"

#include <array>

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

std::u32string Unicode::FromUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t next = 0; next < text.size();) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(text.data(), next, text.size(), character); // NOLINT(bugprone-inc-dec-in-conditions)
        characters.push_back(character);
    }
    return characters;
}

std::string Unicode::ToUtf8(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t character : text) {
        AppendUtf8(bytes, character);
    }
    return bytes;
}

void Unicode::AppendUtf8(std::string& text, char32_t character) {
    std::array<char, U8_MAX_LENGTH> bytes{};
    size_t length = 0;
    // This macro checks no range, so the character must be at most 0x10FFFF, whose four bytes just
    // fill the buffer.
    U8_APPEND_UNSAFE(bytes.data(), length, character);
    text.append(bytes.data(), length);
}

namespace {

constexpr size_t SURROGATE_BYTES = 3;

/// The three bytes that a surrogate's number takes, which UTF-8 does not allow.
bool IsEncodedSurrogate(std::string_view text) {
    constexpr unsigned char SURROGATE_LEAD = 0xED;
    constexpr unsigned char SURROGATE_BLOCK = 0xA0;
    // Surrogates U+D800 to U+DFFF would be ED A0 80 to ED BF BF, so both bits of A0 are set in the
    // second byte. U+D7FF, just before them, is ED 9F BF and lacks one.
    return text.size() >= SURROGATE_BYTES && static_cast<unsigned char>(text[0]) == SURROGATE_LEAD &&
           (static_cast<unsigned char>(text[1]) & SURROGATE_BLOCK) == SURROGATE_BLOCK && U8_IS_TRAIL(text[2]);
}

} // namespace

std::u16string Unicode::ToUtf16(std::string_view text) {
    std::u16string units;
    // UTF-16 never takes more units than UTF-8 takes bytes, so the string need not grow.
    units.reserve(text.size());
    for (size_t next = 0; next < text.size();) {
        UChar32 character = 0;
        // The checked macro would turn a kept surrogate into U+FFFD. The unchecked one stays
        // within the text here because the test has seen all three bytes.
        if (IsEncodedSurrogate(text.substr(next))) {
            U8_NEXT_UNSAFE(text.data(), next, character);
        } else {
            U8_NEXT_OR_FFFD(text.data(), next, text.size(), character); // NOLINT(bugprone-inc-dec-in-conditions)
        }
        std::array<char16_t, U16_MAX_LENGTH> pair{};
        size_t length = 0;
        U16_APPEND_UNSAFE(pair.data(), length, character);
        units.append(pair.data(), length);
    }
    return units;
}

void Unicode::AppendUtf16Unit(std::string& text, char16_t unit) {
    // U+D83D followed by U+DE00: the first was stored as ED A0 BD, and the second finds it at the
    // end of the text, removes it and appends U+1F600 in its place.
    if (U16_IS_TRAIL(unit) && text.size() >= SURROGATE_BYTES) {
        const std::string_view tail = std::string_view(text).substr(text.size() - SURROGATE_BYTES);
        UChar32 lead = 0;
        size_t read = 0;
        if (IsEncodedSurrogate(tail)) {
            U8_NEXT_UNSAFE(tail.data(), read, lead);
        }
        // `lead` is still 0 when the tail is no surrogate, and may be a low one when it is. Both
        // fail here, and the unit is then appended alone.
        if (U16_IS_LEAD(lead)) {
            text.resize(text.size() - SURROGATE_BYTES);
            AppendUtf8(text, U16_GET_SUPPLEMENTARY(lead, unit));
            return;
        }
    }
    AppendUtf8(text, unit);
}

bool Unicode::IsPunctuation(char32_t character) {
    return u_ispunct(static_cast<UChar32>(character));
}

std::u32string_view Unicode::Trim(std::u32string_view text) {
    while (!text.empty() && u_isUWhiteSpace(static_cast<UChar32>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && u_isUWhiteSpace(static_cast<UChar32>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}
