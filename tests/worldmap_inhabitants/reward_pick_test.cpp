#include "engine/scene/scene.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap_inhabitants/progression/progression_meter_entity.h"
#include "worldmap_inhabitants/progression/progression_meter_entity_data.h"

#include "cast_test.h"

#include <gmock/gmock.h>

namespace {

using WorldMap::Entities::ProgressionMeterEntityData;

/// Three rides on the cast's lawn: Quen's pinata is won, Pim's slide still wants hearts, and the fireworks take any.
class RewardPickTest : public CastTest {
protected:
    RewardPickTest() {
        OpenMap();
        // Five hearts fill a meter.
        DataManager::Instance().CreatePersistentData<ProgressionMeterEntityData>("PinataMeter")->SetHeartCount(5);
        for (const auto& [meter, reward, child] :
             {std::tuple{"PinataMeter", "Pinata", "Quen"}, std::tuple{"SlideMeter", "Slide", "Pim"},
              std::tuple{"FireworksMeter", "FireworksMachine", "Any"}}) {
            Spawn(fmt::format(R"(<object name="{1}Rig">
                                   <object name="{1}"><Entity m_EntityID="{1}"/></object>
                                   <object template="Prefabs/WorldMap/HeartMeter" let.Id="{0}" let.Reward="{1}"
                                           let.Character="{2}">
                                     <WorldMap.Entities.ProgressionMeterEntity m_RewardAssociated="../{1}"/>
                                   </object>
                                 </object>)",
                              meter, reward, child));
        }
        RunFrames(1);
        // Rides that come after the map has opened join its registry by hand.
        for (auto* meter : Scenes::FindComponents<WorldMap::Entities::ProgressionMeterEntity>()) {
            EntityManager::Instance()->AddEntity(*meter);
            meter->Load();
        }
    }
};

TEST_F(RewardPickTest, TheNextChildShownIsOneWhoseOwnRideStillWantsHearts) {
    for (int draw = 0; draw < 8; ++draw) {
        const Entity* next = CharacterManager::Instance().FindCharacterWithUnfinishedReward();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->EntityID(), "Pim");
    }
    EXPECT_TRUE(CharacterManager::Instance().IsRelatedRewardEarned(Child("Quen")));
    EXPECT_FALSE(CharacterManager::Instance().IsRelatedRewardEarned(Child("Pim")));
    // A child that no meter belongs to has nothing left to earn.
    EXPECT_TRUE(CharacterManager::Instance().IsRelatedRewardEarned(Child("Kirsa")));
}

} // namespace
