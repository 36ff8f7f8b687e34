#pragma once

#include "steps_preparation/adding/add_ingredients_step_view.h"
#include "steps_preparation/choosing/add_dynamic_ingredients_recipe_step.h"
#include "trays/recipe_tray/baking_tray_listener.h"

/// The step where the child picks ingredients from the tray. Each pick slides in at the first anchor and is poured
/// in as in the adding step; then it slides out and the tray comes back, until the step has what it asked for.
class AddDynamicIngredientsStepView : public AddIngredientsStepView, public IBakingTrayListener {
public:
    static constexpr const char* EVENT_ON_ITEM_CHOSEN = "ON_ITEM_CHOSEN";
    static constexpr const char* EVENT_INGREDIENT_SELECTED = "INGREDIENT_SELECTED";
    static constexpr const char* EVENT_INGREDIENT_TAPPED = "INGREDIENT_TAPPED";

    void OnNotify(ISubject& sender, const Boxed& args) override;

    /// Null while the view has no step, or one of another kind.
    [[nodiscard]] AddDynamicIngredientsRecipeStep* GetStep() const;
    [[nodiscard]] IngredientObject* SelectedIngredientObject() const { return m_SelectedIngredientObject; }

    void OnItemTouchTap(ItemContainer& itemContainer) override;
    void OnItemTouchDrag(ItemContainer& itemContainer) override {}
    void OnItemTouchDrop(ItemContainer& itemContainer) override;

protected:
    void OnDestroy() override;
    void OnStepStarted() override;
    void LoadTray() override;
    void OnIngredientAnimationOver(IngredientObject& ingredientObject) override;
    void SetupIngredient(IngredientObject& ingredientObject) override;

    virtual void UpdateHiddenScrollDataItems();
    virtual void ShowTray();
    virtual void HideTray();
    virtual void OnItemGeneration();
    virtual void GenerateIngredient(const RecipeIngredient& recipeIngredient);
    virtual void UnloadSelectedItem();
    virtual void OnIngredientDisplayed();
    virtual void OnIngredientHidden();
    [[nodiscard]] virtual bool MaxIngredientReached() const;

    Ref<IngredientObject> m_SelectedIngredientObject;
    std::vector<std::string> m_HiddenItems;

private:
    void Pick(const ItemContainer& itemContainer, bool isTap);
};
