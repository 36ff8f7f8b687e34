/*
 * Holds a reward's name, category and icon path with an unlocked flag that can differ from the
 * saved one.
 */
#pragma once

#include <string>

/// A prize that the challenges file names.
class RequestReward {
public:
    RequestReward(std::string rewardName, std::string rewardCategory, std::string iconPath);

    [[nodiscard]] const std::string& RewardName() const { return m_RewardName; }
    [[nodiscard]] const std::string& RewardCategory() const { return m_RewardCategory; }
    [[nodiscard]] const std::string& IconPath() const { return m_IconPath; }
    [[nodiscard]] bool IsUnlocked() const { return m_IsUnlocked; }

    void Unlock();
    // These two last only for the run.
    void TemporaryUnlock() { m_IsUnlocked = true; }
    // The saved flag is untouched, so a reward that was unlocked for good is unlocked again when
    // next built.
    void Reset() { m_IsUnlocked = false; }

private:
    [[nodiscard]] std::string SaveKey() const { return "REWARD_" + m_RewardName; }

    // Must stay declared before m_IsUnlocked, whose initializer builds the save key from it.
    std::string m_RewardName;
    std::string m_RewardCategory;
    std::string m_IconPath;
    bool m_IsUnlocked;
};
