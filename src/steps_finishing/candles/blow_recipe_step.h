#pragma once

#include "recipe_engine/recipes/recipe_step.h"

/// A step in which the child blows out the candles of a cake saved on the map.
class BlowRecipeStep : public RecipeStep {};
