/*
 * Loads a recipe from XML and answers questions about its steps and components. LoadRecipe parses
 * the file, fills the component tables, builds the steps, then walks both to record the last step
 * that needs each component. Steps are found by position or nickname, and the colour queries start
 * from what was added in a named step. The first-time flag is read and saved through RecipeManager
 * under the recipe's name, so a nameless recipe does neither.
 */
#include "recipe_engine/recipes/recipe.h"

#include "core/extensions/step_xml.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "goals/special_orders/special_order_manager.h"
#include "persistence/configuration/configuration_manager.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/recipes/recipe_step_builder.h"
#include "trays/colors/icing_scroll_data_item.h"

using BakingEnums::eComponentTypes;

namespace {

// Shorter recipes keep their order: with 2 steps a switch does nothing, with 3 it goes ahead.
constexpr int MIN_STEPS_TO_SWITCH = 3;
constexpr std::string_view ICING_SCROLL_DATA_PATH = "Prefabs/GameScene/Tray/ScrollData/";

} // namespace

void Recipe::LoadRecipe(const std::string& path) {
    const auto file = Assets::Load<TextAsset>(path);
    if (!file) {
        Log::Error(" The path to recipe named {} doesn't exist ", path);
        return;
    }
    // Before the steps, some of which ask for less of a first-time cook.
    if (!m_RecipeName.empty()) {
        m_IsFirstTimeUserExperience = RecipeManager::LoadRecipeFTUXValue(m_RecipeName, true);
    }
    const std::optional<XmlElement> root = StepXml::ParseRoot(file->Text(), path);
    if (!root) {
        return;
    }
    // The step builder receives this recipe, so the component tables are filled before any step is
    // built.
    LoadComponents(*root);
    LoadSteps(*root);
    // Works on both the components and the steps, so it has to follow the two loads.
    AssignUnloadIndexToRecipeComponent();
    StepXml::Read(*root, "ingredientKey", m_IngredientKey);
    StepXml::Read(*root, "instructionKey", m_InstructionKey);
    StepXml::Read(*root, "moreAppsEnabled", m_IsMoreAppsEnabled);
}

bool Recipe::IsFirstTimeUserExperience() const {
    // Without a configuration manager the stored flag decides alone. With one, the configuration
    // key must be true as well, and false is passed as its default.
    return m_IsFirstTimeUserExperience &&
           (ConfigurationManager::IsInstanceNull() ||
            ConfigurationManager::Instance().GetBoolValue(FIRST_TIME_USER_EXPERIENCE_ENABLED_CONFIG_KEY, false));
}

void Recipe::SetIsFirstTimeUserExperience(bool isFirstTime) {
    // An unchanged value returns here, which spares a needless write to the save.
    if (isFirstTime == m_IsFirstTimeUserExperience) {
        return;
    }
    m_IsFirstTimeUserExperience = isFirstTime;
    if (!m_RecipeName.empty()) {
        RecipeManager::SaveRecipeFTUXValue(m_RecipeName, isFirstTime);
    }
}

const Recipe::ComponentTable* Recipe::ComponentsOf(eComponentTypes type) const {
    return m_Components.contains(type) ? &m_Components.at(type) : nullptr;
}

RecipeStep* Recipe::GetRecipeStep(int index) const {
    return index >= 0 && index < NbRecipeSteps() ? m_RecipeSteps[index].get() : nullptr;
}

RecipeStep* Recipe::GetRecipeStep(std::string_view nickName) const {
    // The first match wins when two steps share a nickname.
    for (const auto& step : m_RecipeSteps) {
        if (step->StepNickName() == nickName) {
            return step.get();
        }
    }
    return nullptr;
}

// Swaps the two pointers inside the list, so the steps themselves are not copied. Nothing happens
// if either nickname is unknown. The same name given twice only ever sets stepA, so that does
// nothing either.
void Recipe::SwitchRecipeStepOrder(std::string_view nicknameA, std::string_view nicknameB) {
    std::shared_ptr<RecipeStep>* stepA = nullptr;
    std::shared_ptr<RecipeStep>* stepB = nullptr;
    for (auto& step : m_RecipeSteps) {
        if (step->StepNickName() == nicknameA) {
            stepA = &step;
        } else if (step->StepNickName() == nicknameB) {
            stepB = &step;
        }
    }
    if (stepA != nullptr && stepB != nullptr && NbRecipeSteps() >= MIN_STEPS_TO_SWITCH) {
        stepA->swap(*stepB);
    }
}

void Recipe::RemoveRecipeStep(std::string_view nickName) {
    // With an unknown nickname this is null, which equals no step in the list, so nothing is
    // erased.
    const RecipeStep* unwanted = GetRecipeStep(nickName);
    std::erase_if(m_RecipeSteps, [unwanted](const auto& step) { return step.get() == unwanted; });
}

std::vector<Color> Recipe::GetIcingColors(std::string_view icingStepNickName, std::string_view scrollDataName) const {
    std::vector<Color> colors;
    const RecipeStep* step = GetRecipeStep(icingStepNickName);
    if (step == nullptr) {
        return colors;
    }
    // The list's template is only read, so it is not instantiated.
    const SceneObject* list = Assets::LoadTemplate(fmt::format("{}{}", ICING_SCROLL_DATA_PATH, scrollDataName));
    if (list == nullptr) {
        return colors;
    }
    const std::vector<IcingScrollDataItem*> items = list->GetComponentsInChildren<IcingScrollDataItem>(true);
    // Gives one colour for each id found in the list, in the order of the added items; the
    // quantity plays no part. Three ids of which one is not in the list give two colours.
    for (const auto& [id, quantity] : step->AddedItems()) {
        if (id.empty()) {
            continue;
        }
        const auto item =
            std::ranges::find_if(items, [&](const IcingScrollDataItem* each) { return each->ItemId() == id; });
        if (item != items.end()) {
            colors.push_back((*item)->m_InlineColor);
        }
    }
    return colors;
}

std::vector<Color> Recipe::GetFruitsColors(std::string_view fruitCuttingStepNickName) const {
    std::vector<Color> colors;
    const RecipeStep* step = GetRecipeStep(fruitCuttingStepNickName);
    if (step == nullptr) {
        return colors;
    }
    for (const auto& [id, quantity] : step->AddedItems()) {
        // Ids that the catalogue does not know add no colour, so the result can be shorter than
        // the added items.
        if (const Ingredient* fruit = RecipeManager::Instance().Ingredients().Find(id)) {
            colors.push_back(fruit->Tint());
        }
    }
    return colors;
}

void Recipe::LoadComponents(const XmlElement& root) {
    for (const XmlElement* element : StepXml::Entries(root, "Components", "Component")) {
        const std::string id = element->AttributeOr("name");
        const auto type = ParseEnum<eComponentTypes>(element->AttributeOr("type"));
        // An entry without a usable name or type is logged and skipped. When both are bad, only
        // the name is reported.
        if (id.empty() || !type) {
            StepXml::LogBadAttribute(*element, id.empty() ? "name" : "type");
            continue;
        }
        RecipeComponent component(id, element->AttributeOr("prefabName"), *type,
                                  StepXml::LenientBool(*element, "activeOnLoad"),
                                  StepXml::LenientBool(*element, "repositionOnLoad"));
        component.SetCopyFrom(element->AttributeOr("copyFrom"));
        // Ids are unique within a type, not across types: the same id may stand in two tables.
        if (!m_Components[*type].emplace(id, std::move(component)).second) {
            Log::Warning("component named {} of type {} is already registered", id, EnumName(*type));
            return;
        }
    }
}

void Recipe::LoadSteps(const XmlElement& root) {
    const XmlElement* steps = root.FindChild("steps");
    if (steps == nullptr) {
        Log::Error("The recipe {} has no <steps>", m_RecipeName);
        return;
    }
    for (const XmlElement& element : steps->children) {
        // A step that cannot be built takes no index, so the indices have no gaps: if the second
        // of three elements fails, the others get 0 and 1.
        if (std::shared_ptr<RecipeStep> step = RecipeStepBuilder::BuildStep(element, *this)) {
            step->SetStepIndex(NbRecipeSteps());
            m_RecipeSteps.push_back(std::move(step));
        }
    }
}

// Walks the steps in file order and overwrites the index each time, so the last mention wins. A
// bowl named in steps 1 and 4 is first given 1, then 4. Being the target of an action counts as a
// mention too.
void Recipe::AssignUnloadIndexToRecipeComponent() {
    for (const auto& step : m_RecipeSteps) {
        for (const auto& [id, component] : step->StepComponents()) {
            KeepComponentUntil(id, step->StepIndex());
        }
        for (const RecipeAction& action : step->Actions()) {
            KeepComponentUntil(action.ItemID(), step->StepIndex());
        }
    }
}

void Recipe::KeepComponentUntil(const std::string& id, int stepIndex) {
    // An id may be declared under several types, so the search does not stop at the first. The
    // loop gives const references, hence the second lookup through at() for the write. An unknown
    // id changes nothing.
    for (const auto& [type, components] : m_Components) {
        if (components.contains(id)) {
            m_Components.at(type).at(id).SetUnloadRecipeStepIndex(stepIndex);
        }
    }
}

// Remembers the order's name rather than a pointer, and looks it up again on each call. A
// remembered order is returned whether or not it has been completed since.
SpecialOrder* Recipe::CurrentSpecialOrder() {
    SpecialOrderManager& orders = SpecialOrderManager::Instance();
    if (!m_CurrentSpecialOrderName.empty()) {
        for (SpecialOrder* order : orders.SpecialOrders()) {
            if (order->OrderName() == m_CurrentSpecialOrderName) {
                return order;
            }
        }
    }
    // Reached when no name is remembered or the named order is gone. If no incomplete order exists
    // the name is emptied, so the next call searches afresh.
    SpecialOrder* order = orders.FindFirstIncompleteSpecialOrder();
    m_CurrentSpecialOrderName = order != nullptr ? order->OrderName() : std::string();
    return order;
}
