#include "app/game_types.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/microphone.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/input/event_pump.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/render/window.h"
#include "engine/scene/application.h"
#include "engine/video/video_decoder.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Keeps the loop from spinning where presenting does not wait for the display.
constexpr auto SHORTEST_FRAME = 4ms;
constexpr auto NAP_WHILE_MINIMISED = 50ms;

std::filesystem::path DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "lumagala";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local/share/lumagala";
}

/// A player at a terminal sees what went wrong, not the game's notes on its own progress. A line that cannot be
/// written, as when the errors go to a file on a full disk, is lost, and the game goes on.
class WarningsAndErrors final : public ILogSink {
public:
    void WriteLog(eLogLevel level, std::string_view message) override {
        if (level != eLogLevel::Info) {
            std::fputs(fmt::format("{}: {}\n", EnumName(level), message).c_str(), stderr);
        }
    }
};

void RunUntilQuit(Application& app) {
    Clock::time_point lastFrame = Clock::now();
    bool isLoadingFilms = false;
    while (!app.IsQuitRequested()) {
        EventPump::Pump(app);
        if (app.IsPaused()) {
            std::this_thread::sleep_for(NAP_WHILE_MINIMISED);
            continue;
        }
        const Clock::time_point now = Clock::now();
        app.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        Window::Present();
        // Not before the first picture: the dynamic linker loads one library at a time, and the graphics driver
        // looks up what it compiles for that picture through it.
        if (!isLoadingFilms && Window::IsShown()) {
            VideoDecoder::LoadLibrariesInBackground();
            isLoadingFilms = true;
        }
        std::this_thread::sleep_until(now + SHORTEST_FRAME);
    }
}

void Play(const AppOptions& options, const std::string& microphoneFile) {
    Application app(options, &RegisterGameTypes);
    if (!microphoneFile.empty()) {
        const AudioClipPtr sound = AudioClip::FromFileData("Microphone", Files::ReadBytes(microphoneFile));
        Microphone::Current().SimulateSound(*sound);
    }
    // The first scene is read before the window opens: its pictures are decoded in the background while the graphics
    // driver starts, which is most of the time that a window takes, so that they are there for the first frame.
    app.Launch(FIRST_SCENE);
    Window::Open("LumaGala", options.windowSize.x, options.windowSize.y, options.isFullscreen);
    RunUntilQuit(app);
}

} // namespace

int main(int argc, char** argv) try {
    WarningsAndErrors log;
    AppOptions options;
    options.resourceFolders = {AppOptions::DefaultResourceFolder()};
    options.logSink = &log;
    std::string dataFolder = DefaultDataFolder();
    std::string microphoneFile;

    CLI::App commandLine("LumaGala, a cooking and party game for children.", "lumagala");
    commandLine.add_option("--data", dataFolder, "Where progress and pictures are kept")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine.add_flag("--fullscreen", options.isFullscreen, "Fill the screen");
    commandLine.add_option("--microphone", microphoneFile, "A sound file heard in place of the microphone")
        ->type_name("WAV")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(commandLine, argc, argv);

    if (const std::string problem = Folders::Unusable(dataFolder); !problem.empty()) {
        throw std::runtime_error(
            fmt::format("--data \"{}\" cannot hold the game's progress: {}.", dataFolder, problem));
    }
    options.dataFolder = std::filesystem::absolute(dataFolder);
    Play(options, microphoneFile);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fputs(fmt::format("lumagala: {}\n", error.what()).c_str(), stderr);
    return EXIT_FAILURE;
}
