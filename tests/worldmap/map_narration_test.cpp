/*
 * Collects the lines handed to the voice controller and checks when the map's inactivity prompts
 * are spoken and in which order.
 */
#include "audio/audio_manager.h"
#include "support/engine_test.h"
#include "worldmap/sound/world_map_vo_controller.h"
#include "worldmap/tutorial/ftux_controller.h"

using MapNarrationTest = EngineTest;

TEST_F(MapNarrationTest, PromptsWaitForTheTutorialAndThenComeRoundInTurn) {
    AudioManager::Instance().EnableVO(true);
    std::vector<std::string> spoken;
    VOController::Instance().m_OnPlayVO.Add(
        Callback<const std::string&>::Unowned([&](const std::string& line) { spoken.push_back(line); }));
    WorldMapVOController::Initialize();

    // While the tutorial is active the request is dropped, and not even the timer starts.
    WorldMapVOController::PlayInactivityVO();
    EXPECT_FALSE(WorldMapVOController::InactivityTimer().IsStarted());

    FTUXController::SetIsActive(false);
    for (int prompt = 0; prompt < 5; ++prompt) {
        WorldMapVOController::PlayInactivityVO();
        RunSeconds(1.0f);
    }
    // Five requests give five lines, and the fifth repeats the first: the round has come full
    // circle after four.
    ASSERT_EQ(spoken.size(), 5U);
    EXPECT_EQ(spoken[1], "TDWLG_WorldMap_Inactivity3");
    EXPECT_EQ(spoken[4], spoken[0]);
    EXPECT_TRUE(WorldMapVOController::InactivityTimer().IsStarted());
}
