/*
 * Decides what happens to the appliance the child picks: with the persistent flag it is handed to
 * the recipe manager under its item id and moved to the scene's anchor, otherwise it is destroyed.
 * The base view is told of the choice in both cases.
 */
#include "steps_preparation/appliances/appliance_selection_step_view.h"

#include "cooking/appliances/appliance_tool.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/appliances/appliance_selection_recipe_step.h"
#include "steps_preparation/appliances/appliance_step_scene_setups.h"

ApplianceSelectionRecipeStep* ApplianceSelectionStepView::GetStep() const {
    return dynamic_cast<ApplianceSelectionRecipeStep*>(RecipeStepView::GetStep());
}

void ApplianceSelectionStepView::InitAppliance(ApplianceTool* applianceTool) {
    const ApplianceSelectionRecipeStep* step = GetStep();
    if (applianceTool && step && step->AddAsPersistentObject()) {
        RecipeManager::Instance().AddTool(applianceTool->ItemID(), *applianceTool);
        if (const auto* setup = dynamic_cast<ApplianceSelectionSceneSetup*>(GetSceneSetup())) {
            if (const Transform* anchor = setup->ApplianceAnchor()) {
                Transform& transform = applianceTool->Owner().GetTransform();
                // The position is copied in world space but the scale is local, so the size also
                // depends on the tool's parent.
                transform.SetPosition(anchor->Position());
                transform.SetLocalScale(anchor->LocalScale());
            }
        }
        if (step->HideApplianceAfterSelection()) {
            applianceTool->Owner().SetActive(false);
        }
    } else if (applianceTool) {
        // It goes at the end of the frame, after the step has told telemetry which one was chosen.
        Destroy(&applianceTool->Owner());
    }
    RecipeStepView::InitAppliance(applianceTool);
}

void ApplianceSelectionStepView::OnStepStarted() {
    RecipeStepView::OnStepStarted();
    // Nothing is left to do once the step starts, so it finishes in the same call.
    OnStepFinish();
}
