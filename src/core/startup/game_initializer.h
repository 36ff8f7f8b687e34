#pragma once

#include "core/startup/scriptable_initializer.h"

/// The game's own start, run after the modules. The game's subclass is the asset at `RESOURCE_PATH`.
class GameInitializer : public ScriptableInitializer {
public:
    static constexpr std::string_view RESOURCE_PATH = "Initialization/GameInitializer";

    /// Passes on what `InitializeGame` throws, after reporting the failure.
    void Initialize() override;

protected:
    virtual void InitializeGame() = 0;
    /// Called from `InitializeGame`: the game goes on starting over the next frames, and reports its success or
    /// failure itself.
    void ReportLater() { m_ReportsLater = true; }

private:
    bool m_ReportsLater = false;
};
