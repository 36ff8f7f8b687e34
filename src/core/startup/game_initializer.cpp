#include "core/startup/game_initializer.h"

void GameInitializer::Initialize() {
    m_ReportsLater = false;
    try {
        InitializeGame();
    } catch (...) {
        OnFailure();
        throw;
    }
    if (!m_ReportsLater) {
        OnSuccess();
    }
}
