#pragma once

#include "recipe_engine/recipes/recipe_step_view.h"
#include "steps_preparation/mixing/mixing_tool_controller.h"

class Bowl;
class MixingRecipeStep;
class MixingSceneSetup;
class MixingTool;

/// The mixing step's screen: the bowl comes in, the tool travels into the mixture, and the finished stir moves the
/// recipe on. It hears every mixing event through the bowl's MixingToolController.
class MixingStepView : public RecipeStepView {
public:
    static constexpr const char* EVENT_MIXING_EVENT = "MIXING_EVENT";
    static constexpr const char* EVENT_MIXING_FAIL = "MIXING_FAIL";
    static constexpr const char* EVENT_MIXING_RATIO_CHANGED = "MIXING_RATIO_CHANGED_EVENT";
    static constexpr const char* HAND_MIXER = "HAND_MIXING";
    static constexpr const char* AUTO_MIXER = "AUTO_MIXING";
    static constexpr const char* EGG_INGREDIENT = "Egg";

    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] MixingRecipeStep* Step() const;
    /// Null when the step has no set-up of the mixing kind.
    [[nodiscard]] MixingSceneSetup* CustomSceneSetup() const;
    [[nodiscard]] MixingToolController* GetMixingToolController() const { return m_MixingToolController.Get(); }
    [[nodiscard]] MixingTool* GetMixingTool() const { return m_MixingTool.Get(); }
    [[nodiscard]] bool HasShownCheckmark() const { return m_HasShownCheckmark; }

protected:
    void OnDestroy() override;
    void StartOpeningSequence() override;
    void StartClosingSequence() override;
    void LoadStep() override;
    void InitAppliance(ApplianceTool* applianceTool) override;
    void OnPreviousStep() override;
    void OnDisplayCompleted() override;
    void OnHideCompleted() override;
    void ReplaceAppliance(ApplianceTool* applianceTool) override;
    void OnApplicationPause(bool isPaused) override;

    virtual void OnToolRemoved();
    virtual void ResetMixing();
    virtual void InitMixing(MixingTool* tool);
    virtual void UnloadMixingTool();

private:
    void OnMixingEvent(MixingToolController::eMixingEvent event);
    void SetEggLayerFromBowl();

    Ref<Bowl> m_Bowl;
    Ref<MixingTool> m_MixingTool;
    Ref<MixingToolController> m_MixingToolController;
    bool m_HasShownCheckmark = false;
    bool m_HasStartedClosing = false;
};
