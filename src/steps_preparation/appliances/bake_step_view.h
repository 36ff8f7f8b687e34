#pragma once

#include "steps_preparation/appliances/push_button_step_view.h"

class BakeRecipeStep;
class Oven;

/// The bake step: the step's "TargetItem" goes into the push-button oven, and the child tries until the oven is
/// stopped in its good band.
class BakeStepView : public PushButtonStepView {
public:
    static constexpr const char* EVENT_OVEN_HEATING = "OVEN_HEATING";
    static constexpr const char* EVENT_OVEN_TAP = "OVEN_TAP";
    static constexpr const char* EVENT_OVEN_SUCCESS = "OVEN_SUCCESS";
    static constexpr const char* EVENT_OVEN_FAIL = "OVEN_FAIL";
    static constexpr const char* ITEM_TAG = "TargetItem";

    [[nodiscard]] BakeRecipeStep* GetStep() const;
    [[nodiscard]] Oven* SelectedOven() const;
    [[nodiscard]] RecipeItem* Dessert() const { return m_Item.Get(); }

protected:
    [[nodiscard]] ApplianceEvents Events() const override {
        return {EVENT_OVEN_TAP, EVENT_OVEN_SUCCESS, EVENT_OVEN_FAIL};
    }
    [[nodiscard]] ApplianceItemFitting::eRule FittingRule() const override {
        return ApplianceItemFitting::eRule::SMALLER_OF_BOTH;
    }
    void InitAppliance(ApplianceTool* applianceTool) override;

    virtual void LoadDessert();
};
