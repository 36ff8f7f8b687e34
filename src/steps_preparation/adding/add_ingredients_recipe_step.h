/*
 * Holds one adding step's data: the ingredient entries to show, the totals poured so far and the
 * folder of the ingredient templates. AddIngredientsStepView makes objects from the entries, and
 * the totals let its Reset take the same amounts out of the bowl again. Both tables are handed out
 * by non-const reference, so the view changes them in place: it adds and erases the entry of a
 * handed-on ingredient, restores quantities and clears the totals. The text methods put
 * ingredients into words.
 */
#pragma once

#include "recipe_engine/recipes/recipe_step.h"

/// A line of the recipe poured into the bowl: what goes in, and, once it is in, the card's texts for it.
class AddIngredientsRecipeStep : public RecipeStep {
public:
    using IngredientLists = OrderedMap<std::string, std::vector<RecipeIngredient>>;
    using eIngredientUnit = BakingEnums::eIngredientUnit;

    static constexpr const char* LOCALIZED_KEY_INGREDIENT_NEUTRAL = "INGREDIENT_{0}";
    static constexpr const char* LOCALIZED_KEY_INGREDIENT_SINGULAR = "INGREDIENT_{0}_SINGULAR";
    // Same text as the key without UNIT, so the two names stand for one entry; the plural pair
    // below is alike.
    static constexpr const char* LOCALIZED_KEY_INGREDIENT_UNIT_SINGULAR = "INGREDIENT_{0}_SINGULAR";
    static constexpr const char* LOCALIZED_KEY_INGREDIENT_PLURIAL = "INGREDIENT_{0}_PLURIAL";
    static constexpr const char* LOCALIZED_KEY_INGREDIENT_UNIT_PLURIAL = "INGREDIENT_{0}_PLURIAL";
    static constexpr const char* LOCALIZED_KEY_RECIPE_INGREDIENT_BY_UNIT = "RECIPE_INGREDIENT_BY_UNIT";
    static constexpr const char* LOCALIZED_KEY_RECIPE_GENERIC_INGREDIENT = "RECIPE_GENERIC_INGREDIENT";
    static constexpr const char* LOCALIZED_KEY_RECIPE_INGREDIENT_WITHOUT_QUANTITIES =
        "RECIPE_GENERIC_INGREDIENT_WITHOUT_QUANTITIES";
    static constexpr const char* ATTRIBUTE_SET_INSTRUCTIONS_BOLD = "setInstructionBold";
    static constexpr const char* INGREDIENT_SPECIFIC_PATH_ATTRIBUTE = "prefabPath";

    void LoadStep(const XmlElement& element) override;

    /// What the step puts on screen, by ingredient id; a single item, as an egg, has one entry per mention.
    [[nodiscard]] IngredientLists& ToAddIngredientsList() { return m_ToAddIngredients; }
    [[nodiscard]] const IngredientLists& ToAddIngredientsList() const { return m_ToAddIngredients; }
    // Returned by value: changing the result leaves the step's own lists as they are.
    [[nodiscard]] std::vector<RecipeIngredient> IngredientsToAdd() const override;
    /// The totals poured in this step so far, by id.
    [[nodiscard]] RecipeIngredientTable& AddedIngredientsForInstruction() { return m_AddedIngredientsForInstructions; }
    [[nodiscard]] const RecipeIngredientTable& AddedIngredientsForInstruction() const {
        return m_AddedIngredientsForInstructions;
    }
    // While it is empty, the view loads its templates from its own default folder.
    [[nodiscard]] const std::string& IngredientPrefabPath() const { return m_IngredientPrefabPath; }

    /// From the ingredient objects, for every amount that reaches the bowl.
    virtual void AddIngredientsForStep(const std::string& type, float quantity, eIngredientUnit unit);

    [[nodiscard]] std::string GetInstruction() const override;
    [[nodiscard]] std::string GetIngredientText() const override;
    // Static, so a table can be put into words without a step; it sees none of the members, such
    // as the bold setting.
    static std::string GetIngredientText(const RecipeIngredientTable& addedItems);

    [[nodiscard]] virtual std::string
    GetIngredientDescription(std::string_view neutralKey, std::string_view singularKey, std::string_view plurialKey,
                             const std::string& id, float quantity, eIngredientUnit unit, const std::string& fraction,
                             bool displayQuantities, bool setToBold) const;
    // Takes no unit, unlike the method below: the quantity is a plain count of pieces.
    [[nodiscard]] virtual std::string GetUnitIngredientDescription(std::string_view neutralKey,
                                                                   std::string_view singularKey,
                                                                   std::string_view plurialKey, const std::string& id,
                                                                   float quantity, const std::string& fraction,
                                                                   bool displayQuantities, bool setToBold) const;
    [[nodiscard]] virtual std::string GetNonUnitIngredientDescription(std::string_view neutralKey,
                                                                      std::string_view singularKey,
                                                                      std::string_view plurialKey,
                                                                      const std::string& id, float quantity,
                                                                      eIngredientUnit unit, const std::string& fraction,
                                                                      bool displayQuantities, bool setToBold) const;
    /// One line per ingredient, ready for the card.
    [[nodiscard]] std::string GetNonIngredient(const RecipeIngredientTable& addedIngredients,
                                               bool displayQuantities) const;

private:
    void LoadIngredient(const XmlElement& element);

    // The view addresses an entry by id and position, so an index has to stay valid from when it
    // is gathered until its object is created.
    IngredientLists m_ToAddIngredients;
    // Kept apart from the entries, so restoring their quantities leaves the totals alone. They are
    // cleared once the bowl is emptied of them, or a second reset would take the amounts out
    // twice.
    RecipeIngredientTable m_AddedIngredientsForInstructions;
    bool m_SetInstructionBold = false;
    std::string m_IngredientPrefabPath;
};
