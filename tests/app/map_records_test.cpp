#include "drive/player.h"
#include "drive/script.h"
#include "engine/base/strings.h"
#include "engine/platform/encoding.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/// The child walks the heroine to the map's far side, and stays on the map.
constexpr const char* WALK = R"(
until view MAIN_MENU
tap PlayButton
until view WORLD_MAP_VIEW
wait 3
tap 0,0
until field HomePanel y < 400
tap HomeButton
until view MAIN_MENU
tap PlayButton
until view WORLD_MAP_VIEW
until field MapCamera y < 1
wait 1
drag 0,-100 -260,-300 0.6
until field Characters/TDW x < -450
wait 1
)";

/// Where the heroine stands in the map's records on the disk; none while the map has saved none.
std::optional<float> SavedHeroineX(const fs::path& dataFolder) {
    std::ifstream preferences(dataFolder / "preferences.txt");
    for (std::string line; std::getline(preferences, line);) {
        const std::vector<std::string> columns = Strings::Split(line, '\t');
        if (columns.size() == 3 && columns[0] == "DataSaveKey") {
            const nlohmann::json records = nlohmann::json::parse(Encoding::PercentDecode(columns[2]));
            return std::stof(records.at("TDW").at("EntityPosition_X").get<std::string>());
        }
    }
    return std::nullopt;
}

// A phone may end a game in the background without a word, and a child may close it from the map: either way the
// walk on the map is on the disk, though the map never closed and no activity ended.
TEST(MapRecordsTest, TheMapKeepsTheChildsWalkWhenTheGameGoesToTheBackgroundOrQuits) {
    const fs::path previousFolder = fs::current_path();
    const Drive::ScratchFolder screenshots;
    fs::current_path(screenshots.Path());
    for (const bool isEndedInTheBackground : {true, false}) {
        const Drive::ScratchFolder data;
        const Drive::ScratchFolder leftInTheBackground;
        std::ostringstream output;
        {
            Drive::Player player({.dataFolder = data.Path(), .failureShot = "failure.png"}, output);
            std::istringstream source(WALK);
            try {
                for (const Drive::Line& line : Drive::ParseScript(source, "walk", screenshots.Path())) {
                    player.Execute(Drive::Arguments(line.words));
                }
                if (isEndedInTheBackground) {
                    player.Execute(Drive::Arguments(std::vector<std::string>{"background"}));
                    // What the disk holds if the game is ended here, before it could say or do anything more.
                    fs::copy(data.Path(), leftInTheBackground.Path(), fs::copy_options::recursive);
                }
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what() << '\n' << output.str();
            }
        }
        const std::optional<float> x = SavedHeroineX(isEndedInTheBackground ? leftInTheBackground.Path() : data.Path());
        EXPECT_TRUE(x.has_value()) << (isEndedInTheBackground ? "background" : "quit");
        EXPECT_LT(x.value_or(0.0f), -450.0f) << (isEndedInTheBackground ? "background" : "quit");
    }
    fs::current_path(previousFolder);
}

} // namespace
