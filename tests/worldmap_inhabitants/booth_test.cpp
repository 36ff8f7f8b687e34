/*
 * Checks when a child on the world map sets off a booth's mini-game and when the booth stays shut,
 * and how the booth's beam shows and hides. A test opens the map, gives the heroine a wish where
 * that matters, then brings her over with WalkTo or with a finger drawn across the screen. The
 * outcome is read from the MinigameManager as the current game, child and request. The finger
 * tests place the camera and let it run before they turn world points into screen points, since
 * those depend on where the camera stands.
 */
#include "audio/audio_manager.h"
#include "audio/narrators/vo_controller.h"
#include "cast_test.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "support/finger.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/components/stop_zone.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/screen/world_map_view.h"
#include "worldmap_inhabitants/booths/beam.h"
#include "worldmap_inhabitants/booths/mini_game_entity.h"

namespace {

using WorldMap::eMiniGameId;

// Both places share y 110, the height at which the finger tests expect a child to end when she has
// gone in.
constexpr Vector3 BEFORE_THE_CAKE_STAND{700, 110, 0};
constexpr Vector3 BEFORE_THE_SALON{-700, 110, 0};

class BoothTest : public CastTest {
protected:
    // Collects the lines played from this call on, so it has to run before the walk whose lines a
    // test looks for. The callback captures the fixture itself and is of use only while the
    // fixture lives.
    void ListenToTheNarrator() {
        AudioManager::Instance().EnableVO(true);
        VOController::Instance().m_OnPlayVO.Add(
            Callback<const std::string&>::Unowned([this](const std::string& line) { m_Spoken.push_back(line); }));
    }

    static MinigameManager& Minigames() { return MinigameManager::Instance(); }

    // Stays empty unless ListenToTheNarrator was called.
    std::vector<std::string> m_Spoken;
};

TEST_F(BoothTest, AChildWhoStopsInABoothStartsItsActivityWithItsRequest) {
    OpenMap();
    CharacterEntity& heroine = Child("TDW");
    heroine.GetSpecificWish(eMiniGameId::CAKE);
    ASSERT_TRUE(WalkTo(heroine, BEFORE_THE_CAKE_STAND));

    EXPECT_EQ(Minigames().CurrentMiniGameId(), eMiniGameId::CAKE);
    EXPECT_EQ(Minigames().CurrentCharacterEntityId(), "TDW");
    EXPECT_EQ(Minigames().CurrentRequestID(), "TDW_Cake");
    EXPECT_FALSE(WorldMapView::TriggeredMiniGame());
    // The two children who did not walk are disabled once the activity has started.
    for (const char* id : {"Quen", "Pim"}) {
        EXPECT_EQ(StateOf(Child(id)), eDynamicEntityStateId::IDLE_DISABLED_STATE) << id;
    }
}

TEST_F(BoothTest, OutsideTheTutorialAnyBoothOpensWhateverTheWish) {
    OpenMap();
    CharacterEntity& heroine = Child("TDW");
    // Wish and booth differ on purpose: the booth decides the activity (CAKE), while the wish
    // still decides the request (TDW_HairSalon).
    heroine.GetSpecificWish(eMiniGameId::HAIR_SALON);
    ASSERT_TRUE(WalkTo(heroine, BEFORE_THE_CAKE_STAND));
    EXPECT_EQ(Minigames().CurrentMiniGameId(), eMiniGameId::CAKE);
    EXPECT_EQ(Minigames().CurrentRequestID(), "TDW_HairSalon");
}

TEST_F(BoothTest, InTheTutorialAnotherBoothOnlySaysItIsTheWrongPlace) {
    // The argument opens the map in its tutorial, where the wish also decides which booth may
    // open.
    OpenMap(true);
    ListenToTheNarrator();
    CharacterEntity& heroine = Child("TDW");
    heroine.GetSpecificWish(eMiniGameId::CAKE);
    ASSERT_TRUE(WalkTo(heroine, BEFORE_THE_SALON));
    RunSeconds(1);
    EXPECT_EQ(Minigames().CurrentMiniGameId(), eMiniGameId::NONE);
    EXPECT_NE(std::ranges::find(m_Spoken, "TDWLG_WorldMap_WrongLocation2_Food"), m_Spoken.end());
    // The wrong booth leaves the wish as it was, which is why the second walk, to the cake stand,
    // can still succeed.
    EXPECT_EQ(heroine.GetWishActivityName(), "Cake");

    ASSERT_TRUE(WalkTo(heroine, BEFORE_THE_CAKE_STAND));
    EXPECT_EQ(Minigames().CurrentMiniGameId(), eMiniGameId::CAKE);
}

TEST_F(BoothTest, AWalkThatTheFingerEndsOnABoothsPictureGoesIntoItsEntrance) {
    // The stand's floor is solid, and the lawn behind it, as on the festival map: the walk stops beside the stand,
    // left of its entrance.
    Spawn(R"(<object template="Prefabs/WorldMap/Obstacle" position="700,310"/>)");
    Spawn(R"(<object template="Prefabs/WorldMap/Obstacle" position="700,620" let.Size="1400,400"/>)");
    OpenMap();
    // Uses the camera as it stands at the moment of the call, so it is called only after the
    // camera has been moved and given its second to run.
    const auto over = [](float x, float y) {
        return WorldMap::Camera::CameraManager::Instance()->Camera().WorldToScreen({x, y, 0});
    };
    // The stand well inside the view: a finger at the screen's side leads the child on beyond it.
    Vector3& lookAt = WorldMap::Camera::CameraManager::Instance()->Context().m_WorldLookAtPosition;
    // Only x and y are chosen; z is kept from the camera's own look-at point.
    lookAt = {400, 0, lookAt.z};
    RunSeconds(1);
    CharacterEntity& heroine = Child("TDW");
    const Vector3 start = heroine.GetTransform().Position();
    Finger finger{*this};
    // The finger goes down 20 units above the child's position and ends on the stand's picture,
    // above the floor's centre at y 310.
    finger.Drag(over(start.x, start.y + 20), over(700, 380), 1.0f);

    ASSERT_TRUE(RunUntil([&] { return Minigames().CurrentMiniGameId() == eMiniGameId::CAKE; }, 20.0f));
    // Accepts y from 50 to 170, which is in front of the floor centred at 310. A child who had got
    // in from the lawn behind would fail here.
    EXPECT_NEAR(heroine.GetTransform().Position().y, 110, 60);
}

/// Where a young child's finger ends a walk that means the cake stand.
struct FingerEnd {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    Vector2 world;
};

class BoothFingerEndTest : public BoothTest, public testing::WithParamInterface<FingerEnd> {};

TEST_P(BoothFingerEndTest, AWalkThatAChildEndsThereGoesIntoTheBooth) {
    // The stand's floor is solid; the lawn behind it, which its picture hides, is open ground.
    Spawn(R"(<object template="Prefabs/WorldMap/Obstacle" position="700,310"/>)");
    OpenMap();
    auto& booth = *Ref(dynamic_cast<MiniGameEntity*>(EntityManager::Instance()->GetEntityById("Cake")));
    const Vector2 end = GetParam().world;
    // The end must lie outside the stop zone. Otherwise just walking to the finger's last point
    // could open the booth and the test would show nothing.
    ASSERT_FALSE(booth.GetStopZone()->GetComponent<Collider2D>()->Contains(end));
    Vector3& lookAt = WorldMap::Camera::CameraManager::Instance()->Context().m_WorldLookAtPosition;
    lookAt = {500, 100, lookAt.z};
    RunSeconds(1);
    const auto over = [](Vector2 point) {
        return WorldMap::Camera::CameraManager::Instance()->Camera().WorldToScreen({point, 0});
    };
    CharacterEntity& heroine = Child("TDW");
    const Vector3 start = heroine.GetTransform().Position();
    Finger finger{*this};
    finger.Drag(over({start.x, start.y + 20}), over(end), 1.0f);

    ASSERT_TRUE(RunUntil([&] { return Minigames().CurrentMiniGameId() == eMiniGameId::CAKE; }, 20.0f));
    EXPECT_NEAR(heroine.GetTransform().Position().y, 110, 60);
}

// The ends surround the entrance at (700, 110): the first is 360 units above it, the second 140
// below, the third 260 to its right.
INSTANTIATE_TEST_SUITE_P(Ends, BoothFingerEndTest,
                         testing::Values(FingerEnd{"TheLawnBehindTheStandUnderItsRoof", {760, 470}},
                                         FingerEnd{"AStepBelowTheEntrance", {620, -30}},
                                         FingerEnd{"AStepBesideTheEntrance", {960, 90}}),
                         [](const testing::TestParamInfo<FingerEnd>& info) { return info.param.name; });

/// Paths that end in the right-hand band of the screen, where a finger scrolls the map on; the stand's floor is
/// solid, the lawn behind it open. A mouse held still sends no moves while the map slides under it.
class BoothInSideBandTest : public BoothTest {
protected:
    // A share of the view's width, with 0 at the left edge and 1 at the right.
    static constexpr float BAND_MIDDLE = 0.9f;

    static Camera& MapCamera() { return WorldMap::Camera::CameraManager::Instance()->Camera(); }
    static MiniGameEntity& Stand() {
        return *Ref(dynamic_cast<MiniGameEntity*>(EntityManager::Instance()->GetEntityById("Cake")));
    }

    /// Opens the map with that place in the middle of the band, and the heroine near enough to keep up with the
    /// finger, as a walker must for the map to scroll.
    void OpenMapWithInBand(Vector2 place) {
        Spawn(R"(<object template="Prefabs/WorldMap/Obstacle" position="700,310"/>)");
        OpenMap();
        Vector3& lookAt = WorldMap::Camera::CameraManager::Instance()->Context().m_WorldLookAtPosition;
        // The width in world units, measured between the left and right edges at half height.
        const float viewWidth =
            MapCamera().ViewportToWorld({1, 0.5f, 0}).x - MapCamera().ViewportToWorld({0, 0.5f, 0}).x;
        // The look-at point is the middle of the view, 0.5, so it has to lie 0.4 view widths left
        // of the place. With a view 1000 wide and a place at x 760, the camera looks at x 360 and
        // the place appears at 0.9.
        lookAt = {place.x - (BAND_MIDDLE - 0.5f) * viewWidth, 100, lookAt.z};
        ASSERT_TRUE(WalkTo(Child("TDW"), {300, 50, 0}));
        RunSeconds(1);
        // Confirms that the place really came to lie in the band after the walk and the camera's
        // second; the tests rest on that.
        ASSERT_GT(MapCamera().WorldToViewport({place, 0}).x, 0.85f);
    }

    /// Draws from the heroine to the place and keeps the finger still there so long before lifting it; gives what
    /// lies under the finger as it lifts.
    Vector2 DrawToAndRest(Vector2 place, float seconds) {
        const Vector3 start = Child("TDW").GetTransform().Position();
        Finger finger{*this};
        finger.Down(MapCamera().WorldToScreen({start.x, start.y + 20, 0}));
        // The target is turned into a screen point once. After that the finger keeps its place on
        // the screen, while the world point under it changes as the map scrolls.
        finger.MoveTo(MapCamera().WorldToScreen({place, 0}), 1.0f);
        RunSeconds(seconds);
        // Read before the finger lifts, so it is the world point of that moment and can be far
        // from the place first drawn to.
        const Vector2 lifted = MapCamera().ScreenToWorld(finger.Point());
        finger.Up();
        return lifted;
    }

    // The error is taken before the base class tears down. Its result is dropped, so a test may
    // end with or without it.
    void TearDown() override {
        // The test map has no dance floor for the others to go back to once they have waited long enough.
        (void)TakeError("could not follow path");
        BoothTest::TearDown();
    }
};

// The parameter is how many seconds the finger rests before it lifts.
class BoothDrawnOntoInSideBandTest : public BoothInSideBandTest, public testing::WithParamInterface<float> {};

TEST_P(BoothDrawnOntoInSideBandTest, APathDrawnOntoTheStandGoesInWhileTheMapScrollsOn) {
    const Vector2 underTheRoof{760, 470};
    OpenMapWithInBand(underTheRoof);
    DrawToAndRest(underTheRoof, GetParam());
    ASSERT_TRUE(RunUntil([&] { return Minigames().CurrentMiniGameId() == eMiniGameId::CAKE; }, 20.0f));
    EXPECT_NEAR(Child("TDW").GetTransform().Position().y, 110, 60);
}

INSTANTIATE_TEST_SUITE_P(Rests, BoothDrawnOntoInSideBandTest, testing::Values(0.8f, 3.0f),
                         [](const testing::TestParamInfo<float>& info) {
                             // Names 0.8 LiftedSoon and 3.0 HeldThere. Another value on the same
                             // side of 1 would repeat a name, which GoogleTest does not accept.
                             return info.param < 1.0f ? "LiftedSoon" : "HeldThere";
                         });

// A child's finger is never still: it wobbles on the stand it was drawn onto while the map slides under it.
TEST_F(BoothInSideBandTest, APathDrawnOntoTheStandGoesInThoughTheFingerWobblesThereWhileTheMapScrolls) {
    const Vector2 underTheRoof{760, 470};
    OpenMapWithInBand(underTheRoof);
    const Vector3 start = Child("TDW").GetTransform().Position();
    Finger finger{*this};
    finger.Down(MapCamera().WorldToScreen({start.x, start.y + 20, 0}));
    // Worked out once, before the map scrolls, so the wobble stays around one spot on the screen
    // and does not follow the stand.
    const Vector2 onTheStand = MapCamera().WorldToScreen({underTheRoof, 0});
    finger.MoveTo(onTheStand, 1.0f);
    constexpr float WOBBLE = 4.0f;
    // Eight moves of 0.1 seconds keep the finger busy for 0.8 seconds. Even moves go to (+4, +4)
    // from the spot and odd ones to (-4, +4), so each move really changes the point.
    for (int move = 0; move < 8; ++move) {
        finger.MoveTo(onTheStand + Vector2(move % 2 == 0 ? WOBBLE : -WOBBLE, WOBBLE), 0.1f);
    }
    // The stand must still be under the finger when it lifts, or the walk would no longer be one
    // that ends on the booth.
    ASSERT_TRUE(Stand().IsPicturedAt(MapCamera().ScreenToWorld(finger.Point())));
    finger.Up();
    ASSERT_TRUE(RunUntil([&] { return Minigames().CurrentMiniGameId() == eMiniGameId::CAKE; }, 20.0f));
}

// The counterpart of the tests above: the path is drawn onto open lawn at x 250, and only the
// scrolling brings the stand under the finger. What counts is where the finger was drawn to, not
// what lies under it as it lifts.
TEST_F(BoothInSideBandTest, AStandThatSlidesUnderAStillFingerIsNotWhatTheChildMeant) {
    const Vector2 theLawnBefore{250, 470};
    OpenMapWithInBand(theLawnBefore);
    const Vector2 lifted = DrawToAndRest(theLawnBefore, 4.0f);
    // Without this the test could pass merely because the map had not scrolled far enough.
    ASSERT_TRUE(Stand().IsPicturedAt(lifted));
    RunSeconds(10);
    EXPECT_EQ(Minigames().CurrentMiniGameId(), eMiniGameId::NONE);
    // She stays well short of the stand at x 700, so she did not even set out for it.
    EXPECT_LT(Child("TDW").GetTransform().Position().x, 400);
}

TEST_F(BoothTest, AWalkEndedOnTheGroundBesideABoothLeavesItShut) {
    Spawn(R"(<object template="Prefabs/WorldMap/Obstacle" position="700,310"/>)");
    OpenMap();
    const auto over = [](float x, float y) {
        return WorldMap::Camera::CameraManager::Instance()->Camera().WorldToScreen({x, y, 0});
    };
    CharacterEntity& heroine = Child("TDW");
    const Vector3 start = heroine.GetTransform().Position();
    Finger finger{*this};
    finger.Drag(over(start.x, start.y + 20), over(300, 250), 1.0f);
    ASSERT_TRUE(RunUntil(
        [&] {
            // Being idle is not enough, since she could be idle before the walk has begun; the
            // position shows that she has come near x 300.
            return heroine.GetTransform().Position().x > 250 && StateOf(heroine) == eDynamicEntityStateId::IDLE_STATE;
        },
        20.0f));
    // Leaves time for a booth that would open only after she has stopped.
    RunSeconds(1);
    EXPECT_EQ(Minigames().CurrentMiniGameId(), eMiniGameId::NONE);
}

TEST_F(BoothTest, WhatIsNotAChildStartsNothingAndTheGuardIsCleared) {
    OpenMap();
    auto& booth = *Ref(dynamic_cast<MiniGameEntity*>(EntityManager::Instance()->GetEntityById("Cake")));
    Entity& bench = Spawn<Entity>(R"(<object name="Bench"><Entity m_EntityID="Bench"/></object>)");
    // Calls the booth directly, without a walk, with an entity that is no child. It must neither
    // start a game nor leave the guard set.
    booth.TriggerNextScene(bench);
    EXPECT_EQ(Minigames().CurrentMiniGameId(), eMiniGameId::NONE);
    EXPECT_FALSE(WorldMapView::TriggeredMiniGame());

    // With the guard already set, even a child starts nothing.
    WorldMapView::SetTriggeredMiniGame(true);
    booth.TriggerNextScene(Child("TDW"));
    EXPECT_EQ(Minigames().CurrentMiniGameId(), eMiniGameId::NONE);
    // The guard is reached through the class and not through this fixture, so the test puts it
    // back itself.
    WorldMapView::SetTriggeredMiniGame(false);
}

TEST_F(BoothTest, TheBeamStaysWhileAnotherChildWithTheSameWishIsOnItsWay) {
    OpenMap();
    auto& booth = *Ref(dynamic_cast<MiniGameEntity*>(EntityManager::Instance()->GetEntityById("Cake")));
    Beam& beam = *Ref(booth.GetBeam());
    CharacterEntity& heroine = Child("TDW");
    CharacterEntity& friendOfHers = Child("Quen");
    heroine.GetSpecificWish(eMiniGameId::CAKE);
    friendOfHers.GetSpecificWish(eMiniGameId::CAKE);
    beam.Show();
    // The friend's state stands for being on her way. The heroine's state is left alone, so the
    // friend alone decides whether the beam stays.
    friendOfHers.GetDynamicEntityContext().SetCurrentState(eDynamicEntityStateId::SELECTED_STATE);

    CharacterManager::Instance().StopRelatedMiniGameBeam(heroine);
    EXPECT_TRUE(beam.IsShowing());
    // Once the friend is idle, the same call with the same wishes puts the beam out, and IsShowing
    // tells so at once, with no frame run between.
    friendOfHers.GetDynamicEntityContext().SetCurrentState(eDynamicEntityStateId::IDLE_STATE);
    CharacterManager::Instance().StopRelatedMiniGameBeam(heroine);
    EXPECT_FALSE(beam.IsShowing());
}

TEST_F(BoothTest, ABeamWidensInATenthOfASecondAndCollapsesAsFast) {
    OpenMap();
    auto& booth = *Ref(dynamic_cast<MiniGameEntity*>(EntityManager::Instance()->GetEntityById("Cake")));
    Beam& beam = *Ref(booth.GetBeam());
    SceneObject& lowerFront = *Ref(beam.Owner().FindChild("LowerFront"));
    // The lower beam is inactive at first and is active again only while the beam shows, so it
    // serves as the sign of both ends of the movement.
    EXPECT_FALSE(lowerFront.IsActiveSelf());
    beam.Show();
    // The upper beam rises as it widens: its picture is cut at the height it has reached.
    RunSeconds(0.05f);
    const Renderer& upper = *Ref(beam.Owner().FindChild("UpperFront/Sprite"))->GetComponent<Renderer>();
    const float bottom = beam.Owner().FindChild("Bottom")->GetTransform().Position().y;
    const float top = beam.Owner().FindChild("Top")->GetTransform().Position().y;
    // Asserted first, so that a material without the property stops the test before its value is
    // read.
    ASSERT_TRUE(upper.SharedMaterial()->HasProperty("_PositionTop"));
    EXPECT_GT(upper.SharedMaterial()->GetFloat("_PositionTop"), bottom);
    // After 0.05 of 0.1 seconds the cut must be clearly on its way; the margin of 100 units rules
    // out a beam that jumps to its full height.
    EXPECT_LT(upper.SharedMaterial()->GetFloat("_PositionTop"), top - 100.0f);
    // Brings the time to 0.12 seconds, just past the tenth, when height and width must both be
    // full.
    RunSeconds(0.07f);
    EXPECT_TRUE(lowerFront.IsActiveSelf());
    EXPECT_NEAR(upper.SharedMaterial()->GetFloat("_PositionTop"), top, 0.01f);
    EXPECT_FLOAT_EQ(lowerFront.GetTransform().LocalScale().x, 1.0f);
    beam.Hide();
    RunSeconds(0.12f);
    EXPECT_FALSE(lowerFront.IsActiveSelf());
}

} // namespace
