/*
 * Runs the whole game headless for a test, with a fixed seed and a temporary data folder. Start
 * builds the application with the fixture as its log sink, and Quit and Restart replace it while
 * the folder, the provided files and the log stay. Game time passes only in the frames that a test
 * runs, directly or through the waiting methods.
 */
#include "support/engine_test.h"

#include "app/game_types.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "support/wait_until.h"

#include <cstdlib>

namespace fs = std::filesystem;

EngineTest::EngineTest() {
    std::string pattern = fs::temp_directory_path() / "lumagala-test-XXXXXX";
    // mkdtemp replaces the X's in `pattern` itself, so it needs a writable string.
    m_DataFolder = mkdtemp(pattern.data());
    Start();
}

// Quitting comes first, so that errors logged on the way out are checked too. The folder is
// removed without throwing.
EngineTest::~EngineTest() {
    Quit();
    for (const LogLine& line : m_Log) {
        EXPECT_NE(line.level, eLogLevel::Error) << "An unexpected error was logged: " << line.text;
    }
    std::error_code ignored;
    fs::remove_all(m_DataFolder, ignored);
}

void EngineTest::Start() {
    const fs::path resources = AppOptions::DefaultResourceFolder();
    AppOptions options{.resourceFolders = {resources, resources.parent_path() / "test-resources"},
                       .dataFolder = m_DataFolder,
                       .isHeadless = true,
                       .seed = 1};
    options.logSink = this;
    m_App = std::make_unique<Application>(std::move(options), &RegisterGameTypes);
    // Files provided before a restart are mounted again before launch.
    Assets::Library().Mount(std::make_shared<MemorySource>(m_Provided));
    m_App->Launch("");
}

void EngineTest::WriteLog(eLogLevel level, std::string_view message) {
    // Lines may come from other threads than the test's.
    const std::scoped_lock lock(m_LogMutex);
    m_Log.push_back({level, std::string(message)});
}

void EngineTest::Restart() {
    Quit();
    Start();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        m_App->RunFrame(FRAME_SECONDS);
    }
}

void EngineTest::RunSeconds(float seconds) {
    // Rounded, not truncated: 0.3 seconds are 18 frames even if the division falls just below.
    RunFrames(static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
}

// The condition is tested before each frame, so one that already holds runs none, and once more
// after the last.
bool EngineTest::RunUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    for (float waited = 0.0f; waited < timeoutSeconds; waited += FRAME_SECONDS) {
        if (condition()) {
            return true;
        }
        RunFrames();
    }
    return condition();
}

bool EngineTest::WaitFor(const std::function<bool()>& condition, float timeoutSeconds) {
    const auto bound =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<float>(timeoutSeconds));
    return WaitUntil(
        [&] {
            if (condition()) {
                return true;
            }
            RunFrames();
            return false;
        },
        bound);
}

void EngineTest::Provide(const std::string& file, const std::string& contents) {
    // Kept for the next Start as well as mounted into the running application.
    m_Provided[file] = contents;
    Assets::Library().Mount(std::make_shared<MemorySource>(std::map<std::string, std::string>{{file, contents}}));
}

SceneObject& EngineTest::Spawn(const std::string& xml) {
    // A path of its own for each spawn keeps one object's XML from replacing another's.
    const std::string path = "Spawned/Object" + std::to_string(++m_SpawnCount);
    Provide(path + ".xml", xml);
    const Ref<SceneObject> original = Assets::LoadTemplate(path);
    // Named before any hook runs, as an object of a scene is.
    const bool isActive = original->IsActiveSelf();
    // Copying an inactive template holds back the hooks of the copy until it has its name; the
    // template's own state is then given to it.
    original->SetActive(false);
    SceneObject& object = Instantiate(*original);
    object.SetName(original->Name());
    object.SetActive(isActive);
    return object;
}

testing::AssertionResult EngineTest::TakeError(std::string_view text) {
    const std::scoped_lock lock(m_LogMutex);
    // Removes every matching error, so the destructor no longer sees them; lines of other levels
    // stay.
    const size_t taken = std::erase_if(m_Log, [&](const LogLine& line) {
        return line.level == eLogLevel::Error && Strings::Contains(line.text, text);
    });
    return testing::AssertionResult(taken > 0) << "errors that contain \"" << text << "\": " << taken;
}

bool EngineTest::WasLogged(std::string_view text) const {
    const std::scoped_lock lock(m_LogMutex);
    return std::ranges::any_of(m_Log, [&](const LogLine& line) { return Strings::Contains(line.text, text); });
}

size_t EngineTest::CountLogged(std::string_view text) const {
    const std::scoped_lock lock(m_LogMutex);
    return std::ranges::count_if(m_Log, [&](const LogLine& line) { return Strings::Contains(line.text, text); });
}
