#pragma once

#include "recipe_engine/recipes/recipe_step.h"

/// A step in which the dessert is cut into pieces, section after section.
class SlicingRecipeStep : public RecipeStep {
public:
    void LoadStep(const XmlElement& element) override;

    /// Read for the recipe files that give it; the step plays the same either way.
    [[nodiscard]] bool UseFlippedKnifes() const { return m_UseFlippedKnifes; }

private:
    bool m_UseFlippedKnifes = false;
};
