#include "core/startup/game_initializer.h"

void GameInitializer::Initialize() {
    try {
        InitializeGame();
    } catch (...) {
        OnFailure();
        throw;
    }
    OnSuccess();
}
