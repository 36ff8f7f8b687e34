/*
 * Drives one recipe step's screen from loading to teardown. Loading takes the step from the view
 * parameters, switches off items the step does not use and prepares its scene. Opening and closing
 * both wait for the item positioner's notification, or go straight on when there is no positioner.
 * Navigation read on focus gain moves the recipe manager and records the direction in m_StepState,
 * which later decides whether the step is reset on closing and whether the recipe ends on
 * destruction. The step pointer may be null after a failed load, so most callbacks check it first.
 */
#include "recipe_engine/recipes/recipe_step_view.h"

#include "audio/audio_manager.h"
#include "audio/narrators/baking_vo_controller.h"
#include "core/pause/pause_manager.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/animation/hints/pulse_hint.h"
#include "flow/animation/hints/pulse_next_button_animation.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/effects/confetti_maker.h"
#include "input_ui/scene_ui/ui_button.h"
#include "recipe_engine/hints/inactivity_manager.h"
#include "recipe_engine/items/step_item_positionner.h"
#include "recipe_engine/pause/baking_pause_panel_controller.h"
#include "recipe_engine/photos/recipe_gallery_saver.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/recipes/recipe_step_listener.h"
#include "recipe_engine/recipes/scene_setup.h"
#include "recipe_engine/scene_helpers/baking_common_functions.h"
#include "recipe_engine/step_navigation.h"
#include "telemetry/orvik_telemetry.h"
#include "telemetry/telemetry_context.h"

namespace {

constexpr const char* FROM_KEY = "FROM";
constexpr const char* INGREDIENT_PARAMETER = "Ingredient";

} // namespace

void RecipeStepView::Describe(Fields& fields) {
    View::Describe(fields);
    fields.Add("m_NextButton", m_NextButton);
    fields.Add("m_RecipeStepListener", m_RecipeStepListener);
    fields.Add("m_DisplayVOAnimation", m_DisplayVOAnimation);
    fields.Add("m_SceneSetups", m_SceneSetups);
    DescribeApplianceFields(fields);
}

SceneSetup* RecipeStepView::GetSceneSetup() const {
    if (!m_RecipeStep) {
        return nullptr;
    }
    const int index = m_RecipeStep->SceneSetupIndex();
    // With two set-ups, index 1 gives the second, while -1 and 2 both give null. A slot inside the
    // range may itself be empty, so callers have to test the result either way.
    return index >= 0 && index < static_cast<int>(m_SceneSetups.size()) ? m_SceneSetups[index].Get() : nullptr;
}

void RecipeStepView::OnCreate() {
    View::OnCreate();
    RecipeManager::Instance().RecipeLoaded();
    m_ItemPositionner = GetComponent<StepItemPositionner>();
}

void RecipeStepView::OnViewLoaded(const TablePtr& parameters) {
    const Boxed from = parameters ? parameters->Get(FROM_KEY) : Boxed();
    if (!from.IsNull()) {
        m_FromView = from.ToString();
    }
    View::OnViewLoaded(parameters);
    OnStepViewLoaded(parameters);
    if (m_ItemPositionner) {
        // Registered after the step has loaded, so item events raised during loading do not reach
        // OnNotify through this registration.
        m_ItemPositionner->RegisterObserver(*this);
    }
    WarmUpApplianceMenu();
}

void RecipeStepView::OnStepViewLoaded(const TablePtr& parameters) {
    if (m_NextButton) {
        m_NextButton->RegisterObserver(*this);
        HideNextButton();
    }
    // Runs before m_RecipeStep is assigned, which works because it compares against the manager's
    // current step and not this view's.
    DeactivateUnusedComponentForStep();
    const Boxed step = parameters ? parameters->Get(StepNavigation::STEP_KEY) : Boxed();
    m_RecipeStep = step.Shared<RecipeStep>();
    if (!m_RecipeStep) {
        Log::Error(" Step key not found ");
        return;
    }
    // Coming back to a step starts it over: Reset drops the added items and the handed-on
    // ingredient before LoadStep rebuilds the scene. Without it the step would open with the
    // choices of the earlier visit.
    if (parameters->Get(StepNavigation::STEP_NAVIGATION_KEY).ToString() == StepNavigation::PREVIOUS_STEP) {
        Reset();
    }
    LoadStep();
}

// Goes through the components of the whole recipe and switches off the objects of those the
// current step does not use. When the manager has no current step, nothing counts as used and each
// item found is switched off. Items are not switched back on here.
void RecipeStepView::DeactivateUnusedComponentForStep() {
    if (RecipeManager::IsInstanceNull()) {
        return;
    }
    const RecipeManager& manager = RecipeManager::Instance();
    const Recipe* recipe = manager.GetRecipe();
    if (recipe == nullptr) {
        return;
    }
    const RecipeStep* current = manager.GetCurrentRecipeStep();
    for (const auto& [type, components] : recipe->Components()) {
        for (const auto& [id, component] : components) {
            if (current != nullptr && current->IsUsingComponent(id)) {
                continue;
            }
            if (RecipeItem* item = manager.GetRecipeItem<RecipeItem>(id, type)) {
                item->Owner().SetActive(false);
            }
        }
    }
}

void RecipeStepView::LoadStep() {
    RecipeManager::Instance().LoadStepPersistantObject();
    SetupVOAnimation();
    LoadTray();
    LoadSceneSetups();
    OnStepLoaded();
}

void RecipeStepView::SetupVOAnimation() {
    if (m_DisplayVOAnimation) {
        BakingVOController::Instance().CreateWindow(true);
    } else {
        BakingVOController::Instance().RemoveWindow(true, true);
    }
}

// Turns off the whole list before turning on the chosen set-up, so at most one stays active
// whatever the scene was saved with. An index outside the list leaves them off.
void RecipeStepView::LoadSceneSetups() {
    if (m_SceneSetups.empty() || !m_RecipeStep) {
        return;
    }
    for (const Ref<SceneSetup>& setup : m_SceneSetups) {
        if (setup) {
            setup->Owner().SetActive(false);
        }
    }
    if (SceneSetup* setup = GetSceneSetup()) {
        setup->Owner().SetActive(true);
    }
}

// Needs a step: it is used here without a check, which holds because OnStepViewLoaded returns
// before LoadStep when none was handed over.
void RecipeStepView::OnStepLoaded() {
    m_RecipeStep->LoadEntityData();
}

void RecipeStepView::OnFinish() {
    if (m_RecipeStep) {
        m_RecipeStep->SaveEntityData();
    }
}

// Opening.

void RecipeStepView::StartOpeningSequence() {
    // The base opening is not called here. It is held back until OnDisplayCompleted, so the view
    // counts as opened once its items are in place.
    PausePrompt();
    if (m_ItemPositionner) {
        m_ItemPositionner->DisplayItems();
    }
    RecipeManager::Instance().OnStepOpening();
    // With no positioner nothing would report the end of the display, and the view would stay in
    // its opening state, so completion is called by hand.
    if (!m_ItemPositionner) {
        OnDisplayCompleted();
    }
}

void RecipeStepView::OnItemDisplayStarted() {
    if (m_RecipeStep) {
        ExecuteActions(RecipeAction::eActionTime::START);
    }
}

void RecipeStepView::OnDisplayCompleted() {
    // The positioner also reports a later display of a single item; the view opens once.
    if (State() != eStateId::OPENING) {
        return;
    }
    // These actions run before the base sequence goes on, so copied, reset or destroyed items are
    // settled by the time the view opens.
    ExecuteActions(RecipeAction::eActionTime::DISPLAY_COMPLETED);
    View::StartOpeningSequence();
}

void RecipeStepView::OnViewOpened() {
    if (m_RecipeStep) {
        // A recipe named Cake at a step named Mix gives the context Recipe.Cake.Mix; without a
        // recipe the middle part is empty, as in Recipe..Mix.
        if (const ViewNodePtr node = FlowManager::Instance().CurrentViewNode()) {
            const Recipe* recipe = RecipeManager::Instance().GetRecipe();
            node->SetContextName(
                fmt::format("Recipe.{}.{}", recipe != nullptr ? recipe->RecipeName() : "", m_RecipeStep->StepName()));
        }
    }
    View::OnViewOpened();
    OnApplianceSelection();
    if (m_RecipeStep && m_RecipeStep->SaveItemsToDisk()) {
        RecipeManager::Instance().SaveItemsToDisk();
    }
}

void RecipeStepView::OnStepStarted() {
    if (!m_RecipeStep) {
        return;
    }
    // OnNextStep accepts PLAYING or STEP_CLOSING, so requests to move on are dropped until this
    // line has run.
    m_StepState = eStepState::PLAYING;
    if (!ShowSpecialOrderOfStep()) {
        PlayIntroVOs();
    }
    ResumePrompt();
    // Paired with OnStepChanged, which hides the panel again under the same condition.
    if (m_RecipeStep->ShowPausePanel()) {
        BeginPausePanelStep(true);
    }
}

// Notifications and focus.

void RecipeStepView::OnNotify(ISubject& sender, const Boxed& args) {
    View::OnNotify(sender, args);
    // A fired next button ends the handling even when its id is not NEXT_STEP, so neither the
    // appliance code nor the positioner branch sees that event.
    if (m_NextButton && m_NextButton->IsFired(sender, args)) {
        if (m_NextButton->m_UIButtonID == static_cast<int>(eButtonId::NEXT_STEP)) {
            OnStepFinish();
        }
        return;
    }
    if (OnApplianceNotification(sender, args)) {
        return;
    }
    // The sender's type is checked before the value, so an equal event value from some other
    // subject is not mistaken for an item event.
    if (dynamic_cast<StepItemPositionner*>(&sender) == nullptr) {
        return;
    }
    if (args == StepItemPositionner::eEvents::ItemsDisplayed) {
        OnDisplayCompleted();
    } else if (args == StepItemPositionner::eEvents::ItemsHidden) {
        OnHideCompleted();
    } else if (args == StepItemPositionner::eEvents::ItemDisplayStarted) {
        OnItemDisplayStarted();
    }
}

void RecipeStepView::StartFocusLosingSequence() {
    View::StartFocusLosingSequence();
    if (m_NextButton) {
        if (auto* animation = m_NextButton->GetComponent<BakingPulseNextButtonAnimation>()) {
            animation->PausePrompt();
        }
    }
}

void RecipeStepView::OnFocusGain() {
    View::OnFocusGain();
    PauseManager::Instance().Resume();
    // When a navigation request is followed, the rest is skipped: a view that is being left must
    // not load an appliance or restart the music and prompts. The handlers are virtual, so a
    // derived step's override is the one that runs.
    if (StepNavigation::Follow(GetParameter(StepNavigation::STEP_NAVIGATION_KEY),
                               {{this, &RecipeStepView::OnNextStep},
                                {this, &RecipeStepView::OnPreviousStep},
                                {this, &RecipeStepView::OnQuit}})) {
        return;
    }
    const Boxed selectedAppliance = GetParameter(SELECTED_APPLIANCE_KEY);
    if (!selectedAppliance.IsNull()) {
        // Taken once: the next focus gain is the pause popup's, not the menu's.
        m_Parameters->Remove(SELECTED_APPLIANCE_KEY);
        InitAppliance(LoadApplianceTool(selectedAppliance.ToString()));
    }
    if (RecipeManager::IsUsingDefaultAudioRules()) {
        AudioManager::Instance().PlayMusic(RecipeManager::InGameMusic());
        AudioManager::Instance().SetMusicAsLooping(true);
    }
    if (m_RecipeStep && !m_RecipeStep->CurrentPromptKey().empty()) {
        ResumePrompt();
    }
}

// Marks the view as exiting before the base class handles the action, so OnDestroy ends the recipe
// even if the view goes away without passing through OnQuit.
bool RecipeStepView::OnTriggerAction(const std::string& action, const TablePtr& parameters) {
    if (parameters && parameters->Get(StepNavigation::STEP_NAVIGATION_KEY).ToString() == StepNavigation::QUIT_STEP) {
        m_StepState = eStepState::EXITING;
    }
    return View::OnTriggerAction(action, parameters);
}

// Items and step events.

void RecipeStepView::RegisterRecipeItem(RecipeItem& recipeItem, Vector3 displayPosition, Vector3 displayScale,
                                        bool fromLeftSide, bool shouldMove) {
    const RecipeManager& manager = RecipeManager::Instance();
    const RecipeStep* previous = manager.GetPreviousRecipeStep();
    const RecipeStep* next = manager.GetNextRecipeStep();
    // An item shared with a neighbouring step stays in place when moving that way. Flour used in
    // steps 2 and 3 but not in 1, registered in step 2, hides on going back and stays on going
    // forward. A missing neighbour counts as not using the item, so it hides.
    const bool shouldHideOnPrevious = !(previous != nullptr && previous->IsUsingComponent(recipeItem.ItemID()));
    const bool shouldHideOnNext = next == nullptr || !next->IsUsingComponent(recipeItem.ItemID());
    recipeItem.SetupRecipeItem(displayPosition, displayScale, fromLeftSide, shouldHideOnPrevious, shouldHideOnNext,
                               shouldMove);
    if (m_ItemPositionner) {
        m_ItemPositionner->RegisterItem(recipeItem);
    }
}

void RecipeStepView::UnregisterRecipeItem(RecipeItem& recipeItem) {
    if (m_ItemPositionner) {
        m_ItemPositionner->UnregisterItem(recipeItem);
    }
}

void RecipeStepView::AddItem(const std::string& itemId, float quantity) {
    if (m_RecipeStep) {
        if (m_RecipeStep->SaveItems()) {
            RecipeManager::Instance().AddToSaveItemList(itemId, m_RecipeStep->StepNickName());
        }
        m_RecipeStep->AddItem(itemId, quantity);
        // Keeps one entry per id, whatever the quantity: adding sugar twice reports it once. Empty
        // ids are left out of telemetry but still reach the step and the listener.
        if (!itemId.empty() && std::ranges::find(m_ItemsForTelemetry, itemId) == m_ItemsForTelemetry.end()) {
            m_ItemsForTelemetry.push_back(itemId);
        }
        SendEvent(ADD_ITEM_EVENT_NAME, itemId);
    }
    UpdateSpecialOrderRequests();
}

void RecipeStepView::RemoveItem(const std::string& itemId, float quantity) {
    if (m_RecipeStep) {
        if (m_RecipeStep->SaveItems()) {
            RecipeManager::Instance().RemoveFromSaveItemList(itemId, m_RecipeStep->StepNickName());
        }
        m_RecipeStep->RemoveItem(itemId, quantity);
        // Drops the id on any removal without looking at the quantity, so two adds and one removal
        // leave no entry.
        std::erase(m_ItemsForTelemetry, itemId);
    }
    UpdateSpecialOrderRequests();
}

void RecipeStepView::ClearAddedItems() {
    if (m_RecipeStep) {
        m_RecipeStep->ClearAddedItems();
    }
}

void RecipeStepView::SendEvent(std::string_view eventName, const Boxed& parameter) {
    if (m_RecipeStepListener && m_RecipeStep) {
        m_RecipeStepListener->OnRecipeStepEvent(*this, *m_RecipeStep, eventName, parameter);
    }
}

// The next button.

void RecipeStepView::ShowNextButton() {
    const Recipe* recipe = RecipeManager::Instance().GetRecipe();
    // In first-time mode the button is withheld until the order is met. The base
    // HasCompletedSpecialOrderRequest returns true, so this holds back just the kinds of step that
    // override it.
    if (recipe != nullptr && recipe->IsFirstTimeUserExperience() && !HasCompletedSpecialOrderRequest()) {
        return;
    }
    if (m_NextButton) {
        m_NextButton->Owner().SetActive(true);
        if (auto* pulse = m_NextButton->GetComponent<BakingPulseHint>()) {
            // Stopped first so that a repeated call starts the pulse afresh.
            pulse->StopPulsing(true, false, nullptr);
            pulse->StartPulsing(true, false);
        }
    }
    StopTrayRandomPulse();
}

void RecipeStepView::HideNextButton() {
    if (!m_NextButton) {
        return;
    }
    m_NextButton->Owner().SetActive(false);
    if (auto* pulse = m_NextButton->GetComponent<BakingPulseHint>()) {
        pulse->StopPulsing(true, false, nullptr);
    }
}

// Moving on.

void RecipeStepView::OnNextStep() {
    if (FlowManager::Instance().IsBusy()) {
        Log::Warning("Recipe wanted to proceed to next step but Flow Manager was busy. Waiting For Flow Manager.");
        // The flag keeps repeated requests during one busy spell from starting further routines; a
        // single wait answers them together.
        if (!m_HasStartedWaiting) {
            m_HasStartedWaiting = true;
            m_WaitingForFlowRoutine = BehaviourExtensions::StartStoppableRoutine(*this, WaitForFlowManager());
        }
        return;
    }
    // Once a move has begun the state is GOING_TO_NEXT, GOING_TO_PREVIOUS or EXITING, so a second
    // request stops here and cannot skip a step.
    if (m_StepState != eStepState::PLAYING && m_StepState != eStepState::STEP_CLOSING) {
        return;
    }
    OnStepChanged();
    RecipeManager& manager = RecipeManager::Instance();
    // Asked before GoToNextStep, because advancing changes which step the manager regards as
    // current. Leaving the last step sets EXITING, which makes OnDestroy end the recipe.
    m_StepState = manager.IsLastStep() ? eStepState::EXITING : eStepState::GOING_TO_NEXT;
    const std::shared_ptr<TelemetryContext> context =
        OrvikTelemetry::HasContext() ? OrvikTelemetry::GetCurrentContext() : nullptr;
    if (context && context->TrackTelemetry() && m_RecipeStep && m_RecipeStep->TelemetryEnabled()) {
        LogTelemetryEvents();
    }
    // Cleared whether or not telemetry was sent, so these items cannot be reported again.
    m_ItemsForTelemetry.clear();
    manager.GoToNextStep();
    NoteWhetherRecipeEnded();
}

Routine RecipeStepView::WaitForFlowManager() {
    // Also waits for the pause to end, which OnNextStep itself does not test.
    co_await Until([] { return !FlowManager::Instance().IsBusy() && !PauseManager::IsPaused(); });
    // Lowered before the retry, so that OnNextStep can start a new wait if the manager is busy
    // again.
    m_HasStartedWaiting = false;
    OnNextStep();
}

// Runs before the manager moves in OnNextStep but after it in OnPreviousStep. Overrides should
// therefore read m_RecipeStep, which is still this view's step, and not the manager's current one.
void RecipeStepView::OnStepChanged() {
    HideNextButton();
    InactivityManager::Instance().StopAllInactivityObjects();
    InactivityManager::Instance().ClearList();
    if (m_RecipeStep && m_RecipeStep->ShowPausePanel()) {
        BeginPausePanelStep(false);
    }
}

// Sends one event for the appliance and one for each item: an oven and two items make three. With
// neither, a single event carrying just the context name still records that the step was done.
void RecipeStepView::LogTelemetryEvents() {
    const std::shared_ptr<TelemetryContext> context = OrvikTelemetry::GetCurrentContext();
    if (!context) {
        return;
    }
    if (const std::string appliance = CurrentApplianceId(); !appliance.empty()) {
        TelemetryEvent event(context->ContextName());
        event.AddParameter(TELEMETRY_SELECTED_APPLIANCE_KEY, appliance);
        context->AddEvent(std::move(event));
    }
    for (const std::string& item : m_ItemsForTelemetry) {
        TelemetryEvent event(context->ContextName());
        event.AddParameter(TELEMETRY_ITEM_SELECTED, item);
        context->AddEvent(std::move(event));
    }
    if (m_ItemsForTelemetry.empty() && CurrentApplianceId().empty()) {
        context->AddEvent(TelemetryEvent(context->ContextName()));
    }
}

void RecipeStepView::NoteWhetherRecipeEnded() {
    // Stepping off either end of the recipe finishes it without this view exiting: it must still be unloaded.
    if (RecipeManager::Instance().HasExitedRecipe()) {
        m_EndsRecipe = true;
    }
}

// Going back and quitting.

void RecipeStepView::OnPreviousStep() {
    // Read later by OnHideCompleted, which resets the step when it is being left backwards.
    m_StepState = eStepState::GOING_TO_PREVIOUS;
    RecipeManager::Instance().GoToPreviousStep();
    NoteWhetherRecipeEnded();
    OnStepChanged();
}

void RecipeStepView::OnQuit() {
    if (!AudioManager::IsInstanceNull() && RecipeManager::IsUsingDefaultAudioRules()) {
        AudioManager::Instance().StopMusic(false);
    }
    m_StepState = eStepState::EXITING;
    RecipeManager::Instance().ExitRecipe(true);
}

// Mirrors the opening: the positioner reports when its items are hidden, and without one the
// completion is called at once so that closing can go on.
void RecipeStepView::HideItems(bool goingToNextStep) {
    if (m_ItemPositionner) {
        m_ItemPositionner->OnStepChange(goingToNextStep);
    } else {
        OnHideCompleted();
    }
}

void RecipeStepView::OnHideCompleted() {
    // The positioner may report hidden items at other times; the base closing sequence must start
    // just while the view is closing.
    if (State() != eStateId::CLOSING) {
        return;
    }
    if (m_StepState == eStepState::GOING_TO_PREVIOUS) {
        Reset();
    }
    View::StartClosingSequence();
}

void RecipeStepView::OnViewClosed() {
    View::OnViewClosed();
    // Runs whichever way the step was left. After going back, Reset has already done it once, so
    // forgetting the same ingredient a second time must stay harmless.
    DestroyPersistantIngredients();
}

void RecipeStepView::Reset() {
    if (!m_RecipeStep) {
        return;
    }
    ClearAddedItems();
    DestroyPersistantIngredients();
}

void RecipeStepView::DestroyPersistantIngredients() {
    if (!m_RecipeStep || !m_RecipeStep->StepParameters()) {
        return;
    }
    // The table hands out a copy of its value: keep it while the ingredient is read from it.
    const Boxed handedOn = m_RecipeStep->StepParameters()->Get(INGREDIENT_PARAMETER);
    const RecipeIngredient* ingredient = handedOn.TryAs<RecipeIngredient>();
    // A missing parameter, or one holding another type, leaves the manager untouched.
    if (ingredient != nullptr) {
        RecipeManager::Instance().ForgetPersistantIngredient(ingredient->IngredientType());
    }
}

void RecipeStepView::OnDestroy() {
    View::OnDestroy();
    // Stopped early so that a pending wait cannot resume and call OnNextStep on a view being torn
    // down.
    m_WaitingForFlowRoutine.Stop();
    if (m_ItemPositionner) {
        m_ItemPositionner->UnregisterObserver(*this);
    }
    m_ItemPositionner = nullptr;
    if (m_RecipeStep) {
        // Has to come before the step's objects are unloaded and m_RecipeStep is cleared, since
        // the actions are read from the step and look up their items through the manager.
        ExecuteActions(RecipeAction::eActionTime::DESTROY);
    }
    if (!RecipeManager::IsInstanceNull() && m_RecipeStep) {
        RecipeManager::Instance().UnloadStepPersistentObjects(m_RecipeStep->StepIndex());
    }
    m_RecipeStep = nullptr;
    m_SpecialOrderHint = nullptr;
    ForgetTray();
    if (m_Confetti) {
        m_Confetti->End();
        DestroyNow(&m_Confetti->Owner());
    }
    if (!BakingVOController::IsInstanceNull()) {
        // The controller can outlive this view, so callbacks bound to it are removed before the
        // pointer goes stale.
        BakingVOController::Instance().m_OnQueuedVOsEnded.RemoveAll(this);
    }
    // Moving to a neighbouring step leaves the recipe loaded for the next view. It ends here when
    // the view was exiting or the recipe ran off one of its ends, and it comes after the unloading
    // above, which still needs the manager.
    if ((m_StepState == eStepState::EXITING || m_EndsRecipe) && !RecipeManager::IsInstanceNull()) {
        RecipeManager::EndRecipe();
    }
    StopAllRoutines();
}

// Actions.

void RecipeStepView::ExecuteActions(RecipeAction::eActionTime actionTime) {
    if (!m_RecipeStep) {
        return;
    }
    // Loops over a copy, so an action that changes the step's own list cannot invalidate the
    // iteration.
    for (const RecipeAction& action : std::vector(m_RecipeStep->Actions())) {
        if (action.ActionTime() == actionTime) {
            ExecuteAction(action);
        }
    }
}

void RecipeStepView::ExecuteAction(const RecipeAction& action) {
    RecipeItem* item = RecipeManager::Instance().GetRecipeItem(action.ItemID());
    // An action whose item cannot be found is skipped quietly, and so is a type that matches none
    // of the keys below.
    if (item == nullptr) {
        return;
    }
    const std::string& type = action.ActionType();
    if (type == RecipeAction::ACTION_COPY_KEY) {
        item->Copy();
    } else if (type == RecipeAction::ACTION_RESET_KEY) {
        item->Reset();
    } else if (type == RecipeAction::ACTION_UPDATE_STATE_KEY) {
        item->UpdateState(0);
    } else if (type == RecipeAction::ACTION_DESTROY_KEY) {
        DestroyItem(*item);
    }
}

void RecipeStepView::DestroyItem(RecipeItem& recipeItem) {
    RecipeManager::Instance().DestroyItem(recipeItem);
}

// The pause button.

void RecipeStepView::BeginPausePanelStep(bool show) {
    if (show) {
        BakingPausePanelController::Instance().Show();
    } else {
        BakingPausePanelController::Instance().Hide();
    }
}
