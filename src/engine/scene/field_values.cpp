/*
 * Turns the text of content attributes into typed values. The numeric ParseValue overloads build
 * on two helpers: ParseNumber reads one number strictly, and ParseNumbers splits a comma list and
 * checks its length against what the type takes. Text that does not fit ends in Refuse, whose
 * exception quotes it beside what was expected. Each overload assigns its value last, so refused
 * text leaves the caller's variable as it was.
 */
#include "engine/scene/field_values.h"

#include "engine/base/strings.h"
#include "engine/math/math.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

template <class Number>
bool IsNotANumber(Number value) {
    if constexpr (std::is_floating_point_v<Number>) {
        return std::isnan(value);
    }
    return false;
}

template <class Number, class... Base>
Number ParseNumber(std::string_view text, Base... base) {
    // from_chars skips no leading whitespace, so the trimming is what lets "1, 2" be read once it
    // is split at the comma.
    const std::string_view digits = Strings::Trim(text);
    Number value{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base...);
    // The whole text has to be used up: "12px" stops at the p and is refused, as are an empty text
    // and a number too big for its type. from_chars also accepts "nan", hence the last test.
    if (error != std::errc() || end != digits.end() || IsNotANumber(value)) {
        Refuse(text, std::is_integral_v<Number> ? "a whole number" : "a number");
    }
    return value;
}

struct Numbers {
    std::array<float, 6> values{};
    size_t count = 0;
};

Numbers ParseNumbers(std::string_view text, std::initializer_list<size_t> counts, std::string_view expected) {
    Numbers numbers;
    // "1,2,3" has two commas and so three numbers. Checking the count before the loop keeps the
    // index inside the array, so no accepted count may be above 6.
    numbers.count = std::ranges::count(text, ',') + 1;
    if (std::ranges::find(counts, numbers.count) == counts.end()) {
        Refuse(text, expected);
    }
    for (size_t i = 0; i < numbers.count; ++i) {
        const size_t comma = text.find(',');
        numbers.values[i] = ParseNumber<float>(text.substr(0, comma));
        // After the last number comma is npos, and npos + 1 wraps round to 0, so nothing is
        // removed and the loop ends.
        text.remove_prefix(comma + 1);
    }
    return numbers;
}

Color ParseHexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) {
        Refuse(text, "#rrggbb or #rrggbbaa");
    }
    // Channel 1 of "#ff8000" is the two characters from index 3, "80", which is 128 in base 16.
    const auto channel = [&](size_t index) { return ParseNumber<uint8_t>(text.substr(1 + index * 2, 2), 16); };
    return Color32{channel(0), channel(1), channel(2), text.size() == 9 ? channel(3) : uint8_t{255}}.ToColor();
}

} // namespace

void ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") {
        Refuse(text, "true or false");
    }
    value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
    value = ParseNumber<int>(text);
}
void ParseValue(std::string_view text, unsigned& value) {
    value = ParseNumber<unsigned>(text);
}
void ParseValue(std::string_view text, int64_t& value) {
    value = ParseNumber<int64_t>(text);
}
void ParseValue(std::string_view text, float& value) {
    value = ParseNumber<float>(text);
}
void ParseValue(std::string_view text, double& value) {
    value = ParseNumber<double>(text);
}
void ParseValue(std::string_view text, std::string& value) {
    value = text;
}

void ParseValue(std::string_view text, Vector2& value) {
    const auto [v, count] = ParseNumbers(text, {2}, "x,y");
    value = {v[0], v[1]};
}

void ParseValue(std::string_view text, Vector2Int& value) {
    // Reading through floats means that fractions are accepted and rounded rather than refused.
    const auto v = Parsed<Vector2>(text);
    value = {Math::RoundToInt(v.x), Math::RoundToInt(v.y)};
}

void ParseValue(std::string_view text, Vector3& value) {
    const auto [v, count] = ParseNumbers(text, {2, 3}, "x,y or x,y,z");
    // With two numbers v[2] is still the 0 it was initialised to.
    value = {v[0], v[1], v[2]};
}

void ParseValue(std::string_view text, Vector4& value) {
    const auto [v, count] = ParseNumbers(text, {4}, "x,y,z,w");
    value = {v[0], v[1], v[2], v[3]};
}

void ParseValue(std::string_view text, Quaternion& value) {
    const auto [v, count] = ParseNumbers(text, {1, 3}, "one angle or three");
    value = Math::FromEuler(count == 1 ? Vector3(0, 0, v[0]) : Vector3(v[0], v[1], v[2]));
}

void ParseValue(std::string_view text, Color& value) {
    if (text.starts_with('#')) {
        value = ParseHexColor(text);
        return;
    }
    const auto [v, count] = ParseNumbers(text, {3, 4}, "a colour");
    value = {v[0], v[1], v[2], count == 4 ? v[3] : 1.0f};
}

void ParseValue(std::string_view text, Color32& value) {
    value = Color32::From(Parsed<Color>(text));
}

void ParseValue(std::string_view text, Rect& value) {
    const auto [v, count] = ParseNumbers(text, {4}, "x,y,width,height");
    value = {v[0], v[1], v[2], v[3]};
}

void ParseValue(std::string_view text, Bounds& value) {
    const auto [v, count] = ParseNumbers(text, {6}, "a centre and a size");
    value = {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}};
}

// Applies the names from left to right, so their order matters: "Everything,-A" leaves out A,
// while "-A,Everything" ends with every layer. "Nothing" adds no layer and does not clear those
// before it.
void ParseValue(std::string_view text, LayerMask& value) {
    LayerMask mask;
    for (const std::string& name : Strings::SplitList(text, ',')) {
        if (name == "Everything") {
            mask = LayerMask::Everything();
        } else if (name.starts_with('-')) {
            mask = mask & ~LayerMask::Only(Layers::Named(name.substr(1)));
        } else if (name != "Nothing") {
            mask = mask | LayerMask::Only(Layers::Named(name));
        }
    }
    value = mask;
}
