#pragma once

#include "recipe_engine/recipes/recipe_step_view.h"
#include "steps_preparation/appliances/appliance_item_fitting.h"

class BakingFlash;
class PushButtonApplianceTool;

/// A step in which the step's item goes into a push-button appliance and the child tries until the appliance is
/// stopped in its good band. A failure waits a second, flashes, and resets the appliance behind the flash; success
/// finishes the step. The kinds of appliance say what their events are called and how the item fits inside.
class PushButtonStepView : public RecipeStepView {
public:
    static constexpr float WAIT_TIME_BEFORE_SHOWING_RESET_BUTTON = 1.0f;
    static constexpr float DESSERT_RESCALING_THRESHOLD = 0.9f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

protected:
    /// The step events sent when the appliance is tapped, succeeds and fails.
    struct ApplianceEvents {
        const char* tap;
        const char* success;
        const char* fail;
    };

    [[nodiscard]] virtual ApplianceEvents Events() const = 0;
    [[nodiscard]] virtual ApplianceItemFitting::eRule FittingRule() const = 0;

    void OnDestroy() override;
    void OnUpdate() override;
    void Reset() override;
    void OnHideCompleted() override;
    void ReplaceAppliance(ApplianceTool* applianceTool) override;

    /// Makes APPLIANCE the step's own in place of the one before, which goes; the item waits in the view meanwhile.
    void TakeAppliance(PushButtonApplianceTool& appliance);
    void RescaleDessert();
    void StartReset();
    void OnFail();
    void OnSuccess();

    Ref<PushButtonApplianceTool> m_SelectedAppliance;
    /// What goes into the appliance.
    Ref<RecipeItem> m_Item;

private:
    Ref<BakingFlash> m_FlashAnimation;
    float m_ResetTimer = 0.0f;
    bool m_FailEventSent = false;
};
