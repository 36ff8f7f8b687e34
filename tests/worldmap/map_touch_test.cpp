#include "engine/render/screen.h"
#include "map_view_test.h"
#include "support/finger.h"
#include "worldmap/camera/states/camera_sequence_state.h"
#include "worldmap/gameflow/states/main_menu_state.h"
#include "worldmap/touch/camera_drag_state.h"
#include "worldmap/touch/touch_manager.h"

using WorldMap::Touch::eStateId;

class MapTouchTest : public MapViewTest {
protected:
    static TouchContext& Touches() { return WorldMap::Touch::TouchManager::Instance()->Context(); }

    Finger m_Finger{*this};
};

TEST_F(MapTouchTest, OnlyASwipeGlidesOnAfterTheFingerIsLifted) {
    m_Finger.Drag({700, 400}, {500, 400}, 1.0f);
    RunFrames(2);
    EXPECT_GT(ViewCenter().x, 300.0f);
    EXPECT_TRUE(Touches().IsIn(eStateId::SELECTION_STATE));

    m_Finger.Drag({700, 400}, {400, 400}, 0.15f);
    const float releasedAt = ViewCenter().x;
    RunSeconds(0.5f);
    EXPECT_GT(ViewCenter().x, releasedAt + 5.0f);
    EXPECT_TRUE(Touches().IsIn(eStateId::SELECTION_STATE));
}

TEST_F(MapTouchTest, AGlidesFirstFrameCarriesOnTheLastStepAndLaterFramesAreHeldToTheCeiling) {
    m_Finger.Down({700, 400});
    m_Finger.MoveTo({400, 400}, 0.15f);
    std::vector<float> moves;
    float last = ViewCenter().x;
    m_Finger.Up();
    for (int frame = 0; frame < 3; ++frame) {
        moves.push_back(ViewCenter().x - last);
        last = ViewCenter().x;
        RunFrames(1);
    }
    EXPECT_GT(moves[0], 4 * CameraDragState::MAX_MOMENTUM_VELOCITY);
    EXPECT_LE(moves[1], CameraDragState::MAX_MOMENTUM_VELOCITY + 0.01f);
    EXPECT_LE(moves[2], moves[1]);
}

// A zoom that stops the glide ends the drag too: else the next finger, even on a child, would only move the map.
TEST_F(MapTouchTest, AZoomDuringAGlideGivesTheNextTouchBackToSelection) {
    m_Finger.Drag({700, 400}, {400, 400}, 0.15f);
    RunFrames(1);
    ASSERT_TRUE(Touches().IsIn(eStateId::CAMERADRAG_STATE));
    MapCamera().Context().Zoom(1.0f, 2.0f);
    RunFrames(2);
    EXPECT_TRUE(Touches().IsIn(eStateId::SELECTION_STATE));
}

// An eased zoom reaches its aim once what is left of it can no longer be seen, rather than creeping on for seconds:
// the map's ground is drawn from a picture only once the scale holds still.
TEST_F(MapTouchTest, AnEasedZoomEndsAtItsAimAndHoldsThere) {
    CameraContext& context = MapCamera().Context();
    const float aim = context.ZoomRatioToOrthographicSize(context.ZoomRatio() == 0.0f ? 1.0f : 0.0f);
    context.Zoom(context.ZoomRatio() == 0.0f ? 1.0f : 0.0f, 2.5f);
    RunSeconds(4.0f);
    EXPECT_EQ(ViewSize(), aim);
    RunFrames(1);
    EXPECT_EQ(ViewSize(), aim);
}

TEST_F(MapTouchTest, APinchZoomsRoundThePointBetweenTheFingers) {
    const Vector2 midpoint(700, 450);
    const Vector2 pinched = MapCamera().Camera().ScreenToWorld(midpoint);
    m_Finger.Pinch(midpoint, 100.0f, 400.0f);
    RunFrames(2);

    EXPECT_LT(ViewSize(), ZOOMED_OUT - 100.0f);
    EXPECT_LT(glm::distance(Vector2(MapCamera().Camera().ScreenToWorld(midpoint)), pinched), 1.0f);
    EXPECT_TRUE(Touches().IsIn(eStateId::SELECTION_STATE));
}

// A slow machine sees a pinch in a few long frames; the same spread of the fingers zooms as far as at 60 Hz.
TEST_F(MapTouchTest, APinchZoomsAsFarOnASlowMachineAsOnAUsualOne) {
    const Vector2 midpoint(700, 450);
    std::vector<float> sizes;
    for (const float frameSeconds : {FRAME_SECONDS, 0.1f, 0.25f}) {
        SCOPED_TRACE(frameSeconds);
        MapCamera().Context().SetCameraZoomRatio(1.0f, false);
        RunFrames(1);
        Finger(*this, 0, frameSeconds).Pinch(midpoint, 100.0f, 250.0f, 0.5f);
        RunFrames(2);
        sizes.push_back(ViewSize());
        EXPECT_TRUE(Touches().IsIn(eStateId::SELECTION_STATE));
    }
    EXPECT_LT(sizes[0], ZOOMED_OUT - 50.0f);
    EXPECT_GT(sizes[0], ZOOMED_IN + 50.0f);
    EXPECT_NEAR(sizes[1], sizes[0], 10.0f);
    EXPECT_NEAR(sizes[2], sizes[0], 10.0f);
}

TEST_F(MapTouchTest, ACameraSequenceBlocksTheMapUntilItsLastLegEnds) {
    constexpr auto SEQUENCE = WorldMap::Camera::eStateId::CAMERASEQUENCE_STATE;
    auto& sequence = MapCamera().Context().StateAs<CameraSequenceState>(SEQUENCE);
    sequence.AddCameraMovement({-600, 0, 0}, 0.0f, 2.0f);
    sequence.AddCameraMovement({900, 0, 0}, 1.0f, 2.0f);
    MapCamera().Context().SetCurrentState(SEQUENCE);

    m_Finger.Drag({300, 400}, {800, 400}, 0.7f);
    EXPECT_TRUE(Touches().IsIn(eStateId::BLOCK_STATE));
    RunSeconds(1.0f);
    EXPECT_NEAR(ViewCenter().x, 900.0f, 0.1f);
    EXPECT_TRUE(Touches().IsIn(eStateId::SELECTION_STATE));
}

// The map is built under the main menu, whose dusk lets a finger through to it: a finger on a character drawn on the
// menu would select the one beneath. The map waits, blocked, until the menu has closed and its flow reaches free play.
TEST_F(MapTouchTest, TheMapTakesNoFingerFromItsBuildUntilFreePlay) {
    using FlowId = WorldMap::GameFlow::eStateId;
    GameFlowContext& flow = GameFlowManager::Instance()->Context();
    WorldMapManager::Instance()->Initialize();
    RunFrames(3);
    m_Finger.Drag({700, 400}, {400, 400}, 0.2f);
    EXPECT_TRUE(Touches().IsIn(eStateId::BLOCK_STATE));

    dynamic_cast<MainMenuState&>(*flow.GetState(FlowId::MAIN_MENU_STATE)).m_DontWait = true;
    flow.CurrentState()->SetIsDone(true);
    EXPECT_TRUE(RunUntil([&] { return flow.IsIn(FlowId::RUNNING_STATE); }, 1));
    EXPECT_TRUE(Touches().IsIn(eStateId::SELECTION_STATE));
}

// A finger that goes down far from the one dragging the map takes the map over: the first is let go of.
TEST_F(MapTouchTest, AFingerFarFromTheDraggingOneTakesTheMapOver) {
    Finger second{*this, 1};
    m_Finger.Down({300, 400});
    m_Finger.MoveTo({400, 400}, 0.5f);
    ASSERT_TRUE(Touches().IsIn(eStateId::CAMERADRAG_STATE));
    second.Down({1000, 400});
    RunSeconds(1.0f);
    const float before = ViewCenter().x;
    m_Finger.MoveTo({800, 400}, 0.5f);
    RunFrames(2);
    EXPECT_NEAR(ViewCenter().x, before, 1.0f);
    second.Up();
    m_Finger.Up();
}

// What was under the finger stays under it on a slow machine, where a quick drag is a press, one or two moves and a
// release: the glide carries on only what a usual frame of the last step would have moved.
TEST_F(MapTouchTest, OnASlowMachineAQuickDragPansTheMapAsFarAsTheFingerWent) {
    constexpr float SLOW_FRAME_SECONDS = 0.25f;
    constexpr float FINGER_TRAVEL = 300.0f;
    const float unitsPerPixel = 2.0f * ViewSize() / static_cast<float>(Screen::Height());
    Finger finger(*this, 0, SLOW_FRAME_SECONDS);
    float direction = 1.0f;
    for (const float seconds : {SLOW_FRAME_SECONDS, 2 * SLOW_FRAME_SECONDS}) {
        SCOPED_TRACE(seconds);
        const float before = ViewCenter().x;
        finger.Down({550 + direction * FINGER_TRAVEL / 2, 400});
        finger.MoveTo({550 - direction * FINGER_TRAVEL / 2, 400}, seconds);
        finger.Up();
        RunSeconds(1.0f);
        EXPECT_NEAR((ViewCenter().x - before) * direction, FINGER_TRAVEL * unitsPerPixel,
                    0.05f * FINGER_TRAVEL * unitsPerPixel);
        EXPECT_TRUE(Touches().IsIn(eStateId::SELECTION_STATE));
        direction = -direction;
    }
}
