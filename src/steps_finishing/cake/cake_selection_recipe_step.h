#pragma once

#include "recipe_engine/recipes/recipe_step.h"

/// A step in which the child chooses the cake that the later steps decorate.
class CakeSelectionRecipeStep : public RecipeStep {};
