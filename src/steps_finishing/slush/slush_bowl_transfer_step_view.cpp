/*
 * Runs a pour into one tank of the slush machine and ties the recipe step to that tank. Loading
 * selects the step's tank, lets the base step load, then swaps in the tank as the pour target and
 * registers the whole machine as the recipe item. The end of the pour starts a delayed exit, and
 * finishing the step moves the machine on to the following tank. The tank index lives in the
 * recipe step, while the machine holds only the current selection, so both are brought in line
 * before a load or a reset.
 */
#include "steps_finishing/slush/slush_bowl_transfer_step_view.h"

#include "core/extensions/step_xml.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/slush/slush_machine_bowl.h"
#include "steps_preparation/transfer/bowl_transfer_controller.h"
#include "steps_preparation/transfer/bowl_transfer_scene_setup.h"

void SlushBowlTransferRecipeStep::LoadStep(const XmlElement& element) {
    BowlTransferRecipeStep::LoadStep(element);
    StepXml::Read(element, EXIT_DELAY_TIME_KEY, m_ExitDelayTime);
}

SlushBowlTransferRecipeStep* SlushBowlTransferStepView::SlushStep() const {
    return dynamic_cast<SlushBowlTransferRecipeStep*>(RecipeStepView::GetStep());
}

void SlushBowlTransferStepView::OnDestroy() {
    BowlTransferStepView::OnDestroy();
    m_ExitRoutine.Stop();
}

// The first call adopts the machine's current tank, later calls select the stored one. If the step
// first played on tank 1 and the machine has since moved to 2, this puts it back to 1.
void SlushBowlTransferStepView::ReturnToOwnTank() {
    SlushBowlTransferRecipeStep* step = SlushStep();
    if (!m_SlushMachineBowl || step == nullptr) {
        return;
    }
    if (step->TankIndex() < 0) {
        step->SetTankIndex(m_SlushMachineBowl->SlushBowlIndex());
    }
    m_SlushMachineBowl->SetSlushBowlIndex(step->TankIndex());
}

void SlushBowlTransferStepView::LoadStep() {
    if (const SlushBowlTransferRecipeStep* step = SlushStep()) {
        m_SlushMachineBowl = dynamic_cast<SlushMachineBowl*>(RecipeManager::Instance().GetRecipeItem(step->BowlTo()));
    }
    ReturnToOwnTank();
    // Set before the base load because this method registers the machine itself further down.
    m_RegisterBowlToAsRecipeItem = false;
    BowlTransferStepView::LoadStep();
    if (!m_SlushMachineBowl) {
        return;
    }
    // The pour goes into the tank being filled, and the tank is what stands on the anchor.
    if (Bowl* tank = m_SlushMachineBowl->SlushBowl()) {
        m_BowlTo = dynamic_cast<BowlTransferController*>(tank->GetBowlTransferController());
    }
    const BowlTransferSceneSetup* setup = CustomSceneSetup();
    if (setup != nullptr && setup->BowlToAnchor() != nullptr) {
        const Transform& anchor = *setup->BowlToAnchor();
        RegisterRecipeItem(*m_SlushMachineBowl,
                           anchor.Position() + m_SlushMachineBowl->ContainerOffsetAtScale(anchor.LocalScale()),
                           anchor.LocalScale(), true, true);
    }
    // Comes last, once the target tank has been chosen and the machine registered.
    SetInitialRatios();
}

void SlushBowlTransferStepView::OnTransferOver() {
    // The pour is reported more than once; the tank must move on once.
    if (m_IsWaitingToExit) {
        return;
    }
    m_IsWaitingToExit = true;
    const SlushBowlTransferRecipeStep* step = SlushStep();
    m_ExitRoutine = BehaviourExtensions::StartStoppableRoutine(
        *this, WaitAndExit(step != nullptr ? step->ExitDelayTime() : 0.0f), true);
}

// Calls the base version by name; the override would return at once because m_IsWaitingToExit is
// already set.
Routine SlushBowlTransferStepView::WaitAndExit(float seconds) {
    co_await Seconds(seconds);
    BowlTransferStepView::OnTransferOver();
}

void SlushBowlTransferStepView::Reset() {
    // The reset empties the tank of this step, not the one that the next step would fill.
    m_ExitRoutine.Stop();
    // Without this, the end of the replayed pour would be taken for a repeated report and the step
    // would never exit.
    m_IsWaitingToExit = false;
    ReturnToOwnTank();
    BowlTransferStepView::Reset();
}

void SlushBowlTransferStepView::OnStepFinish() {
    if (m_SlushMachineBowl && SlushStep() != nullptr) {
        // Counts from the step's own tank, not from the machine's selection, so finishing a replay
        // of tank 1 leads to tank 2 again.
        m_SlushMachineBowl->SetSlushBowlIndex(SlushStep()->TankIndex() + 1);
    }
    BowlTransferStepView::OnStepFinish();
}
