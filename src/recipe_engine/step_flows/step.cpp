/*
 * Builds steps from flow-file elements and tracks what is added to each while it is played.
 * StepBuilder picks the class from the tag, and LoadStep then runs the section loaders over the
 * same element. At play time, AddItem and RemoveItem keep quantities per component type, tell
 * StepManager, and tick or untick requirements of the flow's current achievement. Saving and
 * loading entity data go through persistent objects that StepManager holds, found by the ids given
 * in the file.
 */
#include "recipe_engine/step_flows/step.h"

#include "core/extensions/step_xml.h"
#include "core/extensions/xml_element_extensions.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/type_registry.h"
#include "persistence/records/data_manager.h"
#include "recipe_engine/step_flows/step_activities_enums.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "recipe_engine/step_navigation.h"

using StepXml::Entries;
using StepXml::Read;

namespace {

constexpr std::string_view VOICE_OVERS_TAG = "voiceovers";

Step::VOGroup LoadLines(const XmlElement& group) {
    Step::VOGroup lines;
    for (const XmlElement* line : XmlElementExtensions::GetElementsByTagName(group, "voiceover")) {
        // A line without a path is dropped, since there would be nothing to play.
        if (const std::string* path = line->FindAttribute("path")) {
            lines.emplace_back(*path, StepXml::LenientBool(*line, "queue", true), StepXml::LenientBool(*line, "force"));
        }
    }
    return lines;
}

std::vector<Step::VOGroup> LoadGroups(const XmlElement& step, std::string_view tag) {
    std::vector<Step::VOGroup> groups;
    for (const XmlElement* group : Entries(step, VOICE_OVERS_TAG, tag)) {
        // Groups left with no usable line are not kept, so a stored group has at least one line to
        // pick from.
        if (Step::VOGroup lines = LoadLines(*group); !lines.empty()) {
            groups.push_back(std::move(lines));
        }
    }
    return groups;
}

IObjectDataContainer* FindDataContainer(const std::string& name) {
    const StepManager::ItemTable& items = StepManager::Instance().PersistentObjects();
    // Null for an empty name or an unknown object, and callers treat that as nothing to do. The
    // pointer is borrowed from the persistent object.
    return !name.empty() && items.contains(name) ? items.at(name).As<IObjectDataContainer>() : nullptr;
}

} // namespace

std::shared_ptr<Step> StepBuilder::BuildStep(const XmlElement& child) {
    const std::string className = child.tag + "Step";
    std::shared_ptr<Step> step = TypeRegistry::Current().Create<Step>(className);
    if (!step) {
        Log::Error("Step could not be instantiated as the element named {} is not the name of a derived class of Step",
                   className);
        return nullptr;
    }
    // A step whose loading fails is discarded whole, so callers get a fully loaded step or null.
    return Guarded(className, [&] { step->LoadStep(child); }) ? step : nullptr;
}

void Step::LoadStep(const XmlElement& child) {
    m_StepName = child.tag;
    // Built from the class name rather than the tag, so it follows the registered type.
    m_StepSceneName = StepNavigation::SCENE_ACTION_PREFIX + StepActivitiesEnums::AssetNameToEnum(ClassName());
    LoadAttributes(child);
    LoadStepVOs(child);
    LoadTrayDatas(child);
    LoadStepObjects(child);
    LoadStepActions(child);
    LoadMultipleChoices(child);
    Read(child, INSTRUCTION_SAVE_ENTITY_DATA_ID, m_SaveEntityDataID);
    Read(child, INSTRUCTION_LOAD_ENTITY_DATA_ID, m_LoadEntityDataID);
}

void Step::LoadAttributes(const XmlElement& child) {
    Read(child, "componentType", m_CurrentComponentType);
    Read(child, "optionalStep", m_IsStepOptional);
    Read(child, "requiresSelection", m_RequiresSelection);
    Read(child, "requiredKey", m_RequiredSelectionKey);
    Read(child, "requiredValue", m_RequiredSelectionValue);
    Read(child, "achievementRequirementType", m_AchievementRequirementType);
    Read(child, "categoryTypes", m_CategoryTypes);
    Read(child, "canShowMoreApps", m_CanShowMoreApps);
}

void Step::LoadStepVOs(const XmlElement& child) {
    const XmlElement* section = child.FindChild(VOICE_OVERS_TAG);
    if (section == nullptr) {
        return;
    }
    Read(*section, "promptKey", m_CustomVOPromptKey);
    // An absent attribute means true; LenientBool is consulted only when the attribute is there.
    m_CustomVOPromptOnceOnly =
        section->FindAttribute("promptOnce") == nullptr || StepXml::LenientBool(*section, "promptOnce");
    Read(*section, "promptTime", m_CustomVOPromptTime);
    // Read during loading, so a derived step has to set the flag before this runs or the
    // first-cycle intros stay empty.
    if (m_IsFirstCycle) {
        m_FirstCycleIntroVOS = LoadGroups(child, "firstcycleintrovoiceover");
    }
    m_IntroVOs = LoadGroups(child, "introvoiceover");
    m_OutroVOs = LoadGroups(child, "outrovoiceover");
    for (const XmlElement* group : Entries(child, VOICE_OVERS_TAG, "customvoiceover")) {
        const std::string* key = group->FindAttribute("key");
        VOGroup lines = LoadLines(*group);
        // Groups without a key or without lines are passed over silently; only a repeated key is
        // logged, and the earlier group stays.
        if (key != nullptr && !lines.empty() && !m_CustomVOs.emplace(*key, std::move(lines)).second) {
            StepXml::LogBadAttribute(*group, "key");
        }
    }
}

void Step::LoadTrayDatas(const XmlElement& child) {
    for (const XmlElement* element : Entries(child, TRAYS_TAG, "Tray")) {
        const auto tray = std::make_shared<TrayData>(*element);
        // Trays are keyed by name, so a second tray of the same name is logged and left out.
        if (!m_TrayDatas.emplace(tray->TrayName(), tray).second) {
            StepXml::LogBadAttribute(*element, "trayName");
        }
    }
}

void Step::LoadStepObjects(const XmlElement& child) {
    const XmlElement* section = child.FindChild(STEP_OBJECTS_TAG);
    if (section == nullptr) {
        return;
    }
    for (const XmlElement& element : section->children) {
        // Objects start inactive unless activeOnStart says otherwise.
        StepItemData data{.Name = element.AttributeOr("name"), .IsActiveOnStart = false};
        Read(element, "primaryComponent", data.IsPrimaryView);
        Read(element, "activeOnStart", data.IsActiveOnStart);
        Read(element, "activateFromSelection", data.IsActiveOnSelection);
        Read(element, "activationKey", data.ActivationKey);
        Read(element, "activationValue", data.ActivationValue);
        if (!m_StepItemDatas.emplace(data.Name, data).second) {
            StepXml::LogBadAttribute(element, "name");
        }
    }
}

void Step::LoadStepActions(const XmlElement& child) {
    for (const XmlElement* action : Entries(child, "Actions", "Action")) {
        m_Actions.emplace_back(*action);
    }
}

void Step::LoadMultipleChoices(const XmlElement& child) {
    for (const XmlElement* choice : Entries(child, "MultipleChoicePopup", "MultipleChoice")) {
        m_MultipleChoices.emplace_back(*choice);
    }
}

bool Step::AreRequirementsMet(const TablePtr& currentStepParameters) const {
    const Boxed* entry = TableView(currentStepParameters).Find(m_RequiredSelectionKey);
    // A step that requires nothing, names no key, or whose key is absent from the parameters
    // counts as met. Only a key that is present can fail the test.
    if (!m_RequiresSelection || m_RequiredSelectionKey.empty() || entry == nullptr) {
        return true;
    }
    // Takes the value as a list directly, or through its loose form when it is not one yet.
    const ListPtr selection = entry->List() ? entry->List() : entry->ToLoose().List();
    if (!selection || selection->empty()) {
        return false;
    }
    const std::string first = selection->front().ToString();
    // Only the first selected item counts, and it need only contain the required value:
    // "red_dress" meets "dress".
    return !first.empty() && Strings::Contains(first, m_RequiredSelectionValue);
}

void Step::AddItem(const std::string& item, float quantity) {
    // Indexing creates the table for the component type, so even an empty item id leaves an empty
    // entry in AddedItems.
    auto& items = m_AddedItems[m_CurrentComponentType];
    if (item.empty()) {
        return;
    }
    // A new item starts from 0, so adding 1 and then 2 gives 3. The quantity is stored before
    // anyone is notified.
    items[item] += quantity;
    StepManager::Instance().OnItemAddedToCustomization();
    OnItemAdded(item);
}

void Step::OnItemAdded(const std::string& item) {
    GameFlow* flow = StepManager::Instance().GetGameFlow();
    Achievement* achievement = flow != nullptr ? flow->CurrentAchievement() : nullptr;
    if (achievement != nullptr && achievement->ContainsRequirement(item, m_AchievementRequirementType)) {
        achievement->SetRequirementCompleted(item, m_AchievementRequirementType, true);
    }
}

void Step::OnItemRemoved(const std::string& item) {
    // Leaves the requirement ticked while some of the item remains, and does nothing for a
    // component type that has no table. RemoveItem must therefore update the table before calling
    // this.
    if (!m_AddedItems.contains(m_CurrentComponentType) || m_AddedItems.at(m_CurrentComponentType).contains(item)) {
        return;
    }
    GameFlow* flow = StepManager::Instance().GetGameFlow();
    Achievement* achievement = flow != nullptr ? flow->CurrentAchievement() : nullptr;
    if (achievement != nullptr && achievement->ContainsRequirement(item, m_AchievementRequirementType)) {
        achievement->SetRequirementCompleted(item, m_AchievementRequirementType, false);
    }
}

void Step::RemoveItem(const std::string& item, float quantity) {
    // Looks only under the current component type, so an item added under another type is not
    // found and nobody is notified.
    if (!m_AddedItems.contains(m_CurrentComponentType) || !m_AddedItems.at(m_CurrentComponentType).contains(item)) {
        return;
    }
    auto& items = m_AddedItems.at(m_CurrentComponentType);
    items[item] -= quantity;
    // Erasing at zero or below is what lets OnItemRemoved see the item as gone. From 2, removing 1
    // leaves 1 and the tick stays; removing 1 more erases the entry and unticks it.
    if (items[item] <= 0.0f) {
        items.erase(item);
    }
    StepManager::Instance().OnItemRemovedFromCustomization();
    OnItemRemoved(item);
}

void Step::SaveEntityData() const {
    if (IObjectDataContainer* container = FindDataContainer(m_SaveEntityDataID)) {
        // The container saves before the data manager writes to disk, so the write comes after the
        // container's update.
        container->Save();
        DataManager::Instance().SaveDataToDisk();
    }
}

void Step::LoadEntityData() const {
    if (IObjectDataContainer* container = FindDataContainer(m_LoadEntityDataID)) {
        container->Load();
    }
}
