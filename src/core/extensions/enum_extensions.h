#pragma once

#include "engine/base/enum_names.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace EnumExtensions {

/// "HAIR_SALON" gives "HairSalon".
std::string EnumToAssetName(std::string_view enumName);
/// "HairSalon" gives "HAIR_SALON".
std::string AssetNameToEnum(std::string_view assetName);

std::optional<int> TryParseValue(const EnumTable& table, std::string_view text, bool ignoreCase);
int ValueAt(const EnumTable& table, int position);

/// Reads a name, names joined by commas (their values combined) or a number, declared or not.
template <class Enum>
std::optional<Enum> TryParse(std::string_view text, bool ignoreCase = false) {
    const std::optional<int> value = TryParseValue(EnumTableOf<Enum>(), text, ignoreCase);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// The value at `position` in ascending order; throws std::out_of_range when there is none.
template <class Enum>
Enum ValueAt(int position) {
    return static_cast<Enum>(ValueAt(EnumTableOf<Enum>(), position));
}

} // namespace EnumExtensions
