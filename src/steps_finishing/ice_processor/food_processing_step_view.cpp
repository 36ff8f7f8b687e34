/*
 * Links the ice step's setting, its blender and the jug's contents. Loading copies the auto fill
 * flag, setting up the appliance announces the blender to listeners, and a successful blend may
 * add ice water before the base class handles the success.
 */
#include "steps_finishing/ice_processor/food_processing_step_view.h"

#include "cooking/appliances/blender_base.h"
#include "cooking/bowls/bowl.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/ice_processor/food_processing_recipe_step.h"
#include "steps_finishing/ice_processor/ice_blender_content_controller.h"

FoodProcessingRecipeStep* FoodProcessingStepView::FoodProcessingStep() const {
    return dynamic_cast<FoodProcessingRecipeStep*>(RecipeStepView::GetStep());
}

void FoodProcessingStepView::OnStepViewLoaded(const TablePtr& parameters) {
    BlendStepView::OnStepViewLoaded(parameters);
    if (const FoodProcessingRecipeStep* step = FoodProcessingStep()) {
        m_AutoFill = step->AutoFill();
    }
    if (!RecipeManager::IsInstanceNull()) {
        RecipeManager::Instance().AddIngredientToRecipe(ICE_WATER, ICE_WATER_RECIPE_QUANTITY,
                                                        BakingEnums::eIngredientUnit::ML);
    }
}

void FoodProcessingStepView::InitAppliance(ApplianceTool* applianceTool) {
    BlendStepView::InitAppliance(applianceTool);
    // Sent after the base setup. A tool that is not a blender makes the cast null, and the event
    // goes out with that null.
    SendEvent(EVENT_READY_TO_PULSE, Boxed(dynamic_cast<BlenderBase*>(applianceTool)));
}

void FoodProcessingStepView::OnStepChanged() {
    // The contents read this flag in their own OnStepChanged, so it is set before the base class
    // handles the change.
    if (auto* content = dynamic_cast<IceBlenderContentController*>(JugContent())) {
        content->SetIsLeavingBackwards(StepState() == eStepState::GOING_TO_PREVIOUS);
    }
    BlendStepView::OnStepChanged();
}

void FoodProcessingStepView::OnSuccess() {
    // The amount is the recipe's maximum for liquids, not the small quantity registered at
    // loading.
    if (m_AutoFill && m_Blender && !RecipeManager::IsInstanceNull()) {
        const float quantity =
            RecipeManager::Instance().GetRecipeCategoryMaxQuantity(BakingEnums::eIngredientCategory::LIQUID);
        m_Blender->AddIngredient(ICE_WATER, quantity, false);
    }
    BlendStepView::OnSuccess();
}
