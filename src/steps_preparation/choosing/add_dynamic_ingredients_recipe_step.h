#pragma once

#include "steps_preparation/adding/add_ingredients_recipe_step.h"

/// The step where the child picks ingredients from the tray, each pick a fixed amount: as many as it likes and then
/// the next button, an exact number of different ones, or a number within a range.
class AddDynamicIngredientsRecipeStep : public AddIngredientsRecipeStep {
public:
    static constexpr const char* ATTRIBUTE_INGREDIENT_QUANTITY = "ingredientQuantity";
    static constexpr const char* ATTRIBUTE_INGREDIENT_TYPE = "ingredientType";
    static constexpr const char* ATTRIBUTE_NB_TO_ADD_INGREDIENTS = "numberToAdd";
    static constexpr const char* ATTRIBUTE_MIN_NB_TO_ADD_INGREDIENTS = "minNumberOfIngredientToAdd";
    static constexpr const char* ATTRIBUTE_MAX_NB_TO_ADD_INGREDIENTS = "maxNumberOfIngredientToAdd";
    static constexpr int NO_FIXED_NUMBER = -1;

    void LoadStep(const XmlElement& element) override;

    [[nodiscard]] float IngredientQuantity() const { return m_IngredientQuantity; }
    [[nodiscard]] eIngredientUnit IngredientType() const { return m_IngredientType; }
    /// -1 when no number is fixed.
    [[nodiscard]] int NumberToAdd() const { return m_NumberOfIngredientToAdd; }
    [[nodiscard]] int MinNumberOfIngredients() const { return m_MinNumberOfIngredients; }
    [[nodiscard]] int MaxNumberOfIngredients() const { return m_MaxNumberOfIngredients; }
    [[nodiscard]] bool UseExactNumberOfIngredients() const { return m_UseExactNumberOfIngredients; }
    /// How many different ingredients have poured something in during this step.
    [[nodiscard]] int AddedCount() const { return static_cast<int>(AddedIngredientsForInstruction().size()); }
    /// Whether the tray is offered again after that many different ingredients.
    [[nodiscard]] bool OffersMore(int count) const;
    /// Whether the step may be ended by the next button after that many.
    [[nodiscard]] bool ShowsNextButton(int count) const;
    [[nodiscard]] bool MaxIngredientReached(int count) const;

    /// The names of what was added, always in bold.
    [[nodiscard]] std::string GetInstruction() const override;
    /// The ingredient's name alone.
    [[nodiscard]] std::string GetUnitIngredientDescription(std::string_view neutralKey, std::string_view singularKey,
                                                           std::string_view plurialKey, const std::string& id,
                                                           float quantity, const std::string& fraction,
                                                           bool displayQuantities, bool setToBold) const override;

private:
    float m_IngredientQuantity = 1.0f;
    eIngredientUnit m_IngredientType = eIngredientUnit::UNIT;
    int m_NumberOfIngredientToAdd = NO_FIXED_NUMBER;
    int m_MinNumberOfIngredients = 0;
    int m_MaxNumberOfIngredients = 0;
    bool m_UseExactNumberOfIngredients = true;
};
