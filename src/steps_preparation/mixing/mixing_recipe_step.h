#pragma once

#include "recipe_engine/recipes/recipe_step.h"

/// The child stirs the bowl. Going back through the recipe passes over it.
class MixingRecipeStep : public RecipeStep {
public:
    [[nodiscard]] bool ShouldSkipStepOnPrevious() const override { return true; }
};
