/*
 * Connects a run of an activity to RecipeManager or StepManager, which play its steps.
 * LoadMinigame hands over the music, starts the module and subscribes to its step events; these
 * events then drive the loading screen, the request panel and the request's progress.
 * OnMinigameEnded translates the module's result, records it, unsubscribes and goes back to the
 * world map with the same table. The shared part sits in the base class, and the two derived
 * classes call it first and add what their module needs.
 */
#include "flow/minigames/minigame_behaviour.h"

#include "audio/audio_manager.h"
#include "audio/narrators/sign_language_window.h"
#include "audio/narrators/vo_controller.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "flow/loading/custom_loading_screen.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/i_one_step_activity_view.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "goals/requests/request_manager.h"
#include "goals/requests/request_panel.h"
#include "goals/requests/request_ui_controller.h"
#include "native/device/hardware_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "telemetry/telemetry.h"

using eEndFlowEvents = MinigameManager::eEndFlowEvents;

namespace {

constexpr int LOW_MEMORY_MEGABYTES = 512;
constexpr std::string_view MUSIC_STAGE_STEP = "MusicStage";

/// A module reports its end by name, or as an enumeration, which reads as its number.
struct EndValue {
    // Both forms are compared as text, because the value has already been turned into a string.
    [[nodiscard]] bool Matches(std::string_view text) const { return text == name || text == number; }

    std::string_view name;
    std::string_view number;
};

// Translates a module's end value into the shared event. With the baking pairs, "FINISHED" or "1"
// gives SUCCESS, "STOPPED" or "0" gives FAIL, and other text gives NONE. A table without the
// module's key is left untouched.
void ReplaceEndKey(LooseTable& parameters, std::string_view key, EndValue success, EndValue failure) {
    if (!parameters.Contains(key)) {
        return;
    }
    const std::string text = parameters.Get(key).ToString();
    eEndFlowEvents event = eEndFlowEvents::NONE;
    if (success.Matches(text)) {
        event = eEndFlowEvents::SUCCESS;
    } else if (failure.Matches(text)) {
        event = eEndFlowEvents::FAIL;
    }
    parameters.Remove(key);
    parameters.Set(MinigameManager::END_FLOW_EVENT_KEY, event);
}

} // namespace

void MinigameBehaviour::LoadMinigame(const std::string& minigameName, const TablePtr&) {
    AudioManager::Instance().StopAllLoopingSFX();
    OnMinigameStartedTelemetry(minigameName);
}

void MinigameBehaviour::OnMinigameEnded(const TablePtr& parameters) {
    MinigameManager& manager = MinigameManager::Instance();
    // The order matters: the success flag is read from the key that this call writes, and the
    // telemetry at the end reads that flag in turn.
    ReplaceEndFlowEventKey(*parameters);
    manager.SetLastMiniGameSucceded(parameters->Get(MinigameManager::END_FLOW_EVENT_KEY) == eEndFlowEvents::SUCCESS);
    StopVoiceovers();
    OnMinigameEndedTelemetry(EnumName(manager.CurrentMiniGameId()));
}

void MinigameBehaviour::ReturnToWorldMap(const TablePtr& parameters) {
    FlowManager::Instance().TriggerAction(WORLD_MAP_ACTION, parameters);
}

void MinigameBehaviour::ForceMinigameEnd() {
    // EndMinigame judges a request by its items, so they are cleared before the flow closes;
    // otherwise items met so far could still complete the request of an activity that was left
    // early.
    RequestManager::Instance().SetRequestItemsUnaccomplished(RequestManager::CurrentRequest());
    // This only asks the flow to close. The result, the handlers and the return to the map are
    // dealt with in OnMinigameEnded, which is not called from here.
    FlowManager::Instance().TriggerAction(FlowManager::FLOW_ACTION_CLOSE,
                                          MakeTable({{"STEP_NAVIGATION_KEY", "QUIT_STEP"}}));
}

void MinigameBehaviour::OnMinigameStepStarted() {
    if (HardwareManager::Instance().IsWorstOrEqualInMemoryThen(LOW_MEMORY_MEGABYTES)) {
        // GetLoadingScreen makes the screen if there is none yet, so this call can create it just
        // to switch it off.
        MinigameManager::Instance().GetLoadingScreen().SetActive(false);
    }
}

void MinigameBehaviour::ShowRequestPanel(const Boxed& step) {
    const std::string& requestId = MinigameManager::Instance().CurrentRequestID();
    // Both checks come before the panel is fetched, so a run without a request, or a step that can
    // meet none of its items, does not ask for one.
    if (requestId.empty() || RequestManager::Instance().RetrieveAccomplishableItems(requestId, step).empty()) {
        return;
    }
    if (RequestPanel* panel = InitRequestPanel()) {
        panel->Show();
    }
}

RequestPanel* MinigameBehaviour::InitRequestPanel() {
    RequestPanel* panel = RequestUIController::Instance().GetRequestPanel();
    if (panel != nullptr) {
        panel->Initialize(RequestManager::CurrentRequest());
    }
    return panel;
}

void MinigameBehaviour::OnMinigameStartedTelemetry(std::string_view minigameName) {
    Telemetry::MinigameStarted(minigameName);
}

void MinigameBehaviour::OnMinigameEndedTelemetry(std::string_view minigameName) {
    // Only a finished activity counts as completed; one left from the pause panel does not.
    if (MinigameManager::Instance().LastMiniGameSucceded()) {
        Telemetry::MinigameCompleted(minigameName);
    }
}

void MinigameBehaviour::UnloadRequestPanel() {
    if (!RequestUIController::IsInstanceNull()) {
        RequestUIController::Instance().UnloadRequestPanel();
    }
}

void MinigameBehaviour::OnMinigameStepClosing() {
    if (!RequestUIController::IsInstanceNull()) {
        // Unlike showing, closing asks for the loaded panel only, and a step that showed none
        // passes through quietly.
        if (RequestPanel* panel = RequestUIController::Instance().LoadedRequestPanel()) {
            panel->Close();
        }
    }
}

void MinigameBehaviour::OnMinigameItemsChanged() {
    RequestManager::Instance().UpdateAccomplishmentStatusOfRequest(MinigameManager::Instance().CurrentRequestID());
}

void MinigameBehaviour::StopVoiceovers() {
    VOController::Instance().StopVO(true);
    VOController::Instance().ClearVOQueue(true);
    // The window may be absent, and it is stopped only while a video plays.
    if (ISignLanguageWindow* window = SignLanguageWindow::Find(); window && window->IsVideoPlaying()) {
        window->Stop();
    }
}

void BakingMinigameBehaviour::LoadMinigame(const std::string& minigameName, const TablePtr& parameters) {
    MinigameBehaviour::LoadMinigame(minigameName, parameters);
    // The music is looked up by the current activity id, not by the name passed in, so the manager
    // must set that id before it calls LoadMinigame.
    RecipeManager::SetInGameMusic(GameConstants::IN_GAME_MUSIC.at(MinigameManager::Instance().CurrentMiniGameId()));
    RecipeManager& recipes = RecipeManager::Instance();
    recipes.LoadRecipe(minigameName, parameters);
    // The handlers capture this behaviour and are registered under it, which lets OnMinigameEnded
    // remove them with RemoveAll(this). A handler left behind would go on answering for a finished
    // run, as each start makes a new behaviour.
    recipes.OnRecipeStepStarted.Add(this, [this](RecipeStep* step) {
        OnMinigameStepStarted();
        ShowRequestPanel(Boxed(step));
    });
    recipes.OnRecipeStepClosing.Add(this, [this](RecipeStep*) { OnMinigameStepClosing(); });
    recipes.OnAddedItemsChanged.Add(this, [this](RecipeStep*) { OnMinigameItemsChanged(); });
}

void BakingMinigameBehaviour::OnMinigameEnded(const TablePtr& parameters) {
    // The base call replaces END_EVENT in the table, so it has to come before ReturnToWorldMap
    // passes that table on.
    MinigameBehaviour::OnMinigameEnded(parameters);
    RecipeManager::Instance().OnRecipeStepStarted.RemoveAll(this);
    RecipeManager::Instance().OnRecipeStepClosing.RemoveAll(this);
    RecipeManager::Instance().OnAddedItemsChanged.RemoveAll(this);
    UnloadRequestPanel();
    ReturnToWorldMap(parameters);
}

bool BakingMinigameBehaviour::IsLastStep() const {
    // The last step is the payoff, so for the child the one before it ends the cooking.
    const RecipeManager& recipes = RecipeManager::Instance();
    // IsLastStep is tested first, so the next step is only asked for when the current one is not
    // the last. With 5 steps the limit is 4, and a next step with index 4 already gives true.
    return recipes.IsLastStep() || recipes.GetNextRecipeStep()->StepIndex() >= recipes.GetRecipe()->NbRecipeSteps() - 1;
}

void BakingMinigameBehaviour::ReplaceEndFlowEventKey(LooseTable& parameters) const {
    ReplaceEndKey(parameters, "END_EVENT", {"FINISHED", "1"}, {"STOPPED", "0"});
}

void StepActivitiesMinigameBehaviour::LoadMinigame(const std::string& minigameName, const TablePtr& parameters) {
    MinigameBehaviour::LoadMinigame(minigameName, parameters);
    const auto music = GameConstants::IN_GAME_MUSIC.find(MinigameManager::Instance().CurrentMiniGameId());
    // An activity without an entry, such as the music stage, leaves the module's music setting as
    // it was.
    if (music != GameConstants::IN_GAME_MUSIC.end()) {
        StepManager::SetInGameMusic(music->second);
    }
    StepManager& steps = StepManager::Instance();
    steps.LoadGameFlow(minigameName, parameters);
    steps.OnStepStartedEvent.Add(this, [this](Step* step) {
        OnMinigameStepStarted();
        ShowRequestPanel(Boxed(step));
    });
    steps.OnStepClosingEvent.Add(this, [this](Step*) { OnMinigameStepClosing(); });
    steps.OnAddedItemsChangedEvent.Add(this, [this](Step*) { OnMinigameItemsChanged(); });
}

void StepActivitiesMinigameBehaviour::OnMinigameEnded(const TablePtr& parameters) {
    MinigameBehaviour::OnMinigameEnded(parameters);
    UnloadRequestPanel();
    StepManager::Instance().OnStepStartedEvent.RemoveAll(this);
    StepManager::Instance().OnStepClosingEvent.RemoveAll(this);
    StepManager::Instance().OnAddedItemsChangedEvent.RemoveAll(this);
    // The return comes last, when the handlers are gone and the table carries the translated
    // result.
    ReturnToWorldMap(parameters);
}

bool StepActivitiesMinigameBehaviour::IsLastStep() const {
    // The music stage is one step long: it ends when enough of the band plays, not when the steps run out.
    const StepManager& steps = StepManager::Instance();
    if (const Step* first = steps.GetStep(0); first != nullptr && first->StepName() == MUSIC_STAGE_STEP) {
        // The cast gives null when there is no current view or when it is of another kind. That is
        // logged, and the answer then falls back to the step count.
        if (const auto* stage = dynamic_cast<const IOneStepActivityView*>(FlowManager::Instance().CurrentView())) {
            return stage->IsOnLastPart();
        }
        Log::Error("Could not find the MusicStageView component");
    }
    return steps.IsLastStep();
}

void StepActivitiesMinigameBehaviour::ReplaceEndFlowEventKey(LooseTable& parameters) const {
    // The numbers run opposite to the baking module's: here "0" is success and "1" is failure, so
    // the pairs cannot be shared.
    ReplaceEndKey(parameters, "StepActivitiesEndFlowSuccessStatus", {"SUCCESS", "0"}, {"FAIL", "1"});
}
