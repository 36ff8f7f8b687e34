/*
 * Follows one achievement from its requirement to its reward, and the lock it lifts in another
 * category through a restart and a reset. The save has to be loaded before achievements are asked
 * for, also after the restart.
 */
#include "goals/achievements/achievement_manager.h"
#include "persistence/save/save_manager.h"
#include "support/engine_test.h"

using AchievementsTest = EngineTest;

TEST_F(AchievementsTest, CompletingOneUnlocksTheNextForGoodUntilAReset) {
    Provide("XML/Achievements.xml", R"(<Achievements>
      <AchievementCategory name="Hats">
        <Achievement name="B"/>
        <Achievement name="A"><Requirement type="Hat" value="Cap"/><Reward rewardName="Crown"/></Achievement>
      </AchievementCategory>
      <AchievementCategory name="Shoes"><Achievement name="C" unlockedBy="A"/></AchievementCategory>
    </Achievements>)");
    SaveManager::Instance().Load();
    // C waits for A, so its category has nothing to offer yet.
    EXPECT_EQ(AchievementManager::Instance().FindNextIncompleteAchievement("Shoes"), nullptr);
    Achievement* first = AchievementManager::Instance().FindNextIncompleteAchievement("Hats");
    ASSERT_EQ(first->Name(), "A");
    // The value fits but the type does not, so the requirement stays open.
    first->SetRequirementCompleted("Cap", "Shoes", true);
    EXPECT_FALSE(first->AreAllRequirementsMet());
    first->SetRequirementCompleted("Cap", "Hat", true);
    EXPECT_TRUE(first->AreAllRequirementsMet());
    first->SetIsCompleted(true);
    EXPECT_TRUE(SaveManager::Instance().ContainsEncryptedKey("ACHIEVEMENT_LOCKED_C"));

    Restart();
    SaveManager::Instance().Load();
    AchievementManager& achievements = AchievementManager::Instance();
    EXPECT_TRUE(achievements.IsRewardEarned("Crown"));
    // The unlocking has to come from the save here.
    EXPECT_FALSE(achievements.IsAchievementLocked("C"));
    achievements.ResetAchievements("Hats");
    // C belongs to Shoes, but resetting Hats takes away the completed A that unlocked it.
    EXPECT_TRUE(achievements.IsAchievementLocked("C"));
}
