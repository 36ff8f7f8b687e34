#pragma once

#include "recipe_engine/recipes/recipe_step_view.h"
#include "recipe_engine/recipes/scene_setup.h"
#include "steps_preparation/cutting/slicing_recipe_step.h"

class CuttingTool;
class SlicingSequence;

/// Where the slicing step shows the dessert.
class SlicingSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Transform* DessertAnchor() const { return m_DessertAnchor; }

private:
    Ref<Transform> m_DessertAnchor;
};

/// The step in which the dessert is cut, section after section, with the knife of the step. It ends with the last cut.
class SlicingStepView : public RecipeStepView {
public:
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] SlicingRecipeStep* Step() const { return dynamic_cast<SlicingRecipeStep*>(GetStep()); }
    [[nodiscard]] SlicingSequence* Sequence() const { return m_SlicingSequence; }
    [[nodiscard]] CuttingTool* Knife() const { return m_CuttingTool; }

protected:
    void OnDestroy() override;
    void LoadStep() override;
    void OnPreviousStep() override { RecipeStepView::OnPreviousStep(); }
    void InitAppliance(ApplianceTool* applianceTool) override;
    void OnDisplayCompleted() override;
    void OnStepStarted() override;
    void OnStepChanged() override;
    void OnQuit() override;
    void ReplaceAppliance(ApplianceTool* applianceTool) override;

    virtual void OnSequenceFinished();
    virtual void OnToolTouchBegan() {}

private:
    void ParkKnife();

    Ref<Transform> m_DessertAnchor;
    Ref<SlicingSequence> m_SlicingSequence;
    Ref<CuttingTool> m_CuttingTool;
    Ref<RecipeItem> m_Sliceable;
};
