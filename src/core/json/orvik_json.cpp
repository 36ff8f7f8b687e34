/*
 * Turns JSON text into loose values and back, with JsonReader and JsonWriter doing the parsing and
 * serializing. The extensions decode through jsonDecode too, and each call replaces the shared
 * record of error position and text that lastDecodeSuccessful, getLastErrorIndex and
 * getLastErrorSnippet read. Ask about an error before the next decode, isValidJson included.
 * Encoding leaves that record alone; it writes compact text first, which jsonFormat then lays out
 * character by character.
 */
#include "core/json/orvik_json.h"

#include "core/json/json_reader.h"
#include "core/json/json_writer.h"
#include "engine/base/per_app.h"

namespace {

constexpr std::string_view INDENT_STRING = "    ";
constexpr size_t OUTPUT_CAPACITY = 2000;
constexpr int NO_ERROR_INDEX = -1;
constexpr int SNIPPET_BEFORE = 5;
constexpr int SNIPPET_AFTER = 15;

struct DecodeRecord {
    int lastErrorIndex = NO_ERROR_INDEX;
    std::string lastDecode;
};

DecodeRecord& Record() {
    return PerApp<DecodeRecord>::Get();
}

void BreakLine(std::string& output, int level) {
    output += '\n';
    for (int i = 0; i < level; ++i) {
        output += INDENT_STRING;
    }
}

/// The position just past the string that opens at `start`.
size_t EndOfString(std::string_view json, size_t start) {
    // A backslash takes the next character with it, so an escaped quote doesn't end the string:
    // for "a\"b" opened at 0 the position goes 1, 2, 4, 5 and the result is 6. The final min keeps
    // an unclosed string within the text.
    size_t position = start + 1;
    while (position < json.size() && json[position] != '"') {
        position += json[position] == '\\' ? 2 : 1;
    }
    return std::min(position + 1, json.size());
}

void FormatCharacter(std::string& output, char character, int& level) {
    switch (character) {
    case ' ':
        break;
    case '{':
    case '[':
        output += character;
        // The level rises before this break and falls before the one of a closing bracket, so the
        // contents sit one step deeper than both brackets.
        BreakLine(output, ++level);
        break;
    case '}':
    case ']':
        BreakLine(output, --level);
        output += character;
        break;
    case ',':
        output += character;
        BreakLine(output, level);
        break;
    case ':':
        output += ": ";
        break;
    default:
        output += character;
    }
}

} // namespace

namespace OrvikJson {

Boxed jsonDecode(std::string_view json) {
    JsonReader reader(json);
    std::optional<Boxed> value = reader.parseValue();
    // The text is copied because the caller's view may be gone by the time the snippet is asked
    // for.
    Record() = {value ? NO_ERROR_INDEX : static_cast<int>(reader.Position()), std::string(json)};
    return value ? std::move(*value) : Boxed();
}

std::optional<std::string> jsonEncode(const Boxed& json, bool humanReadable, bool sortKeysAlphabetically) {
    std::string output;
    output.reserve(OUTPUT_CAPACITY);
    if (!JsonWriter(output, sortKeysAlphabetically).serializeValue(json)) {
        return std::nullopt;
    }
    return humanReadable ? jsonFormat(output) : output;
}

std::string jsonFormat(std::string_view json) {
    std::string output;
    int level = 0;
    size_t position = 0;
    while (position < json.size()) {
        // Strings are copied whole, so spaces, commas and brackets inside them don't reach
        // FormatCharacter.
        if (json[position] == '"') {
            const size_t start = std::exchange(position, EndOfString(json, position));
            output += json.substr(start, position - start);
        } else {
            FormatCharacter(output, json[position++], level);
        }
    }
    return output;
}

bool serializeObjectOrArray(const Boxed& value, std::string& output, bool sortKeysAlphabetically) {
    return (value.Table() || value.List()) && JsonWriter(output, sortKeysAlphabetically).serializeValue(value);
}

bool lastDecodeSuccessful() {
    return getLastErrorIndex() == NO_ERROR_INDEX;
}

int getLastErrorIndex() {
    return Record().lastErrorIndex;
}

std::string getLastErrorSnippet() {
    if (lastDecodeSuccessful()) {
        return {};
    }
    // In a long text, an error at 20 gives characters 15 to 35, 21 in all; an error at 2 gives 0
    // to 17, as the start is held at 0. Near the end of the text, substr shortens the result by
    // itself.
    const int first = std::max(0, getLastErrorIndex() - SNIPPET_BEFORE);
    const int last = getLastErrorIndex() + SNIPPET_AFTER;
    return Record().lastDecode.substr(first, last - first + 1);
}

} // namespace OrvikJson

namespace OrvikJsonExtensions {

bool isValidJson(std::string_view json) {
    OrvikJson::jsonDecode(json);
    return OrvikJson::lastDecodeSuccessful();
}

std::optional<std::string> toJson(const Boxed& table, bool sortKeysAlphabetically) {
    return OrvikJson::jsonEncode(table, false, sortKeysAlphabetically);
}

ListPtr arrayListFromJson(std::string_view json) {
    return OrvikJson::jsonDecode(json).List();
}

TablePtr hashtableFromJson(std::string_view json) {
    TablePtr table = OrvikJson::jsonDecode(json).Table();
    return table ? table : MakeTable();
}

} // namespace OrvikJsonExtensions
