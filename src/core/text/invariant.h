#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Numbers and booleans to and from text, by rules that are the same on every device.
namespace Invariant {

/// What a number's text may hold besides digits, a leading sign and surrounding white space.
enum class NumberStyle {
    Integer, ///< nothing more
    Float,   ///< thousands commas, a decimal point, an exponent
    Any,     ///< as Float, and a trailing sign or parentheses for a negative number
};

std::optional<double> TryParseDouble(std::string_view text, NumberStyle style = NumberStyle::Any);
std::optional<float> TryParseFloat(std::string_view text, NumberStyle style = NumberStyle::Any);
/// A fraction must be zero: "3.0" reads, "3.5" does not.
std::optional<int> TryParseInt(std::string_view text, NumberStyle style = NumberStyle::Any);
/// "True" or "False" in any letter case.
std::optional<bool> TryParseBool(std::string_view text);

// These throw FormatError, or std::overflow_error for a number that does not fit.
double ParseDouble(std::string_view text, NumberStyle style = NumberStyle::Any);
float ParseFloat(std::string_view text, NumberStyle style = NumberStyle::Any);
int ParseInt(std::string_view text, NumberStyle style = NumberStyle::Any);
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
