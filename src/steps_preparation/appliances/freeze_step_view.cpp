/*
 * Puts the step's target item into the chosen freezer and selects the matching prompt.
 * OnStepViewLoaded finds the item and hides it; InitAppliance then takes the freezer, seats the
 * item in it and starts it. A tool that is not a freezer goes straight to the base class.
 */
#include "steps_preparation/appliances/freeze_step_view.h"

#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/appliances/appliance_recipe_steps.h"
#include "steps_preparation/appliances/freezer.h"

FreezeRecipeStep* FreezeStepView::GetStep() const {
    return dynamic_cast<FreezeRecipeStep*>(RecipeStepView::GetStep());
}

Freezer* FreezeStepView::SelectedFreezer() const {
    return dynamic_cast<Freezer*>(m_SelectedAppliance.Get());
}

void FreezeStepView::OnStepViewLoaded(const TablePtr& parameters) {
    RecipeStepView::OnStepViewLoaded(parameters);
    if (RecipeManager::IsInstanceNull()) {
        return;
    }
    RecipeManager& manager = RecipeManager::Instance();
    const RecipeStep* step = manager.GetCurrentRecipeStep();
    RecipeItem* item = step ? manager.GetRecipeItem(step->RetrieveComponentIDByTag(DEFAULT_TARGET_TAG)) : nullptr;
    m_Item = item;
    // Out of sight until a freezer holds it.
    if (item) {
        item->Owner().SetActive(false);
    }
}

void FreezeStepView::InitAppliance(ApplianceTool* applianceTool) {
    if (auto* freezer = dynamic_cast<Freezer*>(applianceTool)) {
        TakeAppliance(*freezer);
        // SetDessert uses m_SelectedAppliance without a check, so the freezer is taken first.
        SetDessert();
        freezer->Init(m_Item.Get());
        SendEvent(EVENT_FREEZER_FREEZING);
        InitializeApplianceToolSelectionButton(freezer);
        PlayApplianceVOs(*freezer);
    }
    RecipeStepView::InitAppliance(applianceTool);
}

void FreezeStepView::PlayApplianceVOs(ApplianceTool& appliance) {
    RecipeStep* step = RecipeStepView::GetStep();
    if (!step) {
        return;
    }
    const RecipeStep::VOGroupTable& prompts = step->PromptVOs();
    // The separate prompts are used only as a pair. A step with PROMPT_FREEZER_BASIC and
    // PROMPT_FREEZER but no enhanced lines gets PROMPT_FREEZER.
    if (prompts.contains(PROMPT_FREEZER_BASIC) && prompts.contains(PROMPT_FREEZER_ENHANCED)) {
        const bool isImproved = dynamic_cast<ImprovedFreezer*>(&appliance) != nullptr;
        step->SetCurrentPromptKey(isImproved ? PROMPT_FREEZER_ENHANCED : PROMPT_FREEZER_BASIC);
    } else if (prompts.contains(PROMPT_FREEZER)) {
        step->SetCurrentPromptKey(PROMPT_FREEZER);
    }
}

void FreezeStepView::SetDessert() {
    if (!m_Item) {
        return;
    }
    SceneObject& object = m_Item->Owner();
    if (Transform* anchor = m_SelectedAppliance->DessertAnchor()) {
        object.SetParent(&anchor->Owner(), false);
    }
    // Clears the placement left from an earlier parent, so that RescaleDessert starts from unit
    // scale for each freezer. Without an anchor the item keeps its parent and is centred there.
    object.GetTransform().SetLocalPosition(Vector3{});
    object.GetTransform().SetLocalEulerAngles(Vector3{});
    object.GetTransform().SetLocalScale(Vector3{1.0f});
    object.SetActive(true);
    m_Item->DesactivateShadow();
    RescaleDessert();
}
