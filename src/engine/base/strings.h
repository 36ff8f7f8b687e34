#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers. None depends on the process's locale; letter case is that of ASCII.
namespace Strings {

std::string_view Trim(std::string_view text);
/// Without any of the characters at either end.
std::string_view Trim(std::string_view text, std::string_view characters);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Every piece as it stands, empty ones too.
std::vector<std::string> Split(std::string_view text, char separator);
/// The trimmed pieces that are not empty.
std::vector<std::string> SplitList(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// The whole text must be the number, but for white space around it.
std::optional<int> ToInt(std::string_view text);
std::optional<float> ToFloat(std::string_view text);

} // namespace Strings
