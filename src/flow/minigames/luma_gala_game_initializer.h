#pragma once

#include "core/startup/game_initializer.h"
#include "core/timing/timer.h"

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
    /// The cast outlives the map's scene, so it is made once, here: read in one frame and made in the next, as each
    /// takes a good part of a frame.
    void LoadCharacterManager();
    void LoadCharacterManagerInTurn();
    void InitCleaningTimer();
    void OnCleaning();

    Timer m_CleaningTimer{CLEANING_SECONDS};
    /// Read, and waiting to be made.
    const SceneObject* m_Cast = nullptr;
};
