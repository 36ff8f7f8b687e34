#pragma once

#include "goals/achievements/achievement.h"
#include "recipe_engine/step_flows/step.h"

/// A persistent object that a flow declares.
struct GameFlowStepItemData {
    std::string Name;
    /// Under "Prefabs/GameScene/StepItem/".
    std::string TemplatePath;
};

/// A step-flow file in memory.
class GameFlow {
public:
    using StepList = std::vector<std::shared_ptr<Step>>;

    /// The words of a step-flow file.
    static constexpr const char* ACHIEVEMENT_TYPE_ATTRIBUTE = "achievementType";
    static constexpr const char* MORE_APPS_ENABLED_ATTRIBUTE = "moreAppsEnabled";
    static constexpr const char* MORE_APPS_TEMPLATE_PATH = "moreAppsPrefabPath";
    static constexpr const char* STEPS_TAG = "Steps";
    static constexpr const char* PERSISTENT_OBJECTS_TAG = "PersistentObjects";
    static constexpr const char* PERSISTENT_OBJECT_TAG = "PersistentObject";
    static constexpr const char* NAME_ATTRIBUTE = "name";
    static constexpr const char* TEMPLATE_PATH_ATTRIBUTE = "prefabPath";

    GameFlow(std::string gameFlowName, TablePtr flowParameters)
        : m_GameFlowName(std::move(gameFlowName)), m_FlowCustomizations(std::move(flowParameters)) {}

    /// A missing or malformed file is logged and leaves it without steps; a step that cannot be read is passed over.
    void LoadGameFlow(const std::string& path);

    [[nodiscard]] const std::string& GameFlowName() const { return m_GameFlowName; }
    [[nodiscard]] const StepList& Steps() const { return m_Steps; }
    [[nodiscard]] int NbSteps() const { return static_cast<int>(m_Steps.size()); }
    [[nodiscard]] Step* GetStep(int index) const {
        return index >= 0 && index < NbSteps() ? m_Steps[index].get() : nullptr;
    }
    [[nodiscard]] const OrderedMap<std::string, GameFlowStepItemData>& PersistentObjects() const {
        return m_PersistentObjects;
    }
    [[nodiscard]] const TablePtr& FlowCustomizations() const { return m_FlowCustomizations; }
    [[nodiscard]] const std::string& AchievementType() const { return m_AchievementType; }
    [[nodiscard]] bool MoreAppsEnabled() const { return m_IsMoreAppsEnabled; }
    [[nodiscard]] std::string MoreAppsTemplatePath() const;

    /// The achievement that the child's character works towards in this flow; null while there is none.
    [[nodiscard]] Achievement* CurrentAchievement();
    /// From the flow's "CharacterType", when it has one.
    Achievement* FindNextAchievement();
    [[nodiscard]] bool IsStepContainingRequirement(const Step& step);

private:
    void LoadFlowAttributes(const XmlElement& root);
    void LoadSteps(const XmlElement& steps);
    void LoadPersistentObjectsData(const XmlElement& root);

    std::string m_GameFlowName;
    StepList m_Steps;
    OrderedMap<std::string, GameFlowStepItemData> m_PersistentObjects;
    std::string m_AchievementType = "Generic";
    TablePtr m_FlowCustomizations;
    bool m_IsMoreAppsEnabled = true;
    std::string m_MoreAppsTemplatePath;
    Ref<Achievement> m_CurrentAchievement;
};
