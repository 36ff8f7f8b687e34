#include "recipe_engine/step_flows/game_flow.h"

#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "recipe_engine/reading/step_xml.h"

void GameFlow::LoadGameFlow(const std::string& path) {
    const auto file = Assets::Load<TextAsset>(path);
    if (!file) {
        Log::Error(" The path to activity named {} doesn't exist ", path);
        return;
    }
    const std::optional<XmlElement> root = StepXml::ParseRoot(file->Text(), path);
    if (!root) {
        return;
    }
    StepXml::Read(*root, "moreAppsEnabled", m_IsMoreAppsEnabled);
    StepXml::Read(*root, "moreAppsPrefabPath", m_MoreAppsTemplatePath);
    if (const XmlElement* steps = root->FindChild("Steps")) {
        LoadSteps(*steps);
        LoadPersistentObjectsData(*root);
    }
}

std::string GameFlow::MoreAppsTemplatePath() const {
    return m_MoreAppsTemplatePath.empty() ? "Prefabs/MoreApps/MoreAppsButton" : m_MoreAppsTemplatePath;
}

void GameFlow::LoadSteps(const XmlElement& steps) {
    StepXml::Read(steps, "achievementType", m_AchievementType);
    for (const XmlElement& element : steps.children) {
        if (std::shared_ptr<Step> step = StepBuilder::BuildStep(element)) {
            m_Steps.push_back(std::move(step));
        }
    }
}

void GameFlow::LoadPersistentObjectsData(const XmlElement& root) {
    for (const XmlElement* element : StepXml::Entries(root, "PersistentObjects", "PersistentObject")) {
        const GameFlowStepItemData data{element->AttributeOr("name"), element->AttributeOr("prefabPath")};
        if (!m_PersistentObjects.emplace(data.Name, data).second) {
            StepXml::LogBadAttribute(*element, "name");
        }
    }
}
