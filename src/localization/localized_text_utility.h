#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Looks texts up and wraps them, at blanks or zero-width spaces. A negative width throws `std::out_of_range`.
namespace LocalizedTextUtility {

using WidthCalculator = std::function<float(const std::string& text)>;

/// `defaultValue` also while there is no localization service.
std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);

/// Wraps each paragraph by itself.
std::string FormatMultiline(std::string_view text, float lineWidth, const WidthCalculator& widthCalculator);
/// A word wider than the line stands alone on it.
std::vector<std::string> SplitLines(std::string_view text, float lineWidth, const WidthCalculator& widthCalculator);
std::string JoinLines(std::span<const std::string> lines);
/// Whether it starts with a placeholder such as "{0}".
bool IsStringFormattingToken(std::string_view token);

} // namespace LocalizedTextUtility
