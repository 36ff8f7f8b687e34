#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Numbers and booleans to and from text, by rules that are the same on every device.
namespace Invariant {

/// What a number's text may hold besides digits, a leading sign and surrounding white space.
enum class NumberStyle {
    INTEGER, ///< nothing more
    FLOAT,   ///< thousands commas, a decimal point, an exponent
    ANY,     ///< as Float, and a trailing sign or parentheses for a negative number
};

std::optional<double> TryParseDouble(std::string_view text, NumberStyle style = NumberStyle::ANY);
std::optional<float> TryParseFloat(std::string_view text, NumberStyle style = NumberStyle::ANY);
/// A fraction must be zero: "3.0" reads, "3.5" does not.
std::optional<int> TryParseInt(std::string_view text, NumberStyle style = NumberStyle::ANY);
/// "True" or "False" in any letter case.
std::optional<bool> TryParseBool(std::string_view text);

// These throw FormatError, or std::overflow_error for a number that does not fit.
double ParseDouble(std::string_view text, NumberStyle style = NumberStyle::ANY);
float ParseFloat(std::string_view text, NumberStyle style = NumberStyle::ANY);
int ParseInt(std::string_view text, NumberStyle style = NumberStyle::ANY);
bool ParseBool(std::string_view text);

/// "True" or "False".
std::string ToString(bool value);
std::string ToString(int value);
/// Up to 7 significant digits.
std::string ToString(float value);
/// Up to 15 significant digits.
std::string ToString(double value);
/// 15 significant digits when they read back to the same value, else 17.
std::string ToRoundTripString(double value);

} // namespace Invariant
