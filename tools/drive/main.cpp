#include "drive/player.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

void WriteStats(const Drive::Player& player, const std::string& file) {
    std::ofstream stream(file);
    if (!(stream << player.Stats().ToJson() << '\n' << std::flush)) {
        throw std::runtime_error("cannot write " + file);
    }
}

} // namespace

int main(int argc, char** argv) try {
    Drive::PlayerOptions options;
    std::string scriptFile;
    std::string statsFile;
    std::vector<int> size = {options.size.x, options.size.y};

    CLI::App commandLine("Plays LumaGala headless by a script; see docs/playing.md.", "lumagala-drive");
    commandLine.add_option("script", scriptFile, "A play script, or - for standard input")->required();
    commandLine.add_option("--data", options.dataFolder, "The data folder; a fresh one by default")->type_name("DIR");
    commandLine.add_option("--size", size, "The screen in pixels")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::PositiveNumber)
        ->option_text("WxH");
    commandLine.add_option("--seed", options.seed, "The same seed plays the same way")->type_name("N");
    commandLine.add_option("--child", options.childHandSeed, "Play as a young child's hand with this seed plays")
        ->type_name("SEED");
    commandLine.add_flag("--draw", options.drawsEveryFrame, "Draw every frame, not only screenshots");
    commandLine.add_flag("--log", options.echoesLog, "Show the whole log, not only errors");
    commandLine.add_option("--stats", statsFile, "Write what the frames cost, as JSON")->type_name("FILE");
    commandLine
        .add_option("--frame", options.frameSeconds, "Each frame's length on the game's clock, as on a slow machine")
        ->check(CLI::Range(0.001f, 1.0f))
        ->type_name("SECONDS");
    CLI11_PARSE(commandLine, argc, argv);

    const bool isPiped = scriptFile == "-";
    const Drive::Script script = isPiped ? Drive::ParseScript(std::cin, "input", ".") : Drive::ReadScript(scriptFile);
    options.size = {size[0], size[1]};
    options.failureShot = (isPiped ? "input" : std::filesystem::path(scriptFile).stem().string()) + "-failure.png";

    // A software rasteriser shares a frame's tiles among threads of its own, and how far they have come decides where it
    // splits the frame's work, which rounds some pixels one way or the other. Drawing only the screenshots, the player
    // lets it draw on the game's thread instead, so that a seed gives the same pictures on every play; drawing every
    // frame, the frames' costs stay as in the game.
    if (!options.drawsEveryFrame) {
        setenv("LP_NUM_THREADS", "0", 0);
    }
    Drive::Player player(options, std::cout);
    const bool hasPassed = player.Play(script);
    if (!statsFile.empty()) {
        WriteStats(player, statsFile);
    }
    return hasPassed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fputs(fmt::format("lumagala-drive: {}\n", error.what()).c_str(), stderr);
    return EXIT_FAILURE;
}
