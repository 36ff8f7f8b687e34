#pragma once

#include "core/startup/game_initializer.h"
#include "core/timing/timer.h"
#include "engine/base/ref.h"

#include <chrono>

class SceneObject;

/// Prepares the game's own managers, after the framework's modules.
class LumaGalaGameInitializer : public GameInitializer {
protected:
    void InitializeGame() override;

private:
    static constexpr float CLEANING_SECONDS = 30.0f;

    static void InitMinigameManager();
    /// Made ahead of the first narrator line, which it accompanies.
    static void InitSignLanguage();
    /// The cast outlives the map's scene, so it is made once, here: read a few milliseconds a frame, and made in the
    /// frame after, as reading it at once would hold a frame for tens of milliseconds.
    void LoadCharacterManager();
    void LoadCharacterManagerInTurn();
    void InitCleaningTimer();
    void OnCleaning();

    static constexpr std::chrono::microseconds CAST_READING_TIME_A_FRAME{4000};
    /// What reading one of its objects counts as headless.
    static constexpr std::chrono::microseconds CAST_OBJECT_READING_TIME{50};

    Timer m_CleaningTimer{CLEANING_SECONDS};
    /// Read, and waiting to be made: held, so that a scene changing meanwhile does not let go of it.
    Ref<SceneObject> m_Cast;
};
