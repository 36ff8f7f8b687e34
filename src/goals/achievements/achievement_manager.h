/*
 * Holds the catalogue of achievements as an ordered map of categories, each a map from name to
 * shared achievement, and answers questions about completion, locks and rewards. The
 * whole-catalogue accessor hands out that map by const reference, and the test for a reward goes
 * through FindGiver. The class is a singleton, so the encryption choice is a static setting that
 * has to be made before the instance exists.
 */
#pragma once

#include "core/singletons/singleton.h"
#include "core/values/ordered_map.h"
#include "goals/achievements/achievement.h"

#include <map>

/// The catalogue of achievements. "First" means by category in file order, then by name.
class AchievementManager : public Singleton<AchievementManager> {
public:
    using Category = std::map<std::string, std::shared_ptr<Achievement>>;

    static bool UseEncryptionSaving();
    /// Counts only before the first use of the manager.
    static void SetUseEncryptionSaving(bool isUsed);

    [[nodiscard]] const OrderedMap<std::string, Category>& Achievements() const { return m_Achievements; }
    [[nodiscard]] const Category* GetAchievements(const std::string& category) const;
    [[nodiscard]] Achievement* FindNextIncompleteAchievement(const std::string& category) const;
    [[nodiscard]] Achievement* FindNextRepeatableAchievement(const std::string& category) const;
    [[nodiscard]] bool IsAchievementCompleted(const std::string& achievementName) const;
    [[nodiscard]] bool IsAchievementLocked(const std::string& achievementName) const;

    [[nodiscard]] const Achievement::sReward* FindNextIncompleteAchievementReward(const std::string& rewardName) const;
    /// An empty reward when there is none.
    [[nodiscard]] Achievement::sReward GetReward(const std::string& rewardID) const;
    // A name counts as a reward as soon as some achievement gives it; whether it has been earned
    // is a separate question for IsRewardEarned.
    [[nodiscard]] bool IsReward(const std::string& objectName) const { return FindGiver(objectName) != nullptr; }
    [[nodiscard]] bool IsRewardEarned(const std::string& rewardName) const;
    [[nodiscard]] bool IsRewardOfAchievement(const std::string& rewardName, const std::string& achievementName) const;

    /// Sets the locks of those that wait for the named one.
    void UnlockAchievement(const std::string& achievementName, bool isCompleted);
    void ResetAchievements();
    void ResetAchievements(const std::string& category);

protected:
    void Initialize() override;

private:
    using List = std::vector<Achievement*>;

    static void LoadAchievementElements(const XmlElement& categoryElement, Category& category);
    // A List holds raw pointers and keeps nothing alive; ownership stays with the shared pointers
    // in the catalogue.
    [[nodiscard]] List All() const;
    [[nodiscard]] List AllOf(const std::string& category) const;
    [[nodiscard]] Achievement* FindByName(const std::string& name) const;
    [[nodiscard]] Achievement* FindGiver(const std::string& rewardName) const;

    // The inner std::map sorts by name on its own, but the category order rests on OrderedMap, so
    // a plain std::map here would change which achievement is "first".
    OrderedMap<std::string, Category> m_Achievements;
};
