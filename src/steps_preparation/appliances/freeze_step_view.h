#pragma once

#include "steps_preparation/appliances/push_button_step_view.h"

class Freezer;
class FreezeRecipeStep;

/// The freeze step: the step's "TargetItem" goes into the push-button freezer, and the child tries until the freezer
/// is stopped in its good band. Each freezer has its own prompt when the step has lines for both kinds.
class FreezeStepView : public PushButtonStepView {
public:
    static constexpr const char* EVENT_FREEZER_FREEZING = "FREEZER_FREEZING";
    static constexpr const char* EVENT_FREEZER_TAP = "FREEZER_TAP";
    static constexpr const char* EVENT_FREEZER_SUCCESS = "FREEZER_SUCCESS";
    static constexpr const char* EVENT_FREEZER_FAIL = "FREEZER_FAIL";
    static constexpr const char* PROMPT_FREEZER = "PROMPT_FREEZER";
    static constexpr const char* PROMPT_FREEZER_BASIC = "PROMPT_FREEZER_BASIC";
    static constexpr const char* PROMPT_FREEZER_ENHANCED = "PROMPT_FREEZER_ENHANCED";
    static constexpr const char* DEFAULT_TARGET_TAG = "TargetItem";

    [[nodiscard]] FreezeRecipeStep* GetStep() const;
    [[nodiscard]] Freezer* SelectedFreezer() const;
    [[nodiscard]] RecipeItem* FreezingItem() const { return m_Item.Get(); }

    void PlayApplianceVOs(ApplianceTool& appliance);

protected:
    [[nodiscard]] ApplianceEvents Events() const override {
        return {EVENT_FREEZER_TAP, EVENT_FREEZER_SUCCESS, EVENT_FREEZER_FAIL};
    }
    [[nodiscard]] ApplianceItemFitting::eRule FittingRule() const override {
        return ApplianceItemFitting::eRule::WIDTH_FIRST;
    }
    void InitAppliance(ApplianceTool* applianceTool) override;
    void OnStepViewLoaded(const TablePtr& parameters) override;

    virtual void SetDessert();
};
