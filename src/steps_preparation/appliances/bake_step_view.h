#pragma once

#include "recipe_engine/recipes/recipe_step_view.h"

class BakeRecipeStep;
class BakingFlash;
class Oven;

/// The bake step: the step's "TargetItem" goes into the push-button oven, and the child tries until the oven is
/// stopped in its good band. A failure waits a second, flashes, and resets the oven behind the flash.
class BakeStepView : public RecipeStepView {
public:
    static constexpr const char* EVENT_OVEN_HEATING = "OVEN_HEATING";
    static constexpr const char* EVENT_OVEN_TAP = "OVEN_TAP";
    static constexpr const char* EVENT_OVEN_SUCCESS = "OVEN_SUCCESS";
    static constexpr const char* EVENT_OVEN_FAIL = "OVEN_FAIL";
    static constexpr float WAIT_TIME_BEFORE_SHOWING_RESET_BUTTON = 1.0f;
    static constexpr float DESSERT_RESCALING_THRESHOLD = 0.9f;
    static constexpr const char* ITEM_TAG = "TargetItem";

    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] BakeRecipeStep* GetStep() const;
    [[nodiscard]] Oven* SelectedOven() const { return m_SelectedAppliance.Get(); }
    [[nodiscard]] RecipeItem* Dessert() const { return m_Dessert.Get(); }

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;
    void OnUpdate() override;
    void InitAppliance(ApplianceTool* applianceTool) override;
    void Reset() override;
    void OnHideCompleted() override;
    void ReplaceAppliance(ApplianceTool* applianceTool) override;

    virtual void LoadDessert();
    virtual void RescaleDessert();
    virtual void StartReset();
    virtual void OnFail();
    virtual void OnSuccess();

private:
    Ref<Oven> m_SelectedAppliance;
    Ref<BakingFlash> m_FlashAnimation;
    Ref<RecipeItem> m_Dessert;
    float m_ResetTimer = 0.0f;
    bool m_FailEventSent = false;
};
