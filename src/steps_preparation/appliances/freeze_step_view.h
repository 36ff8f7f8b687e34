#pragma once

#include "recipe_engine/recipes/recipe_step_view.h"

class BakingFlash;
class Freezer;
class FreezeRecipeStep;

/// The freeze step: the step's "TargetItem" goes into the push-button freezer, and the child tries until the freezer
/// is stopped in its good band. Each freezer has its own prompt when the step has lines for both kinds.
class FreezeStepView : public RecipeStepView {
public:
    static constexpr const char* EVENT_FREEZER_FREEZING = "FREEZER_FREEZING";
    static constexpr const char* EVENT_FREEZER_TAP = "FREEZER_TAP";
    static constexpr const char* EVENT_FREEZER_SUCCESS = "FREEZER_SUCCESS";
    static constexpr const char* EVENT_FREEZER_FAIL = "FREEZER_FAIL";
    static constexpr const char* PROMPT_FREEZER = "PROMPT_FREEZER";
    static constexpr const char* PROMPT_FREEZER_BASIC = "PROMPT_FREEZER_BASIC";
    static constexpr const char* PROMPT_FREEZER_ENHANCED = "PROMPT_FREEZER_ENHANCED";
    static constexpr float WAIT_TIME_BEFORE_SHOWING_RESET_BUTTON = 1.0f;
    static constexpr float DESSERT_RESCALING_THRESHOLD = 0.9f;
    static constexpr const char* DEFAULT_TARGET_TAG = "TargetItem";

    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] FreezeRecipeStep* GetStep() const;
    [[nodiscard]] Freezer* SelectedFreezer() const { return m_SelectedAppliance.Get(); }
    [[nodiscard]] RecipeItem* FreezingItem() const { return m_FreezingItem.Get(); }

    void PlayApplianceVOs(ApplianceTool& appliance);

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;
    void OnUpdate() override;
    void InitAppliance(ApplianceTool* applianceTool) override;
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void Reset() override;
    void OnHideCompleted() override;
    void ReplaceAppliance(ApplianceTool* applianceTool) override;

    virtual void SetDessert();
    virtual void RescaleDessert();
    virtual void StartReset();
    virtual void OnFail();
    virtual void OnSuccess();

private:
    Ref<Freezer> m_SelectedAppliance;
    Ref<BakingFlash> m_FlashAnimation;
    Ref<RecipeItem> m_FreezingItem;
    float m_ResetTimer = 0.0f;
    bool m_FailEventSent = false;
};
