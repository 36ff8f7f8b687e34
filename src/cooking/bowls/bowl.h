#pragma once

#include "cooking/bowls/generic_bowl.h"
#include "engine/math/color.h"
#include "recipe_engine/units/baking_enums.h"
#include "recipe_engine/units/recipe_ingredient.h"

class BoxCollider;

/// Keeps the books of what was poured in, in millilitres, and of the food colouring, and turns them into the fill of
/// each category and an average tint for its content.
class Bowl : public GenericBowl {
public:
    using eIngredientCategory = BakingEnums::eIngredientCategory;
    using eIngredientUnit = BakingEnums::eIngredientUnit;

    static constexpr float FOOD_COLORING_BOWL_RATIO = 0.8f;
    static constexpr float FOOD_COLORING_NB_MAXIMUM_DROPS = 3.0f;
    static constexpr float QUANTITY_THRESHOLD = 0.001f;

    void Describe(Fields& fields) override;

    void OnStepChange() override;
    [[nodiscard]] bool IsReadyToExit() const override;
    void Copy() override;
    void Reset() override;
    void SetIsTransfering(bool isTransfering) override;

    [[nodiscard]] virtual bool ContainsIngredient(const std::string& ingredientType) const;
    /// A transfer's quantity is millilitres already; any other is in the recipe's unit of that ingredient.
    virtual void AddIngredient(const std::string& ingredientType, float quantity, bool isTransfer = false);
    virtual void ClearFoodColoring();
    virtual void AddFoodColoring(const std::string& ingredientType, float quantity);
    virtual void CopyContentFrom(Bowl& source);
    /// Pieces always come anew in this bowl, whatever the transfer flag.
    virtual void AddSpecialIngredient(const std::string& ingredientType, float count, bool isTransfer);
    virtual void ShowSpecialIngredients();
    virtual void HideSpecialIngredients();
    [[nodiscard]] virtual Color GetAverageTint() const;
    virtual void UpdateAverageTint();
    virtual void ResetMixingIngredient(const std::string& ingredientType);
    virtual void AddIngredientToBowl(const std::string& ingredientType, float quantity, eIngredientUnit unit,
                                     QuantityTable& table, bool isTransfer);
    virtual void OnIngredientRemoved(const std::string& ingredientType) {}
    [[nodiscard]] virtual float GetCategoryCurrentQuantity(eIngredientCategory category) const;
    /// Of the recipe's total of that category; 0 when the recipe has none.
    [[nodiscard]] virtual float GetRatio(eIngredientCategory category) const;

    void ClearBowlContent();
    void EnableSpecialIngredientRenderer(bool isEnabled);

    [[nodiscard]] const QuantityTable& CurrentIngredientsInBowl() const { return m_CurrentIngredientsInBowl; }
    [[nodiscard]] const QuantityTable& FoodColoringIngredients() const { return m_FoodColoring; }
    [[nodiscard]] Transform* TransferAnchor() const;
    [[nodiscard]] BoxCollider* TopEdgeDraggingZone() const { return m_TopEdgeDraggingZone.Get(); }

    Ref<Transform> m_AddIngredientAnchor;
    Ref<BoxCollider> m_DraggingZone;

protected:
    void OnStart() override;
    void OnDestroy() override;

    /// For each special ingredient, how far its first piece is mixed in.
    [[nodiscard]] QuantityTable SpecialIngredientMixedRatios() const;
    /// The books' own tint, before any subclass's rule.
    [[nodiscard]] Color GetBowlAverageTint() const;
    void BookIngredient(const std::string& ingredientType, float quantity, QuantityTable& table, bool isTransfer);

    Ref<BoxCollider> m_TopEdgeDraggingZone;
    QuantityTable m_CurrentIngredientsInBowl;
    QuantityTable m_FoodColoring;
    bool m_ShowSpecialIngredientsAfterCopyOrTransfer = false;
    bool m_UpdateTintOnStart = true;
};
