#pragma once

#include "recipe_engine/recipes/recipe_step.h"

/// Drops of one colour squeezed into the bowl. The drops themselves are the step's added items; the texts are
/// empty while there is no localization service.
class AddFoodColoringRecipeStep : public RecipeStep {
public:
    static constexpr const char* FOOD_COLORING_INSTRUCTION_TAG = "foodColoringInstruction";
    static constexpr const char* FOOD_COLORING_INGREDIENT_TAG = "foodColoringIngredient";
    static constexpr const char* NUMBER_OF_REQUIRED_DROPS_TAG = "requiredDrops";

    void LoadStep(const XmlElement& element) override;

    [[nodiscard]] int NumberOfRequiredDrops() const { return m_NumberOfRequiredDrops; }
    /// The first colour dropped, or empty text.
    [[nodiscard]] std::string GetFoodColoringName() const;
    [[nodiscard]] std::string GetSelectedItemText() const;
    [[nodiscard]] std::string GetInstruction() const override;
    [[nodiscard]] std::string GetIngredientText() const override;

private:
    std::string m_FoodColoringInstruction;
    std::string m_FoodColoringIngredient;
    int m_NumberOfRequiredDrops = 0;
};
