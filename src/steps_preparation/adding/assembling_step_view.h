/*
 * Declares a step view that observes the controllers of a dessert's parts and turns their events
 * into hint changes and the end of the step.
 */
#pragma once

#include "recipe_engine/recipes/recipe_step_view.h"
#include "steps_preparation/adding/assembling_recipe_step.h"

class AssembleController;
class AssembleSceneSetup;
class Dessert;
class LineHintAnimation;

/// The step where the child brings the dessert's parts of one assembling type together. When the last is in place
/// the recipe goes on by itself.
class AssemblingStepView : public RecipeStepView {
public:
    // Sent once the last part is in place, just before the step finishes.
    static constexpr const char* ASSEMBLE_COMPLETE_EVENT = "ASSEMBLE_COMPLETE";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] AssemblingRecipeStep* GetStep() const;
    [[nodiscard]] const std::vector<Ref<AssembleController>>& AssembleControllers() const {
        return m_AssembleControllers;
    }

protected:
    void OnDestroy() override;
    void LoadStep() override;
    void OnPreviousStep() override;
    void StartOpeningSequence() override;
    void OnDisplayCompleted() override;
    void OnStepStarted() override;
    void OnApplicationPause(bool isPaused) override;

    virtual void ResetAssembling();
    virtual void OnAssembleControllerAssembled(AssembleController& assembleController);
    virtual void OnAssembleControllerAssembling(AssembleController& assembleController);
    virtual void SetAssembleControllersActive(bool isEnabled);
    virtual void SetHintActive(bool isEnabled);
    [[nodiscard]] virtual std::vector<Ref<AssembleController>> GetAssembleControllers(const Dessert& dessert) const;

    // Required, since SetHintActive uses it unchecked.
    Ref<LineHintAnimation> m_Hint;
    Ref<Dessert> m_Dessert;
    // Filled in LoadStep and observed until OnDestroy; its size is the number of parts that must
    // be assembled.
    std::vector<Ref<AssembleController>> m_AssembleControllers;
    // Goes up by one with each ASSEMBLED event and is compared with the size of the list above.
    int m_AssembledCount = 0;
};
