#pragma once

#include "steps_preparation/adding/recipe_item_anchor.h"

/// An anchor that poses the glass set on it but leaves it under its own parent, so that the glass outlives the step's
/// scene.
class SlushItemAnchor : public RecipeItemAnchor {
protected:
    void PlaceItem(Referable& item) override;
};
