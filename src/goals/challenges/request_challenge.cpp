/*
 * Keeps one challenge's completion flag in step with the save, under a key such as
 * REQUEST_Piano_CHALLENGE_2.
 */
#include "goals/challenges/request_challenge.h"

#include "persistence/save/save_manager.h"

#include <fmt/core.h>

// Members are initialised in the order of their declaration, so m_SaveKey has to stay declared
// before m_IsComplete, which loads with it.
RequestChallenge::RequestChallenge(const std::string& activityName, int level, int itemCount, std::string reward)
    : m_Level(level),
      m_ItemCount(itemCount),
      m_Reward(std::move(reward)),
      m_SaveKey(fmt::format("REQUEST_{}_CHALLENGE_{}", activityName, level)),
      m_IsComplete(SaveManager::Instance().Load(m_SaveKey, false)) {}

void RequestChallenge::SetIsComplete(bool isComplete) {
    m_IsComplete = isComplete;
    SaveManager::Instance().Save(m_SaveKey, isComplete);
}
