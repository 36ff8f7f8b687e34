#include "drive/player.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_registry.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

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

} // namespace

int main() try {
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
