/*
 * A recursive descent reader: `parseValue` looks at the next token and hands over to the method
 * for that kind, and objects and arrays call it again for what they hold. The methods share the
 * cursor `m_Position`. `lookAhead` restores it, so the chosen method meets its opening token again
 * and consumes it itself. A failure is an empty optional that passes straight up and leaves the
 * cursor where reading stopped.
 */
#include "core/json/json_reader.h"

#include "core/text/invariant.h"
#include "core/values/loose_table.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"

#include <charconv>

std::optional<Boxed> JsonReader::parseValue(int depth) {
    switch (lookAhead()) {
    case TOKEN_STRING:
        if (std::optional<std::string> text = parseString()) {
            return Boxed(std::move(*text));
        }
        return std::nullopt;
    case TOKEN_NUMBER:
        return parseNumber();
    case TOKEN_CURLY_OPEN:
        // The outermost container is met at depth 0, so 256 nested levels are accepted and the
        // next one is refused.
        return depth < MAX_DEPTH ? parseObject(depth + 1) : std::nullopt;
    case TOKEN_SQUARED_OPEN:
        return depth < MAX_DEPTH ? parseArray(depth + 1) : std::nullopt;
    case TOKEN_TRUE:
    case TOKEN_FALSE:
        return Boxed(nextToken() == TOKEN_TRUE);
    case TOKEN_NULL:
        nextToken();
        // An empty `Boxed` is the JSON null, a valid value; malformed text is `nullopt`.
        return Boxed();
    default:
        return std::nullopt;
    }
}

std::optional<Boxed> JsonReader::parseObject(int depth) {
    const TablePtr table = MakeTable();
    nextToken();
    while (lookPastCommas() == TOKEN_STRING) {
        const std::optional<std::string> key = parseString();
        if (!key || nextToken() != TOKEN_COLON) {
            return std::nullopt;
        }
        std::optional<Boxed> value = parseValue(depth);
        if (!value) {
            return std::nullopt;
        }
        // A repeated key keeps its last value.
        table->insert_or_assign(*key, std::move(*value));
    }
    if (lookAhead() != TOKEN_CURLY_CLOSE) {
        return std::nullopt;
    }
    nextToken();
    return Boxed(table);
}

std::optional<Boxed> JsonReader::parseArray(int depth) {
    const ListPtr list = MakeList();
    nextToken();
    while (lookPastCommas() != TOKEN_SQUARED_CLOSE) {
        // At the end of the text `parseValue` finds no token and fails, which ends the loop for an
        // unclosed array.
        std::optional<Boxed> value = parseValue(depth);
        if (!value) {
            return std::nullopt;
        }
        list->push_back(std::move(*value));
    }
    nextToken();
    return Boxed(list);
}

std::optional<Boxed> JsonReader::parseNumber() {
    eatWhitespace();
    // `start` takes the old position. For `1.5e3,` at 0 the last index is 4, so the cursor moves
    // to 5 and five characters are parsed.
    const size_t start = std::exchange(m_Position, getLastIndexOfNumber() + 1);
    if (const std::optional<double> number = Invariant::TryParseDouble(m_Json.substr(start, m_Position - start))) {
        return Boxed(*number);
    }
    return std::nullopt;
}

std::optional<std::string> JsonReader::parseString() {
    nextToken();
    std::string text;
    while (m_Position < m_Json.size()) {
        // Works byte by byte: in UTF-8 no byte of a longer character equals a quote or a
        // backslash.
        const char character = m_Json[m_Position++];
        if (character == '"') {
            return text;
        }
        if (character != '\\') {
            text += character;
        } else if (!parseEscape(text)) {
            break;
        }
    }
    return std::nullopt;
}

bool JsonReader::parseEscape(std::string& text) {
    constexpr std::string_view LETTERS = "\"\\/bfnrt";
    // Runs parallel to `LETTERS`: `n` and the line feed are both at index 5.
    constexpr std::string_view MEANINGS = "\"\\/\b\f\n\r\t";
    if (m_Position == m_Json.size()) {
        return false;
    }
    const char letter = m_Json[m_Position++];
    if (letter == 'u') {
        return parseUnicodeEscape(text);
    }
    if (const size_t index = LETTERS.find(letter); index != std::string_view::npos) {
        text += MEANINGS[index];
        return true;
    }
    // An unknown escape is dropped whole, with the trailing bytes of its character.
    while (m_Position < m_Json.size() && (m_Json[m_Position] & 0xC0) == 0x80) {
        ++m_Position;
    }
    return true;
}

bool JsonReader::parseUnicodeEscape(std::string& text) {
    constexpr size_t DIGIT_COUNT = 4;
    if (m_Json.size() - m_Position < DIGIT_COUNT) {
        return false;
    }
    const std::string_view digits = Strings::Trim(m_Json.substr(m_Position, DIGIT_COUNT));
    const char* end = digits.data() + digits.size();
    uint16_t unit = 0;
    // Four hexadecimal digits fit 16 bits. Stopping short of `end` means a stray character, as in
    // `12G4`.
    const auto [stop, error] = std::from_chars(digits.data(), end, unit, 16);
    if (error != std::errc() || stop != end) {
        return false;
    }
    Unicode::AppendUtf16Unit(text, unit);
    m_Position += DIGIT_COUNT;
    return true;
}

JsonReader::Token JsonReader::nextToken() {
    // In the order of the tokens from TOKEN_CURLY_OPEN on.
    constexpr std::string_view PUNCTUATION = "{}[]:,\"";
    eatWhitespace();
    if (m_Position == m_Json.size()) {
        return TOKEN_NONE;
    }
    const char character = m_Json[m_Position];
    if (const size_t index = PUNCTUATION.find(character); index != std::string_view::npos) {
        ++m_Position;
        // `[` has index 2 and TOKEN_CURLY_OPEN is 1, which makes 3, TOKEN_SQUARED_OPEN. Reordering
        // just one of the two lists breaks this.
        return static_cast<Token>(TOKEN_CURLY_OPEN + index);
    }
    if (character == '-' || (character >= '0' && character <= '9')) {
        // Takes just the first character, so this token serves for looking ahead; `parseNumber`
        // reads the number from its start.
        ++m_Position;
        return TOKEN_NUMBER;
    }
    return nextKeyword();
}

JsonReader::Token JsonReader::nextKeyword() {
    constexpr std::pair<std::string_view, Token> KEYWORDS[] = {
        {"false", TOKEN_FALSE}, {"true", TOKEN_TRUE}, {"null", TOKEN_NULL}};
    for (const auto& [word, token] : KEYWORDS) {
        if (m_Json.substr(m_Position).starts_with(word)) {
            m_Position += word.size();
            return token;
        }
    }
    return TOKEN_NONE;
}

JsonReader::Token JsonReader::lookAhead() {
    const size_t position = m_Position;
    const Token token = nextToken();
    m_Position = position;
    return token;
}

JsonReader::Token JsonReader::lookPastCommas() {
    while (lookAhead() == TOKEN_COMMA) {
        nextToken();
    }
    return lookAhead();
}

void JsonReader::eatWhitespace() {
    // At the end of the text the search gives `npos`; the size is taken instead, so that later
    // `substr` calls stay in range.
    m_Position = std::min(m_Json.find_first_not_of(" \t\n\r", m_Position), m_Json.size());
}

size_t JsonReader::getLastIndexOfNumber() const {
    // `parseNumber` comes here on a digit or a minus sign, so the subtraction cannot go below the
    // cursor.
    return std::min(m_Json.find_first_not_of("0123456789+-.eE", m_Position), m_Json.size()) - 1;
}
