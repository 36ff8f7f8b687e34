/*
 * Loads an achievement from XML, lays its saved flags over the loaded values, and keeps those
 * flags stored as they change. Requirements are matched by value and type together, and their
 * progress lives in memory only. Meeting them all does not complete the achievement by itself: a
 * caller checks AreAllRequirementsMet and calls SetIsCompleted, which passes the change on to the
 * achievements that wait for this one.
 */
#include "goals/achievements/achievement.h"

#include "core/extensions/step_xml.h"
#include "core/extensions/xml_element_extensions.h"
#include "engine/base/log.h"
#include "engine/scene/type_registry.h"
#include "goals/achievements/achievement_manager.h"
#include "persistence/save/save_manager.h"

using XmlElementExtensions::GetElementsByTagName;

void AchievementRequirement::LoadRequirementAttributes(const XmlElement& element) {
    Type = element.AttributeOr("type");
    Value = element.AttributeOr("value");
    IconPath = element.AttributeOr("iconPath");
}

// The attributes must come first: both save keys contain the name, and the lock flag they set is
// the default when none is saved. Components are appended, so load an object only once.
void Achievement::Load(const XmlElement& element) {
    LoadAchievementAttributes(element);
    LoadAchievementComponents(element);
    SaveManager& saves = SaveManager::Instance();
    if (AchievementManager::UseEncryptionSaving()) {
        saves.AddEncryptedKey(CompletedKey());
        saves.AddEncryptedKey(LockedKey());
    }
    // The flags are set directly, so loading neither saves them again nor unlocks other
    // achievements.
    m_IsCompleted = saves.Load(CompletedKey(), false);
    m_IsLocked = saves.Load(LockedKey(), m_IsLocked);
}

const Achievement::sReward* Achievement::FindReward(const std::string& rewardName) const {
    // With a repeated name the first reward wins. The pointer leads into m_Rewards.
    const auto reward = std::ranges::find(m_Rewards, rewardName, &sReward::m_RewardName);
    return reward != m_Rewards.end() ? &*reward : nullptr;
}

void Achievement::SetIsLocked(bool isLocked) {
    if (std::exchange(m_IsLocked, isLocked) != isLocked) {
        SaveManager::Instance().Save(LockedKey(), isLocked);
    }
}

void Achievement::SetIsCompleted(bool isCompleted) {
    // exchange returns the old flag, so setting the same value again does nothing. If B waits for
    // A, completing A saves A's flag and then clears and saves B's lock.
    if (std::exchange(m_IsCompleted, isCompleted) != isCompleted) {
        SaveManager::Instance().Save(CompletedKey(), isCompleted);
        AchievementManager::Instance().UnlockAchievement(m_Name, isCompleted);
    }
}

bool Achievement::AreAllRequirementsMet() const {
    // True for an achievement without requirements.
    return std::ranges::all_of(m_Requirements, &AchievementRequirement::IsCompleted);
}

bool Achievement::ContainsRequirement(const std::string& id, const std::string& requirementType) const {
    return std::ranges::any_of(m_Requirements, [&](const auto& requirement) {
        return requirement->Value == id && requirement->Type == requirementType;
    });
}

void Achievement::SetRequirementCompleted(const std::string& id, const std::string& requirementType, bool completed) {
    // There is no early exit, so duplicates of a requirement are all marked.
    for (const auto& requirement : m_Requirements) {
        if (requirement->Value == id && requirement->Type == requirementType) {
            requirement->IsCompleted = completed;
        }
    }
}

void Achievement::Reset() {
    // If it was completed, this also locks the achievements waiting for it. Its own lock stays as
    // it is.
    SetIsCompleted(false);
    for (const auto& requirement : m_Requirements) {
        requirement->IsCompleted = false;
    }
}

void Achievement::LoadAchievementAttributes(const XmlElement& element) {
    StepXml::Read(element, "name", m_Name);
    StepXml::Read(element, "unlockedBy", m_UnlockedBy);
    StepXml::Read(element, "isRepeatable", m_IsRepeatable);
    // One that waits for another starts locked, until Load finds a saved flag.
    m_IsLocked = !m_UnlockedBy.empty();
}

void Achievement::LoadAchievementComponents(const XmlElement& element) {
    for (const XmlElement* child : GetElementsByTagName(element, "Requirement")) {
        const std::string className = child->AttributeOr("classType", "AchievementRequirement");
        auto requirement = TypeRegistry::Current().Create<AchievementRequirement>(className);
        if (!requirement) {
            Log::Error("Requirement of type : {} could not be instantiated", className);
            // The requirement is left out, so AreAllRequirementsMet does not wait for it.
            continue;
        }
        requirement->LoadRequirementAttributes(*child);
        m_Requirements.push_back(std::move(requirement));
    }
    for (const XmlElement* child : GetElementsByTagName(element, "Reward")) {
        m_Rewards.push_back({child->AttributeOr("rewardName"), child->AttributeOr("iconPath")});
    }
}
