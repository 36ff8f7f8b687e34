#pragma once

#include "engine/audio/audio_clip.h"
#include "recipe_engine/recipes/recipe_step_view.h"
#include "steps_preparation/adding/add_food_coloring_recipe_step.h"
#include "trays/recipe_tray/baking_tray_listener.h"

class Bowl;
class FoodColoringIngredientObject;

/// The child picks a colour in the tray, and each tap on its bottle drops one drop into the bowl. Another colour
/// starts the colouring over; the next button shows once enough drops have landed.
class AddFoodColoringStepView : public RecipeStepView, public IBakingTrayListener {
public:
    static constexpr int NUMBER_OF_DROP_BY_TAP = 1;
    /// A bottle's quantity, in drops.
    static constexpr float MAX_NUMBER_OF_DROP = 3.0f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] AddFoodColoringRecipeStep* GetStep() const;
    [[nodiscard]] FoodColoringIngredientObject* SelectedFoodColoringIngredient() const {
        return m_SelectedFoodColoringIngredient.Get();
    }

    void OnItemTouchTap(ItemContainer& itemContainer) override;
    void OnItemTouchDrag(ItemContainer& itemContainer) override {}
    void OnItemTouchDrop(ItemContainer& itemContainer) override;

protected:
    void OnDestroy() override;
    void StartClosingSequence() override;
    void LoadStep() override;
    void OnStepStarted() override;
    void OnPreviousStep() override;
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void Reset() override;
    void LoadTray() override;

    virtual void LoadFoodColoringObject(const ItemContainer& itemContainer);
    virtual void OnIngredientDisplayed();
    virtual void OnIngredientHidden(FoodColoringIngredientObject& foodColoringObject);
    virtual void UnloadSelectedItem(FoodColoringIngredientObject& foodColoringObject);
    virtual void AddFoodColoring();
    virtual void ClearColoring();

    void OnSetFoodColoringColor(FoodColoringIngredientObject& foodColoringObject);

    Ref<Transform> m_BowlAnchor;
    bool m_DisplayIngredientOnRight = true;
    std::vector<AudioClipPtr> m_RandomDropsSFX;
    Ref<Bowl> m_Bowl;
    Ref<FoodColoringIngredientObject> m_SelectedFoodColoringIngredient;

private:
    void OnColorPicked(const ItemContainer& itemContainer);
};
