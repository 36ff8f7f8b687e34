/*
 * Launches the app at its first scene and waits for the films to lead to the map without any
 * input.
 */
#include "app/game_types.h"
#include "flow/navigation/flow_manager.h"
#include "flow/views/view.h"
#include "support/engine_test.h"

using FlowStartUpTest = EngineTest;

TEST_F(FlowStartUpTest, TheStartUpFilmsLeadToTheMapPastTheLegalNoticeWhenNoneIsDue) {
    // A scene with nothing but a view stands in for the map, as only arriving there matters.
    Provide("Scenes/WorldMap.xml", R"(<scene><object name="WorldMap"><View/></object></scene>)");
    App().Launch(FIRST_SCENE);
    // The greeting and the intro, which cannot be skipped the first time.
    constexpr float FILMS_SECONDS = 15.0f;
    ASSERT_TRUE(RunUntil([] { return FlowManager::Instance().IsViewOnTheStack("WORLD_MAP_VIEW"); }, FILMS_SECONDS));
    EXPECT_EQ(FlowManager::Instance().CurrentView()->FromViewKey(), "LEGAL");
}
