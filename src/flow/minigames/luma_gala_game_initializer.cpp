/*
 * Runs the game's start-up steps in order: locale, activity data, signing window, periodic
 * unloading and finally the cast. The first four are set up within InitializeGame, while the cast
 * is read over several frames by an update handler that reports the result at its end. That
 * handler keeps its progress in m_Cast, which is null while reading and set while the template
 * waits to be made. A cast that already exists skips the whole loading path.
 */
#include "flow/minigames/luma_gala_game_initializer.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/generic_functions.h"
#include "goals/requests/request_manager.h"
#include "localization/locale_update_initializer.h"
#include "persistence/records/data_manager.h"
#include "video/sign_language/video_window_manager.h"
#include "worldmap_inhabitants/characters/character_manager.h"

void LumaGalaGameInitializer::InitializeGame() {
    LocaleUpdateInitializer::SetLocaleUponVersionUpdate();
    InitMinigameManager();
    InitSignLanguage();
    InitCleaningTimer();
    LoadCharacterManager();
}

void LumaGalaGameInitializer::LoadCharacterManager() {
    if (!CharacterManager::IsInstanceNull()) {
        return;
    }
    m_Cast = nullptr;
    ReportLater();
    FramePhase(eFramePhase::UPDATE).Add(this, &LumaGalaGameInitializer::LoadCharacterManagerInTurn);
}

void LumaGalaGameInitializer::LoadCharacterManagerInTurn() {
    // Taken before any reading, this splits the work over frames: calls with null read on, and the
    // first call that finds the template makes the object and finishes.
    const bool isRead = m_Cast != nullptr;
    try {
        if (!isRead) {
            // The films play meanwhile: the cast's sheets are read once the screens that show it are.
            const Texture::PutOffDecoding putOff;
            const std::optional<SceneObject*> cast = Assets::ReadTemplateWithin(
                CharacterManager::TEMPLATE_PATH, {CAST_READING_TIME_A_FRAME, CAST_OBJECT_READING_TIME});
            // No value means the time for this frame ran out, so the handler stays registered and
            // goes on next frame. A value holding null means there is no such template; that is
            // logged, and loading still finishes through OnSuccess.
            if (!cast) {
                return;
            }
            m_Cast = *cast;
            if (m_Cast != nullptr) {
                return;
            }
            Log::Error("There is no cast \"{}\".", CharacterManager::TEMPLATE_PATH);
        } else if (CharacterManager::IsInstanceNull()) {
            Instantiate(*m_Cast).KeepAcrossLoads();
        }
    } catch (...) {
        // The handler is removed before the exception goes on, or it would run again in the next
        // frame after having reported failure.
        FramePhase(eFramePhase::UPDATE).Remove(this, &LumaGalaGameInitializer::LoadCharacterManagerInTurn);
        OnFailure();
        throw;
    }
    // Made, the cast's template is let go of with the next scene change.
    m_Cast = nullptr;
    FramePhase(eFramePhase::UPDATE).Remove(this, &LumaGalaGameInitializer::LoadCharacterManagerInTurn);
    OnSuccess();
}

void LumaGalaGameInitializer::InitMinigameManager() {
    MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
    DataManager::Instance().Initialize();
    RequestManager::Instance().Initialize();
}

void LumaGalaGameInitializer::InitSignLanguage() {
    // The window has to come first: SetVODelayForASL returns without doing anything when it finds
    // none.
    VideoWindowManager::PrewarmInstance();
    GenericFunctions::SetVODelayForASL(true);
}

void LumaGalaGameInitializer::InitCleaningTimer() {
    m_CleaningTimer.m_OnDone = {this, &LumaGalaGameInitializer::OnCleaning};
    m_CleaningTimer.Start();
    // The handler holds this asset, or the first cleaning would unload the cleaner.
    FramePhase(eFramePhase::UPDATE).Add(this, [this, kept = shared_from_this()] { m_CleaningTimer.Update(); });
}

void LumaGalaGameInitializer::OnCleaning() {
    Assets::UnloadUnused();
    // Starting the timer again from its own callback is what makes the unloading repeat, about
    // every 30 seconds.
    m_CleaningTimer.Start();
}
