#pragma once

#include "steps_finishing/eating/eat_recipe_step.h"

/// A step in which the child drinks the glass tagged "EatableObject" through its straw.
class DrinkRecipeStep : public EatRecipeStep {};
