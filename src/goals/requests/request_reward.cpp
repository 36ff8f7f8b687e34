/*
 * Loads the unlocked flag when a reward is built, false if none was saved, and writes it only in
 * Unlock.
 */
#include "goals/requests/request_reward.h"

#include "persistence/save/save_manager.h"

RequestReward::RequestReward(std::string rewardName, std::string rewardCategory, std::string iconPath)
    : m_RewardName(std::move(rewardName)),
      m_RewardCategory(std::move(rewardCategory)),
      m_IconPath(std::move(iconPath)),
      m_IsUnlocked(SaveManager::Instance().Load(SaveKey(), false)) {}

void RequestReward::Unlock() {
    SaveManager::Instance().Save(SaveKey(), true);
    m_IsUnlocked = true;
}
