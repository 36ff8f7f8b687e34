#include "drive/player.h"
#include "drive/scratch_folder.h"
#include "drive/script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

namespace fs = std::filesystem;

fs::path PlayFolder() {
    return fs::canonical(AppOptions::DefaultResourceFolder().parent_path() / "test-resources/../play");
}

/// A first game with the network answering: the hub button stays off the map while the narrator tours it, and comes
/// with the map's own buttons when the tutorial hands the map to the child.
constexpr const char* FIRST_TURN = R"(
network-fixture
save ORVIKNETWORKHUB_FirstLaunch false
restart
until view MAIN_MENU within 60
wait 8
tap PlayButton
until view WORLD_MAP_VIEW within 30
wait 3
expect not object Button/Icon
tap 0,0
until field HomePanel y < 400 within 60
until object Button/Icon within 30
)";

TEST(TutorialHubButtonTest, TheHubButtonComesOntoTheMapWithTheChildsFirstTurn) {
    const Drive::ScratchFolder data;
    const Drive::ScratchFolder screenshots;
    const fs::path previous = fs::current_path();
    fs::current_path(screenshots.Path());
    std::ostringstream output;
    Drive::Player player({.dataFolder = data.Path(), .failureShot = "failure.png"}, output);
    std::istringstream script(FIRST_TURN);
    const bool isPlayed = player.Play(Drive::ParseScript(script, "script", PlayFolder()));
    fs::current_path(previous);
    EXPECT_TRUE(isPlayed) << output.str();
}

} // namespace
