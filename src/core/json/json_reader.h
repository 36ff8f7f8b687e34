#pragma once

#include "core/values/boxed.h"

#include <optional>
#include <string>
#include <string_view>

/// One pass over a JSON text. It forgives missing, repeated and trailing commas, and never looks past the first value:
/// signed server answers carry their signature there.
class JsonReader {
public:
    /// Deeper nesting is malformed, so that no text can exhaust the stack.
    static constexpr int MAX_DEPTH = 256;

    explicit JsonReader(std::string_view json) : m_Json(json) {}

    /// Nothing when the text is malformed; `Position` then tells where reading stopped.
    std::optional<Boxed> parseValue(int depth = 0);
    size_t Position() const { return m_Position; }

private:
    enum Token {
        TOKEN_NONE,
        TOKEN_CURLY_OPEN,
        TOKEN_CURLY_CLOSE,
        TOKEN_SQUARED_OPEN,
        TOKEN_SQUARED_CLOSE,
        TOKEN_COLON,
        TOKEN_COMMA,
        TOKEN_STRING,
        TOKEN_NUMBER,
        TOKEN_TRUE,
        TOKEN_FALSE,
        TOKEN_NULL,
    };

    std::optional<Boxed> parseObject(int depth);
    std::optional<Boxed> parseArray(int depth);
    std::optional<Boxed> parseNumber();
    std::optional<std::string> parseString();
    bool parseEscape(std::string& text);
    bool parseUnicodeEscape(std::string& text);

    Token nextToken();
    Token nextKeyword();
    Token lookAhead();
    Token lookPastCommas();
    void eatWhitespace();
    size_t getLastIndexOfNumber() const;

    std::string_view m_Json;
    size_t m_Position = 0;
};
