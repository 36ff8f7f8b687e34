#include "engine/base/unicode.h"

#include <unicode/uchar.h>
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
    std::string bytes(text.size() * U8_MAX_LENGTH, '\0');
    size_t length = 0;
    for (const char32_t character : text) {
        U8_APPEND_UNSAFE(bytes.data(), length, character);
    }
    bytes.resize(length);
    return bytes;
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
