#pragma once

#include <string>

/// One level of an activity: how many items its requests hold, and what they earn.
class RequestChallenge {
public:
    RequestChallenge(const std::string& activityName, int level, int itemCount, std::string reward);

    [[nodiscard]] int Level() const { return m_Level; }
    [[nodiscard]] int ItemCount() const { return m_ItemCount; }
    [[nodiscard]] const std::string& Reward() const { return m_Reward; }
    [[nodiscard]] bool IsComplete() const { return m_IsComplete; }
    /// Saved at once.
    void SetIsComplete(bool isComplete);

private:
    int m_Level;
    int m_ItemCount;
    std::string m_Reward;
    std::string m_SaveKey;
    bool m_IsComplete;
};
