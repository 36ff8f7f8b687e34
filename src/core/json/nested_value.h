#pragma once

#include "core/values/loose_table.h"

/// The walk behind `JSONFile::SetNestedValue`.
namespace NestedValue {

void Set(std::string_view keyPath, LooseTable& table, const Boxed& value);

} // namespace NestedValue
