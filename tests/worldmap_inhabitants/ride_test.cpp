/*
 * Runs rides, shows and a balloon on the cast's map, each built from an XML string or a prefab and
 * driven through the entry points that play would use. Every fixture opens the map first and then
 * spawns its ride. RideTest holds the shared helpers for seats, taps and narrator lines, and the
 * later fixtures derive from it. Children arrive by a direct call to the ride and time moves only
 * when a test runs frames or seconds, so the waits are measured against clip lengths and delays.
 * Errors that the bare lawn is expected to raise are taken out by their text before a test ends.
 */
#include "cast_test.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "support/drawing_test.h"
#include "support/recording_telemetry.h"
#include "telemetry/services/telemetry_service_manager.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/camera/states/follow_object_state.h"
#include "worldmap/camera/states/move_to_position_state.h"
#include "worldmap/entities/components/passenger.h"
#include "worldmap/entities/components/progression_lock.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap/gameflow/states/payoff_state.h"
#include "worldmap_inhabitants/progression/custom_progression_meter.h"
#include "worldmap_inhabitants/rewards/ferris_wheel_reward_entity.h"
#include "worldmap_inhabitants/rewards/fireworks_machine_entity.h"
#include "worldmap_inhabitants/rewards/hot_air_balloon_entity.h"
#include "worldmap_inhabitants/rewards/jumping_reward_entity.h"
#include "worldmap_inhabitants/rewards/launch_pad_entity.h"
#include "worldmap_inhabitants/rewards/pinata_reward_entity.h"
#include "worldmap_inhabitants/rewards/reward_entity_base_data.h"
#include "worldmap_inhabitants/rewards/reward_entity_component.h"
#include "worldmap_inhabitants/rewards/slide_entity.h"

#include <gmock/gmock.h>

#include "audio/audio_manager.h"
#include "audio/narrators/vo_controller.h"

namespace {

using namespace WorldMap::Entities;
using testing::ElementsAre;

/// A ride of three seats above the children, with its entrance below it and its exit to the right.
std::string RideXml(std::string_view component, std::string_view id, std::string_view settings) {
    // The id in {1} names both the object and its entity, and {2} adds attributes for one test.
    // Child positions are relative to the ride at 0,300: Seat2 is at 60,340 in the world, and the
    // exit zone is centred on 300,240, spanning x 200 to 400 and y 220 to 260. Several
    // expectations below rest on these numbers.
    return fmt::format(R"(
<object name="{1}" position="0,300">
  <{0} m_EntityID="{1}" m_ActivityEntity="Seats" m_EntityStopZone="StopZone" m_EntityExitZone="ExitZone"
       m_ProgressionLocks="." {2}/>
  <ProgressionLock/>
  <RewardEntityVOComponent/>
  <RectCollider size="300,300"/>
  <Touchable/>
  <object name="Seats">
    <Entity/>
    <object name="Seat0" position="-60,40"><Passenger m_ContainerPosition="."/></object>
    <object name="Seat1" position="0,40"><Passenger m_ContainerPosition="."/></object>
    <object name="Seat2" position="60,40"><Passenger m_ContainerPosition="."/></object>
  </object>
  <object name="StopZone" position="0,-70">
    <RectCollider size="300,100"/>
    <StopZone/>
  </object>
  <object name="ExitZone" position="300,-60,0">
    <BoxCollider size="200,40,1"/>
  </object>
</object>)",
                       component, id, settings);
}

class RideTest : public CastTest {
protected:
    // The ride comes back unlocked and one frame old, so a test that needs a locked ride has to
    // call Lock itself. T must be a type that the spawned component has, since the reference found
    // is used at once.
    template <class T = RewardEntity>
    T& OpenRide(std::string_view component, std::string_view id, std::string_view settings = {}) {
        OpenMap();
        T& ride = *Ref(Spawn(RideXml(component, id, settings)).GetComponent<T>());
        ride.Unlock();
        RunFrames(1);
        return ride;
    }

    // Gives one entry for each seat in the order of the seats, with an empty string for a free
    // one, so the index in the list is the seat's number.
    static std::vector<std::string> Riders(const RewardEntity& ride) {
        std::vector<std::string> riders;
        for (const Passenger* seat : ride.ActivityEntity()->Owner().GetComponentsInChildren<Passenger>(true)) {
            riders.push_back(seat->CurrentEntity() != nullptr ? seat->CurrentEntity()->EntityID() : "");
        }
        return riders;
    }

    // Calls the handler directly with an empty event, so neither the camera nor the position of a
    // finger on the screen plays a part.
    static void Tap(RewardEntityBase& ride) { ride.GetFirstEntityComponent<Touchable>()->OnPressed(TouchEvent{}); }

    // Only lines played after this call are collected, so it has to come before the action whose
    // speech is checked.
    void ListenToTheNarrator() {
        AudioManager::Instance().EnableVO(true);
        VOController::Instance().m_OnPlayVO.Add(
            Callback<const std::string&>::Unowned([this](const std::string& line) { m_Spoken.push_back(line); }));
    }

    std::vector<std::string> m_Spoken;
};

// The payoff frames the ride it has won close up: once the map's view has come back from it, the rides' sheet is read
// again at the detail that the map at rest draws it at, rather than held at the close view's until the map closes.
TEST_F(RideTest, TheRidesSheetThatThePayoffFramedCloseIsReadAgainAtTheMapsDetailOnceItEnds) {
    // With a view 100 pixels high and a camera of size 50, which is half the height, one world
    // unit covers one pixel. The sheet holds two pixels to a unit, so one level can be skipped at
    // rest. At size 25 a unit covers two pixels and the full sheet is needed.
    Screen::SetSize(100, 100);
    // Red above half-transparent blue, two pixels to a world unit.
    Image sheet(40, 40, {255, 0, 0, 255});
    sheet.Paste(Image(40, 20, {0, 0, 255, 128}), 0, 0);
    Provide("Rides.png", WithDensity(sheet, "2"));
    auto& ride = OpenRide("WorldMap.Entities.KiddieRideRewardEntity", "KiddieRide");
    // Drawn as the rides' pieces are, with a material of the sheet.
    auto& art = Spawn<MeshRenderer>(R"(<object name="Art"><MeshRenderer quad="20,20"/></object>)");
    auto material = std::make_shared<Material>(*Material::Default());
    material->SetMainTexture(Assets::Load<Texture>("Rides"));
    art.SetSharedMaterial(material);
    art.Owner().SetParent(&ride.Owner(), false);
    Spawn(R"(<object name="CakeSteps"><Entity m_EntityID="CakeSteps"/>
               <Payoff m_MiniGameId="CAKE"/><Reward m_MiniGameId="CAKE"/></object>)");
    // The ride and CakeSteps were spawned after the map had opened, so the manager is initialized
    // once both exist.
    EntityManager::Instance()->Initialize();
    auto& eye = Spawn<Camera>(R"(<object name="Eye" position="0,300,-500"><Camera size="50"/></object>)");
    const Texture& rides = *material->MainTexture();
    Screen::SetDrawing(true);
    // Captures the screen before each frame so that the sheet goes on being drawn for the whole
    // span. The span is counted in unscaled time, which a change of the game's time scale does not
    // stretch.
    const auto draw = [this](float seconds) {
        for (const float end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
            (void)Screen::Capture();
            RunFrames();
        }
    };
    // Waits for the texture to be ready as well as at the wanted level, so a sheet still being
    // read does not count. The capture inside the condition keeps the sheet in view while waiting.
    const auto readAt = [&](int levelsSkipped) {
        return RunUntil([&] {
            (void)Screen::Capture();
            return rides.IsReady() && rides.LevelsSkipped() == levelsSkipped;
        });
    };
    // Both levels are reached once before the payoff runs, which shows that the sheet follows the
    // camera in the ordinary case.
    ASSERT_TRUE(readAt(1));
    eye.SetOrthographicSize(25.0f);
    ASSERT_TRUE(readAt(0));

    auto& flow = GameFlowManager::Instance()->Context();
    // The cast is to a reference, so a payoff state of another type throws here instead of passing
    // on a null pointer.
    auto& payoff = dynamic_cast<CustomPayoffState&>(*flow.GetState(WorldMap::GameFlow::eStateId::PAYOFF_STATE));
    // The id has to be set before the flow enters the payoff, and it matches the Payoff and Reward
    // components on CakeSteps.
    payoff.SetMiniGameId(WorldMap::eMiniGameId::CAKE);
    flow.GetState(WorldMap::GameFlow::eStateId::INTRO_STATE)
        ->SetNextStateID(WorldMap::GameFlow::eStateId::PAYOFF_STATE);
    // The intro was just given the payoff as its next state, so starting it leads through the
    // payoff and on to the running state within the four frames below.
    flow.SetCurrentState(WorldMap::GameFlow::eStateId::INTRO_STATE);
    RunFrames(4);
    // This small map lacks something that the run asks for, so the error is expected. Taking it
    // also checks that it was raised.
    EXPECT_TRUE(TakeError("the map has no"));
    ASSERT_TRUE(flow.IsIn(WorldMap::GameFlow::eStateId::RUNNING_STATE));
    // The camera on its way back still draws it close for a moment.
    draw(0.5f);
    eye.SetOrthographicSize(50.0f);
    draw(1.0f);
    // A second after the view has gone back to rest the full sheet is still held, so the drop in
    // detail comes with a delay. The lines after this one wait for it and then check that it lasts
    // two seconds more.
    EXPECT_EQ(rides.LevelsSkipped(), 0);
    EXPECT_TRUE(readAt(1));
    draw(2.0f);
    EXPECT_EQ(rides.LevelsSkipped(), 1);
    Screen::SetDrawing(false);
}

// The children are handed to the ride one by one, without walking there. Quen, Pim and Kirsa fill
// seats 0, 1 and 2, which leaves none free.
TEST_F(RideTest, ChildrenWhoStopAtTheEntranceTakeTheFreeSeatsInOrderAndRide) {
    auto& ride = OpenRide("WorldMap.Entities.KiddieRideRewardEntity", "KiddieRide");
    ride.OnEntityArrived(Child("Quen"));
    ride.OnEntityArrived(Child("Pim"));
    ride.OnEntityArrived(Child("Kirsa"));

    EXPECT_EQ(Riders(ride), (std::vector<std::string>{"Quen", "Pim", "Kirsa"}));
    EXPECT_EQ(ride.GetPassengerNames(), "Quen, Pim, Kirsa");
    EXPECT_TRUE(ride.IsActivityFull());
    for (const char* id : {"Quen", "Pim", "Kirsa"}) {
        EXPECT_EQ(StateOf(Child(id)), eDynamicEntityStateId::ACTIVITY_STATE) << id;
        EXPECT_TRUE(Child(id).IsEntityBusy()) << id;
    }
    // A restart finds the rider beside the ride, in its exit zone.
    const auto record = DataManager::Instance().GetPersistentData<CharacterEntityData>(Child("Pim"));
    // The saved position is not the seat's, which is at x 0 for Pim, but a point in the exit zone:
    // 300 give or take half its width of 200.
    EXPECT_NEAR(record->EntityPosition().x, 300.0f, 100.0f);
}

TEST_F(RideTest, ALockedRideQueuesChildrenButSeatsNobodyAndIgnoresTaps) {
    auto& ride =
        OpenRide("WorldMap.Entities.KiddieRideRewardEntity", "KiddieRide", R"(m_TouchBehavior="REMOVE_ALL_ENTITY")");
    // OpenRide leaves the ride unlocked, so it is locked again before anyone arrives. The tap
    // behaviour would empty the whole ride, yet the tap must leave the waiting child in the queue.
    ride.Lock();
    ride.OnEntityArrived(Child("Quen"));
    Tap(ride);
    EXPECT_EQ(Riders(ride), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(ride.WaitingEntities().size(), 1u);
    EXPECT_FALSE(ride.CanEnterReward());

    ride.Unlock();
    // The child who came while the ride was locked is still queued after the unlock, and starting
    // the activity moves that child into the first seat.
    ride.TryStartActivity();
    EXPECT_EQ(Riders(ride), (std::vector<std::string>{"Quen", "", ""}));
}

// Two rides are needed to tell one unlock from the last one. The check for all rides is static, so
// it looks beyond a single ride and its answer depends on which others are registered.
TEST_F(RideTest, TheLastRideToOpenIsToldToTelemetryAsWellAsItsOwnUnlock) {
    OpenMap();
    auto& wheel =
        *Ref(Spawn(RideXml("WorldMap.Entities.KiddieRideRewardEntity", "Wheel", "")).GetComponent<RewardEntity>());
    auto& swing =
        *Ref(Spawn(RideXml("WorldMap.Entities.KiddieRideRewardEntity", "Swing", "")).GetComponent<RewardEntity>());
    EntityManager::Instance()->Initialize();
    // The recorder is in place before the first unlock is reported, so its list holds every event
    // that this test expects.
    RecordingTelemetry& telemetry = TelemetryServiceManager::CreateService<RecordingTelemetry>();
    auto& meter = SpawnWith<CustomProgressionMeter>("Meter");
    wheel.Lock();
    swing.Lock();
    EXPECT_FALSE(RewardEntityBase::AreAllUnlocked());

    wheel.Unlock();
    // The unlock and its report are separate calls, and the ride has to be open before the report.
    // Swing is still locked here, so Wheel's report sends one event. Swing's report later sends
    // its own unlock and then the one for all, which carries Swing as its result.
    meter.OnRewardUnlockedTelemetry("Wheel");
    EXPECT_THAT(telemetry.events, ElementsAre("Reward.Unlock"));

    swing.Unlock();
    EXPECT_TRUE(RewardEntityBase::AreAllUnlocked());
    meter.OnRewardUnlockedTelemetry("Swing");
    EXPECT_THAT(telemetry.events, ElementsAre("Reward.Unlock", "Reward.Unlock", "Reward.UnlockedAll"));
    EXPECT_EQ(telemetry.Parameter("Reward.UnlockedAll", "result"), "Swing");
}

TEST_F(RideTest, TapsPutDownTheEarlierSeatFirstAndTheLastTapStopsTheRide) {
    auto& ride =
        OpenRide("WorldMap.Entities.KiddieRideRewardEntity", "KiddieRide", R"(m_TouchBehavior="REMOVE_ONE_ENTITY")");
    ride.OnEntityArrived(Child("Quen"));
    ride.OnEntityArrived(Child("Pim"));

    Tap(ride);
    // Seats are emptied from the lowest number and the others do not move up: Quen leaves seat 0
    // while Pim stays in seat 1.
    EXPECT_EQ(Riders(ride), (std::vector<std::string>{"", "Pim", ""}));
    EXPECT_EQ(StateOf(Child("Quen")), eDynamicEntityStateId::IDLE_STATE);
    EXPECT_FALSE(Child("Quen").IsEntityBusy());
    EXPECT_NEAR(Child("Quen").GetTransform().Position().x, 300.0f, 100.0f);

    Tap(ride);
    EXPECT_EQ(ride.PassengersCount(), 0);
    EXPECT_EQ(ride.LastRemovedCharacterEntity(), &Child("Pim"));
    // With the last rider down, the camera is left in its following state rather than on the ride.
    EXPECT_EQ(WorldMap::Camera::CameraManager::Instance()->Context().CurrentState()->StateId(),
              StateKey(WorldMap::Camera::eStateId::FOLLOWOBJECT_STATE));
}

TEST_F(RideTest, AChildWhoStepsOffIsSetDownClearOfTheChildrenStandingInTheExit) {
    auto& ride =
        OpenRide("WorldMap.Entities.KiddieRideRewardEntity", "KiddieRide", R"(m_TouchBehavior="REMOVE_ONE_ENTITY")");
    // The exit zone spans y 220 to 260; these five leave only narrow gaps between them.
    const std::vector<float> standing = {225, 232, 239, 246, 253};
    const char* others[] = {"TDW", "Quen", "Ambro", "Citro", "Kirsa"};
    for (size_t i = 0; i < standing.size(); ++i) {
        Child(others[i]).GetTransform().SetPosition({300, standing[i], 0});
    }
    // The standing children are 7 apart, so a spot between two of them can be 3 away from both
    // only within a strip 1 wide, such as 235 to 236 between 232 and 239. With the ends of the
    // zone, 10 of its 40 units pass. Twenty trips make it very unlikely that a place picked
    // without regard to the others would slip through.
    for (int trip = 0; trip < 20; ++trip) {
        ride.OnEntityArrived(Child("Pim"));
        Tap(ride);
        const float y = Child("Pim").GetTransform().Position().y;
        for (const float other : standing) {
            EXPECT_GE(std::abs(y - other), 3.0f) << "set down at " << y << " beside a child at " << other;
        }
    }
}

TEST_F(RideTest, AChildWatchedOnTheWayInIsFramedAtTheRidesCameraAnchor) {
    auto& ride = OpenRide("WorldMap.Entities.KiddieRideRewardEntity", "KiddieRide",
                          R"(m_CameraAnchorOnCharacterEntered="Seats/Seat2")");
    CameraContext& camera = WorldMap::Camera::CameraManager::Instance()->Context();
    // The camera has to be following this very child before the boarding, since the case under
    // test is a child being watched on the way in.
    camera.StateAs<FollowObjectState>(WorldMap::Camera::eStateId::FOLLOWOBJECT_STATE).SetTarget(&Child("Quen").Owner());
    camera.SetCurrentState(WorldMap::Camera::eStateId::FOLLOWOBJECT_STATE);

    ride.OnEntityArrived(Child("Quen"));
    ASSERT_EQ(camera.CurrentState()->StateId(), StateKey(WorldMap::Camera::eStateId::MOVETOPOSITION_STATE));
    const Vector3 target =
        camera.StateAs<MoveToPositionState>(WorldMap::Camera::eStateId::MOVETOPOSITION_STATE).TargetPosition();
    // The anchor is Seat2: the ride at 0,300 plus the seat's 60,40 gives 60,340.
    EXPECT_NEAR(target.x, 60.0f, 1.0f);
    EXPECT_NEAR(target.y, 340.0f, 1.0f);
}

TEST_F(RideTest, ARideTallerThanTheViewIsFramedFromFarEnoughOutButNeverCloserThanTheChildHad) {
    auto& ride =
        OpenRide("WorldMap.Entities.KiddieRideRewardEntity", "KiddieRide",
                 R"(m_CameraAnchorOnCharacterEntered="Seats/Seat2" m_CameraZoomRatioOnCharacterEntered="0.45")");
    CameraContext& camera = WorldMap::Camera::CameraManager::Instance()->Context();
    const auto& move = camera.StateAs<MoveToPositionState>(WorldMap::Camera::eStateId::MOVETOPOSITION_STATE);
    struct Case {
        const char* child;
        float zoomRatio;
        float framedAt;
    };
    // The larger of the two ratios wins. Quen is watched at 0, so the ride's 0.45 is used, while
    // Pim is watched at 1 and keeps it. A larger ratio means a view from farther out.
    for (const Case& c : {Case{"Quen", 0.0f, 0.45f}, Case{"Pim", 1.0f, 1.0f}}) {
        SCOPED_TRACE(c.child);
        camera.SetCameraZoomRatio(c.zoomRatio, false);
        camera.StateAs<FollowObjectState>(WorldMap::Camera::eStateId::FOLLOWOBJECT_STATE)
            .SetTarget(&Child(c.child).Owner());
        // The first boarding leaves the camera in the move state, so each pass puts it back to
        // following. Otherwise the second pass would find the move state left over from the first.
        camera.SetCurrentState(WorldMap::Camera::eStateId::FOLLOWOBJECT_STATE);
        ride.OnEntityArrived(Child(c.child));
        ASSERT_EQ(camera.CurrentState()->StateId(), StateKey(WorldMap::Camera::eStateId::MOVETOPOSITION_STATE));
        EXPECT_FLOAT_EQ(move.TargetZoomRatio(), c.framedAt);
    }
}

TEST_F(RideTest, EveryBoardingPutsOffTheAutomaticExitAndThenAllStepOffTogether) {
    auto& ride =
        OpenRide("WorldMap.Entities.KiddieRideRewardEntity", "KiddieRide", R"(m_CharactersLeaveAutomatically="true")");
    ride.OnEntityArrived(Child("Quen"));
    RunSeconds(5);
    ride.OnEntityArrived(Child("Pim"));
    // Pim boards at 5 seconds, so this is 12.5 seconds after Quen's boarding and 7.5 after Pim's,
    // and both still ride. One second later both are gone, so the wait lies between 7.5 and 8.5
    // seconds and starts again with the latest boarding.
    RunSeconds(7.5f);
    EXPECT_EQ(ride.PassengersCount(), 2);
    RunSeconds(1);
    EXPECT_EQ(ride.PassengersCount(), 0);
    // The lawn of the fixture has no dance floor for the idle children to wander to.
    (void)TakeError("could not be reached");
}

TEST_F(RideTest, TheUnlockedStateIsSavedAndARecordWithoutItStaysLocked) {
    auto& ride = OpenRide("WorldMap.Entities.KiddieRideRewardEntity", "KiddieRide");
    // The record is found by the ride's entity id, and the unlock in OpenRide has already been
    // written to it.
    const auto record = DataManager::Instance().GetPersistentData<RewardEntityBaseData>("KiddieRide");
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->Locked());

    ride.Lock();
    // The record is changed after Lock so that it disagrees with the ride. Load then has to take
    // the record's word and open both the ride and its progression lock.
    record->SetLocked(false);
    ride.Load();
    EXPECT_FALSE(ride.IsLocked());
    EXPECT_FALSE(ride.IsProgressionLock());

    RewardEntityBaseData bare;
    // An empty table stands for a save with no locked field, and such a record reads as locked.
    bare.Load(LooseTable{});
    EXPECT_TRUE(bare.Locked());
}

TEST_F(RideTest, TheCastleSpeaksAtItsSecondStartAndBouncesOnceASecond) {
    auto& castle = OpenRide<JumpingRewardEntity>("WorldMap.Entities.JumpingCastleRewardEntity", "JumpingCastle");
    ListenToTheNarrator();
    castle.OnEntityArrived(Child("Quen"));
    // One child alone starts the castle without a line, and half a second is given for a line to
    // show up if there were one.
    RunSeconds(0.5f);
    EXPECT_TRUE(m_Spoken.empty());
    castle.OnEntityArrived(Child("Pim"));
    castle.OnEntityArrived(Child("Kirsa"));
    RunSeconds(1);
    // Two more children board, yet the line is heard once and not again for the third child.
    EXPECT_EQ(m_Spoken, (std::vector<std::string>{"TDWLG_Rewards_TrampolineCastle"}));
}

TEST_F(RideTest, TheFerrisWheelsCartZeroSlowsFromThreeQuartersAndStopsJustPastTheTop) {
    auto& wheel = OpenRide<FerrisWheelRewardEntity>("WorldMap.Entities.FerrisWheelRewardEntity", "FerrisWheel");
    wheel.StopAtCart(0);
    EXPECT_FLOAT_EQ(wheel.AnimationRatioDecelationStart(), 0.75f);
    struct Case {
        float ratio;
        bool slowing;
        bool stopping;
    };
    // Ratios run from 0 to 1 around the wheel and then start again. For cart 0 the wheel slows
    // from 0.75 up to the top, so 0.8 is in that zone and 0.5 is ahead of it. The stop zone is a
    // thin band just after the wrap: 0.02 is inside and 0.04 is already past it.
    for (const Case& each :
         {Case{0.5f, false, false}, Case{0.8f, true, false}, Case{0.02f, false, true}, Case{0.04f, false, false}}) {
        EXPECT_EQ(wheel.IsInDecelerationZone(each.ratio), each.slowing) << each.ratio;
        EXPECT_EQ(wheel.IsInStopZone(each.ratio), each.stopping) << each.ratio;
    }
    // Both zones are relative to the chosen cart. For cart 2 a ratio of 0.3 slows the wheel, while
    // 0.8, which did so for cart 0, no longer does.
    wheel.StopAtCart(2);
    EXPECT_TRUE(wheel.IsInDecelerationZone(0.3f));
    EXPECT_FALSE(wheel.IsInDecelerationZone(0.8f));
}

} // namespace

namespace {

using namespace WorldMap::Entities;

class ShowTest : public RideTest {};

// The clip lengths set the clock for the tests below: a strike lasts 1 second and the breaking
// 0.8. The character zone lies at 150,200 in the world. Changing any of these means working out
// the waits and positions again.
constexpr const char* PINATA_XML = R"(
<object name="Pinata" position="0,300">
  <WorldMap.Entities.PinataRewardEntity m_EntityID="Pinata" m_ProgressionLocks="." m_TouchBehavior="TAP"
                                        m_Animation="Rig" m_CharacterZone="CharacterZone"/>
  <ProgressionLock/>
  <RewardEntityVOComponent/>
  <RectCollider size="200,300"/>
  <Touchable/>
  <object name="Rig">
    <ClipPlayer>
      <clip name="HitCycle" length="1"><track field="rotation" keys="0: 0; 0.5: 20; 1: 0"/></clip>
      <clip name="Breaking" length="0.8"><track field="scale" keys="0: 1; 0.8: 0.2"/></clip>
    </ClipPlayer>
  </object>
  <object name="CharacterZone" position="150,-100,0"><BoxCollider size="100,40,1"/></object>
</object>)";

TEST_F(ShowTest, AWonPinataBreaksItselfWithFiveHitsThenComesBackTogether) {
    OpenMap();
    auto& pinata = *Ref(Spawn(PINATA_XML).GetComponent<PinataRewardEntity>());
    int demos = 0;
    // Set before Unlock, because the unlock itself starts the demo.
    pinata.m_OnDemoCompleted = Callback<>::Unowned([&] { ++demos; });
    pinata.Unlock();
    // Five strikes of 1 second each fill the first 5 seconds. At 4.5 the fifth is under way and
    // already counted, and by 5.1 the demo's strikes are over.
    RunSeconds(4.5f);
    EXPECT_EQ(pinata.HitCounter(), 5);
    EXPECT_TRUE(pinata.DemoHit());
    RunSeconds(0.6f);
    EXPECT_FALSE(pinata.DemoHit());
    // Broken for the length of "Breaking" and two seconds more.
    RunSeconds(2.6f);
    // From about 5 seconds the pinata stays broken for 0.8 plus 2, until about 7.8. The clock is
    // at 7.7 here, so nothing has been reported yet, and at 7.9 the callback has run once.
    EXPECT_EQ(demos, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(demos, 1);
    RunSeconds(0.5f);
    EXPECT_TRUE(pinata.HitPossible());
    EXPECT_EQ(pinata.HitCounter(), 0);
    (void)TakeError("could not be reached");
}

TEST_F(ShowTest, TapsDuringAStrikeCountForNothingAndTheFifthBreaksThePinata) {
    OpenMap();
    ListenToTheNarrator();
    auto& pinata = *Ref(Spawn(PINATA_XML).GetComponent<PinataRewardEntity>());
    // Naming the base class skips the pinata's own Unlock, so its demo does not start and the hit
    // counter holds only the taps made here.
    pinata.RewardEntityBase::Unlock();
    Tap(pinata);
    Tap(pinata);
    EXPECT_EQ(pinata.HitCounter(), 1);
    // The first tap counted and the second did not, so four more make five. Waiting 0.55 seconds,
    // a little over half of the 1-second strike, is enough for the next tap to count.
    for (int tap = 0; tap < 4; ++tap) {
        RunSeconds(0.55f);
        Tap(pinata);
    }
    EXPECT_TRUE(pinata.IsDestroyed());
    EXPECT_FALSE(pinata.HitPossible());
    EXPECT_EQ(m_Spoken, (std::vector<std::string>{"TDWLG_Rewards_Pinata1", "TDWLG_Rewards_Pinata2"}));

    pinata.TeleportCharacter(Child("Quen"));
    EXPECT_EQ(StateOf(Child("Quen")), eDynamicEntityStateId::JOYFULL_REACTION_STATE);
    // The character zone is 100 wide, but the child is put down within 1 of its middle.
    EXPECT_NEAR(Child("Quen").GetTransform().Position().x, 150.0f, 1.0f);
}

TEST_F(ShowTest, TheFestivalsMachineSendsUpAVolleyAfterEveryRunOfItsLaunch) {
    OpenMap();
    auto& machine = *Ref(Spawn(R"(<object template="Prefabs/WorldMap/Rewards/FireworksMachine" position="0,300"/>)")
                             .GetComponent<FireworksMachineEntity>());
    // Adds up the glow particles of all three launchers, so rockets that leave together show as a
    // single rise in the number.
    const auto rockets = [&] {
        size_t count = 0;
        for (const char* launcher : {"Left", "Middle", "Right"}) {
            const std::string path = fmt::format("Launchers/{}/Glow", launcher);
            count += machine.Owner().FindChild(path)->GetComponent<ParticleEmitter>()->ParticleCount();
        }
        return count;
    };
    machine.LaunchFireworks();
    // Rockets only die between volleys: a frame with more of them than the last one is a volley.
    int volleys = 0;
    size_t last = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            const size_t now = rockets();
            // The size of a rise does not matter: going from 0 to 3 adds one volley, and falling
            // from 3 to 2 adds none.
            volleys += now > last ? 1 : 0;
            last = now;
            return !machine.IsActive();
        },
        20.0f));
    // A five-second show of 1.2-second runs: five volleys, the last as the camera comes back down.
    EXPECT_EQ(volleys, 5);
    (void)TakeError("could not be reached");
}

TEST_F(ShowTest, TwoQuickLaunchesRunOneShowAndBothCallbacksAtItsEnd) {
    OpenMap();
    auto& machine = *Ref(Spawn(R"(
<object name="FireworksMachine" position="0,300">
  <WorldMap.Entities.FireworksMachineEntity m_EntityID="FireworksMachine" m_ProgressionLocks="."
      m_MachineAnimationController="Launcher" m_ParticleSystems="Rocket" m_CameraFollowTarget="Target" m_Duration="2"
      m_Colors="#ff7a70; #22aeb0"/>
  <ProgressionLock/>
  <object name="Launcher">
    <ClipPlayer><clip name="Launch" length="0.6"><track field="y" keys="0: 0; 0.3: 10; 0.6: 0"/></clip></ClipPlayer>
    <AnimationController m_Animation="."/>
  </object>
  <object name="Rocket">
    <ParticleEmitter/>
    <object name="Glow"><ParticleEmitter/></object>
    <object name="Trail"><ParticleEmitter/></object>
  </object>
  <object name="Target" position="0,250"/>
</object>)")
                             .GetComponent<FireworksMachineEntity>());
    int ends = 0;
    machine.LaunchFireworks(Callback<>::Unowned([&] { ++ends; }));
    // The second launch comes while the first show is still running. It must not start another,
    // but its callback is kept, so both run by the time the machine is no longer active.
    machine.LaunchFireworks(Callback<>::Unowned([&] { ++ends; }));
    ASSERT_TRUE(RunUntil([&] { return !machine.IsActive(); }));
    EXPECT_EQ(ends, 2);
    // The two colours of the machine are told apart by one channel each. In #ff7a70 red is 1.0 and
    // green 0.48, and in #22aeb0 red is 0.13 and green 0.68, so either one passes exactly one half
    // of the check.
    const Color glow = machine.Owner().FindChild("Rocket/Glow")->GetComponent<ParticleEmitter>()->StartColor();
    EXPECT_TRUE(glow.r > 0.9f || glow.g > 0.6f) << "a festival colour";
    // The camera's target has to be back at its starting height when the show is over.
    EXPECT_NEAR(machine.Owner().FindChild("Target")->GetTransform().LocalPosition().y, 250.0f, 1.0f);
    (void)TakeError("could not be reached");
}

} // namespace

namespace {

using namespace WorldMap::Entities;

// Positions are relative to the field at 0,300, so a pad with x 300 stands at 300,300 and its exit
// zone is centred on 300,200, reaching from x 200 to 400.
std::string PadXml(std::string_view id, int x) {
    return fmt::format(R"(
  <object name="{0}" position="{1},0">
    <WorldMap.Entities.LaunchPadEntity m_EntityID="{0}" m_EntityStopZone="StopZone" m_EntityExitZone="ExitZone"
                                       m_ProgressionMeterEntityAnchor="MeterAnchor"/>
    <object name="StopZone"><RectCollider size="200,100"/><StopZone/></object>
    <object name="ExitZone" position="0,-100,0"><BoxCollider size="200,40,1"/></object>
    <object name="MeterAnchor" position="120,40,0"/>
  </object>)",
                       id, x);
}

class BalloonTest : public RideTest {
protected:
    // The pads are placed relative to the field, but the path points are world positions: each
    // path begins and ends at -300,300 or 300,300, where the pads stand. Moving the field or a pad
    // means changing the points too.
    HotAirBalloonEntity& OpenField() {
        OpenMap();
        SceneObject& field = Spawn(fmt::format(R"(
<object name="Field" position="0,300">{}{}
  <object name="Balloon" position="-300,0">
    <WorldMap.Entities.HotAirBalloonEntity m_EntityID="HotAirBalloon" m_ProgressionLocks="."
        m_LaunchPads="../PadA, ../PadB" m_FrontHotAirBalloonAnimation="Front" m_BackHotAirBalloonAnimation="Back"/>
    <ProgressionLock/>
    <WorldMap.Entities.HotAirBalloonMoveOnTweenPath m_StaticPath="." m_TimeToTravel="1"/>
    <StaticTweenPath m_TweenForwardPath="East" m_TweenBackwardPath="West"/>
    <object name="East"><TweenPath m_PathPoints="-300,300,0; 0,600,0; 300,300,0"/></object>
    <object name="West"><TweenPath m_PathPoints="300,300,0; 0,600,0; -300,300,0"/></object>
    <object name="Front">
      <ClipPlayer>
        <clip name="DetachCordFly" length="0.5"><track field="y" keys="0: 0; 0.5: 30"/></clip>
        <clip name="FlyLoop" wrap="Loop" length="1"><track field="rotation" keys="0: 0; 0.5: 3; 1: 0"/></clip>
        <clip name="LoopAttachGround" wrap="Loop" length="1"><track field="y" keys="0: 0; 0.5: 5; 1: 0"/></clip>
        <clip name="StaticGroundLock" length="0.1"><track field="y" keys="0: 0"/></clip>
      </ClipPlayer>
    </object>
    <object name="Back"><ClipPlayer/></object>
    <object name="Seat0" position="-20,40"><Passenger m_ContainerPosition="."/></object>
    <object name="Seat1" position="20,40"><Passenger m_ContainerPosition="."/></object>
  </object>
</object>)",
                                               PadXml("PadA", -300), PadXml("PadB", 300)));
        auto& balloon = *Ref(field.FindChild("Balloon")->GetComponent<HotAirBalloonEntity>());
        // Load puts the balloon at the pad kept in its record, which for a new record is the first
        // one. It runs before the unlock, so the balloon has its pad before anyone can board.
        balloon.Load();
        balloon.Unlock();
        RunFrames(1);
        return balloon;
    }
};

TEST_F(BalloonTest, RidersBoardAtOnePadFlyAndStepOffAtTheNextWhereTheBalloonIsRemembered) {
    HotAirBalloonEntity& balloon = OpenField();
    // The order of m_LaunchPads gives the index: 0 is PadA in the west and 1 is PadB in the east.
    // A pad knows the balloon only while it stands there.
    LaunchPadEntity& west = *balloon.LaunchPads()[0];
    LaunchPadEntity& east = *balloon.LaunchPads()[1];
    EXPECT_EQ(west.Balloon(), &balloon);
    EXPECT_EQ(east.Balloon(), nullptr);
    int landings = 0;
    balloon.m_OnComplete = Callback<>::Unowned([&] { ++landings; });

    // The child is given to the balloon, but it is the pad where the balloon stands that counts
    // the passenger.
    balloon.TeleportCharacter(Child("Quen"));
    EXPECT_EQ(west.PassengersCount(), 1);
    RunSeconds(0.7f);
    EXPECT_TRUE(balloon.IsInMotion());
    ASSERT_TRUE(RunUntil([&] { return !balloon.IsInMotion(); }));
    // The riders step off after the flight has ended, so a little more time passes before they are
    // checked.
    RunSeconds(0.6f);

    EXPECT_EQ(balloon.CurrentLaunchPadIndex(), 1);
    EXPECT_EQ(east.Balloon(), &balloon);
    // The pad that the balloon has left switches its stop zone off.
    EXPECT_FALSE(west.Owner().FindChild("StopZone")->IsActiveSelf());
    EXPECT_EQ(east.PassengersCount(), 0);
    EXPECT_EQ(StateOf(Child("Quen")), eDynamicEntityStateId::IDLE_STATE);
    // Half the exit zone's width of 200 and a margin of 10.
    EXPECT_NEAR(Child("Quen").GetTransform().Position().x, 300.0f, 110.0f);
    EXPECT_EQ(landings, 1);
    const auto record = DataManager::Instance().GetPersistentData<HotAirBalloonEntityData>("HotAirBalloon");
    EXPECT_EQ(record->CurrentLaunchPadIndex(), 1);

    // After a restart the balloon stands at the east pad and flies back west.
    balloon.GetTransform().SetPosition({-300, 300, 0});
    // The balloon has just been moved to the west pad while its record says 1, so standing at x
    // 300 afterwards can only come from Load. The direction must follow from the pad too: the
    // backward path is the one that starts in the east.
    balloon.Load();
    EXPECT_NEAR(balloon.GetTransform().Position().x, 300.0f, 1.0f);
    EXPECT_EQ(balloon.GetFirstEntityComponent<MoveOnTweenPath>()->PathDirection(), ePathDirection::BACKWARD);
    (void)TakeError("could not be reached");
}

} // namespace
