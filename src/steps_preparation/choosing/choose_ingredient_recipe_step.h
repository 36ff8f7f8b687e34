#pragma once

#include "recipe_engine/recipes/recipe_step.h"

/// The step where the child picks one ingredient among a few; the next step pours the one picked.
class ChooseIngredientRecipeStep : public RecipeStep {
public:
    using IngredientTable = OrderedMap<std::string, RecipeIngredient>;

    void LoadStep(const XmlElement& element) override;

    /// In the order of the file.
    [[nodiscard]] const IngredientTable& ToChooseIngredientsList() const { return m_ToChooseIngredients; }

private:
    void LoadIngredient(const XmlElement& element);

    IngredientTable m_ToChooseIngredients;
};
