#pragma once

#include <string>
#include <string_view>
#include <vector>

std::string Trim(std::string_view text);

/// The trimmed, non-empty pieces between any of the `separators`.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t");

/// Throws unless the whole text is a finite number.
double ParseNumber(std::string_view text);

/// SHA-256 in hexadecimal.
std::string Digest(std::string_view bytes);
