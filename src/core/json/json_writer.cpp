/*
 * Writes a loose value as JSON by recursion over tables and lists, appending to the caller's
 * buffer as it goes. A failure returns false at once and leaves the unfinished text in the buffer,
 * so the caller must discard it. Strings come out as plain ASCII, and the separators are fixed as
 * `, ` and `:`.
 */
#include "core/json/json_writer.h"

#include "core/json/json_reader.h"
#include "core/text/invariant.h"
#include "core/values/loose_table.h"
#include "engine/base/unicode.h"
#include "engine/base/unicode_text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {
constexpr std::string_view SEPARATOR = ", ";
}

bool JsonWriter::serializeValue(const Boxed& value, int depth) {
    switch (value.GetKind()) {
    case Boxed::Kind::NONE:
        m_Output += "null";
        return true;
    case Boxed::Kind::BOOL:
        m_Output += value.As<bool>() ? "true" : "false";
        return true;
    case Boxed::Kind::INTEGER:
    case Boxed::Kind::REAL:
    case Boxed::Kind::ENUMERATION:
        serializeNumber(value.Number());
        return true;
    case Boxed::Kind::TEXT:
        serializeString(value.As<std::string>());
        return true;
    // The depth limit also ends a table that holds itself.
    case Boxed::Kind::TABLE:
        // The reader has the same limit: 256 nested levels can be both written and read back.
        return depth < JsonReader::MAX_DEPTH && serializeObject(*value.Table(), depth);
    case Boxed::Kind::LIST:
        return depth < JsonReader::MAX_DEPTH && serializeArray(*value.List(), depth);
    case Boxed::Kind::OTHER:
        break;
    }
    // Other types get one chance through their loose form; a null there means that they have none.
    const Boxed loose = value.ToLoose();
    return !loose.IsNull() && serializeValue(loose, depth);
}

bool JsonWriter::serializeObject(const LooseTable& table, int depth) {
    std::vector<std::string> keys = table.Keys();
    if (m_SortKeys) {
        // Sorting makes the text independent of the order in which the keys were added.
        std::ranges::sort(keys, [](const auto& a, const auto& b) { return UnicodeText::Compare(a, b) < 0; });
    }
    m_Output += '{';
    std::string_view separator;
    for (const std::string& key : keys) {
        // Empty before the first member, `, ` before each later one.
        m_Output += std::exchange(separator, SEPARATOR);
        serializeString(key);
        m_Output += ':';
        if (!serializeValue(table.at(key), depth + 1)) {
            return false;
        }
    }
    m_Output += '}';
    return true;
}

bool JsonWriter::serializeArray(const LooseList& list, int depth) {
    m_Output += '[';
    std::string_view separator;
    for (const Boxed& element : list) {
        m_Output += std::exchange(separator, SEPARATOR);
        if (!serializeValue(element, depth + 1)) {
            return false;
        }
    }
    m_Output += ']';
    return true;
}

void JsonWriter::serializeString(std::string_view text) {
    constexpr std::u16string_view ESCAPED = u"\b\t\n\f\r\"\\";
    // In the order of `ESCAPED`: the line feed at index 2 pairs with `n`.
    constexpr std::string_view LETTERS = "btnfr\"\\";
    m_Output += '"';
    for (const char16_t unit : Unicode::ToUtf16(text)) {
        if (const size_t index = ESCAPED.find(unit); index != std::u16string_view::npos) {
            m_Output += '\\';
            m_Output += LETTERS[index];
        } else if (unit >= u' ' && unit <= u'~') {
            m_Output += static_cast<char>(unit);
        } else {
            m_Output += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
        }
    }
    m_Output += '"';
}

void JsonWriter::serializeNumber(double number) {
    // JSON has no word for these, and one unreadable word would spoil the whole file.
    m_Output += std::isfinite(number) ? Invariant::ToRoundTripString(number) : "null";
}
