#pragma once

#include "recipe_engine/recipes/recipe_step.h"

class ILocalizationService;

/// A step in which whole fruits are chosen one by one, cut on the board and dropped into the bowl.
class IngredientCuttingRecipeStep : public RecipeStep {
public:
    static constexpr int NO_LIMIT = -1;
    static constexpr const char* DEFAULT_DROPPABLE_PATH = "IngredientObject/Droppable";

    IngredientCuttingRecipeStep();

    void LoadStep(const XmlElement& element) override;
    [[nodiscard]] std::string GetIngredientText() const override;
    [[nodiscard]] std::string GetInstruction() const override;
    /// Each cut ingredient's localized name, joined by ", " and made bold.
    static std::string GetIngredientText(const RecipeIngredientTable& addedItems);

    /// Another cut of one ingredient adds to its quantity; in another unit it is refused.
    virtual void AddIngredientsForStep(const std::string& type, float quantity, BakingEnums::eIngredientUnit unit);
    void ClearAddedIngredients() { m_AddedIngredients.clear(); }

    [[nodiscard]] const RecipeIngredientTable& AddedIngredients() const { return m_AddedIngredients; }
    [[nodiscard]] int MaxNbIngredientsToAdd() const { return m_MaxNumberOfIngredientToAdd; }
    [[nodiscard]] int MinNbIngredientsToAdd() const { return m_MinNumberOfIngredientToAdd; }
    [[nodiscard]] bool WillDrop() const { return m_WillDrop; }
    [[nodiscard]] bool WillSlide() const { return m_WillSlide; }
    [[nodiscard]] const std::string& DroppablePath() const { return m_DroppablePath; }
    [[nodiscard]] bool AddIngredientsToStep() const { return m_AddIngredientsToStep; }

private:
    static std::string GetIngredientText(const RecipeIngredientTable& addedItems,
                                         const ILocalizationService* localization);

    RecipeIngredientTable m_AddedIngredients;
    int m_MaxNumberOfIngredientToAdd = NO_LIMIT;
    int m_MinNumberOfIngredientToAdd = NO_LIMIT;
    bool m_WillDrop = true;
    bool m_WillSlide = false;
    std::string m_DroppablePath = DEFAULT_DROPPABLE_PATH;
    bool m_AddIngredientsToStep = true;
    const ILocalizationService* m_Localization = nullptr;
};
