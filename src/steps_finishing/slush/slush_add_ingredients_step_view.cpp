/*
 * Ties one ingredients step to one tank of the slush machine. The step remembers its tank's index,
 * and the view points the machine back at it before loading or resetting, then moves the machine
 * on by one when the step finishes.
 */
#include "steps_finishing/slush/slush_add_ingredients_step_view.h"

#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/slush/slush_machine_bowl.h"
#include "steps_preparation/adding/add_ingredients_scene_setup.h"

SlushAddIngredientsRecipeStep* SlushAddIngredientsStepView::SlushStep() const {
    return dynamic_cast<SlushAddIngredientsRecipeStep*>(RecipeStepView::GetStep());
}

void SlushAddIngredientsStepView::ReturnToOwnTank() {
    SlushAddIngredientsRecipeStep* step = SlushStep();
    if (!m_SlushMachineBowl || step == nullptr) {
        return;
    }
    // A negative index means that the step has no tank yet, so it claims the machine's current
    // one. With the machine at 1 the step takes 1; finishing moves the machine to 2, and coming
    // back sets it to 1 again.
    if (step->TankIndex() < 0) {
        step->SetTankIndex(m_SlushMachineBowl->SlushBowlIndex());
    }
    m_SlushMachineBowl->SetSlushBowlIndex(step->TankIndex());
}

void SlushAddIngredientsStepView::LoadStep() {
    if (const RecipeStep* step = RecipeStepView::GetStep()) {
        m_SlushMachineBowl =
            dynamic_cast<SlushMachineBowl*>(RecipeManager::Instance().GetRecipeItem(step->RecipeStepBowl()));
    }
    // Must come before the bowl is fetched, since `SlushBowl()` is read from the machine after its
    // index is set.
    ReturnToOwnTank();
    // The base keeps a bowl that is already set: every ingredient goes into this tank.
    if (m_SlushMachineBowl) {
        m_Bowl = m_SlushMachineBowl->SlushBowl();
    }
    AddIngredientsStepView::LoadStep();
}

void SlushAddIngredientsStepView::StartOpeningSequence() {
    const AddIngredientsSceneSetup* setup = CustomSceneSetup();
    if (m_SlushMachineBowl && setup != nullptr && setup->BowlAnchor() != nullptr) {
        const Transform& anchor = *setup->BowlAnchor();
        RegisterRecipeItem(*m_SlushMachineBowl,
                           anchor.Position() + m_SlushMachineBowl->ContainerOffsetAtScale(anchor.LocalScale()),
                           anchor.LocalScale(), true, setup->SlideBowlInOut());
    }
    // The whole machine is registered above in place of the single tank, so the base must be told
    // before its sequence starts not to register `m_Bowl` as well.
    m_RegisterBowlAsRecipeItem = false;
    AddIngredientsStepView::StartOpeningSequence();
}

void SlushAddIngredientsStepView::Reset() {
    // The reset empties the tank of this step, not the one that the next step would fill.
    ReturnToOwnTank();
    AddIngredientsStepView::Reset();
}

void SlushAddIngredientsStepView::OnStepFinish() {
    RecipeStepView::OnStepFinish();
    if (m_SlushMachineBowl && SlushStep() != nullptr) {
        m_SlushMachineBowl->SetSlushBowlIndex(SlushStep()->TankIndex() + 1);
    }
}
