/*
 * Fills a heart meter spawned from a prefab and compares its heart count, the ratio its gauge
 * shows and its saved record. AddHeart raises the count at once and gives the gauge a new target,
 * which the current ratio reaches over the following frames. A meter loaded from a record starts
 * at its saved level with no rise. The fireworks kind keeps no record and empties itself after it
 * has been full. Configuration and records live in singletons, so the tests prepare them before
 * they spawn the meter.
 */
#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "persistence/configuration/configuration_manager.h"
#include "persistence/records/data_manager.h"
#include "support/engine_test.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap_inhabitants/progression/meter_entities_manager.h"
#include "worldmap_inhabitants/progression/progression_meter_entity.h"
#include "worldmap_inhabitants/progression/progression_meter_entity_data.h"

namespace {

using WorldMap::Entities::FireworksProgressionMeterEntity;
using WorldMap::Entities::ProgressionMeterEntity;
using WorldMap::Entities::ProgressionMeterEntityData;

/// The pinata's meter, beside a stand-in for the pinata that gives it its id.
class HeartMeterTest : public EngineTest {
protected:
    HeartMeterTest() { DataManager::Instance().Initialize(); }

    // The text must be provided before Initialize reads it. Tests that skip this call work with
    // the default of five hearts.
    void Configure(const std::string& json) {
        Provide("Configs/Configurations.json", json);
        ConfigurationManager::Instance().Initialize();
    }

    ProgressionMeterEntity& SpawnMeter(const std::string& kind = "WorldMap.Entities.ProgressionMeterEntity",
                                       const std::string& rewardId = "Pinata") {
        // The default kind adds nothing, leaving the component the template brings; another kind
        // is put in its place through the replaces attribute.
        const std::string replaced =
            kind == "WorldMap.Entities.ProgressionMeterEntity"
                ? std::string()
                : fmt::format(R"(<{} replaces="WorldMap.Entities.ProgressionMeterEntity"/>)", kind);
        // The reward's entity id picks the configured count: with "Pinata" the key is
        // Pinata_ProgressionMeterHeartCount. The let.Id value becomes the meter's own id and so
        // the key that Record() uses.
        SceneObject& rig = Spawn(fmt::format(
            R"(<object name="Rig">
                 <object name="Pinata"><Entity m_EntityID="{}"/></object>
                 <object template="Prefabs/WorldMap/HeartMeter" let.Id="PinataMeter" let.Character="Quen">
                   <WorldMap.Entities.ProgressionMeterEntity m_RewardAssociated="../Pinata"/>{}
                 </object>
               </object>)",
            rewardId, replaced));
        auto& meter = *Ref(rig.GetComponentInChildren<ProgressionMeterEntity>(true));
        RunFrames(1);
        meter.Load();
        return meter;
    }

    static std::string PlatformSprite(const ProgressionMeterEntity& meter) {
        return meter.Owner().FindChild("Platform")->GetComponent<OrvikSprite>()->CurrentSprite();
    }
    static bool IsGaugeShown(const ProgressionMeterEntity& meter) {
        return meter.Owner().FindChild("Gauge")->IsActiveSelf();
    }
    static std::shared_ptr<ProgressionMeterEntityData> Record() {
        return DataManager::Instance().GetPersistentData<ProgressionMeterEntityData>("PinataMeter");
    }
};

TEST_F(HeartMeterTest, TheRewardsConfiguredCountOfHeartsFillsTheMeter) {
    Configure(R"({"Pinata_ProgressionMeterHeartCount": 3, "Slide_ProgressionMeterHeartCount": 0})");
    struct Case {
        const char* rewardId;
        int expected;
    };
    // A reward without a count needs five; a count below one counts as one.
    for (const Case& test : {Case{"Pinata", 3}, Case{"Trampoline", 5}, Case{"Slide", 1}}) {
        SCOPED_TRACE(test.rewardId);
        ProgressionMeterEntity& meter = SpawnMeter("WorldMap.Entities.ProgressionMeterEntity", test.rewardId);
        EXPECT_EQ(meter.TotalHeartCount(), test.expected);
        // Stops one heart short: a count of 3 gets two hearts here and the third below fills it,
        // while a count of 1 skips the loop.
        for (int heart = 1; heart < test.expected; ++heart) {
            meter.AddHeart();
        }
        EXPECT_FALSE(meter.IsFull());
        meter.AddHeart();
        EXPECT_TRUE(meter.IsFull());
        EXPECT_TRUE(meter.RewardAcquired());
        Destroy(meter.Owner().Parent());
        // The three cases share one record key, so a record left behind would start the next meter
        // with hearts already in it.
        DataManager::Instance().ClearData("PinataMeter");
        RunFrames(1);
    }
}

TEST_F(HeartMeterTest, ASavedMeterShowsItsHeartsOnAGreyPlatformWithoutRising) {
    auto record = DataManager::Instance().CreatePersistentData<ProgressionMeterEntityData>("PinataMeter");
    // Two hearts of the default five give the ratio of 0.4 expected below.
    record->SetHeartCount(2);
    ProgressionMeterEntity& meter = SpawnMeter();
    EXPECT_EQ(meter.CurrentHeartCount(), 2);
    EXPECT_FLOAT_EQ(meter.CurrentRatio(), 0.4f);
    EXPECT_FLOAT_EQ(meter.TargetRatio(), 0.0f);
    EXPECT_EQ(PlatformSprite(meter), "PlatformGrey");
    EXPECT_TRUE(IsGaugeShown(meter));
    // The heart icon rides on the fill: 30 units up the gauge when empty, 230 when full, at a scale of 1.3.
    const float bottom = meter.Owner().FindChild("Gauge/Bottom")->GetTransform().Position().y;
    // At a ratio of 0.4 the icon stands 0.4 * 200 * 1.3 = 104 units above Bottom. The 30 units do
    // not enter the sum, because Bottom already marks the empty level.
    EXPECT_NEAR(meter.Owner().FindChild("Gauge/HeartIcon")->GetTransform().Position().y, bottom + 0.4f * 200 * 1.3f,
                0.01f);
}

TEST_F(HeartMeterTest, TheLastHeartWinsTheRewardAtOnceAndTheGaugeRisesToItsBurst) {
    ProgressionMeterEntity& meter = SpawnMeter();
    for (int heart = 0; heart < 4; ++heart) {
        meter.AddHeart();
    }
    // The comparison is exact, so the rise has to finish on its target and not merely close to it.
    EXPECT_TRUE(RunUntil([&] { return meter.CurrentRatio() == 0.8f; }));
    EXPECT_FALSE(Record()->RewardAcquired());
    meter.AddHeart();
    // The record takes the win inside AddHeart, while the gauge is still on its way, so the reward
    // does not depend on the animation finishing.
    EXPECT_TRUE(Record()->RewardAcquired());
    EXPECT_EQ(Record()->HeartCount(), 5);
    EXPECT_LT(meter.CurrentRatio(), 1.0f);
    // One heart's rise takes about 2.2 seconds, then the closing clip gives the platform its colours.
    RunSeconds(1.0f);
    EXPECT_LT(meter.CurrentRatio(), 1.0f);
    EXPECT_TRUE(RunUntil([&] { return meter.CurrentRatio() == 1.0f; }, 2.0f));
    EXPECT_TRUE(RunUntil([&] { return PlatformSprite(meter) == "Platform"; }, meter.FinalParticleAnimationDuration()));
    // Once won, a reloaded meter hides its gauge.
    meter.Init();
    EXPECT_FALSE(IsGaugeShown(meter));
}

TEST_F(HeartMeterTest, TwoHeartsInOneRiseKeepRisingToTheNewerLevel) {
    ProgressionMeterEntity& meter = SpawnMeter();
    meter.AddHeart();
    // Breaks into the first rise, towards 1/5, well before its 2.2 seconds are over; the second
    // heart then moves the target to 2/5.
    RunSeconds(0.5f);
    meter.AddHeart();
    EXPECT_FLOAT_EQ(meter.TargetRatio(), 0.4f);
    EXPECT_TRUE(RunUntil([&] { return meter.CurrentRatio() == 0.4f; }, 4.0f));
}

TEST_F(HeartMeterTest, TheFireworksMeterEmptiesAfterItsShowAndKeepsItsHeartsForTheRunOnly) {
    // This key carries no reward id, although the rig still has the Pinata beside the meter.
    Configure(R"({"FireworksProgressionMeterHeartCount": 2})");
    auto& meter =
        dynamic_cast<FireworksProgressionMeterEntity&>(SpawnMeter("WorldMap.Entities.FireworksProgressionMeterEntity"));
    EXPECT_EQ(meter.TotalHeartCount(), 2);
    meter.AddHeart();
    // No record is written, so the count that survives the Destroy below is held outside both the
    // meter and its kind of saved record.
    EXPECT_TRUE(DataManager::Instance().GetPersistentDataKeysOfType<ProgressionMeterEntityData>().empty());
    // The map is built anew after each activity: the heart is still there.
    Destroy(meter.Owner().Parent());
    RunFrames(1);
    auto& again =
        dynamic_cast<FireworksProgressionMeterEntity&>(SpawnMeter("WorldMap.Entities.FireworksProgressionMeterEntity"));
    EXPECT_EQ(again.CurrentHeartCount(), 1);
    again.AddHeart();
    EXPECT_TRUE(again.IsFull());
    EXPECT_TRUE(RunUntil([&] { return again.CurrentHeartCount() == 0; }, 6.0f));
    EXPECT_FLOAT_EQ(again.CurrentRatio(), 0.0f);
}

TEST_F(HeartMeterTest, MetersAreFoundByTheirCharacterTheEarlierFirst) {
    // Both meters name the same character, so their order in the list decides. The "." paths point
    // the references at the meter's own object, which carries the sprite, emitter and clip player
    // itself, so the prefab's full rig is not needed.
    Spawn(R"(<object name="Meters">
               <MeterEntitiesManager m_ProgressionMeterEntities="Any1, Any2"/>
               <object name="Any1"><OrvikSprite/><ParticleEmitter/><ClipPlayer/>
                 <WorldMap.Entities.ProgressionMeterEntity m_EntityID="Any1" m_Bottom="." m_CharacterIdAssociated="Any"
                     m_RewardMeterContainer="." m_MeterSprite="." m_ParticleGoingUp="." m_FinalParticlesAnimation="."/>
               </object>
               <object name="Any2"><OrvikSprite/><ParticleEmitter/><ClipPlayer/>
                 <WorldMap.Entities.ProgressionMeterEntity m_EntityID="Any2" m_Bottom="." m_CharacterIdAssociated="Any"
                     m_RewardMeterContainer="." m_MeterSprite="." m_ParticleGoingUp="." m_FinalParticlesAnimation="."/>
               </object>
             </object>)");
    EXPECT_EQ(MeterEntitiesManager::Instance().GetProgressionMeterEntity("Any")->EntityID(), "Any1");
    // The lookup tells upper from lower case, and gives null for a character without a meter.
    EXPECT_EQ(MeterEntitiesManager::Instance().GetProgressionMeterEntity("any"), nullptr);
    EXPECT_EQ(MeterEntitiesManager::Instance().GetProgressionMeterEntity("TDW"), nullptr);
}

} // namespace
