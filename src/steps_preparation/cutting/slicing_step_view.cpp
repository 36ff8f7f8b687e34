/*
 * Runs the cutting step from loading to its last cut. Loading looks up the recipe's dessert, the
 * end of the display finds the SlicingSequence inside it, and the appliance set-up supplies the
 * knife. Starting the step joins the two through SetTool, and the sequence's SEQUENCE_FINISHED
 * then ends the step. The view observes both the sequence and the knife, so both registrations
 * have to be undone when it is destroyed.
 */
#include "steps_preparation/cutting/slicing_step_view.h"

#include "cooking/gestures/baking_touchable_object.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/cutting/cutting_tool.h"
#include "steps_preparation/cutting/slicing_sequence.h"

void SlicingSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_DessertAnchor", m_DessertAnchor, Required);
}

// Unregisters while the references still point somewhere. Clearing them first would leave the
// sequence and the knife holding an observer that is gone.
void SlicingStepView::OnDestroy() {
    if (m_SlicingSequence) {
        m_SlicingSequence->UnregisterObserver(this);
    }
    if (m_CuttingTool) {
        m_CuttingTool->UnregisterObserver(this);
    }
    m_SlicingSequence = nullptr;
    m_CuttingTool = nullptr;
    m_Sliceable = nullptr;
    RecipeStepView::OnDestroy();
}

void SlicingStepView::LoadStep() {
    RecipeStepView::LoadStep();
    const SlicingRecipeStep* step = Step();
    const auto* setup = dynamic_cast<SlicingSceneSetup*>(GetSceneSetup());
    m_DessertAnchor = setup != nullptr ? setup->DessertAnchor() : nullptr;
    const Recipe* recipe = RecipeManager::Instance().GetRecipe();
    // A recipe without desserts has nothing to slice; the step then finishes as it starts.
    const bool hasDesserts = step != nullptr && recipe != nullptr && recipe->Desserts() != nullptr;
    m_Sliceable = hasDesserts ? RecipeManager::Instance().GetRecipeItem(step->RecipeStepDessert()) : nullptr;
    // Without an anchor the dessert is not registered for display here, but it is still kept, so
    // its sequence can still be found later.
    if (m_Sliceable && m_DessertAnchor) {
        RegisterRecipeItem(*m_Sliceable, m_DessertAnchor->Position(), m_DessertAnchor->LocalScale(), true, true);
    }
    ShowApplianceSelectionButton();
}

// A dessert without a SlicingSequence leaves the reference null, which OnStepStarted checks before
// it uses it.
void SlicingStepView::OnDisplayCompleted() {
    if (m_Sliceable) {
        m_SlicingSequence = m_Sliceable->Owner().GetComponentInChildren<SlicingSequence>(true);
        if (m_SlicingSequence) {
            m_SlicingSequence->RegisterObserver(this);
        }
    }
    RecipeStepView::OnDisplayCompleted();
}

void SlicingStepView::InitAppliance(ApplianceTool* applianceTool) {
    if (auto* knife = dynamic_cast<CuttingTool*>(applianceTool)) {
        m_CuttingTool = knife;
        if (BakingTouchableObject* touchable = knife->TouchableObject()) {
            touchable->SetIsActive(false);
        }
        knife->RegisterObserver(this);
        InitializeApplianceToolSelectionButton(knife);
    }
    RecipeStepView::InitAppliance(applianceTool);
}

void SlicingStepView::OnStepStarted() {
    RecipeStepView::OnStepStarted();
    // Without both there is nothing to cut, and no Next button to leave by.
    if (!m_SlicingSequence || !m_CuttingTool) {
        // If both are missing, the message names the dessert, since the sequence is tested first.
        Log::Error("** SlicingStepView OnStepStarted: the step has no {}, and finishes at once",
                   m_SlicingSequence ? "knife" : "dessert to slice");
        OnStepFinish();
        return;
    }
    m_SlicingSequence->SetTool(*m_CuttingTool);
}

void SlicingStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    if (const auto* slicingEvent = args.TryAs<SlicingSequence::eSlicingEvent>()) {
        // Only the view's own sequence may end the step. The cast makes both sides ISubject
        // pointers, so the same base address is compared. SECTION_FINISHED needs no answer here.
        if (*slicingEvent == SlicingSequence::eSlicingEvent::SEQUENCE_FINISHED &&
            &sender == static_cast<ISubject*>(m_SlicingSequence.Get())) {
            OnSequenceFinished();
        }
        return;
    }
    if (const auto* cuttingEvent = args.TryAs<CuttingTool::eCuttingEvents>()) {
        if (*cuttingEvent == CuttingTool::eCuttingEvents::ToolTouchBegan) {
            OnToolTouchBegan();
        }
    }
}

void SlicingStepView::OnSequenceFinished() {
    // A finish that arrives when the step is no longer playing is dropped, so the step is not
    // finished a second time.
    if (StepState() == eStepState::PLAYING) {
        OnStepFinish();
    }
}

void SlicingStepView::ReplaceAppliance(ApplianceTool* applianceTool) {
    RecipeStepView::ReplaceAppliance(applianceTool);
    // A new knife has to be observed and handed to the sequence just as the first one was. The
    // dessert is reset below even when no knife comes back.
    if (CuttingTool* knife = ReplaceCuttingTool(m_CuttingTool, applianceTool, Owner(), *this)) {
        knife->RegisterObserver(this);
        if (m_SlicingSequence) {
            m_SlicingSequence->SetTool(*knife);
        }
    }
    if (m_Sliceable) {
        m_Sliceable->Reset();
    }
}

// Puts the knife back under this view's own object, wherever the cutting left it in the scene.
void SlicingStepView::ParkKnife() {
    if (m_CuttingTool) {
        m_CuttingTool->Owner().SetParent(&Owner());
    }
}

void SlicingStepView::OnStepChanged() {
    RecipeStepView::OnStepChanged();
    ParkKnife();
}

void SlicingStepView::OnQuit() {
    ParkKnife();
    RecipeStepView::OnQuit();
}
