/*
 * Turns a step-flow file into a list of steps, a table of persistent objects and a few settings,
 * then ties the flow to the achievement its character is working on. LoadGameFlow runs the private
 * loaders in order. The achievement is looked up on demand and cached in m_CurrentAchievement.
 */
#include "recipe_engine/step_flows/game_flow.h"

#include "core/extensions/step_xml.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "goals/achievements/achievement_manager.h"
#include "recipe_engine/step_flows/step_activities_enums.h"

namespace {

constexpr const char* CHARACTER_TYPE_KEY = "CharacterType";

} // namespace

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
    LoadFlowAttributes(*root);
    // Persistent objects are read only when the steps element exists, while the root attributes
    // are kept either way.
    if (const XmlElement* steps = root->FindChild(STEPS_TAG)) {
        LoadSteps(*steps);
        LoadPersistentObjectsData(*root);
    }
}

void GameFlow::LoadFlowAttributes(const XmlElement& root) {
    StepXml::Read(root, MORE_APPS_ENABLED_ATTRIBUTE, m_IsMoreAppsEnabled);
    StepXml::Read(root, MORE_APPS_TEMPLATE_PATH, m_MoreAppsTemplatePath);
}

std::string GameFlow::MoreAppsTemplatePath() const {
    return m_MoreAppsTemplatePath.empty() ? "Prefabs/MoreApps/MoreAppsButton" : m_MoreAppsTemplatePath;
}

void GameFlow::LoadSteps(const XmlElement& steps) {
    StepXml::Read(steps, ACHIEVEMENT_TYPE_ATTRIBUTE, m_AchievementType);
    // A step that cannot be built keeps its place, so that the walk ends there instead of running on to steps that
    // follow from it.
    for (const XmlElement& element : steps.children) {
        // BuildStep may return null, and the null is stored too, so NbSteps counts it and GetStep
        // returns null at its index.
        m_Steps.push_back(StepBuilder::BuildStep(element));
    }
}

void GameFlow::LoadPersistentObjectsData(const XmlElement& root) {
    for (const XmlElement* element : StepXml::Entries(root, PERSISTENT_OBJECTS_TAG, PERSISTENT_OBJECT_TAG)) {
        const GameFlowStepItemData data{element->AttributeOr(NAME_ATTRIBUTE),
                                        element->AttributeOr(TEMPLATE_PATH_ATTRIBUTE)};
        // A repeated name is logged and the entry already in the table stays.
        if (!m_PersistentObjects.emplace(data.Name, data).second) {
            StepXml::LogBadAttribute(*element, NAME_ATTRIBUTE);
        }
    }
}

Achievement* GameFlow::CurrentAchievement() {
    return m_CurrentAchievement ? m_CurrentAchievement.Get() : FindNextAchievement();
}

Achievement* GameFlow::FindNextAchievement() {
    // Without customizations or a character type, the cached achievement is returned as it stands.
    // Otherwise the type replaces the one read from the file and the search runs anew on each
    // call.
    const Boxed characterType = m_FlowCustomizations ? m_FlowCustomizations->Get(CHARACTER_TYPE_KEY) : Boxed();
    if (!characterType.IsNull()) {
        m_AchievementType = StepActivitiesEnums::EnumToAssetName(characterType.ToString());
        m_CurrentAchievement = AchievementManager::Instance().FindNextIncompleteAchievement(m_AchievementType);
    }
    return m_CurrentAchievement;
}

// Goes through FindNextAchievement rather than the cache, so asking can also move
// m_CurrentAchievement on to the next incomplete one.
bool GameFlow::IsStepContainingRequirement(const Step& step) {
    const Achievement* achievement = FindNextAchievement();
    return achievement != nullptr && std::ranges::any_of(achievement->Requirements(), [&](const auto& requirement) {
               return requirement->Type == step.AchievementRequirementType();
           });
}
