#include "core/startup/app_initializer.h"

#include "core/startup/game_initializer.h"
#include "core/startup/initialization_screen.h"
#include "core/startup/module_initializer.h"
#include "core/startup/scriptable_action.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/scene/fields.h"

namespace {

struct StartUpState {
    Ref<InitializationScreen> screen;
    /// Initializers own downloads and timers that outlast the start scene.
    std::vector<std::shared_ptr<ScriptableInitializer>> started;
    Event<> gameStarting;
};

StartUpState& Shared() {
    return PerApp<StartUpState>::Get();
}

void OnScreenHidden(InitializationScreen& screen) {
    screen.Hidden.Remove(&OnScreenHidden);
    Destroy(&screen.Owner());
}

} // namespace

void AppInitializer::Show(const InitializationScreen* screenTemplate) {
    if (!screenTemplate) {
        throw std::invalid_argument("The start-up screen's template is missing.");
    }
    InitializationScreen& screen = Instantiate(*screenTemplate);
    Shared().screen = screen;
    screen.Hidden.Add(&OnScreenHidden);
    screen.Show();
}

void AppInitializer::Quit() {
    Application::Current().RequestQuit();
}

Event<>& AppInitializer::GameStarting() {
    return Shared().gameStarting;
}

void AppInitializer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ModuleInitializers", m_ModuleInitializers);
    fields.Add("m_PostInitializationActions", m_PostInitializationActions);
}

void AppInitializer::OnCreate() {
    Screen::Surface()->Clear(Color::BLACK);
    m_QueuedInitializers.assign(m_ModuleInitializers.begin(), m_ModuleInitializers.end());
}

void AppInitializer::OnUpdate() {
    if (!m_QueuedInitializers.empty()) {
        StartNextModule();
    } else if (!m_CurrentInitializer && !std::exchange(m_HasStartedGame, true)) {
        StartGame();
    }
}

void AppInitializer::StartNextModule() {
    const std::shared_ptr<ModuleInitializer> module = m_QueuedInitializers.front();
    m_QueuedInitializers.pop_front();
    m_CurrentInitializer = module && module->ReportsResult() ? module : nullptr;
    if (!module) {
        return;
    }
    Shared().started.push_back(module);
    module->Failed.Add(this, &AppInitializer::OnModuleFailed);
    module->Succeeded.Add(this, &AppInitializer::OnModuleSucceeded);
    module->Initialize();
}

void AppInitializer::OnModuleSucceeded(ScriptableInitializer&) {
    m_CurrentInitializer = nullptr;
}

void AppInitializer::OnModuleFailed(ScriptableInitializer& module) {
    if (!module.HaltOnFailure()) {
        m_CurrentInitializer = nullptr;
    }
}

void AppInitializer::StartGame() {
    const auto game = Assets::Load<GameInitializer>(GameInitializer::RESOURCE_PATH);
    if (!game) {
        Log::Warning("Missing GameInitializer (\"Resources/{0}\").", GameInitializer::RESOURCE_PATH);
        FinishStartUp();
        return;
    }
    Shared().started.push_back(game);
    Shared().gameStarting.RaiseGuarded();
    game->Succeeded.Add(this, &AppInitializer::OnGameSucceeded);
    Guarded(game->ClassName(), [&] { game->Initialize(); });
}

void AppInitializer::OnGameSucceeded(ScriptableInitializer&) {
    FinishStartUp();
}

void AppInitializer::FinishStartUp() {
    if (InitializationScreen* screen = Shared().screen) {
        screen->Hide();
    }
    for (const auto& action : m_PostInitializationActions) {
        if (action) {
            action->Invoke();
        }
    }
}
