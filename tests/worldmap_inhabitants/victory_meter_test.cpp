/*
 * Plays victories into a CustomMeterEntity and checks its marks, its lock, its saved record and
 * the moment each step reports itself done. An ordinary victory reports within the call, while one
 * that completes a series reports only after the payoff, so the tests compare m_StepsDone with the
 * number of victories before and after that wait.
 */
#include "persistence/records/data_manager.h"
#include "support/engine_test.h"
#include "worldmap/entities/components/progression_lock.h"
#include "worldmap_inhabitants/progression/custom_meter_entity.h"

namespace {

using WorldMap::Entities::CustomMeterEntity;

/// A victory meter of five, with a lock on the reward it wins and five marks in the six series colours.
class VictoryMeterTest : public EngineTest {
protected:
    VictoryMeterTest() {
        DataManager::Instance().Initialize();
        m_Meter = &Spawn<CustomMeterEntity>(R"(<object name="Victories">
            <WorldMap.Entities.CustomMeterEntity m_EntityID="Victories" m_ProgressionLocks="Lock"
                m_VictoryProgressionSprites="Mark0, Mark1, Mark2, Mark3, Mark4"/>
            <object name="Lock"><ProgressionLock/></object>
            <object name="Mark0"><OrvikSprite m_AtlasData="SpriteAtlases/WorldMap/Markers" m_CurrentSprite="Heart"/></object>
            <object name="Mark1"><OrvikSprite m_AtlasData="SpriteAtlases/WorldMap/Markers" m_CurrentSprite="Heart"/></object>
            <object name="Mark2"><OrvikSprite m_AtlasData="SpriteAtlases/WorldMap/Markers" m_CurrentSprite="Heart"/></object>
            <object name="Mark3"><OrvikSprite m_AtlasData="SpriteAtlases/WorldMap/Markers" m_CurrentSprite="Heart"/></object>
            <object name="Mark4"><OrvikSprite m_AtlasData="SpriteAtlases/WorldMap/Markers" m_CurrentSprite="Heart"/></object>
          </object>)");
        RunFrames(1);
    }

    // Counts the victories whose step has finished, not those asked for; the two differ while a
    // payoff runs.
    void Victory() {
        m_Meter->OnNewVictory(onMeterStepDoneDelegate::Unowned([this] { ++m_StepsDone; }));
    }
    [[nodiscard]] bool IsLocked() const {
        return m_Meter->Owner().FindChild("Lock")->GetComponent<ProgressionLock>()->Locked();
    }

    Ref<CustomMeterEntity> m_Meter;
    int m_StepsDone = 0;
};

// Series count from 0. Victories 1 to 5 fill series 0, victories 6 to 9 fill series 1, which needs
// only four, and the tenth opens series 2.
TEST_F(VictoryMeterTest, TheFifthVictoryWinsTheRewardAfterItsPayoffAndLaterSeriesAreOneShorter) {
    for (int victory = 1; victory <= 4; ++victory) {
        Victory();
    }
    EXPECT_EQ(m_StepsDone, 4);
    EXPECT_TRUE(IsLocked());
    Victory();
    // The reward is unlocked and recorded within the call, but the step stays open until the
    // payoff is over. Whoever waits for the callback therefore waits for the payoff too.
    EXPECT_EQ(m_StepsDone, 4);
    EXPECT_FALSE(IsLocked());
    EXPECT_TRUE(DataManager::Instance().GetPersistentData<CustomMeterEntityData>("Victories")->VictoryAchieved());
    RunSeconds(CustomMeterEntity::DEFAULT_PAYOFF_DURATION + 0.1f);
    EXPECT_EQ(m_StepsDone, 5);

    Victory();
    EXPECT_EQ(m_Meter->CurrentSerie(), 1);
    EXPECT_EQ(m_Meter->CurrentVictoryProgression(), 1);
    for (int victory = 7; victory <= 9; ++victory) {
        Victory();
    }
    // The full count of four can still be read during the payoff. The ninth victory isn't reported
    // yet, which leaves eight steps done.
    EXPECT_EQ(m_Meter->CurrentVictoryProgression(), 4);
    EXPECT_EQ(m_StepsDone, 8);
    RunSeconds(CustomMeterEntity::DEFAULT_PAYOFF_DURATION + 0.1f);
    EXPECT_EQ(m_StepsDone, 9);
    Victory();
    EXPECT_EQ(m_Meter->CurrentSerie(), 2);
}

// Marks count from 0, so two victories show Mark0 and Mark1, and Mark2 is the first one not won.
TEST_F(VictoryMeterTest, InTheFirstSeriesOnlyTheWonMarksShow) {
    Victory();
    Victory();
    EXPECT_TRUE(m_Meter->Owner().FindChild("Mark1")->IsActiveSelf());
    EXPECT_FALSE(m_Meter->Owner().FindChild("Mark2")->IsActiveSelf());
}

} // namespace
