#pragma once

#include "core/values/boxed.h"
#include "engine/scene/component.h"

class RecipeStep;
class View;

/// Hears the named events of the recipe step in whose scene it stands.
class RecipeStepListener : public Component {
public:
    virtual void OnRecipeStepEvent(View& stepView, RecipeStep& recipeStep, std::string_view eventName,
                                   const Boxed& parameter) {}
};
