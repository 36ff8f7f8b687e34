#pragma once

#include "recipe_engine/recipes/recipe_step_view.h"
#include "steps_finishing/cake/cake_selection_recipe_step.h"
#include "trays/recipe_tray/baking_tray_listener.h"

class AddToAnchorsSceneSetup;
class BakingTrayController;
class Cake;

/// The step in which the child picks the cake to decorate: each pick puts a fresh cake of that kind on the stand, as
/// the recipe's dessert "Cake" for the later steps.
class CakeSelectionStepView : public RecipeStepView, public IBakingTrayListener {
public:
    static constexpr const char* CHOOSE = "Choose";
    static constexpr const char* CAKE_KEY = "Cake";
    static constexpr const char* CAKES_PATH = "Prefabs/GameScene/Dessert/Cakes/";

    [[nodiscard]] CakeSelectionRecipeStep* Step() const { return dynamic_cast<CakeSelectionRecipeStep*>(GetStep()); }
    [[nodiscard]] Cake* CurrentCake() const { return m_CurrentRecipeItem; }

    void OnItemTouchTap(ItemContainer& itemContainer) override;
    void OnItemTouchDrag(ItemContainer& itemContainer) override {}
    void OnItemTouchDrop(ItemContainer& itemContainer) override { OnItemTouchTap(itemContainer); }

protected:
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void OnStepStarted() override;
    void LoadTray() override;

    void LoadCake(ItemContainer& itemContainer);
    [[nodiscard]] AddToAnchorsSceneSetup* CustomSceneSetup() const;

private:
    static constexpr const char* FILLING_NAME = "Filling";

    void BakeTrayCakes(const BakingTrayController& tray);
    static void TakeBatterColour(Cake& cake);

    Ref<Cake> m_CurrentRecipeItem;
};
