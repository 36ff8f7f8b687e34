/*
 * Walks a loaded flow by index and keeps the objects that its steps share. LoadGameFlow and the
 * next and previous moves all enter GoToStep, which records the index and triggers the step's
 * scene action with the step itself in the parameters, where the new step view finds it. An index
 * with no step behind it ends the activity through LoadEndView. Persistent objects are built on
 * first request and stay until they are unloaded or EndCustomization clears the table.
 */
#include "recipe_engine/step_flows/step_manager.h"

#include "audio/audio_manager.h"
#include "core/loader/game_asset_loader.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "flow/minigames/minigame_behaviour.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "native/device/hardware_manager.h"
#include "recipe_engine/pause/pause_panel_controller.h"
#include "recipe_engine/step_navigation.h"

#include <utility>

namespace {

constexpr int LOW_MEMORY_MEGABYTES = 512;

// Kept apart from the component, so the music name can be set and read before any manager exists.
struct SharedStepState {
    Ref<StepManager> instance;
    std::string m_InGameMusic = "Music_IG_Music";
};

SharedStepState& Shared() {
    return PerApp<SharedStepState>::Get();
}

} // namespace

StepManager& StepManager::Instance() {
    // The new component has to record itself in OnCreate before Init returns, since the reference
    // is taken right after.
    Init();
    return *Shared().instance;
}

bool StepManager::IsInstanceNull() {
    return !Shared().instance;
}

void StepManager::Init() {
    if (IsInstanceNull()) {
        SceneObject::Create("StepManager").AddComponent<StepManager>();
    }
}

std::string StepManager::InGameMusic() {
    return Shared().m_InGameMusic;
}

void StepManager::SetInGameMusic(std::string_view musicName) {
    Shared().m_InGameMusic = musicName;
    // The music is long, and read whole as the first step opens; meanwhile the map closes.
    if (!musicName.empty()) {
        AudioClip::ReadAhead(fmt::format("{}{}", AudioManager::DEFAULT_MUSIC_PATH, musicName));
    }
}

void StepManager::OnCreate() {
    // A second manager removes its own object; the early return keeps it from overwriting the
    // recorded one.
    if (!IsInstanceNull()) {
        Log::Info("There is already an instance of StepManager in your scene, you might want to clean it up!");
        Destroy(&Owner());
        return;
    }
    Shared().instance = this;
    // The persistent objects are its children.
    Owner().KeepAcrossLoads();
}

// The new flow is read in full before it replaces the old one. A flow without steps is kept, but
// opens nothing and leaves the index as it was.
void StepManager::LoadGameFlow(const std::string& flowName, const TablePtr& gameFlowParameters) {
    auto flow = std::make_unique<GameFlow>(flowName, gameFlowParameters);
    flow->LoadGameFlow(PATH + flowName);
    m_GameFlow = std::move(flow);
    if (m_GameFlow->NbSteps() > 0) {
        m_CurrentStepIndex = 0;
        GoToStep(0, true, nullptr);
    }
}

void StepManager::StepLoaded() {
    if (AudioManager::IsInstanceNull()) {
        return;
    }
    AudioManager& audio = AudioManager::Instance();
    audio.StopMusic(false);
    audio.PlayMusic(InGameMusic());
    audio.SetMusicAsLooping(true);
    audio.StopVOSFX();
}

void StepManager::LoadEndView(bool activitySuccess) {
    Achievement* achievement = m_GameFlow ? m_GameFlow->CurrentAchievement() : nullptr;
    if (activitySuccess && achievement != nullptr && achievement->IsCompleted()) {
        m_IsLastAchievementCompleted = true;
    }
    MinigameManager& minigames = MinigameManager::Instance();
    if (minigames.CurrentMiniGameId() == WorldMap::eMiniGameId::NONE) {
        // A step flow opened on its own, as the creative workshop opens its steps: no activity takes the child back,
        // so the flow goes where activities end rather than leave the last step standing.
        FlowManager::Instance().TriggerAction(MinigameBehaviour::WORLD_MAP_ACTION);
        return;
    }
    const eEndFlowEvents status = activitySuccess ? eEndFlowEvents::SUCCESS : eEndFlowEvents::FAIL;
    OnStepActivityEnded(MakeTable({{STEP_ACTIVITIES_END_FLOW_EVENT_KEY, EnumName(status)}}));
}

void StepManager::OnStepActivityEnded(const TablePtr& parameters) {
    MinigameManager::Instance().EndMinigame(parameters);
}

void StepManager::EndCustomization() {
    // The table is emptied before the first object goes, so code that runs during the destruction
    // finds no dying entries in it.
    for (const auto& [name, item] : std::exchange(m_PersistentObjects, {})) {
        if (item) {
            DestroyNow(&item->Owner());
        }
    }
    if (!PausePanelController::IsInstanceNull()) {
        Destroy(&PausePanelController::Instance().Owner());
    }
}

void StepManager::GoToStep(int index, bool isGoToNext, const TablePtr& parameters) {
    if (GetStep(index) == nullptr) {
        LoadEndView(true);
        return;
    }
    // Going back passes over steps that ask to be skipped, but stops at 0 whatever step 0 says.
    // With 1 and 2 skippable, a call for index 2 tries 2, then 1, and opens 0.
    while (!isGoToNext && index > 0 && GetStep(index)->ShouldSkipStepOnPrevious()) {
        if (GetStep(--index) == nullptr) {
            LoadEndView(true);
            return;
        }
    }
    // Set before the action is triggered, because GetModifiedSceneName reads it to recognise the
    // first step.
    m_CurrentStepIndex = index;
    const std::shared_ptr<Step> step = m_GameFlow->Steps()[index];
    // A step entered backwards keeps the parameters it was given on the way forward.
    if (isGoToNext) {
        step->SetStepParameters(parameters);
    }
    using namespace StepNavigation;
    FlowManager::Instance().TriggerAction(
        GetModifiedSceneName(step->StepSceneName()),
        MakeTable({{STEP_KEY, step}, {STEP_NAVIGATION_KEY, isGoToNext ? NEXT_STEP : PREVIOUS_STEP}}));
}

// At step 2, with the requirements of 3 unmet and those of 4 met, the answer is 4. If no later
// step fits, the answer is the first index without a step, which GoToStep takes as the end.
int StepManager::FindNextStepIndex(const TablePtr& stepParameters) const {
    int index = m_CurrentStepIndex + 1;
    while (stepParameters && GetStep(index) != nullptr && !GetStep(index)->AreRequirementsMet(stepParameters)) {
        ++index;
    }
    return index;
}

std::string StepManager::GetModifiedSceneName(const std::string& sceneName) const {
    // The suffix is for the first step alone: at or below the memory limit "Kitchen" becomes
    // "Kitchen_LOW_END", while later steps keep their names on the same device.
    const bool isLowEnd =
        m_CurrentStepIndex == 0 && HardwareManager::Instance().IsWorstOrEqualInMemoryThen(LOW_MEMORY_MEGABYTES);
    return isLowEnd ? sceneName + LOW_END_ACTION_SUFFIX : sceneName;
}

StepItem* StepManager::LoadPersistentObject(const std::string& name) {
    if (m_PersistentObjects.contains(name)) {
        return m_PersistentObjects.at(name);
    }
    if (!m_GameFlow || !m_GameFlow->PersistentObjects().contains(name)) {
        return nullptr;
    }
    auto* item = GameAssetLoader::LoadAssetItem<StepItem>(m_GameFlow->PersistentObjects().at(name).TemplatePath);
    // A failed load leaves no entry, so the next request tries again.
    if (item == nullptr) {
        return nullptr;
    }
    m_PersistentObjects[name] = item;
    item->Owner().SetParent(&Owner());
    item->SetCustomization(m_GameFlow->FlowCustomizations());
    return item;
}

StepItem* StepManager::GetMainActivePersistentObject() {
    const Step* step = GetCurrentStep();
    if (step == nullptr) {
        return nullptr;
    }
    for (const auto& [name, data] : step->StepItemDatas()) {
        if (data.IsPrimaryView) {
            return LoadPersistentObject(name);
        }
    }
    return LoadPersistentObject("");
}

std::vector<StepItem*> StepManager::GetActivePersistentObjects() const {
    std::vector<StepItem*> active;
    for (const auto& [name, item] : m_PersistentObjects) {
        if (item && item->Owner().IsActiveSelf()) {
            active.push_back(item);
        }
    }
    return active;
}

void StepManager::UnloadStepItem(StepItem* stepItem) {
    // The entry is found by the item's own id, which must equal the name it was loaded under.
    // Erasing it lets a later request build a new object; an item that is not in the table is
    // logged and left alone.
    if (stepItem == nullptr || m_PersistentObjects.erase(stepItem->ItemID()) == 0) {
        Log::Error("Could not unload stepItem");
        return;
    }
    Destroy(&stepItem->Owner());
}
