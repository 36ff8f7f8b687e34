#pragma once

#include "engine/scene/component.h"

struct XmlElement;

/// An item to use in a step of a certain type. Its progress is never saved.
class AchievementRequirement : public Object {
public:
    virtual void LoadRequirementAttributes(const XmlElement& element);

    std::string Type;
    std::string Value;
    std::string IconPath;
    bool IsCompleted = false;
};

/// A goal with requirements and rewards, which may wait for another to be completed.
class Achievement : public Object {
public:
    struct sReward {
        std::string m_RewardName;
        std::string m_IconPath;
    };
    using RequirementList = std::vector<std::unique_ptr<AchievementRequirement>>;

    void Load(const XmlElement& element);

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    [[nodiscard]] const std::string& UnlockedBy() const { return m_UnlockedBy; }
    [[nodiscard]] bool IsRepeatable() const { return m_IsRepeatable; }
    [[nodiscard]] const RequirementList& Requirements() const { return m_Requirements; }
    [[nodiscard]] const std::vector<sReward>& Rewards() const { return m_Rewards; }
    [[nodiscard]] const sReward* FindReward(const std::string& rewardName) const;

    // A change of either flag is saved.
    [[nodiscard]] bool IsLocked() const { return m_IsLocked; }
    void SetIsLocked(bool isLocked);
    [[nodiscard]] bool IsCompleted() const { return m_IsCompleted; }
    /// Also unlocks, or locks again, those that wait for it.
    void SetIsCompleted(bool isCompleted);
    [[nodiscard]] bool IsOpen() const { return !m_IsLocked && !m_IsCompleted; }

    [[nodiscard]] bool AreAllRequirementsMet() const;
    [[nodiscard]] bool ContainsRequirement(const std::string& id, const std::string& requirementType) const;
    void SetRequirementCompleted(const std::string& id, const std::string& requirementType, bool completed);
    void Reset();

protected:
    virtual void LoadAchievementAttributes(const XmlElement& element);
    virtual void LoadAchievementComponents(const XmlElement& element);

private:
    [[nodiscard]] std::string CompletedKey() const { return "ACHIEVEMENT_COMPLETED_" + m_Name; }
    [[nodiscard]] std::string LockedKey() const { return "ACHIEVEMENT_LOCKED_" + m_Name; }

    std::string m_Name;
    std::string m_UnlockedBy;
    bool m_IsLocked = false;
    bool m_IsCompleted = false;
    bool m_IsRepeatable = false;
    RequirementList m_Requirements;
    std::vector<sReward> m_Rewards;
};
