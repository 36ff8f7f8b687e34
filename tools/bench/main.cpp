#include "app/game_types.h"
#include "drive/player.h"
#include "drive/script.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_registry.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int OBJECT_COUNT = 2000;
constexpr int COLUMNS = 50;
constexpr int SPACING = 18;
constexpr float SECONDS_MEASURED = 5.0f;
constexpr std::string_view SPRITES[] = {"Sparkle", "Star", "Heart"};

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

void Print(std::string_view what, double value, std::string_view aim) {
    fmt::print("{:<52}{:>9.3f}   {}\n", what, value, aim);
}

/// From the player's making to the end of the first frame drawn, the splash screen's.
double LaunchMilliseconds() {
    std::ostringstream output;
    const Clock::time_point start = Clock::now();
    Drive::Player player(Drive::PlayerOptions{.drawsEveryFrame = true}, output);
    player.Launch(std::string(FIRST_SCENE));
    player.RunFrame();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Plays a script of the game's own, drawing every frame, and gives what its frames cost.
nlohmann::json PlayMeasured(const std::filesystem::path& script) {
    std::ostringstream output;
    Drive::Player player(Drive::PlayerOptions{.drawsEveryFrame = true}, output);
    if (!player.Play(Drive::ReadScript(script))) {
        throw std::runtime_error(fmt::format("{} failed: {}", script.string(), output.str()));
    }
    return nlohmann::json::parse(player.Stats().ToJson());
}

void PrintRealPlay(const std::filesystem::path& scripts) {
    Print("launch to first picture, ms", LaunchMilliseconds(), "under 500");

    const nlohmann::json whole = PlayMeasured(scripts / "whole_game.play");
    Print("whole game: logic, ms a frame, 99th percentile", whole["logic_ms"]["p99"], "under 2");
    for (const auto& [place, figures] : whole["places"].items()) {
        Print(fmt::format("whole game, {}: whole frame, ms, 99th percentile", place), figures["frame_ms"]["p99"],
              "under 16.7");
    }
    Print("whole game: longest frame, ms", whole["frame_ms"]["max"], "under 100");
    Print("whole game: peak memory, MB", whole["peak_rss_mb"], "under 450");

    const nlohmann::json rounds = PlayMeasured(scripts / "rounds.play");
    const nlohmann::json& marks = rounds["marks"];
    if (marks.size() >= 20) {
        const double second = marks[1]["rss_mb"];
        const double twentieth = marks[19]["rss_mb"];
        Print("memory growth, 2nd to 20th round of map, activity, map, %", (twentieth - second) / second * 100.0,
              "under 2");
    }
}

} // namespace

int main(int argc, char** argv) try {
    // The real-play scripts lie beside this tool's sources: ./bench passes their folder.
    if (argc > 1) {
        PrintRealPlay(argv[1]);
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
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "lumagala-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
