/*
 * Turns text into numbers and back without consulting a locale. Reading takes one path for every
 * kind of number: `ReadNumber` produces a double, `Fits` checks it against the wanted type, and
 * only then is it cast. `TryParse` and `Parse` share that path and differ in how they report
 * failure: an empty result or an exception. Floating-point writing goes through `ToGeneralForm`,
 * and the round-trip form reads its own output back to decide how many digits it needs.
 */
#include "core/text/invariant.h"

#include "core/values/conversion_errors.h"
#include "engine/base/strings.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Invariant {
namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;
// Seventeen significant digits are enough to tell any two doubles apart; fifteen are not.
constexpr int EXACT_DOUBLE_DIGITS = 17;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool IsSign(char character) {
    return character == '+' || character == '-';
}

/// Takes the sign off `text`, wherever the style allows one, and tells whether it was negative.
bool StripSign(std::string_view& text, NumberStyle style) {
    if (text.empty()) {
        return false;
    }
    // A leading sign is accepted in every style. Only one is taken, so "+-5" leaves "-5", which
    // `ReadNumber` then refuses.
    if (const char first = text.front(); IsSign(first)) {
        text.remove_prefix(1);
        return first == '-';
    }
    if (style != NumberStyle::ANY) {
        return false;
    }
    if (const char last = text.back(); IsSign(last)) {
        text.remove_suffix(1);
        return last == '-';
    }
    if (text.starts_with('(') && text.ends_with(')')) {
        text = text.substr(1, text.size() - 2);
        return true;
    }
    return false;
}

std::string WithoutThousandsCommas(std::string_view text) {
    // Commas are dropped only from the whole part, wherever they stand in it: "1,234.5" becomes
    // "1234.5". A comma after the point stays, and makes the number unreadable.
    const size_t wholeEnd = std::min(text.find_first_not_of("0123456789,"), text.size());
    std::string digits(text.substr(0, wholeEnd));
    std::erase(digits, ',');
    return digits.append(text.substr(wholeEnd));
}

/// A number too large for a double reads as an infinity.
std::optional<double> ReadNumber(std::string_view text, NumberStyle style) {
    std::string_view body = Strings::Trim(text);
    const bool isNegative = StripSign(body, style);
    // `std::from_chars` would also accept a minus sign, "inf" and "nan", so the first character
    // must be a digit or a point.
    if (body.empty() || !(IsDigit(body.front()) || body.front() == '.')) {
        return std::nullopt;
    }
    if (style == NumberStyle::INTEGER && body.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }

    const std::string digits = WithoutThousandsCommas(body);
    const char* end = digits.data() + digits.size();
    double value = 0.0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Stopping short of the end means that something follows the number, as in "12abc".
    if (stop != end || error == std::errc::invalid_argument) {
        return std::nullopt;
    }
    // `std::from_chars` leaves `value` unwritten when the number is out of range, so a result is
    // chosen here: "1e400" gives infinity and "1e-400" gives 0.
    if (error == std::errc::result_out_of_range) {
        const bool isTiny = digits.find('-') != std::string::npos;
        value = isTiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return isNegative ? -value : value;
}

// Must hold before the cast, which is undefined for a double outside the range of the target.
// Infinity exceeds the largest double, so "1e400" fits no type, and 3.5 does not fit an int.
template <class Number>
bool Fits(double value) {
    return value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max() &&
           (std::is_floating_point_v<Number> || value == std::trunc(value));
}

template <class Number>
std::optional<Number> TryParse(std::string_view text, NumberStyle style) {
    const std::optional<double> value = ReadNumber(text, style);
    if (!value || !Fits<Number>(*value)) {
        return std::nullopt;
    }
    return static_cast<Number>(*value);
}

template <class Number>
Number Parse(std::string_view text, NumberStyle style) {
    const std::optional<double> value = ReadNumber(text, style);
    if (!value) {
        throw FormatError(fmt::format("\"{}\" is not a number in the expected form.", text));
    }
    if (!Fits<Number>(*value)) {
        throw std::overflow_error(fmt::format("\"{}\" does not fit the expected kind of number.", text));
    }
    return static_cast<Number>(*value);
}

std::string ToGeneralForm(double value, int digits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0.0 ? "Infinity" : "-Infinity";
    }
    // Negative zero equals 0.0 and so loses its sign here. Large and small values get a capital
    // exponent: 1.5e20 is written as "1.5E+20".
    return value == 0.0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

} // namespace

std::optional<double> TryParseDouble(std::string_view text, NumberStyle style) {
    return TryParse<double>(text, style);
}

std::optional<float> TryParseFloat(std::string_view text, NumberStyle style) {
    return TryParse<float>(text, style);
}

std::optional<int> TryParseInt(std::string_view text, NumberStyle style) {
    return TryParse<int>(text, style);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = Strings::ToLower(Strings::Trim(text));
    if (word != "true" && word != "false") {
        return std::nullopt;
    }
    return word == "true";
}

double ParseDouble(std::string_view text, NumberStyle style) {
    return Parse<double>(text, style);
}

float ParseFloat(std::string_view text, NumberStyle style) {
    return Parse<float>(text, style);
}

int ParseInt(std::string_view text, NumberStyle style) {
    return Parse<int>(text, style);
}

bool ParseBool(std::string_view text) {
    const std::optional<bool> value = TryParseBool(text);
    if (!value) {
        throw FormatError(fmt::format("\"{}\" is neither True nor False.", text));
    }
    return *value;
}

std::string ToString(bool value) {
    return value ? "True" : "False";
}

std::string ToString(int value) {
    return std::to_string(value);
}

std::string ToString(float value) {
    // The float is widened to a double first. Seven digits hide what that brings to light: 0.1f
    // gives "0.1", not "0.100000001490116".
    return ToGeneralForm(value, FLOAT_DIGITS);
}

std::string ToString(double value) {
    return ToGeneralForm(value, DOUBLE_DIGITS);
}

std::string ToRoundTripString(double value) {
    std::string text = ToGeneralForm(value, DOUBLE_DIGITS);
    // 0.1 + 0.2 shortens to "0.3", which reads back as another double, so 17 digits are written:
    // "0.30000000000000004". "NaN" and "Infinity" do not read back either, but come out the same
    // from the second call.
    return TryParseDouble(text) == value ? text : ToGeneralForm(value, EXACT_DOUBLE_DIGITS);
}

} // namespace Invariant
