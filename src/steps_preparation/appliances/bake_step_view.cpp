/*
 * Sets up the bake step once an oven is chosen: the oven is taken over, the dessert is fetched and
 * placed on its anchor, and only then is the oven started with it. Any other appliance goes to the
 * base view without this setup.
 */
#include "steps_preparation/appliances/bake_step_view.h"

#include "cooking/gestures/baking_touchable_object.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/appliances/appliance_recipe_steps.h"
#include "steps_preparation/appliances/oven.h"

BakeRecipeStep* BakeStepView::GetStep() const {
    return dynamic_cast<BakeRecipeStep*>(RecipeStepView::GetStep());
}

Oven* BakeStepView::SelectedOven() const {
    return dynamic_cast<Oven*>(m_SelectedAppliance.Get());
}

void BakeStepView::InitAppliance(ApplianceTool* applianceTool) {
    if (auto* oven = dynamic_cast<Oven*>(applianceTool)) {
        TakeAppliance(*oven);
        // A dessert that is already there is kept, so it is not parented and registered a second
        // time.
        if (!m_Item) {
            LoadDessert();
        }
        oven->Init(m_Item.Get());
        SendEvent(EVENT_OVEN_HEATING);
        InitializeApplianceToolSelectionButton(oven);
    }
    RecipeStepView::InitAppliance(applianceTool);
    RecipeStepView::OnItemDisplayStarted();
}

void BakeStepView::LoadDessert() {
    const RecipeStep* step = RecipeStepView::GetStep();
    if (!step || RecipeManager::IsInstanceNull()) {
        return;
    }
    RecipeItem* dessert = RecipeManager::Instance().GetRecipeItem(step->RetrieveComponentIDByTag(ITEM_TAG));
    if (!dessert) {
        return;
    }
    m_Item = dessert;
    // Inside the oven it cannot be dragged.
    for (BakingTouchableObject* touchable : dessert->Owner().GetComponentsInChildren<BakingTouchableObject>(true)) {
        touchable->SetIsActive(false);
    }
    SceneObject& object = dessert->Owner();
    object.SetActive(true);
    // Needs the selected appliance, which is why InitAppliance takes the oven before it loads the
    // dessert.
    Transform* anchor = m_SelectedAppliance->DessertAnchor();
    if (anchor) {
        object.SetParent(&anchor->Owner(), false);
    }
    // Position, rotation and scale left over from earlier steps are cleared first, so the fitting
    // starts from a scale of one.
    object.GetTransform().SetLocalPosition(Vector3{});
    object.GetTransform().SetLocalEulerAngles(Vector3{});
    object.GetTransform().SetLocalScale(Vector3{1.0f});
    RescaleDessert();
    // Position and scale are read after the rescaling, so the item is registered at its fitted
    // size.
    const Vector3 displayPosition = anchor ? anchor->Position() : object.GetTransform().Position();
    RegisterRecipeItem(*dessert, displayPosition, object.GetTransform().LocalScale(), true, false);
}
