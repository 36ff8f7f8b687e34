/*
 * Runs a step in which parts of a dessert are put together. LoadStep finds the dessert and its
 * matching AssembleControllers and observes them; the opening sequence places the dessert, and the
 * end of the display enables the parts and the hint. From then on the parts' events drive the
 * step: a move that starts hides the hint, and the last part in place sends the completion event
 * and finishes the step.
 */
#include "steps_preparation/adding/assembling_step_view.h"

#include "cooking/desserts/dessert.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "flow/animation/hints/gesture_hints.h"
#include "input_ui/touch/touch_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_preparation/adding/assemble_controller.h"
#include "steps_preparation/adding/assemble_scene_setup.h"

using eAssemblingEvent = AssembleController::eAssemblingEvent;

void AssemblingStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_Hint", m_Hint, Required);
}

AssemblingRecipeStep* AssemblingStepView::GetStep() const {
    return dynamic_cast<AssemblingRecipeStep*>(RecipeStepView::GetStep());
}

void AssemblingStepView::LoadStep() {
    RecipeStepView::LoadStep();
    const AssemblingRecipeStep* step = GetStep();
    const RecipeManager::ItemTable* desserts = RecipeManager::Instance().DessertsInRecipe();
    if (step == nullptr || desserts == nullptr) {
        return;
    }
    const std::string id = step->RecipeStepDessert();
    m_Dessert = desserts->contains(id) ? desserts->at(id).As<Dessert>() : nullptr;
    if (!m_Dessert) {
        if (id.empty()) {
            Log::Error("{}: the step names no dessert of the recipe to assemble", Owner().Path());
        } else {
            Log::Error("{}: the recipe has no dessert \"{}\" to assemble", Owner().Path(), id);
        }
        // No parts have been collected at this point, so OnStepStarted ends the step instead of
        // waiting for events that cannot come.
        return;
    }
    m_AssembleControllers = GetAssembleControllers(*m_Dessert);
    for (const Ref<AssembleController>& part : m_AssembleControllers) {
        part->RegisterObserver(this);
    }
}

std::vector<Ref<AssembleController>> AssemblingStepView::GetAssembleControllers(const Dessert& dessert) const {
    std::vector<Ref<AssembleController>> parts;
    // Needs a step of the right class; LoadStep checks that before it calls here.
    const std::string& type = GetStep()->AssemblingType();
    for (AssembleController* part : dessert.Owner().GetComponentsInChildren<AssembleController>(true)) {
        if (part->AssemblingType() == type) {
            parts.emplace_back(part);
        }
    }
    return parts;
}

void AssemblingStepView::StartOpeningSequence() {
    const auto* setup = dynamic_cast<AssembleSceneSetup*>(GetSceneSetup());
    // The dessert is registered at its anchor before the base sequence begins. Without an anchor
    // or a dessert the sequence still runs, only without this placement.
    if (setup != nullptr && setup->DessertAnchor() != nullptr && m_Dessert) {
        const Transform& anchor = *setup->DessertAnchor();
        RegisterRecipeItem(*m_Dessert, anchor.Position(), anchor.LocalScale(), true, true);
    }
    RecipeStepView::StartOpeningSequence();
}

void AssemblingStepView::OnDisplayCompleted() {
    RecipeStepView::OnDisplayCompleted();
    SetAssembleControllersActive(true);
    SetHintActive(true);
}

void AssemblingStepView::OnStepStarted() {
    RecipeStepView::OnStepStarted();
    if (m_AssembleControllers.empty()) {
        // Nothing would end the step: it has no next button.
        Log::Warning("The step {} finds no part to assemble; it ends at once", Owner().Name());
        SetHintActive(false);
        OnStepFinish();
    }
}

void AssemblingStepView::SetAssembleControllersActive(bool isEnabled) {
    for (const Ref<AssembleController>& part : m_AssembleControllers) {
        if (part) {
            part->SetEnabled(isEnabled);
        }
    }
}

void AssemblingStepView::SetHintActive(bool isEnabled) {
    if (isEnabled) {
        // The object is activated before the start here, and deactivated after the stop below, so
        // the animation is not started on an inactive object.
        m_Hint->Owner().SetActive(true);
        m_Hint->StartAnimation();
    } else {
        m_Hint->StopAnimation();
        m_Hint->Owner().SetActive(false);
    }
}

void AssemblingStepView::ResetAssembling() {
    if (!m_Dessert) {
        return;
    }
    for (const Ref<AssembleController>& part : m_AssembleControllers) {
        if (part) {
            part->Reset();
        }
    }
    // Finishing the step disabled the parts, and a disabled controller ignores touches, so going
    // back has to enable them again.
    SetAssembleControllersActive(true);
}

void AssemblingStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    auto* part = dynamic_cast<AssembleController*>(&sender);
    const auto* event = args.TryAs<eAssemblingEvent>();
    if (part == nullptr || event == nullptr) {
        return;
    }
    // The enum has two values, so anything but ASSEMBLING is taken as ASSEMBLED; a value added
    // later would be counted as a finished part.
    if (*event == eAssemblingEvent::ASSEMBLING) {
        OnAssembleControllerAssembling(*part);
    } else {
        OnAssembleControllerAssembled(*part);
    }
}

void AssemblingStepView::OnAssembleControllerAssembling(AssembleController& assembleController) {
    SetHintActive(false);
}

void AssemblingStepView::OnAssembleControllerAssembled(AssembleController& assembleController) {
    // Relies on a controller announcing ASSEMBLED once per assembly. With two parts, the first
    // brings the count to 1 and returns; the second brings it to 2 and ends the step.
    ++m_AssembledCount;
    if (m_AssembledCount != static_cast<int>(m_AssembleControllers.size())) {
        return;
    }
    SendEvent(ASSEMBLE_COMPLETE_EVENT);
    SetAssembleControllersActive(false);
    // Through the step's end, so that its end actions and the record it may save are not passed over.
    OnStepFinish();
}

void AssemblingStepView::OnPreviousStep() {
    RecipeStepView::OnPreviousStep();
    ResetAssembling();
}

void AssemblingStepView::OnApplicationPause(bool isPaused) {
    // Cancels touches in progress, so that a half-made swipe or drag does not carry on after the
    // pause; resuming needs nothing.
    if (isPaused) {
        TouchManager::Instance().CancelAllTouches();
    }
}

void AssemblingStepView::OnDestroy() {
    RecipeStepView::OnDestroy();
    // The parts belong to the dessert, not to this view. Those that remain must drop it as an
    // observer, or they would notify a view that is gone.
    for (const Ref<AssembleController>& part : m_AssembleControllers) {
        if (part) {
            part->UnregisterObserver(this);
        }
    }
    m_Dessert = nullptr;
}
