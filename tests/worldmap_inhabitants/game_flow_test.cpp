/*
 * Moves the map's flow between states and checks where it settles. OpenMap leaves the flow in
 * RUNNING_STATE, so each test first sends it elsewhere: to loading, to the intro with a payoff
 * behind it, or to a new wish. From there the states hand over by themselves, frame by frame,
 * until free play returns. Touch is expected to be blocked while the map loads or presents a wish.
 */
#include "audio/audio_manager.h"
#include "audio/narrators/vo_controller.h"
#include "cast_test.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/gameflow/states/main_menu_state.h"
#include "worldmap/gameflow/states/payoff_state.h"
#include "worldmap/touch/touch_manager.h"

namespace {

using FlowId = WorldMap::GameFlow::eStateId;

class GameFlowTest : public CastTest {
protected:
    static GameFlowContext& Flow() { return GameFlowManager::Instance()->Context(); }
    static bool IsIn(FlowId id) { return Flow().IsIn(id); }
};

TEST_F(GameFlowTest, TheFlowWaitsForTheScreenThenPassesTheMenuAndIntroIntoFreePlay) {
    OpenMap();
    GameFlowManager::Instance()->Initialize();
    RunFrames(5);
    // Five frames change nothing, because loading ends on its done flag and not on time.
    EXPECT_TRUE(IsIn(FlowId::LOADING_STATE));
    EXPECT_TRUE(WorldMap::Touch::TouchManager::Instance()->Context().IsIn(WorldMap::Touch::eStateId::BLOCK_STATE));

    // Set before loading is ended, since the flow passes through the menu within the next four
    // frames.
    dynamic_cast<MainMenuState&>(*Flow().GetState(FlowId::MAIN_MENU_STATE)).m_DontWait = true;
    Flow().CurrentState()->SetIsDone(true);
    RunFrames(4);
    EXPECT_TRUE(IsIn(FlowId::RUNNING_STATE));
    EXPECT_TRUE(WorldMap::Touch::TouchManager::Instance()->Context().IsIn(WorldMap::Touch::eStateId::SELECTION_STATE));
}

TEST_F(GameFlowTest, APayoffPlaysTheStepsThatTheMapHasThenHandsBackOnce) {
    OpenMap();
    AudioManager::Instance().EnableVO(true);
    std::vector<std::string> spoken;
    VOController::Instance().m_OnPlayVO.Add(
        Callback<const std::string&>::Unowned([&](const std::string& line) { spoken.push_back(line); }));
    Spawn(R"(<object name="CakeSteps"><Entity m_EntityID="CakeSteps"/>
               <Payoff m_MiniGameId="CAKE"/><Reward m_MiniGameId="CAKE"/></object>)");
    EntityManager::Instance()->Initialize();

    auto& payoff = dynamic_cast<CustomPayoffState&>(*Flow().GetState(FlowId::PAYOFF_STATE));
    payoff.SetMiniGameId(WorldMap::eMiniGameId::CAKE);
    int handedBack = 0;
    payoff.OnPayoffComplete.Add(Callback<>::Unowned([&] { ++handedBack; }));
    // Chaining the payoff behind the intro has the flow enter it by an ordinary handover; the
    // mini-game id is already set by then.
    Flow().GetState(FlowId::INTRO_STATE)->SetNextStateID(FlowId::PAYOFF_STATE);
    Flow().SetCurrentState(FlowId::INTRO_STATE);
    RunFrames(4);

    // The map lacks something the payoff asks for; that is reported as an error, yet the flow
    // still goes on to free play.
    EXPECT_TRUE(TakeError("the map has no"));
    EXPECT_TRUE(IsIn(FlowId::RUNNING_STATE));
    EXPECT_EQ(handedBack, 1);
    EXPECT_EQ(StateOf(Child("Quen")) == eDynamicEntityStateId::IDLE_STATE ||
                  StateOf(Child("Quen")) == eDynamicEntityStateId::DANCING_STATE,
              true);
    RunSeconds(0.5f);
    EXPECT_NE(std::ranges::find(spoken, "TDWLG_WorldMap_Inactivity2"), spoken.end());
}

TEST_F(GameFlowTest, ANewWishIsPresentedAtItsBoothAndTheCameraComesBackToTheHeroine) {
    OpenMap();
    // The wish and the current character id are both in place before the state is entered, as they
    // tell it what to present and for whom.
    Child("TDW").GetSpecificWish(WorldMap::eMiniGameId::CAKE);
    MinigameManager::Instance().SetCurrentCharacterEntityId("TDW");
    Flow().SetCurrentState(FlowId::NEW_WISH_STAT);
    RunFrames(1);
    EXPECT_EQ(StateOf(Child("TDW")), eDynamicEntityStateId::NEW_WISH_STATE);
    EXPECT_TRUE(Child("TDW").IsShowingWishBubble());
    EXPECT_TRUE(WorldMap::Touch::TouchManager::Instance()->Context().IsIn(WorldMap::Touch::eStateId::BLOCK_STATE));

    EXPECT_TRUE(RunUntil([] { return IsIn(FlowId::RUNNING_STATE); }, 15));
    const Vector3 lookAt = WorldMap::Camera::CameraManager::Instance()->Context().m_WorldLookAtPosition;
    EXPECT_NEAR(lookAt.x, Child("TDW").GetTransform().Position().x, 1.0f);
}

} // namespace
