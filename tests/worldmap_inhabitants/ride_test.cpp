#include "cast_test.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/entities/components/passenger.h"
#include "worldmap/entities/components/progression_lock.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap_inhabitants/rewards/ferris_wheel_reward_entity.h"
#include "worldmap_inhabitants/rewards/jumping_reward_entity.h"
#include "worldmap_inhabitants/rewards/reward_entity_base_data.h"
#include "worldmap_inhabitants/rewards/reward_entity_component.h"
#include "worldmap_inhabitants/rewards/slide_entity.h"

#include "audio/audio_manager.h"
#include "audio/narrators/vo_controller.h"

namespace {

using namespace WorldMap::Entities;

/// A ride of three seats above the children, with its entrance below it and its exit to the right.
std::string RideXml(std::string_view component, std::string_view id, std::string_view settings) {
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
    template <class T = RewardEntity>
    T& OpenRide(std::string_view component, std::string_view id, std::string_view settings = {}) {
        OpenMap();
        T& ride = *Ref(Spawn(RideXml(component, id, settings)).GetComponent<T>());
        ride.Unlock();
        RunFrames(1);
        return ride;
    }

    static std::vector<std::string> Riders(const RewardEntity& ride) {
        std::vector<std::string> riders;
        for (const Passenger* seat : ride.ActivityEntity()->Owner().GetComponentsInChildren<Passenger>(true)) {
            riders.push_back(seat->CurrentEntity() != nullptr ? seat->CurrentEntity()->EntityID() : "");
        }
        return riders;
    }

    static void Tap(RewardEntityBase& ride) {
        ride.GetFirstEntityComponent<Touchable>()->OnPressed(TouchEvent{});
    }

    void ListenToTheNarrator() {
        AudioManager::Instance().EnableVO(true);
        VOController::Instance().m_OnPlayVO.Add(
            Callback<const std::string&>::Unowned([this](const std::string& line) { m_Spoken.push_back(line); }));
    }

    std::vector<std::string> m_Spoken;
};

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
    EXPECT_NEAR(record->EntityPosition().x, 300.0f, 100.0f);
}

TEST_F(RideTest, ALockedRideQueuesChildrenButSeatsNobodyAndIgnoresTaps) {
    auto& ride = OpenRide("WorldMap.Entities.KiddieRideRewardEntity", "KiddieRide", R"(m_TouchBehavior="REMOVE_ALL_ENTITY")");
    ride.Lock();
    ride.OnEntityArrived(Child("Quen"));
    Tap(ride);
    EXPECT_EQ(Riders(ride), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(ride.WaitingEntities().size(), 1u);
    EXPECT_FALSE(ride.CanEnterReward());

    ride.Unlock();
    ride.TryStartActivity();
    EXPECT_EQ(Riders(ride), (std::vector<std::string>{"Quen", "", ""}));
}

TEST_F(RideTest, TapsPutDownTheEarlierSeatFirstAndTheLastTapStopsTheRide) {
    auto& ride = OpenRide("WorldMap.Entities.KiddieRideRewardEntity", "KiddieRide", R"(m_TouchBehavior="REMOVE_ONE_ENTITY")");
    ride.OnEntityArrived(Child("Quen"));
    ride.OnEntityArrived(Child("Pim"));

    Tap(ride);
    EXPECT_EQ(Riders(ride), (std::vector<std::string>{"", "Pim", ""}));
    EXPECT_EQ(StateOf(Child("Quen")), eDynamicEntityStateId::IDLE_STATE);
    EXPECT_FALSE(Child("Quen").IsEntityBusy());
    EXPECT_NEAR(Child("Quen").GetTransform().Position().x, 300.0f, 100.0f);

    Tap(ride);
    EXPECT_EQ(ride.PassengersCount(), 0);
    EXPECT_EQ(ride.LastRemovedCharacterEntity(), &Child("Pim"));
    EXPECT_EQ(WorldMap::Camera::CameraManager::Instance()->Context().CurrentState()->StateId(),
              StateKey(WorldMap::Camera::eStateId::FOLLOWOBJECT_STATE));
}

TEST_F(RideTest, EveryBoardingPutsOffTheAutomaticExitAndThenAllStepOffTogether) {
    auto& ride = OpenRide("WorldMap.Entities.KiddieRideRewardEntity", "KiddieRide", R"(m_CharactersLeaveAutomatically="true")");
    ride.OnEntityArrived(Child("Quen"));
    RunSeconds(5);
    ride.OnEntityArrived(Child("Pim"));
    RunSeconds(7.5f);
    EXPECT_EQ(ride.PassengersCount(), 2);
    RunSeconds(1);
    EXPECT_EQ(ride.PassengersCount(), 0);
    // The lawn of the fixture has no dance floor for the idle children to wander to.
    (void)TakeError("could not be reached");
}

TEST_F(RideTest, TheUnlockedStateIsSavedAndARecordWithoutItStaysLocked) {
    auto& ride = OpenRide("WorldMap.Entities.KiddieRideRewardEntity", "KiddieRide");
    const auto record = DataManager::Instance().GetPersistentData<RewardEntityBaseData>("KiddieRide");
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->Locked());

    ride.Lock();
    record->SetLocked(false);
    ride.Load();
    EXPECT_FALSE(ride.IsLocked());
    EXPECT_FALSE(ride.IsProgressionLock());

    RewardEntityBaseData bare;
    bare.Load(LooseTable{});
    EXPECT_TRUE(bare.Locked());
}

TEST_F(RideTest, TheCastleSpeaksAtItsSecondStartAndBouncesOnceASecond) {
    auto& castle = OpenRide<JumpingRewardEntity>("WorldMap.Entities.JumpingCastleRewardEntity", "JumpingCastle");
    ListenToTheNarrator();
    castle.OnEntityArrived(Child("Quen"));
    RunSeconds(0.5f);
    EXPECT_TRUE(m_Spoken.empty());
    castle.OnEntityArrived(Child("Pim"));
    castle.OnEntityArrived(Child("Kirsa"));
    RunSeconds(1);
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
    for (const Case& each : {Case{0.5f, false, false}, Case{0.8f, true, false}, Case{0.02f, false, true},
                             Case{0.04f, false, false}}) {
        EXPECT_EQ(wheel.IsInDecelerationZone(each.ratio), each.slowing) << each.ratio;
        EXPECT_EQ(wheel.IsInStopZone(each.ratio), each.stopping) << each.ratio;
    }
    wheel.StopAtCart(2);
    EXPECT_TRUE(wheel.IsInDecelerationZone(0.3f));
    EXPECT_FALSE(wheel.IsInDecelerationZone(0.8f));
}

} // namespace
