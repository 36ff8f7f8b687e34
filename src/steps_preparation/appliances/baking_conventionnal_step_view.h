#pragma once

#include "core/timing/timer.h"
#include "recipe_engine/recipes/recipe_step_view.h"

class BakingConventionnalRecipeStep;
class BakingConventionnalSceneSetup;
class IBakingItem;
class OvenConventionnal;
class OvenConventionnalCloseUp;

/// The timer-dial oven step: once the oven is chosen the view zooms in on its dial; turned exactly to the recipe's
/// time, the view zooms out, the oven bakes while its dial runs back, cools, and the step finishes.
class BakingConventionnalStepView : public RecipeStepView {
public:
    enum class eZoomView { ZOOM_OUT, ZOOM_IN, NONE };

    static constexpr const char* EVENT_APPLIANCE_CHOOSEN = "APPLIANCE_CHOOSEN";
    static constexpr const char* ITEM_TAG = "BakingObject";
    static constexpr const char* CLOSEUP_SUFFIX = "CloseUp";

    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] BakingConventionnalRecipeStep* GetStep() const;
    [[nodiscard]] BakingConventionnalSceneSetup* CustomSceneSetup() const;
    [[nodiscard]] eZoomView CurrentZoomView() const { return m_CurrentZoomView; }
    [[nodiscard]] OvenConventionnal* SelectedOven() const { return m_SelectedOven.Get(); }
    [[nodiscard]] OvenConventionnalCloseUp* SelectedOvenCloseUp() const { return m_SelectedOvenCloseUp.Get(); }
    /// Null until an oven is set up.
    [[nodiscard]] const Timer* BakingTimer() const { return m_BakingTimer.get(); }

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;
    void OnViewClosed() override;
    void OnUpdate() override;
    void LoadStep() override;
    void InitAppliance(ApplianceTool* applianceTool) override;

    virtual void OnBakingTimeOut();
    virtual void OnOvenCooldownEnded();
    virtual void OnTimerSet();
    virtual void SetSelectedOven();
    virtual void SetSelectedOvenCloseUp();
    virtual void SetTimer();

    void Init();
    void DisplayView(eZoomView zoomView);
    void SetDessert();

private:
    [[nodiscard]] float DialTime() const;
    [[nodiscard]] IBakingItem* BakingItem() const;

    Ref<SceneObject> m_ZoomInView;
    Ref<SceneObject> m_ZoomOutView;
    std::unique_ptr<Timer> m_BakingTimer;
    float m_BakeDurationFactor = 0.2f;
    Ref<RecipeItem> m_Dessert;
    Ref<OvenConventionnal> m_SelectedOven;
    Ref<OvenConventionnalCloseUp> m_SelectedOvenCloseUp;
    eZoomView m_CurrentZoomView = eZoomView::NONE;
};
