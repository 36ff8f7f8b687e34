#pragma once

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/math/vectors.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class TypeRegistry;

/// Takes the log in place of the standard error stream; called by one thread at a time.
class ILogSink {
public:
    virtual void WriteLog(eLogLevel level, std::string_view message) = 0;

protected:
    ~ILogSink() = default;
};

struct AppOptions {
    /// The folder "resources" beside the running program.
    static std::filesystem::path DefaultResourceFolder();

    /// A file in a later folder hides one of the same path in an earlier folder.
    std::vector<std::filesystem::path> resourceFolders;
    std::filesystem::path dataFolder;
    Vector2Int windowSize{1024, 768};
    bool isFullscreen = false;
    /// No window and no sound device; all clocks follow the frames, and no outcome depends on another thread's speed.
    bool isHeadless = false;
    std::optional<uint32_t> seed;
    /// None for the standard error stream. It outlives the Application.
    ILogSink* logSink = nullptr;
};

/// One run of the game, from launch to quit. Only one exists at a time, and nothing of a run outlives it.
class Application {
public:
    Application(AppOptions options, void (*registerTypes)(TypeRegistry&));
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Runs the quit hooks, then destroys every object, then every PerApp value.
    ~Application();

    static Application& Current();
    static Application* Find();

    /// Runs the launch hooks and loads the first scene, if one is named.
    void Launch(std::string_view firstScene);
    void RunFrame(float elapsedSeconds);

    [[nodiscard]] const AppOptions& Options() const { return m_Options; }
    [[nodiscard]] bool IsMainThread() const { return std::this_thread::get_id() == m_MainThread; }
    /// Runs the work on the main thread at the start of the next frame. From any thread.
    void Post(Callback<> work);
    /// False when the options name none. From any thread.
    bool WriteToLogSink(eLogLevel level, std::string_view message);

    [[nodiscard]] bool HasFocus() const { return m_HasFocus; }
    void SetFocus(bool hasFocus);
    /// Minimised, or in the background.
    [[nodiscard]] bool IsPaused() const { return m_IsPaused; }
    void SetPaused(bool isPaused);
    /// Asks whoever runs the frames to stop.
    void RequestQuit() { m_IsQuitRequested = true; }
    [[nodiscard]] bool IsQuitRequested() const { return m_IsQuitRequested; }
    /// From the quit hooks on.
    [[nodiscard]] bool IsQuitting() const { return m_IsQuitting; }

    // Each is raised after the components' hooks.
    Event<bool> FocusChanged;
    Event<bool> PauseChanged;
    Event<> Quitting;

private:
    friend class FrameLoop;

    void RunPostedWork();

    AppOptions m_Options;
    std::thread::id m_MainThread = std::this_thread::get_id();
    std::mutex m_LogMutex;
    std::mutex m_PostedMutex;
    std::vector<Callback<>> m_Posted;
    bool m_HasFocus = true;
    bool m_IsPaused = false;
    bool m_IsQuitRequested = false;
    bool m_IsQuitting = false;
    AppSlots m_Slots;
};
