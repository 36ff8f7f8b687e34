/*
 * Moves and zooms the map's camera through its context, then compares the visible area, centre and
 * size with worked values. The map comes from MapViewTest, zoomed out and at rest, and each change
 * needs some frames or seconds to run before it can be read. Sounds, overlays and the screen's
 * shape are tested through the same camera, as they follow its zoom, place or viewport.
 */
#include "engine/audio/low_pass_filter.h"
#include "engine/render/screen.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "map_view_test.h"
#include "worldmap/camera/memory/session_persistent_camera.h"
#include "worldmap/camera/states/move_to_position_state.h"
#include "worldmap/sound/world_map_audio_player.h"

using MapCameraTest = MapViewTest;
using WorldMap::Camera::eStateId;

TEST_F(MapCameraTest, AMoveToTheCornerEndsWithTheViewAgainstBothEdges) {
    int arrivals = 0;
    // The target lies far outside the map, so the view is held at the edges: its right side stops
    // at 2750 and its bottom at -1152. A zoom ratio of 0 is zoomed in, 1 zoomed out.
    MapCamera().MoveToPosition({9000, -9000, 0}, 2.0f, 0.0f, Callback<>::Unowned([&] { ++arrivals; }));
    RunSeconds(1.0f);

    const Rect view = MapCamera().Camera().VisibleArea();
    EXPECT_NEAR(view.Max().x, 2750.0f, 0.1f);
    EXPECT_NEAR(view.Min().y, -1152.0f, 0.1f);
    EXPECT_FLOAT_EQ(ViewSize(), ZOOMED_IN);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(MapCameraTest, SwitchingToTheRunningMoveKeepsItsNewTarget) {
    MapCamera().MoveToPosition({-800, 0, 0}, 2.0f, 1.0f);
    RunSeconds(0.2f);

    // The target is changed in the running state itself, and the same state is then set again.
    // That must not bring back the first target, x -800 at full zoom out.
    auto& move = MapCamera().Context().StateAs<MoveToPositionState>(eStateId::MOVETOPOSITION_STATE);
    move.SetTargetPosition({600, 100, 0});
    move.SetTargetZoomRatio(0.0f);
    MapCamera().Context().SetCurrentState(eStateId::MOVETOPOSITION_STATE);
    RunSeconds(1.0f);

    EXPECT_NEAR(ViewCenter().x, 600.0f, 0.1f);
    EXPECT_FLOAT_EQ(ViewSize(), ZOOMED_IN);
}

TEST_F(MapCameraTest, ACallbackCanStartTheNextMove) {
    // This runs while the first move is just ending, so the ending must not undo the state the
    // callback sets.
    const auto moveOn = Callback<>::Unowned([] { MapCamera().MoveToPosition({-500, 0, 0}); });
    MapCamera().MoveToPosition({500, 0, 0}, 4.0f, 1.0f, moveOn);
    RunSeconds(1.0f);
    EXPECT_NEAR(ViewCenter().x, -500.0f, 0.1f);
}

TEST_F(MapCameraTest, AStoredFramingOutlivesTheMapAndIsUsedOnce) {
    // Storing a framing does not yet count as handling the camera; that begins when UpdateCamera()
    // uses it on the reopened map.
    SessionPersistentCamera::SetCustomValues("Activity_Complete", {700, -200, 0}, 0.0f);
    EXPECT_FALSE(SessionPersistentCamera::IsHandlingCamera());

    const auto leaveAndReturn = [this] {
        DestroyNow(m_Map);
        OpenMap();
        MapCamera().Camera().GetComponent<SessionPersistentCamera>()->UpdateCamera();
        RunFrames();
    };
    leaveAndReturn();
    EXPECT_TRUE(SessionPersistentCamera::IsHandlingCamera());
    EXPECT_NEAR(ViewCenter().x, 700.0f, 0.1f);
    EXPECT_FLOAT_EQ(ViewSize(), ZOOMED_IN);

    // The first return used up the stored framing, so the second shows the usual one, centred and
    // zoomed out.
    leaveAndReturn();
    EXPECT_NEAR(ViewCenter().x, 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(ViewSize(), ZOOMED_OUT);
}

TEST_F(MapCameraTest, ASoundFadesAndDullsWithDistanceAndZoom) {
    auto& player = Spawn<WorldMapAudioPlayer>(R"(<object name="Pond"><AudioSource/><LowPassFilter/>
        <WorldMapAudioPlayer m_StartSFX="Audio/SFX/WorldMap/Pond"/></object>)");
    player.GetTransform().SetPosition(WithZ(ViewCenter() + Vector2(500, 0), 0));
    player.PlaySFX();

    // At the same distance, full zoom out leaves three quarters of both values: the volume falls
    // from 0.698 to about 0.52, the cutoff from 11729 to about 8797.
    for (const auto [zoomRatio, share] : {std::pair(0.0f, 1.0f), std::pair(1.0f, 0.75f)}) {
        MapCamera().Context().SetCameraZoomRatio(zoomRatio, false);
        RunFrames(2);
        EXPECT_NEAR(player.GetComponent<AudioSource>()->Volume(), 0.698f * share, 0.001f);
        EXPECT_NEAR(player.GetComponent<LowPassFilter>()->Cutoff(), 11729.0f * share, 1.0f);
    }
}

TEST_F(MapCameraTest, AnOverlayGrowsAndShiftsWithTheZoom) {
    const Transform& overlay =
        Spawn(R"(<object name="Bubble"><ScaleToCameraZoom m_OffsetWhenFullZoomOut="0,100,0"/></object>)")
            .GetTransform();
    // Half the zoom gives half the offset, 50 of 100, and a scale halfway between 1 and 2.
    MapCamera().Context().SetCameraZoomRatio(0.5f, false);
    RunFrames(2);
    EXPECT_EQ(overlay.LocalPosition(), Vector3(0, 50, 0));
    EXPECT_EQ(overlay.LocalScale(), Vector3(1.5f, 1.5f, 1));
}

TEST_F(MapCameraTest, HeldUprightTheMapFillsTheScreenWhileTheInterfaceKeepsItsBars) {
    const Camera& camera = MapCamera().Camera();
    Screen::SetSize(768, 1024);
    RunFrames(2);
    EXPECT_FLOAT_EQ(camera.Viewport().height, 1.0f);
    EXPECT_FLOAT_EQ(camera.Viewport().width, 1.0f);
    // 768 / 1024 is 0.75: the map's camera takes the whole upright screen, while the interface's
    // viewport is cut in height.
    EXPECT_NEAR(camera.Aspect(), 0.75f, 0.001f);
    EXPECT_LT(CameraManager::Instance().GUICamera()->Viewport().height, 1.0f);
    // Its sizes are half heights still: the zoom keeps showing as much of the map upwards.
    RunSeconds(1.0f);
    EXPECT_NEAR(2.0f * ViewSize() * camera.Aspect(), 2.0f * ZOOMED_OUT * 0.75f, 1.0f);

    Screen::SetSize(1366, 768);
    RunFrames(2);
    EXPECT_NEAR(camera.Aspect(), 1366.0f / 768.0f, 0.001f);
    EXPECT_FLOAT_EQ(camera.Viewport().height, 1.0f);
}
