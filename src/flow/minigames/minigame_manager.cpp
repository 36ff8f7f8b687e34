/*
 * Keeps the state of the current activity and picks the behaviour that runs it. StartMinigame
 * looks up the module, stores the activity, character and request ids, then creates a behaviour
 * and lets it load. Later calls to end, force an end or ask about the last step are passed to that
 * behaviour and do nothing, or answer false, when there is none. The manager, the shared textures
 * and the loading screen are made on first use.
 */
#include "flow/minigames/minigame_manager.h"

#include "audio/audio_manager.h"
#include "core/extensions/enum_extensions.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/render/texture.h"
#include "flow/loading/custom_loading_screen.h"
#include "flow/minigames/minigame_behaviour.h"
#include "goals/requests/request_manager.h"

using WorldMap::eMiniGameId;

namespace {

constexpr const char* HEROINE_ID = "TDW";
constexpr int SHARED_TEXTURE_SIZE = 512;

struct CurrentMinigameManager {
    Ref<MinigameManager> instance;
};

std::string TextOr(const TablePtr& parameters, std::string_view key, std::string fallback) {
    // A missing key and a null value both give the fallback.
    const Boxed* value = TableView(parameters).Find(key);
    return value != nullptr && !value->IsNull() ? value->ToString() : std::move(fallback);
}

} // namespace

MinigameManager& MinigameManager::Instance() {
    Ref<MinigameManager>& instance = PerApp<CurrentMinigameManager>::Get().instance;
    if (!instance) {
        instance = SceneObject::Create("MinigameManager").AddComponent<MinigameManager>();
    }
    return *instance;
}

bool MinigameManager::IsInstanceNull() {
    // Asking here does not create the manager, whereas Instance does.
    return !PerApp<CurrentMinigameManager>::Get().instance;
}

const std::shared_ptr<Texture>& MinigameManager::DecorationTexture() const {
    if (!m_DecorationTexture) {
        m_DecorationTexture = std::make_shared<Texture>(Image(SHARED_TEXTURE_SIZE, SHARED_TEXTURE_SIZE));
    }
    return m_DecorationTexture;
}

const std::shared_ptr<Texture>& MinigameManager::SlushTexture() const {
    if (!m_SlushTexture) {
        m_SlushTexture = std::make_shared<Texture>(Image(SHARED_TEXTURE_SIZE, SHARED_TEXTURE_SIZE));
    }
    return m_SlushTexture;
}

void MinigameManager::StartMinigame(eMiniGameId minigameId, const TablePtr& parameters) {
    const auto entry = m_MinigameDatas.find(minigameId);
    if (entry == m_MinigameDatas.end()) {
        Log::Error("You tried to start the minigame called {}. You have to define your keys before starting a minigame",
                   EnumName(minigameId));
        // An unknown id leaves the previous activity's state and behaviour as they were.
        return;
    }
    m_CurrentMiniGameId = minigameId;
    m_CurrentCharacterEntityId = TextOr(parameters, CHARACTER_ENTITY_ID_KEY, HEROINE_ID);
    // A start without a request id keeps the previous one, whereas a start without a character
    // goes back to "TDW".
    m_CurrentRequestID = TextOr(parameters, REQUEST_ID_KEY, m_CurrentRequestID);
    SetupBehaviour(entry->second);
    // The ids are set by now, as they must be: the behaviours read the current activity id while
    // loading to choose the music.
    m_Behaviour->LoadMinigame(EnumExtensions::EnumToAssetName(EnumName(minigameId)), parameters);
}

void MinigameManager::SetupBehaviour(eGameModuleType moduleType) {
    m_CurrentModuleType = moduleType;
    if (moduleType == eGameModuleType::BAKING) {
        // Each start gets a fresh behaviour, so nothing carries over from the last run. Any module
        // type other than BAKING takes the step activities branch.
        m_Behaviour = std::make_shared<BakingMinigameBehaviour>();
    } else {
        m_Behaviour = std::make_shared<StepActivitiesMinigameBehaviour>();
    }
}

void MinigameManager::EndMinigame(const TablePtr& parameters) {
    if (const RequestPtr request = RequestManager::CurrentRequest()) {
        // Completion is settled before the behaviour ends the run, since that call already
        // triggers the return to the map.
        request->SetIsCompleted(request->AreAllRequestItemsAccomplished());
    }
    // The local copy keeps the behaviour alive until its call returns, even if m_Behaviour is
    // replaced meanwhile. The behaviour writes to the table, so a null one is swapped for an empty
    // one.
    if (const std::shared_ptr<MinigameBehaviour> behaviour = m_Behaviour) {
        behaviour->OnMinigameEnded(parameters ? parameters : MakeTable());
    }
    AudioManager::Instance().StopMusic(false);
}

void MinigameManager::ForceMinigameEnd() {
    if (const std::shared_ptr<MinigameBehaviour> behaviour = m_Behaviour) {
        behaviour->ForceMinigameEnd();
    }
}

bool MinigameManager::IsLastStep() const {
    return m_Behaviour && m_Behaviour->IsLastStep();
}

bool MinigameManager::IsCurrentMinigameBaking() const {
    // This goes by activity, not by module: STEP_EAT and STEP_DRINK run on BAKING but give false
    // here.
    return m_CurrentMiniGameId == eMiniGameId::CAKE || m_CurrentMiniGameId == eMiniGameId::RAINBOW_SLUSH;
}

CustomLoadingScreen& MinigameManager::GetLoadingScreen() {
    if (!m_LoadingScreen) {
        const Ref<CustomLoadingScreen> original = Assets::LoadTemplate<CustomLoadingScreen>(LOADING_SCREEN_PATH);
        m_LoadingScreen = Instantiate(*original, &Owner());
    }
    return *m_LoadingScreen;
}
