#pragma once

#include "steps_finishing/revealing/revealing_recipe_step.h"

/// A step in which the pan is rubbed with butter until it is greased.
class GreaseRecipeStep : public RevealingRecipeStep {};
