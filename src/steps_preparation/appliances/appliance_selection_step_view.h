#pragma once

#include "recipe_engine/recipes/recipe_step_view.h"

class ApplianceSelectionRecipeStep;

/// The child chooses an appliance in the menu; the recipe remembers it for its type, and the step ends at once.
class ApplianceSelectionStepView : public RecipeStepView {
public:
    [[nodiscard]] ApplianceSelectionRecipeStep* GetStep() const;

protected:
    void InitAppliance(ApplianceTool* applianceTool) override;
    void OnStepStarted() override;
};
