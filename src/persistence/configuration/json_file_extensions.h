#pragma once

#include <filesystem>

#include "core/json/json_file.h"

namespace JSONFileExtensions {

/// Tables and lists are copied at every depth.
JSONFile Clone(const JSONFile& file);
TablePtr Clone(const TablePtr& table);
ListPtr Clone(const ListPtr& list);

/// Equal at every depth, whatever ":hash" holds.
bool IsEqualByValue(const JSONFile& a, const JSONFile& b);
bool IsEqualByValue(const TablePtr& a, const TablePtr& b);
bool IsEqualByValue(const ListPtr& a, const ListPtr& b);

/// As indented JSON. An empty path or file writes nothing.
void WriteFile(const JSONFile& file, const std::filesystem::path& path);

} // namespace JSONFileExtensions
