#pragma once

#include "recipe_engine/items/recipe_item.h"

/// A tool that a recipe step offers the child, and that the appliance menu chooses between: blenders, ovens,
/// freezers, mixers, knives. The recipe keeps them by name.
class ApplianceTool : public RecipeItem {
public:
    /// Switched off while it is being installed, on once it may be used.
    virtual void EnableAppliance(bool enabled) {}
};
