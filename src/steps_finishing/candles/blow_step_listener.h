#pragma once

#include "recipe_engine/recipes/recipe_step_listener.h"

/// Speaks when the candles go out, and when they went out after the child stopped blowing.
class BlowStepListener : public RecipeStepListener {
public:
    static constexpr const char* COMPLETE_KEY = "COMPLETE";
    static constexpr const char* INACTIVITY_KEY = "INACTIVITY";

    void OnRecipeStepEvent(View& stepView, RecipeStep& recipeStep, std::string_view eventName,
                           const Boxed& parameter) override;
};
