#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <deque>

class InitializationScreen;
class ModuleInitializer;
class ScriptableAction;
class ScriptableInitializer;

/// Starts the game from the start scene: one module a frame, none waiting for the one before; then, once a report has
/// followed the last start, the game initializer and the post-initialization actions.
class AppInitializer : public Component {
public:
    /// Shows a copy of the template until the game initializer has succeeded.
    static void Show(const InitializationScreen* screenTemplate);
    static void Quit();
    /// Raised once every module has reported, just before the game initializer runs: the save store, the sound and
    /// the other modules stand ready.
    static Event<>& GameStarting();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void StartNextModule();
    void OnModuleSucceeded(ScriptableInitializer& module);
    void OnModuleFailed(ScriptableInitializer& module);
    void StartGame();
    void OnGameSucceeded(ScriptableInitializer& game);
    void FinishStartUp();

    std::vector<std::shared_ptr<ModuleInitializer>> m_ModuleInitializers;
    std::vector<std::shared_ptr<ScriptableAction>> m_PostInitializationActions;
    std::deque<std::shared_ptr<ModuleInitializer>> m_QueuedInitializers;
    /// The module started last, until any module's report clears it.
    std::shared_ptr<ModuleInitializer> m_CurrentInitializer;
    bool m_HasStartedGame = false;
};
