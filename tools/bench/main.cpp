#include "app/game_types.h"
#include "drive/player.h"
#include "drive/script.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_registry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <sched.h>
#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int OBJECT_COUNT = 2000;
constexpr int COLUMNS = 50;
constexpr int SPACING = 18;
constexpr float SECONDS_MEASURED = 5.0f;
constexpr std::string_view SPRITES[] = {"Sparkle", "Star", "Heart"};
/// The whole game's peak memory, at 1024 x 768 and at the wide sizes.
constexpr double MOST_MEGABYTES = 300;
constexpr double MOST_MEGABYTES_LARGE = 350;

class Drifter : public Component {
protected:
    void OnUpdate() override {
        Transform& pose = GetTransform();
        pose.SetLocalPosition(pose.LocalPosition() + Vector3(0.1f, 0.05f, 0.0f));
    }
};

class Idler : public Component {};

struct Figures {
    double loadMilliseconds = 0.0;
    nlohmann::json frames;
};

std::string CrowdScene(int count, std::string_view behaviour) {
    std::string xml = R"(<scene><object name="Camera" position="0,0,-10"><Camera/></object>)";
    for (int index = 0; index < count; ++index) {
        xml += fmt::format(R"(<object name="Sprite" position="{},{},0" scale="0.2,0.2,1">)"
                           R"(<SpriteRenderer sprite="SpriteAtlases/Effects:{}"/><{}/></object>)",
                           (index % COLUMNS - COLUMNS / 2) * SPACING, (index / COLUMNS - COLUMNS / 2) * SPACING + 100,
                           SPRITES[index % std::size(SPRITES)], behaviour);
    }
    return xml + "</scene>";
}

Figures Measure(int count, std::string_view behaviour) {
    const Drive::ScratchFolder folder;
    std::ofstream(folder.Path() / "WarmUp.xml") << CrowdScene(1, behaviour);
    std::ofstream(folder.Path() / "Crowd.xml") << CrowdScene(count, behaviour);

    Drive::PlayerOptions options{.drawsEveryFrame = true};
    options.resourceFolders.push_back(folder.Path());
    Drive::Player player(options, std::cout);
    player.Launch("");
    TypeRegistry::Current().Add<Drifter, Idler>();
    // The atlas and the shader are not part of the scene's cost.
    Scenes::LoadNow("WarmUp", eSceneLoadMode::Single);
    player.RunFrame();

    const Clock::time_point start = Clock::now();
    Scenes::LoadNow("Crowd", eSceneLoadMode::Single);
    const std::chrono::duration<double, std::milli> load = Clock::now() - start;
    player.RunSeconds(SECONDS_MEASURED);
    return {load.count(), nlohmann::json::parse(player.Stats().ToJson())};
}

/// Each line is shown as soon as it is known: the plays take many minutes, and a figure should not wait for them.
template <class... Args>
void Say(fmt::format_string<Args...> format, Args&&... args) {
    fmt::print(format, std::forward<Args>(args)...);
    std::fflush(stdout);
}

void Print(std::string_view what, double value, std::string_view aim) {
    Say("{:<52}{:>9.3f}   {}\n", what, value, aim);
}

/// One line of the table of aims: the figure, what was measured, the aim, and whether it was met.
void PrintAim(std::string_view what, double value, double most) {
    Say("{:<52}{:>9.1f}   at most {:<8g}{}\n", what, value, most, value <= most ? "" : "  MISSED");
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Plays a script of the game's own, drawing every frame, and gives what its frames cost.
nlohmann::json PlayMeasured(const std::filesystem::path& script, Vector2Int size) {
    Say("  playing {} ...\n", script.filename().string());
    const Clock::time_point start = Clock::now();
    std::ostringstream output;
    Drive::Player player(Drive::PlayerOptions{.size = size, .drawsEveryFrame = true}, output);
    if (!player.Play(Drive::ReadScript(script))) {
        throw std::runtime_error(fmt::format("{} failed: {}", script.string(), output.str()));
    }
    const std::string stats = player.Stats().ToJson();
    // Kept beside the play's screenshots, so that a frame the table points at can be looked at after the run.
    std::ofstream(script.stem().string() + ".stats.json") << stats;
    nlohmann::json figures = nlohmann::json::parse(stats);
    Say("  played {}: {} frames in {:.0f} s\n", script.filename().string(), figures["frames"].get<size_t>(),
        SecondsSince(start));
    return figures;
}

/// The steps and work that took a long frame at least a millisecond, longest first: "updates 905.2, draw 3.1".
std::string SpentText(const nlohmann::json& spent) {
    std::vector<std::pair<std::string, double>> parts;
    for (const auto& [name, milliseconds] : spent.items()) {
        constexpr double SHOWN_FROM_MILLISECONDS = 1.0;
        if (milliseconds.get<double>() >= SHOWN_FROM_MILLISECONDS) {
            parts.emplace_back(name, milliseconds.get<double>());
        }
    }
    std::ranges::sort(parts, std::greater<>(), &std::pair<std::string, double>::second);
    std::string text;
    for (const auto& [name, milliseconds] : parts) {
        text += fmt::format("{}{} {:.1f}", text.empty() ? "" : ", ", name, milliseconds);
    }
    return text.empty() ? "none over 1 ms" : text;
}

/// Where the few longest frames fell, how much of each was logic, and what the game's thread spent it on: what to
/// look at first when the aim is missed.
void PrintLongest(const nlohmann::json& longest) {
    constexpr size_t SHOWN = 3;
    for (size_t index = 0; index < std::min(SHOWN, longest.size()); ++index) {
        const nlohmann::json& frame = longest[index];
        Say("    frame {} under {}: {} ms, {} ms as shown, {} ms of it logic ({} ms of the game thread's time, {} ms "
            "waiting for a picture's decoding)\n",
            frame["frame"].get<size_t>(), frame["view"].get<std::string>(), frame["ms"].get<double>(),
            frame["shown_ms"].get<double>(), frame["logic_ms"].get<double>(), frame["logic_cpu_ms"].get<double>(),
            frame["decoding_waited_ms"].get<double>());
        const nlohmann::json& spent = frame["spent_ms"];
        Say("      spent on {}: {}; within them: {}\n", spent["cause"].get<std::string>(), SpentText(spent["steps"]),
            SpentText(spent["within"]));
    }
}

/// The middle one of the memories noted after `count` rounds from the `first` (counted from one), in MB.
double MiddleAfterRounds(const nlohmann::json& marks, size_t first, size_t count) {
    std::vector<double> noted;
    for (size_t round = first; round < first + count; ++round) {
        noted.push_back(marks[round - 1]["rss_mb"].get<double>());
    }
    std::ranges::nth_element(noted, noted.begin() + static_cast<std::ptrdiff_t>(noted.size() / 2));
    return noted[noted.size() / 2];
}

/// Growth is what stays behind: the middle of the memories noted after rounds 2 to 6 against the middle of those after
/// rounds 16 to 20. A mark may also hold, or miss, the storage of the map ground's picture, 22 MB, that the software
/// driver at times keeps for a while after the game has deleted it: two single marks would tell which of the two
/// levels each fell on rather than what grew, and the least of each five would do the same whenever the level that
/// lasts is the higher one.
void PrintRoundsGrowth(const nlohmann::json& marks) {
    constexpr size_t ROUNDS = 20;
    constexpr size_t ROUNDS_COMPARED = 5;
    if (marks.size() < ROUNDS) {
        return;
    }
    const double first = MiddleAfterRounds(marks, 2, ROUNDS_COMPARED);
    const double last = MiddleAfterRounds(marks, ROUNDS - ROUNDS_COMPARED + 1, ROUNDS_COMPARED);
    PrintAim("memory growth, round 2 to 20 of map, activity, map, %", (last - first) / first * 100.0, 2);
    std::string noted;
    for (const nlohmann::json& mark : marks) {
        noted += fmt::format(" {:.0f}", mark["rss_mb"].get<double>());
    }
    Say("    middle of rounds 2-6 {:.0f} MB, of rounds 16-20 {:.0f} MB; after each round:{}\n", first, last, noted);
}

bool IsPlayed(std::string_view place) {
    return place != "start-up" && place != "menus";
}

/// The cores this process may run on, which is what the software driver starts its drawing threads for.
int UsableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0) {
        return static_cast<int>(std::thread::hardware_concurrency());
    }
    return CPU_COUNT(&cores);
}

/// The whole game's frames and peak memory at one size. The peak is the process's own, so a process plays one size.
void PrintWholeGame(const std::filesystem::path& scripts, Vector2Int size, double mostMegabytes) {
    const nlohmann::json whole = PlayMeasured(scripts / "whole_game.play", size);
    PrintAim("logic a frame, 99th percentile, ms", whole["logic_ms"]["p99"], 2);
    for (const auto& [place, figures] : whole["places"].items()) {
        if (IsPlayed(place)) {
            PrintAim(fmt::format("whole frame, 99th percentile, {}, ms", place), figures["frame_ms"]["p99"], 16.7);
        }
    }
    // A window shows the frames without the player's waits for work that it takes at a frame fixed in advance, so
    // that each play repeats: those waits are told apart, and are no frame that a child sees.
    PrintAim("longest frame as shown, scene changes included, ms", whole["shown_ms"]["max"], 100);
    PrintLongest(whole["longest_shown"]);
    Say("{:<52}{:>9.1f}\n", "longest frame with the player's fixed waits, ms", whole["frame_ms"]["max"].get<double>());
    PrintLongest(whole["longest"]);
    PrintAim("peak memory over the whole game, MB", whole["peak_rss_mb"], mostMegabytes);
    Say("    reached under {}\n", whole["peak_view"].get<std::string>());
    // Where the memory went at the frame that reached it: which sheets, at what detail, and what else was held.
    std::istringstream atPeak(whole["at_peak"].get<std::string>());
    for (std::string line; std::getline(atPeak, line);) {
        Say("      {}\n", line);
    }
}

void PrintRealPlay(const std::filesystem::path& scripts, Vector2Int size) {
    Say("Real play, drawn in software at {} x {}, {} cores:\n", size.x, size.y, UsableCores());
    const bool isReference = size == Drive::PlayerOptions().size;
    PrintWholeGame(scripts, size, isReference ? MOST_MEGABYTES : MOST_MEGABYTES_LARGE);
    if (isReference) {
        const nlohmann::json rounds = PlayMeasured(scripts / "rounds.play", size);
        PrintRoundsGrowth(rounds["marks"]);
    }
}

/// "1920x1080", as the player takes it.
Vector2Int ParseSize(const std::string& text) {
    Vector2Int size{0};
    char between = 0;
    std::istringstream words(text);
    if (!(words >> size.x >> between >> size.y) || between != 'x' || size.x <= 0 || size.y <= 0) {
        throw std::runtime_error(fmt::format("\"{}\" is not a size such as 1920x1080", text));
    }
    return size;
}

} // namespace

int main(int argc, char** argv) try {
    const Clock::time_point start = Clock::now();
    // The real-play scripts lie beside this tool's sources: ./bench passes their folder, and a size for a wide play
    // alone, which leaves out the engine's figures.
    if (argc > 2) {
        PrintRealPlay(argv[1], ParseSize(argv[2]));
        return EXIT_SUCCESS;
    }
    if (argc > 1) {
        PrintRealPlay(argv[1], Drive::PlayerOptions().size);
        Say("\nEngine:\n");
    }
    const Figures moving = Measure(OBJECT_COUNT, "Drifter");
    const Figures idle = Measure(OBJECT_COUNT, "Idler");
    const Figures empty = Measure(0, "Idler");

    Print("2,000 moving sprites: draw calls", moving.frames["draw_calls"]["p50"], "a handful");
    Print("2,000 moving sprites: logic, ms a frame", moving.frames["logic_ms"]["p50"], "under 1");
    Print("2,000 moving sprites: whole frame, ms", moving.frames["frame_ms"]["p50"], "");
    Print("2,000 objects: scene load, ms", moving.loadMilliseconds, "under 30");
    Print("2,000 components without hooks: logic, ms a frame", idle.frames["logic_ms"]["p50"], "as with none");
    Print("no components: logic, ms a frame", empty.frames["logic_ms"]["p50"], "");
    Say("\nMeasured in {:.0f} s.\n", SecondsSince(start));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "lumagala-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
