/*
 * Turns one step's XML element into a filled RecipeStep, and then answers for it while it is
 * played. LoadStep sets the names, reads the attributes and runs the section loaders, each of
 * which fills its own members from one child section. In play, the prompt calls share the current
 * key and the play counts kept inside the prompt lines, while AddItem and RemoveItem keep a tally
 * and report changes through RecipeManager. A component's type is not known to the step, so
 * lookups by type compare its ids with the tables of the loaded recipe.
 */
#include "recipe_engine/recipes/recipe_step.h"

#include "core/extensions/step_xml.h"
#include "core/extensions/xml_element_extensions.h"
#include "core/singletons/core_services.h"
#include "core/text/invariant.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "localization/i_localization_service.h"
#include "persistence/configuration/configuration_manager.h"
#include "persistence/records/data_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/recipes/recipe_step_builder.h"

using BakingEnums::eComponentTypes;
using StepXml::Entries;
using StepXml::Read;

namespace {

// Marks a prompt group that gives no first wait of its own. It is assigned and never computed, so
// the exact float comparison in LoadPromptVoiceOvers holds; a file that writes -1 gets the same
// treatment.
constexpr float SAME_AS_PROMPT_TIME = -1.0f;

// Each matching element becomes one group of alternative lines. A group without a usable line is
// dropped, so whoever picks from the result does not meet an empty one.
RecipeStep::VOGroups LoadSpecificVoiceOvers(const XmlElement& step, std::string_view tag) {
    RecipeStep::VOGroups groups;
    for (const XmlElement* element : Entries(step, RecipeStep::VOICE_OVERS_TAG, tag)) {
        if (RecipeStep::VOGroup lines = RecipeStep::LoadVoiceOvers(*element); !lines.empty()) {
            groups.push_back(std::move(lines));
        }
    }
    return groups;
}

void AddKeyedGroup(RecipeStep::VOGroupTable& groups, const XmlElement& element, RecipeStep::VOGroup lines) {
    const std::string* key = element.FindAttribute(RecipeStep::VOICE_OVER_KEY_ATTRIBUTE);
    if (key != nullptr && !lines.empty() && !groups.emplace(*key, std::move(lines)).second) {
        StepXml::LogBadAttribute(element, RecipeStep::VOICE_OVER_KEY_ATTRIBUTE);
    }
}

// Picks the entry by the cook's experience; with no current recipe the cook counts as a practised
// one. With FirstTimeUser 2 and Default 5, a first-time recipe gives 2 and later cooks give 5. A
// missing entry or one that is no integer gives 0 and a log line.
int ValueForThisCook(const std::string& configKey, const LooseTable& values) {
    const Recipe* recipe = RecipeStepBuilder::CurrentRecipe();
    const char* entry = recipe != nullptr && recipe->IsFirstTimeUserExperience() ? RecipeStep::FIRST_TIME_USER
                                                                                 : RecipeStep::DEFAULT_USER;
    if (!values.Contains(entry)) {
        Log::Error("{} does not contain hash key {}, in Configuration file.", configKey, entry);
        return 0;
    }
    const std::optional<int> number = Invariant::TryParseInt(values.Get(entry).ToString());
    if (!number) {
        Log::Error("Hash key {} was expecting an integer value, in Configuration file.", entry);
    }
    return number.value_or(0);
}

} // namespace

// The nickname has to be set before LoadAttributes, which replaces it only if the file names
// another. Call this once per object: appliances, actions and telemetry names are appended, so a
// second call would double them.
void RecipeStep::LoadStep(const XmlElement& element) {
    m_StepName = element.tag;
    m_StepNickName = element.tag;
    m_StepSceneName = STEP_SCENE_PREFIX + BakingEnums::AssetNameToEnum(ClassName());
    LoadAttributes(element);
    LoadComponents(element);
    LoadAppliances(element);
    LoadStepVOs(element);
    LoadTelemetry(element);
    LoadTrayData(element);
    LoadActions(element);
}

void RecipeStep::LoadAttributes(const XmlElement& element) {
    Read(element, SCENE_SETUP_INDEX_ATTRIBUTE_KEY, m_SceneSetupIndex);
    Read(element, TELMETRY_ENABLED_TAG, m_TelemetryEnabled);
    Read(element, INSTRUCTION_SECTION_KEY_ATTRIBUTE, m_InstructionSectionKey);
    Read(element, INSTRUCTION_SECTION_INDEX_ATTRIBUTE, m_InstructionSectionIndex);
    Read(element, INGREDIENT_SECTION_INDEX_ATTRIBUTE, m_IngredientSectionIndex);
    Read(element, DESSERT_TYPE_KEY, m_DessertType);
    Read(element, SPECIAL_ORDER_TYPE_KEY, m_SpecialOrderType);
    // The mute flag counts only beside the confetti attribute, and it is that attribute's presence
    // that matters, not its value. With muteMusicForConfetti alone, the flag keeps its default of
    // false.
    if (element.FindAttribute(CONFETTI_ON_SUCCESS_ATTRIBUTE) != nullptr) {
        Read(element, CONFETTI_ON_SUCCESS_ATTRIBUTE, m_PlayConfettiOnSuccess);
        Read(element, MUTE_MUSIC_FOR_CONFETTI_ATTRIBUTE, m_MuteMusicForConfetti);
    }
    Read(element, RECIPE_PHOTO_ATTRIBUTE, m_TakeRecipePhoto);
    Read(element, SELECT_APPLIANCE_ATTRIBUTE, m_SelectAppliance);
    Read(element, NICKNAME_ATTRIBUTE_KEY, m_StepNickName);
    Read(element, CHECKMARK_ON_SUCCESS_ATTRIBUTE, m_ShowCheckmarkOnSuccess);
    Read(element, SAVE_ITEM_FOR_LATER, m_SaveItems);
    Read(element, SAVE_TO_DISK, m_SaveToDisk);
    Read(element, ATTRIBUTE_REMOVE_USED_ITEMS_FROM_SCROLL_DATA, m_RemoveUsedItemsFromScrollData);
    Read(element, SHOW_MORE_APPS_ATTRIBUTE, m_CanShowMoreApps);
    Read(element, CATEGORY_TYPE_ATTRIBUTE, m_CategoryTypes);
    Read(element, INSTRUCTION_SAVE_ENTITY_DATA_ID, m_SaveEntityDataID);
    Read(element, INSTRUCTION_LOAD_ENTITY_DATA_ID, m_LoadEntityDataID);
}

// The name attribute becomes both the table key and the stored id. A component without a tag gets
// "Default", which is then what a lookup by tag has to ask for.
void RecipeStep::LoadComponents(const XmlElement& element) {
    for (const XmlElement* component : Entries(element, COMPONENTS_TAG, COMPONENT_TAG)) {
        if (const std::string* id = component->FindAttribute("name")) {
            m_StepComponents.emplace(*id, sStepComponent{*id, component->AttributeOr("tag", "Default")});
        } else {
            StepXml::LogBadAttribute(*component, "name");
        }
    }
}

// Without the section, both the type and the list stay empty. An appliance with no name is passed
// over without a log line, unlike a component.
void RecipeStep::LoadAppliances(const XmlElement& element) {
    const XmlElement* section = element.FindChild(APPLIANCES_TAG);
    if (section == nullptr) {
        return;
    }
    Read(*section, APPLIANCE_TYPE_ATTRIBUTE, m_ApplianceType);
    for (const XmlElement* appliance : XmlElementExtensions::GetElementsByTagName(*section, APPLIANCE_TAG)) {
        if (const std::string* name = appliance->FindAttribute("name")) {
            m_Appliances.push_back(*name);
        }
    }
}

// Intro, outro and repeatable groups go into plain lists and need no key; custom and prompt groups
// are found by theirs, so they pass through AddKeyedGroup.
void RecipeStep::LoadStepVOs(const XmlElement& element) {
    m_FTUXIntroVOs = LoadSpecificVoiceOvers(element, FTUX_INTRO_VOICE_OVER_TAG);
    m_IntroVOs = LoadSpecificVoiceOvers(element, INTRO_VOICE_OVER_TAG);
    m_OutroVOs = LoadSpecificVoiceOvers(element, OUTRO_VOICE_OVER_TAG);
    for (const XmlElement* group : Entries(element, VOICE_OVERS_TAG, CUSTOM_VOICE_OVER_TAG)) {
        AddKeyedGroup(m_CustomVOs, *group, LoadVoiceOvers(*group));
    }
    m_RepeatableVOs = LoadSpecificVoiceOvers(element, REPEATABLE_VOICE_TAG);
    LoadPromptVoiceOvers(element);
}

// The waits are written on the group but stored in each of its lines. A promptTime of 10 alone
// gives 10 for both waits; with a firstPromptTime of 4, the first wait is 4 and the later ones are
// 10.
void RecipeStep::LoadPromptVoiceOvers(const XmlElement& element) {
    for (const XmlElement* group : Entries(element, VOICE_OVERS_TAG, PROMPT_VOICE_TAG)) {
        float promptTime = 0.0f;
        float firstPromptTime = SAME_AS_PROMPT_TIME;
        Read(*group, VOICE_OVER_PROMPT_TIME_ATTRIBUTE, promptTime);
        Read(*group, VOICE_OVER_FIRST_PROMPT_TIME_ATTRIBUTE, firstPromptTime);
        VOGroup lines = LoadVoiceOvers(*group);
        for (BakingVOController::sVOInfo& line : lines) {
            line.m_PromptTime = promptTime;
            line.m_FirstPromptTime = firstPromptTime == SAME_AS_PROMPT_TIME ? promptTime : firstPromptTime;
        }
        AddKeyedGroup(m_PromptVOs, *group, std::move(lines));
    }
    // The table's first group is current until the view chooses another. With no groups the key
    // stays empty, and CurrentPromptTime answers 0.
    if (!m_PromptVOs.empty()) {
        m_CurrentPromptKey = m_PromptVOs.front().first;
    }
}

// Lines keep the order of the file, and one without a path is skipped, so the result may be empty;
// callers here drop such a group.
RecipeStep::VOGroup RecipeStep::LoadVoiceOvers(const XmlElement& groupElement) {
    VOGroup lines;
    for (const XmlElement* line : XmlElementExtensions::GetElementsByTagName(groupElement, VOICE_OVER_TAG)) {
        if (const std::string* path = line->FindAttribute(VOICE_OVER_PATH_ATTRIBUTE)) {
            lines.emplace_back(*path, line->AttributeOr(VOICE_OVER_ANIMATION_TYPE_ATTRIBUTE),
                               StepXml::LenientBool(*line, VOICE_OVER_QUEUE_ATTRIBUTE, true),
                               StepXml::LenientBool(*line, VOICE_OVER_FORCE_ATTRIBUTE));
            // Has to follow the emplace, since back() is the line just added.
            Read(*line, VOICE_OVER_DO_NOT_PLAY_TIME_ATTRIBUTE, lines.back().m_DoNotPlayTime);
        }
    }
    return lines;
}

// Several methods may share a key: two with key "start" and names "A" and "B" make one entry
// holding both, in file order. One that lacks either attribute is skipped.
void RecipeStep::LoadTelemetry(const XmlElement& element) {
    for (const XmlElement* method : Entries(element, TELEMETRY_TAG, TELEMETRY_METHOD_TAG)) {
        const std::string key = method->AttributeOr(TELEMETRY_KEY_ATTRIBUTE);
        const std::string name = method->AttributeOr(TELEMETRY_METHOD_NAME_ATTRIBUTE);
        if (!key.empty() && !name.empty()) {
            m_StepTelemetry[key].push_back(name);
        }
    }
}

void RecipeStep::LoadTrayData(const XmlElement& element) {
    if (const XmlElement* tray = element.FindChild(TRAY_TAG)) {
        m_TrayData = std::make_shared<BakingTrayData>(*tray);
    }
}

void RecipeStep::LoadActions(const XmlElement& element) {
    for (const XmlElement* action : Entries(element, ACTIONS_TAG, ACTION_TAG)) {
        m_Actions.emplace_back(*action);
    }
}

// Tries the text as a number first, so "3" gives 3 without a look at the configuration. Otherwise
// the configured value is either a table with an entry per kind of cook or a single number. The
// value is overwritten on each path, so a default that the caller put there does not survive.
void RecipeStep::GetUserValuesFromConfig(const std::string& configKey, int& value) {
    if (const std::optional<int> literal = Invariant::TryParseInt(configKey)) {
        value = *literal;
        return;
    }
    const Boxed configured = ConfigurationManager::Instance().GetObjectValue(configKey);
    if (const TablePtr values = configured.Table()) {
        value = ValueForThisCook(configKey, *values);
        return;
    }
    const std::optional<int> number = Invariant::TryParseInt(configured.ToString());
    // A null value gives 0 quietly; only a value that is there but is no integer is logged.
    if (!number && !configured.IsNull()) {
        Log::Error("No value could be determined from {}, in Configuration file.", configKey);
    }
    value = number.value_or(0);
}

void RecipeStep::SetCurrentPromptKey(const std::string& key) {
    if (m_PromptVOs.contains(key)) {
        m_CurrentPromptKey = key;
        m_PromptVOs.at(key).at(0).m_CurrentTimeIndex = 0;
    }
}

// With a first wait of 4 and a later one of 10, a count of 0 gives 4, and 1 or more gives 10.
float RecipeStep::CurrentPromptTime() const {
    if (!m_PromptVOs.contains(m_CurrentPromptKey)) {
        return 0.0f;
    }
    const BakingVOController::sVOInfo& line = m_PromptVOs.at(m_CurrentPromptKey).at(0);
    return line.m_CurrentTimeIndex < 1 ? line.m_FirstPromptTime : line.m_PromptTime;
}

std::string RecipeStep::GetInstruction() const {
    const auto* localization = CoreServices::Get<ILocalizationService>();
    if (m_InstructionSectionKey.empty() || localization == nullptr) {
        return {};
    }
    return localization->GetText(m_InstructionSectionKey, m_InstructionSectionKey);
}

// Puts @ before each word, so "two eggs" becomes "@two @eggs". Empty text is returned as it is, or
// it would turn into a lone @.
std::string RecipeStep::SetTextToBold(std::string_view text) {
    return text.empty() ? std::string() : "@" + Strings::Replace(text, " ", " @");
}

std::string RecipeStep::RetrieveComponentIDByTag(std::string_view componentTag) const {
    const std::vector<std::string> ids = RetrieveComponentsIDByTag(componentTag);
    return ids.empty() ? std::string() : ids.front();
}

// The comparison is exact, so an empty tag finds only components whose own tag is empty.
std::vector<std::string> RecipeStep::RetrieveComponentsIDByTag(std::string_view componentTag) const {
    std::vector<std::string> ids;
    for (const auto& [id, component] : m_StepComponents) {
        if (component.m_Tag == componentTag) {
            ids.push_back(id);
        }
    }
    return ids;
}

// Walks the step's components and returns the first that the recipe declares under that type. If a
// step uses a whisk and then a glass bowl, asking for BOWL passes over the whisk. An error is
// logged only if no recipe is loaded or it declares nothing of the type; a step that simply uses
// none returns empty text quietly.
std::string RecipeStep::RecipeComponentID(eComponentTypes componentType, std::string_view tag) const {
    const Recipe* recipe = RecipeManager::Instance().GetRecipe();
    const Recipe::ComponentTable* declared = recipe != nullptr ? recipe->ComponentsOf(componentType) : nullptr;
    if (declared == nullptr || declared->empty()) {
        Log::Error("Could not load the specified component{} as none is present in the recipe",
                   EnumName(componentType));
        return {};
    }
    for (const auto& [id, component] : m_StepComponents) {
        if (declared->contains(id) && (tag.empty() || component.m_Tag == tag)) {
            return id;
        }
    }
    return {};
}

std::string RecipeStep::RecipeStepBowl(std::string_view tag) const {
    return RecipeComponentID(eComponentTypes::BOWL, tag);
}

std::string RecipeStep::RecipeStepDessert(std::string_view tag) const {
    return RecipeComponentID(eComponentTypes::DESSERT, tag);
}

std::string RecipeStep::RecipeStepTool(std::string_view tag) const {
    return RecipeComponentID(eComponentTypes::APPLIANCE_TOOL, tag);
}

std::string RecipeStep::RecipeStepRecipeItem(std::string_view tag) const {
    return RecipeComponentID(eComponentTypes::RECIPE_ITEM, tag);
}

// Uses the lookup that never loads, so a tool that the step names but that is not loaded yet is
// left out.
std::vector<RecipeItem*> RecipeStep::GetToolsInStep() const {
    std::vector<RecipeItem*> tools;
    for (const auto& [id, component] : m_StepComponents) {
        if (auto* tool = RecipeManager::Instance().GetRecipeItem<RecipeItem>(id, eComponentTypes::APPLIANCE_TOOL)) {
            tools.push_back(tool);
        }
    }
    return tools;
}

// The tally changes before the event goes out, so listeners already see the new amount. The event
// carries the manager's current step, which need not be this one.
void RecipeStep::AddItem(const std::string& item, float quantity) {
    if (item.empty()) {
        return;
    }
    m_AddedItems[item] += quantity;
    RecipeManager::Instance().OnItemAddedToRecipe();
}

// An entry that falls to zero or below is erased: taking 3 from 2 leaves no entry, not -1.
// Removing an item that was never added raises no event.
void RecipeStep::RemoveItem(const std::string& item, float quantity) {
    if (!m_AddedItems.contains(item)) {
        return;
    }
    m_AddedItems[item] -= quantity;
    if (m_AddedItems[item] <= 0.0f) {
        m_AddedItems.erase(item);
    }
    RecipeManager::Instance().OnItemRemovedFromRecipe();
}

// The container saves its record first, so that the write to disk that follows can take it along.
void RecipeStep::SaveEntityData() const {
    if (IObjectDataContainer* container = FindDataContainer(m_SaveEntityDataID)) {
        container->Save();
        DataManager::Instance().SaveDataToDisk();
    }
}

void RecipeStep::LoadEntityData() const {
    if (IObjectDataContainer* container = FindDataContainer(m_LoadEntityDataID)) {
        container->Load();
    }
}

// An empty id means that the step keeps no record, so nothing is logged. Any other id goes through
// the lookup that loads a declared component on demand, so this call may create the item. A
// missing item and one of another kind both end as null after the cast, with the same log line.
IObjectDataContainer* RecipeStep::FindDataContainer(const std::string& itemId) {
    if (itemId.empty()) {
        return nullptr;
    }
    auto* container = dynamic_cast<IObjectDataContainer*>(RecipeManager::Instance().GetRecipeItem(itemId));
    if (container == nullptr) {
        Log::Error("The recipe has no item named {} that keeps a record", itemId);
    }
    return container;
}
