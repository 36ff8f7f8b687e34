#pragma once

#include "recipe_engine/recipes/recipe_step.h"

/// A step in which the child eats the dessert bite by bite. Its eatable item is the component tagged "EatableObject".
class EatRecipeStep : public RecipeStep {};
