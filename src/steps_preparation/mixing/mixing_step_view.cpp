/*
 * Drives the mixing step by reacting to events. Loading finds the bowl and observes its
 * MixingToolController, and InitAppliance prepares the tool. Once the tool reports that it is
 * displayed, it is handed to the controller, which moves it to the bowl. From then on the
 * controller's events pause or resume the prompt, show the checkmark and move the recipe on.
 * Closing is held back until the tool is out of the bowl.
 */
#include "steps_preparation/mixing/mixing_step_view.h"

#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content_controller.h"
#include "cooking/bowls/mixtures/scalable_mixture.h"
#include "engine/base/log.h"
#include "input_ui/touch/touch_manager.h"
#include "recipe_engine/items/step_item_positionner.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/scene_helpers/baking_common_functions.h"
#include "steps_preparation/mixing/mixing_recipe_step.h"
#include "steps_preparation/mixing/mixing_scene_setup.h"
#include "steps_preparation/mixing/mixing_tool.h"

#include <stdexcept>
#include <utility>

namespace {

using eMixingEvent = MixingToolController::eMixingEvent;

// Follows bowl, controller and content, and gives null as soon as one is absent or the content is
// no ScalableMixture. Callers ask again each time instead of keeping the pointer, so they get the
// content that is current at that moment.
ScalableMixture* MixtureOf(const Bowl* bowl) {
    const BowlContentController* controller = bowl != nullptr ? bowl->GetBowlContentController() : nullptr;
    return controller != nullptr ? dynamic_cast<ScalableMixture*>(controller->CurrentBowlContent()) : nullptr;
}

} // namespace

MixingRecipeStep* MixingStepView::Step() const {
    return dynamic_cast<MixingRecipeStep*>(GetStep());
}

MixingSceneSetup* MixingStepView::CustomSceneSetup() const {
    return dynamic_cast<MixingSceneSetup*>(GetSceneSetup());
}

void MixingStepView::LoadStep() {
    RecipeStepView::LoadStep();
    const RecipeStep* step = GetStep();
    const RecipeManager::ItemTable* bowls = RecipeManager::Instance().BowlsInRecipe();
    if (step == nullptr || bowls == nullptr) {
        return;
    }
    const std::string bowlId = step->RecipeStepBowl();
    // A bowl id that the recipe's table lacks gives no bowl and so no controller; the other
    // methods test for both before using them.
    m_Bowl = bowls->contains(bowlId) ? bowls->at(bowlId).As<Bowl>() : nullptr;
    m_MixingToolController = m_Bowl ? m_Bowl->GetComponent<MixingToolController>() : nullptr;
    if (m_MixingToolController) {
        m_MixingToolController->RegisterObserver(Ref<IObserver>(this));
    }
}

void MixingStepView::StartOpeningSequence() {
    const MixingSceneSetup* setup = CustomSceneSetup();
    // The bowl anchor is optional. Without it the bowl is not registered here and the base opening
    // runs alone.
    if (setup != nullptr && setup->m_BowlAnchor && m_Bowl) {
        const Transform& anchor = *setup->m_BowlAnchor;
        RegisterRecipeItem(*m_Bowl, anchor.Position(), anchor.LocalScale(), true, setup->m_MoveBowlIntoScene);
    }
    RecipeStepView::StartOpeningSequence();
}

// Prepares a tool for the step, both the first one and a replacement. A null appliance skips all
// of that and goes straight to the base class.
void MixingStepView::InitAppliance(ApplianceTool* applianceTool) {
    if (applianceTool != nullptr) {
        // The previous tool is destroyed only when a different one arrives, so passing the same
        // tool again does not destroy the object about to be used.
        if (m_MixingTool && m_MixingTool.Get() != applianceTool) {
            Destroy(&m_MixingTool->Owner());
        }
        auto* tool = dynamic_cast<MixingTool*>(applianceTool);
        if (tool == nullptr) {
            throw std::runtime_error(fmt::format("The mixing step was given an appliance that is no mixing tool: {}",
                                                 applianceTool->Owner().Name()));
        }
        m_MixingTool = tool;
        tool->Owner().SetParent(&Owner());
        const MixingSceneSetup* setup = CustomSceneSetup();
        if (setup != nullptr && setup->m_MixToolStartAnchor) {
            const Transform& anchor = *setup->m_MixToolStartAnchor;
            RegisterRecipeItem(*tool, anchor.Position(), anchor.LocalScale(), false);
        }
        // This registration brings the DISPLAYED state to OnNotify, which starts the mixing. It is
        // made before the positionner is asked to display the tool, so that the news cannot be
        // missed.
        tool->RegisterObserver(Ref<IObserver>(this));
        tool->Owner().SetActive(false);
        if (StepItemPositionner* positionner = ItemPositionner()) {
            positionner->DisplaySingleItem(*tool);
        }
        if (GetStep() != nullptr) {
            // The prompt follows the kind of tool: an AutomaticMixingTool gives AUTO_MIXER, any
            // other MixingTool gives HAND_MIXER.
            GetStep()->SetCurrentPromptKey(dynamic_cast<AutomaticMixingTool*>(tool) != nullptr ? AUTO_MIXER
                                                                                               : HAND_MIXER);
        }
        InitializeApplianceToolSelectionButton(tool);
    }
    RecipeStepView::InitAppliance(applianceTool);
}

// Runs the full set-up again, which destroys the old tool and observes, places and displays the
// new one.
void MixingStepView::ReplaceAppliance(ApplianceTool* applianceTool) {
    RecipeStepView::ReplaceAppliance(applianceTool);
    InitAppliance(applianceTool);
}

void MixingStepView::OnDisplayCompleted() {
    RecipeStepView::OnDisplayCompleted();
    SetEggLayerFromBowl();
    ScalableMixture* mixture = MixtureOf(m_Bowl.Get());
    const BowlContentController* contents = m_Bowl ? m_Bowl->GetBowlContentController() : nullptr;
    if (mixture != nullptr && contents != nullptr) {
        // Passed on only now, because the mixture and its contents are read from the bowl as it
        // stands when the display is complete.
        mixture->SetContainsMeltingIngredientUnmelt(contents->ContainsMeltingIngredientUnmelt());
    }
}

// Turns the egg layer on or off to match the bowl's special ingredients. It is called after the
// display and again after each reset of the mixture.
void MixingStepView::SetEggLayerFromBowl() {
    ScalableMixture* mixture = MixtureOf(m_Bowl.Get());
    const BowlContentController* contents = m_Bowl ? m_Bowl->GetBowlContentController() : nullptr;
    if (mixture != nullptr && contents != nullptr) {
        mixture->SetEggLayerEnabled(contents->SpecialIngredients().contains(EGG_INGREDIENT));
    }
}

// The controller must know the tool before it is told to move it. Without a mixing set-up the tool
// is handed over but not moved.
void MixingStepView::InitMixing(MixingTool* tool) {
    if (!m_MixingToolController) {
        return;
    }
    m_MixingToolController->Init(tool);
    if (MixingSceneSetup* setup = CustomSceneSetup()) {
        m_MixingToolController->MoveToolToBowl(setup);
    }
}

void MixingStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    // The view observes the tool as well as the controller, and the tool sends events of this same
    // type. Checking the sender keeps the tool's own events from being handled here next to the
    // controller's.
    if (const eMixingEvent* event = args.TryAs<eMixingEvent>();
        event != nullptr && dynamic_cast<MixingToolController*>(&sender) != nullptr) {
        SendEvent(EVENT_MIXING_EVENT, *event);
        OnMixingEvent(*event);
        return;
    }
    const auto* state = args.TryAs<RecipeItem::eItemState>();
    if (state != nullptr && *state == RecipeItem::eItemState::DISPLAYED &&
        dynamic_cast<MixingTool*>(&sender) != nullptr) {
        InitMixing(m_MixingTool.Get());
    }
}

void MixingStepView::OnMixingEvent(eMixingEvent event) {
    switch (event) {
    // Clearing the flag lets the checkmark appear again for the new attempt.
    case eMixingEvent::Reset:
        ResetMixing();
        m_HasShownCheckmark = false;
        ResumePrompt();
        break;
    case eMixingEvent::MixingToolReady:
    case eMixingEvent::MixingStopped:
        ResumePrompt();
        break;
    case eMixingEvent::Mixing:
        PausePrompt();
        SendEvent(EVENT_MIXING_RATIO_CHANGED, m_MixingToolController ? m_MixingToolController->MixingRatio() : 0.0f);
        break;
    // The tool repeats this event for each swing past the completion angle, so the flag limits the
    // checkmark to one. With ExplosionOnFail no checkmark is drawn, yet the flag is still set and
    // HasShownCheckmark then returns true.
    case eMixingEvent::MixingFinished:
        if (!m_HasShownCheckmark) {
            if (!m_MixingToolController || !m_MixingToolController->ExplosionOnFail()) {
                BakingCommonFunctions::Instance().ShowCheckmark(Vector3(0.0f));
            }
            m_HasShownCheckmark = true;
        }
        break;
    case eMixingEvent::MixingExplosion:
        if (m_MixingToolController && m_MixingToolController->Exploding()) {
            SendEvent(EVENT_MIXING_FAIL);
        }
        break;
    // Moves the recipe on only when the tool is ready to leave, not at MixingFinished, so the
    // child can go on stirring after the checkmark.
    case eMixingEvent::MixingToolReadyToExit:
        OnNextStep();
        break;
    case eMixingEvent::MixingToolRemoved:
        OnToolRemoved();
        break;
    // These events need no action of the view's own; OnNotify has already sent them on as
    // EVENT_MIXING_EVENT.
    case eMixingEvent::MixingBegan:
    case eMixingEvent::MixingEnd:
    case eMixingEvent::MixingExit:
        break;
    }
}

// Asks for the tool's removal and returns. The base closing runs later, when MixingToolRemoved
// reaches OnToolRemoved.
void MixingStepView::StartClosingSequence() {
    // Without a tool, or with one that is already being hidden, no word of its removal will come.
    const MixingTool* tool = m_MixingToolController ? m_MixingToolController->GetMixingTool() : nullptr;
    if (tool == nullptr || tool->MarkedAsHiding()) {
        OnToolRemoved();
        return;
    }
    m_MixingToolController->RemoveToolFromBowl();
}

void MixingStepView::OnToolRemoved() {
    // The tool may leave twice, once as the step closes and once as the recipe changes step.
    if (!std::exchange(m_HasStartedClosing, true)) {
        RecipeStepView::StartClosingSequence();
    }
    // Once the view is closed the tool can be unloaded at once. Until then the mixture only slows
    // to a stop, and OnHideCompleted does the unloading.
    if (State() == eStateId::CLOSED) {
        UnloadMixingTool();
    } else if (ScalableMixture* mixture = MixtureOf(m_Bowl.Get())) {
        mixture->StopMixingSlowly();
    }
}

void MixingStepView::OnHideCompleted() {
    RecipeStepView::OnHideCompleted();
    UnloadMixingTool();
}

// Can run more than once, from OnToolRemoved and from OnHideCompleted, so it tests each reference
// first. The fade anchor ends up under this view's object whatever it was attached to during the
// mixing.
void MixingStepView::UnloadMixingTool() {
    if (m_MixingToolController) {
        m_MixingToolController->UnloadMixingTool();
    }
    m_MixingTool = nullptr;
    const MixingSceneSetup* setup = CustomSceneSetup();
    if (setup != nullptr && setup->m_MixToolFadeAnchor) {
        setup->m_MixToolFadeAnchor->Owner().SetParent(&Owner());
    }
}

void MixingStepView::OnPreviousStep() {
    RecipeStepView::OnPreviousStep();
    ResetMixing();
}

// Resets the mixture only. The checkmark flag stays as it is here and is cleared by the Reset
// event.
void MixingStepView::ResetMixing() {
    if (ScalableMixture* mixture = MixtureOf(m_Bowl.Get())) {
        mixture->Reset();
        SetEggLayerFromBowl();
    }
}

void MixingStepView::OnApplicationPause(bool isPaused) {
    RecipeStepView::OnApplicationPause(isPaused);
    // A finger that is down when the application pauses may never report its release, so the
    // running touches are cancelled.
    if (isPaused && !TouchManager::IsInstanceNull()) {
        TouchManager::Instance().CancelAllTouches();
    }
}

// Leaves both subjects while their references are still valid, and only then clears them and lets
// the base class clean up.
void MixingStepView::OnDestroy() {
    if (m_MixingToolController) {
        m_MixingToolController->UnregisterObserver(Ref<IObserver>(this));
    }
    if (m_MixingTool) {
        m_MixingTool->UnregisterObserver(Ref<IObserver>(this));
    }
    m_MixingToolController = nullptr;
    m_MixingTool = nullptr;
    m_Bowl = nullptr;
    RecipeStepView::OnDestroy();
}
