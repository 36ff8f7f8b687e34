/*
 * Names the component kinds, units and categories of baking; a unit without a case in
 * ConvertToMillimiters would count as 0 millilitres.
 */
#pragma once

#include "core/extensions/enum_extensions.h"

namespace BakingEnums {

enum class eComponentTypes { BOWL, DESSERT, APPLIANCE_TOOL, INGREDIENT, RECIPE_ITEM };
enum class eIngredientUnit { CUP, TEASPOON, UNIT, DROP, ML };
enum class eIngredientCategory { LIQUID, POWDER, SOLID, OTHER };

using EnumExtensions::AssetNameToEnum;
using EnumExtensions::EnumToAssetName;

} // namespace BakingEnums
