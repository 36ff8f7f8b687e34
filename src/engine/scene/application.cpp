#include "engine/scene/application.h"

#include "engine/assets/asset_source.h"
#include "engine/assets/assets.h"
#include "engine/assets/read_ahead_source.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/disk_faults.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/system_heap.h"
#include "engine/render/texture.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_stack.h"
#include "engine/scene/type_registry.h"

namespace {

/// The first slot made and the last destroyed, so that other threads may look at it while the rest come and go.
struct RunningApp {
    Application* app = nullptr;
};

} // namespace

std::filesystem::path AppOptions::DefaultResourceFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
}

Application::Application(AppOptions options, void (*registerTypes)(TypeRegistry&)) : m_Options(std::move(options)) {
    PerApp<RunningApp>::Get().app = this;
    SystemHeap::ReturnLargeBlocks();
    // Made early, to be there for the destructors of all that comes later; the writer threads look for the faults.
    DiskFaults::Current();
    FrameLoop::Current();
    Lifecycle::Current();
    SceneStack::Current();
    for (const std::filesystem::path& folder : m_Options.resourceFolders) {
        Assets::Library().Mount(std::make_shared<ReadAheadSource>(std::make_shared<FolderSource>(folder),
                                                                  Texture::EXTENSIONS, AudioClip::EXTENSIONS));
    }
    registerTypes(TypeRegistry::Current());
    if (!m_Options.dataFolder.empty()) {
        Files::DeleteDraftsOfEndedRuns(m_Options.dataFolder);
    }
}

Application::~Application() {
    m_IsQuitting = true;
    Lifecycle::TellQuit();
    Quitting.RaiseGuarded();
    SceneStack::Current().DestroyEverything();
    Assets::Library().DisableAll();
    Lifecycle::Current().FreeDestroyed();
    m_Slots.Clear();
    // A game started again in the same process reads its own scenes into what this one freed; given back here, the
    // pages freed between blocks that stay do not add to what the next game holds as it starts.
    SystemHeap::GiveBackFreed();
}

Application& Application::Current() {
    Application* app = Find();
    if (app == nullptr) {
        throw std::logic_error("No Application is running");
    }
    return *app;
}

Application* Application::Find() {
    const RunningApp* running = PerApp<RunningApp>::Find();
    return running != nullptr ? running->app : nullptr;
}

void Application::Launch(std::string_view firstScene) {
    if (!m_Options.dataFolder.empty()) {
        Folders::CheckDataIsWritable();
    }
    for (void (*hook)() : TypeRegistry::Current().LaunchHooks()) {
        Guarded("A launch hook failed", hook);
    }
    if (!firstScene.empty()) {
        Scenes::LoadNow(firstScene, eSceneLoadMode::Single);
    }
}

void Application::RunFrame(float elapsedSeconds) {
    FrameLoop::Current().Run(elapsedSeconds);
}

void Application::Post(Callback<> work) {
    const std::scoped_lock lock(m_PostedMutex);
    m_Posted.push_back(std::move(work));
}

bool Application::WriteToLogSink(eLogLevel level, std::string_view message) {
    if (m_Options.logSink == nullptr) {
        return false;
    }
    const std::scoped_lock lock(m_LogMutex);
    m_Options.logSink->WriteLog(level, message);
    return true;
}

void Application::SetFocus(bool hasFocus) {
    if (std::exchange(m_HasFocus, hasFocus) != hasFocus) {
        Lifecycle::TellFocus(hasFocus);
        FocusChanged.RaiseGuarded(hasFocus);
    }
}

void Application::SetPaused(bool isPaused) {
    if (std::exchange(m_IsPaused, isPaused) != isPaused) {
        Lifecycle::TellPause(isPaused);
        PauseChanged.RaiseGuarded(isPaused);
    }
}

void Application::RunPostedWork() {
    std::vector<Callback<>> batch;
    {
        const std::scoped_lock lock(m_PostedMutex);
        batch.swap(m_Posted);
    }
    for (const Callback<>& work : batch) {
        Guarded("Posted work failed", work);
    }
}
