#pragma once

#include "steps_preparation/appliances/blend_step_view.h"

class FoodProcessingRecipeStep;

/// The blend step on a jug of ice cubes: it says when the blender is ready to pulse, and with auto fill a successful
/// blend fills the jug with ice water.
class FoodProcessingStepView : public BlendStepView {
public:
    static constexpr const char* EVENT_READY_TO_PULSE = "READY_TO_PULSE";
    static constexpr const char* ICE_WATER = "IceWater";
    static constexpr float ICE_WATER_RECIPE_QUANTITY = 0.1f;

    [[nodiscard]] FoodProcessingRecipeStep* FoodProcessingStep() const;
    [[nodiscard]] bool AutoFill() const { return m_AutoFill; }

protected:
    void InitAppliance(ApplianceTool* applianceTool) override;
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void OnStepChanged() override;
    void OnSuccess() override;

private:
    bool m_AutoFill = false;
};
