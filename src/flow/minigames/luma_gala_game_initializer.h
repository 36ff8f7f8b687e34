#pragma once

#include "core/startup/game_initializer.h"
#include "core/timing/timer.h"

/// Prepares the game's own managers, after the framework's modules.
class LumaGalaGameInitializer : public GameInitializer {
protected:
    void InitializeGame() override;

private:
    static constexpr float CLEANING_SECONDS = 30.0f;

    static void InitMinigameManager();
    /// Made ahead of the first narrator line, which it accompanies.
    static void InitSignLanguage();
    /// The cast outlives the map's scene, so it is made once, here.
    static void LoadCharacterManager();
    void InitCleaningTimer();
    void OnCleaning();

    Timer m_CleaningTimer{CLEANING_SECONDS};
};
