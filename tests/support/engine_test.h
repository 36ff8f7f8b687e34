#pragma once

#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_registry.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <mutex>

/// A headless Application with every type of the game registered, the built resources under those of
/// tests/resources/, an empty data folder and no scene. An error that is logged and not taken fails the test.
class EngineTest : public testing::Test, private ILogSink {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    EngineTest();
    ~EngineTest() override;

    [[nodiscard]] Application& App() const { return *m_App; }
    [[nodiscard]] const std::filesystem::path& DataFolder() const { return m_DataFolder; }
    /// Quits and starts anew on the same data folder and provided files; types that the test added are gone.
    void Restart();
    void Quit() { m_App = nullptr; }

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False when the condition still does not hold after that much game time.
    bool RunUntil(const std::function<bool()>& condition, float timeoutSeconds = 10.0f);
    /// As RunUntil, but in real time, for what waits on another thread or a server: it runs frames until the
    /// condition holds, however many that takes within the bound.
    bool WaitFor(const std::function<bool()>& condition,
                 float timeoutSeconds = static_cast<float>(GENEROUS_WAIT.count()));

    /// Adds or replaces a resource file; the path has its extension.
    void Provide(const std::string& file, const std::string& contents);
    /// Builds an <object> element into the active scene.
    SceneObject& Spawn(const std::string& xml);

    template <class T>
    T& Spawn(const std::string& xml) {
        return *Ref<T>(Spawn(xml).GetComponentInChildren<T>(true));
    }

    /// A new object with nothing but that component.
    template <class T>
    T& SpawnWith(std::string name = "Object") {
        return SceneObject::Create(std::move(name)).AddComponent<T>();
    }

    /// Whether an error with that text in it was logged; all such errors count as expected.
    testing::AssertionResult TakeError(std::string_view text);
    [[nodiscard]] bool WasLogged(std::string_view text) const;
    /// How many lines, of any level, hold that text.
    [[nodiscard]] size_t CountLogged(std::string_view text) const;

private:
    struct LogLine {
        eLogLevel level;
        std::string text;
    };

    void Start();
    void WriteLog(eLogLevel level, std::string_view message) override;

    std::filesystem::path m_DataFolder;
    std::map<std::string, std::string> m_Provided;
    int m_SpawnCount = 0;
    mutable std::mutex m_LogMutex;
    std::vector<LogLine> m_Log;
    std::unique_ptr<Application> m_App;
};
