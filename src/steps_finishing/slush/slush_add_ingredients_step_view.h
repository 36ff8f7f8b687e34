#pragma once

#include "steps_preparation/adding/add_ingredients_step_view.h"

class SlushMachineBowl;

/// Adds ingredients into one tank of the slush machine. Its bowl component is the machine's row of tanks; the step
/// keeps the tank it fills, so that going back to it fills the same one again.
class SlushAddIngredientsRecipeStep : public AddIngredientsRecipeStep {
public:
    /// -1 until the step has first been played.
    [[nodiscard]] int TankIndex() const { return m_TankIndex; }
    void SetTankIndex(int index) { m_TankIndex = index; }

private:
    int m_TankIndex = -1;
};

/// The add-ingredients step whose ingredients go into the machine's current tank; the next tank follows.
class SlushAddIngredientsStepView : public AddIngredientsStepView {
public:
    [[nodiscard]] SlushMachineBowl* MachineBowl() const { return m_SlushMachineBowl.Get(); }

protected:
    void StartOpeningSequence() override;
    void LoadStep() override;
    void OnStepFinish() override;
    void Reset() override;

private:
    [[nodiscard]] SlushAddIngredientsRecipeStep* SlushStep() const;
    void ReturnToOwnTank();

    Ref<SlushMachineBowl> m_SlushMachineBowl;
};
