#pragma once

#include "core/extensions/enum_extensions.h"

/// Step flows write their names in CamelCase, enumerations and flow actions in UPPER_SNAKE.
namespace StepActivitiesEnums {

using EnumExtensions::AssetNameToEnum;
using EnumExtensions::EnumToAssetName;

} // namespace StepActivitiesEnums
