/*
 * Keeps the settings of one pour together with the tables of what it moved. LoadStep fills the
 * settings, and the step view reads them through the getters. The tables are handed out by mutable
 * reference: on going back, the view passes them to each controller's ResetBowl, which takes the
 * quantities back and empties them.
 */
#pragma once

#include "recipe_engine/recipes/recipe_step.h"

/// One bowl poured into another, and the record of what moved, so that going back can undo it.
class BowlTransferRecipeStep : public RecipeStep {
public:
    static constexpr const char* TRANSFER_PERCENTAGE_ATTRIBUTE_KEY = "transferPercentage";
    static constexpr const char* BOWL_TO_BEFORE_FILL_KEY = "bowlToBeforeFill";
    static constexpr const char* BOWL_FROM_BEFORE_FILL_KEY = "bowlFromBeforeFill";
    static constexpr const char* BOWL_TO_AFTER_FILL_KEY = "bowlToAfterFill";
    static constexpr const char* MOVE_TO_POURING_ANCHOR_KEY = "moveToPouringAnchor";
    static constexpr const char* TRANSFER_SPECIAL_INGREDIENTS_DROPPABLE_PATH_KEY =
        "transferSpecialIngredientsDroppablePath";
    static constexpr const char* FINAL_BOWL_TRANSFER_IN_STEP = "finalBowlTransferInStep";
    /// A fill ratio of this value leaves the mixture's own.
    static constexpr float KEEP_OWN_RATIO = -1.0f;

    void LoadStep(const XmlElement& element) override;
    virtual void AddIngredient(QuantityTable& ingredients, const std::string& type, float quantity);

    /// 1 pours it all.
    [[nodiscard]] float TransferPercentage() const { return m_TransferPercentage; }
    // Start of the range through which the receiving bowl's level moves during the pour;
    // BowlTo_AfterFill is its end.
    [[nodiscard]] float BowlTo_BeforeFill() const { return m_BowlTo_BeforeFill; }
    [[nodiscard]] float BowlFrom_BeforeFill() const { return m_BowlFrom_BeforeFill; }
    [[nodiscard]] float BowlTo_AfterFill() const { return m_BowlTo_AfterFill; }
    // When true, the view sends the pouring bowl to the pouring place as the step starts, without
    // waiting for a drag.
    [[nodiscard]] bool MoveToPouringAnchor() const { return m_MoveToPouringAnchor; }
    // A prefix to which the view appends the ingredient type as it is, so any separator must be
    // part of it. When empty, no droppables are made.
    [[nodiscard]] const std::string& TransferSpecialIngredientsDroppablePath() const {
        return m_TransferSpecialIngredientsDroppablePath;
    }
    [[nodiscard]] bool FinalBowlTransferInStep() const { return m_FinalBowlTransferInStep; }
    [[nodiscard]] const std::string& BowlFrom() const { return m_BowlFrom; }
    [[nodiscard]] const std::string& BowlTo() const { return m_BowlTo; }
    [[nodiscard]] QuantityTable& AddedIngredientsToBowl() { return m_AddedIngredientsToBowl; }
    /// Stored negative.
    [[nodiscard]] QuantityTable& RemovedIngredientsFromBowl() { return m_RemovedIngredientsFromBowl; }
    // Concerns the receiving bowl only; the pouring bowl is reset without a colouring table.
    [[nodiscard]] QuantityTable& AddedFoodColoringToBowl() { return m_AddedFoodColoringToBowl; }
    /// Pieces by kind, so that going back takes them out as pieces.
    [[nodiscard]] QuantityTable& AddedSpecialIngredientsToBowl() { return m_AddedSpecialIngredientsToBowl; }

private:
    // Until LoadStep runs, the step pours everything and leaves both mixtures at their own levels.
    float m_TransferPercentage = 1.0f;
    float m_BowlTo_BeforeFill = KEEP_OWN_RATIO;
    float m_BowlFrom_BeforeFill = KEEP_OWN_RATIO;
    float m_BowlTo_AfterFill = KEEP_OWN_RATIO;
    bool m_MoveToPouringAnchor = false;
    std::string m_TransferSpecialIngredientsDroppablePath;
    bool m_FinalBowlTransferInStep = false;
    std::string m_BowlFrom;
    std::string m_BowlTo;
    QuantityTable m_AddedIngredientsToBowl;
    QuantityTable m_RemovedIngredientsFromBowl;
    QuantityTable m_AddedFoodColoringToBowl;
    QuantityTable m_AddedSpecialIngredientsToBowl;
};
