/*
 * Reads the achievements from an XML asset and answers questions about them and their rewards.
 * Initialize fills a map of categories, each mapping names to achievements, and the lookups then
 * scan flat lists of pointers made by All or AllOf. Completion runs in a circle:
 * Achievement::SetIsCompleted calls UnlockAchievement here, which sets the lock on each
 * achievement that waits for the named one.
 */
#include "goals/achievements/achievement_manager.h"

#include "core/extensions/step_xml.h"
#include "core/extensions/xml_element_extensions.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "engine/scene/type_registry.h"

using XmlElementExtensions::GetElementsByTagName;

namespace {

constexpr const char* ACHIEVEMENTS_PATH = "XML/Achievements";

struct AchievementSaving {
    bool m_UseEncryptionSaving = true;
};

// find_if calls the test through std::invoke, so a member function such as &Achievement::IsOpen
// works as well as a lambda. Null if nothing passes.
template <class Test>
Achievement* First(const std::vector<Achievement*>& achievements, Test test) {
    const auto found = std::ranges::find_if(achievements, test);
    return found != achievements.end() ? *found : nullptr;
}

} // namespace

bool AchievementManager::UseEncryptionSaving() {
    return PerApp<AchievementSaving>::Get().m_UseEncryptionSaving;
}

// Set this before Initialize: Achievement::Load reads it once, when it registers its save keys.
void AchievementManager::SetUseEncryptionSaving(bool isUsed) {
    PerApp<AchievementSaving>::Get().m_UseEncryptionSaving = isUsed;
}

const AchievementManager::Category* AchievementManager::GetAchievements(const std::string& category) const {
    // Null for an unknown category, which AllOf turns into an empty list and the searches into a
    // null result.
    return m_Achievements.contains(category) ? &m_Achievements.at(category) : nullptr;
}

Achievement* AchievementManager::FindNextIncompleteAchievement(const std::string& category) const {
    // IsOpen passes over locked achievements as well as completed ones.
    return First(AllOf(category), &Achievement::IsOpen);
}

Achievement* AchievementManager::FindNextRepeatableAchievement(const std::string& category) const {
    // Looks at the repeatable flag alone, so the result may be locked or already completed.
    return First(AllOf(category), &Achievement::IsRepeatable);
}

bool AchievementManager::IsAchievementCompleted(const std::string& achievementName) const {
    const Achievement* achievement = FindByName(achievementName);
    return achievement != nullptr && achievement->IsCompleted();
}

bool AchievementManager::IsAchievementLocked(const std::string& achievementName) const {
    const Achievement* achievement = FindByName(achievementName);
    // An unknown name counts as not locked, just as it counts as not completed above.
    return achievement != nullptr && achievement->IsLocked();
}

const Achievement::sReward*
AchievementManager::FindNextIncompleteAchievementReward(const std::string& rewardName) const {
    // Unlike FindGiver, this passes over achievements that are locked or completed, even if they
    // give the reward.
    const Achievement* giver = First(
        All(), [&](const Achievement* each) { return each->IsOpen() && each->FindReward(rewardName) != nullptr; });
    return giver != nullptr ? giver->FindReward(rewardName) : nullptr;
}

Achievement::sReward AchievementManager::GetReward(const std::string& rewardID) const {
    const Achievement* giver = FindGiver(rewardID);
    // FindGiver has already found the reward in this achievement, so FindReward cannot return null
    // here. Without a giver the result has empty strings.
    return giver != nullptr ? *giver->FindReward(rewardID) : Achievement::sReward();
}

bool AchievementManager::IsRewardEarned(const std::string& rewardName) const {
    const Achievement* giver = FindGiver(rewardName);
    // Judged by the first achievement that gives the reward.
    return giver != nullptr && giver->IsCompleted();
}

bool AchievementManager::IsRewardOfAchievement(const std::string& rewardName,
                                               const std::string& achievementName) const {
    // Checks name and reward on the same achievement, and goes on past a match by name alone,
    // since two categories may hold the same name.
    return std::ranges::any_of(All(), [&](const Achievement* each) {
        return each->Name() == achievementName && each->FindReward(rewardName) != nullptr;
    });
}

// Also locks again when isCompleted is false. It goes one step only: changing a lock leaves the
// waiting achievement's own completion alone, so nothing further down the chain is touched.
void AchievementManager::UnlockAchievement(const std::string& achievementName, bool isCompleted) {
    for (Achievement* achievement : All()) {
        if (achievement->UnlockedBy() == achievementName) {
            achievement->SetIsLocked(!isCompleted);
        }
    }
}

void AchievementManager::ResetAchievements() {
    std::ranges::for_each(All(), &Achievement::Reset);
}

void AchievementManager::ResetAchievements(const std::string& category) {
    // Only this category is reset, but achievements in others can become locked, because
    // UnlockAchievement searches them all.
    std::ranges::for_each(AllOf(category), &Achievement::Reset);
}

void AchievementManager::Initialize() {
    const auto file = Assets::Load<TextAsset>(ACHIEVEMENTS_PATH);
    if (!file) {
        Log::Error("**** AchievementManager, LoadAchievements : The path of the achievement XML doesn't exist.");
        return;
    }
    const std::optional<XmlElement> root = StepXml::ParseRoot(file->Text(), ACHIEVEMENTS_PATH);
    if (!root) {
        return;
    }
    for (const XmlElement* element : GetElementsByTagName(*root, "AchievementCategory")) {
        const std::string* name = element->FindAttribute("name");
        if (name == nullptr) {
            Log::Error("**** AchievementManager, LoadAchievements : Each achievement category needs a name");
            // A category without a name ends the loading; the categories read before it stay.
            return;
        }
        // Operator [] creates the category on first use, so two elements with the same name fill
        // one category.
        LoadAchievementElements(*element, m_Achievements[*name]);
    }
}

void AchievementManager::LoadAchievementElements(const XmlElement& categoryElement, Category& category) {
    for (const XmlElement* element : GetElementsByTagName(categoryElement, "Achievement")) {
        const std::string className = element->AttributeOr("classType", "Achievement");
        // The XML may name a subclass through classType; an unknown one is logged and skipped, and
        // the rest still load.
        const std::shared_ptr<Achievement> achievement = TypeRegistry::Current().Create<Achievement>(className);
        if (!achievement) {
            Log::Error("Achievement of type : {} could not be instantiated", className);
            continue;
        }
        // Loading comes before the insertion because the name, which is the key, is read from the
        // element.
        achievement->Load(*element);
        // try_emplace keeps the first achievement of a name; the later one is logged and dropped.
        // This holds within one category only.
        if (!category.try_emplace(achievement->Name(), achievement).second) {
            Log::Error("**** AchievementManager, LoadAchievementElements: Two achievements have the same name : {}",
                       achievement->Name());
        }
    }
}

// Builds a new list on each call. The pointers do not own: the achievements belong to the category
// maps.
AchievementManager::List AchievementManager::All() const {
    List all;
    for (const auto& [name, category] : m_Achievements) {
        std::ranges::copy(AllOf(name), std::back_inserter(all));
    }
    return all;
}

AchievementManager::List AchievementManager::AllOf(const std::string& category) const {
    List all;
    if (const Category* achievements = GetAchievements(category)) {
        for (const auto& [name, achievement] : *achievements) {
            all.push_back(achievement.get());
        }
    }
    return all;
}

Achievement* AchievementManager::FindByName(const std::string& name) const {
    // If several categories hold the name, the first match is returned.
    return First(All(), [&](const Achievement* each) { return each->Name() == name; });
}

Achievement* AchievementManager::FindGiver(const std::string& rewardName) const {
    return First(All(), [&](const Achievement* each) { return each->FindReward(rewardName) != nullptr; });
}
