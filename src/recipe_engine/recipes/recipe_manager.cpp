/*
 * Runs a recipe from loading to exit through one manager that survives scene changes. LoadRecipe
 * reads the file, totals its ingredients and goes to step 0; GoToNextStep and GoToStep then pick a
 * step and ask the flow manager for its scene. Objects that outlive a scene sit in
 * m_PersistentItems, by type and then id; they are made on demand from the recipe's components and
 * dropped at their unload index or with the recipe. ExitRecipe reports the result with the recipe
 * still held, and Dispose releases it. Saved item counts and first-time flags are stored as JSON.
 */
#include "recipe_engine/recipes/recipe_manager.h"

#include "audio/audio_manager.h"
#include "core/json/orvik_json.h"
#include "core/singletons/core_services.h"
#include "core/values/boxed_convert.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/enum_names.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "localization/i_localization_service.h"
#include "persistence/save/save_manager.h"
#include "recipe_engine/pause/baking_pause_panel_controller.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/step_navigation.h"
#include "recipe_engine/units/baking_utils.h"

#include <algorithm>

namespace {

// Lives outside the manager, so the music can be chosen before a manager exists and the choice
// outlasts it.
struct SharedRecipeState {
    Ref<RecipeManager> instance;
    std::string m_InGameMusic = "Music_IG_Music";
};

SharedRecipeState& Shared() {
    return PerApp<SharedRecipeState>::Get();
}

// Upper case makes the key independent of the name's case: "Cupcake" and "cupcake" both give
// "CUPCAKE_SAVED_DATA".
std::string SavedItemsKey(std::string_view recipeName) {
    return Strings::ToUpper(recipeName) + "_SAVED_DATA";
}

TablePtr LoadFTUXTable() {
    return OrvikJsonExtensions::hashtableFromJson(
        SaveManager::Instance().Load(RecipeManager::SAVE_KEY_RECIPE_MANAGER_FTUX_HASHTABLE, ""));
}

void SaveTable(std::string_view key, const TablePtr& table) {
    SaveManager::Instance().Save(key, OrvikJson::jsonEncode(table).value());
}

std::string FolderOf(BakingEnums::eComponentTypes type) {
    return BakingEnums::EnumToAssetName(EnumName(type));
}

} // namespace

// Creates the manager on first use. The pointer is read straight after Init, so OnCreate must have
// stored it by then; code that only wants to look should ask IsInstanceNull first.
RecipeManager& RecipeManager::Instance() {
    Init();
    return *Shared().instance;
}

bool RecipeManager::IsInstanceNull() {
    return !Shared().instance;
}

void RecipeManager::Init() {
    if (IsInstanceNull()) {
        SceneObject::Create("RecipeManager").AddComponent<RecipeManager>();
    }
}

std::string RecipeManager::InGameMusic() {
    return Shared().m_InGameMusic;
}

void RecipeManager::SetInGameMusic(std::string_view musicName) {
    Shared().m_InGameMusic = musicName;
    // The music is long, and read whole as the first step opens; meanwhile the map closes.
    if (!musicName.empty()) {
        AudioClip::ReadAhead(fmt::format("{}{}", AudioManager::DEFAULT_MUSIC_PATH, musicName));
    }
}

void RecipeManager::OnCreate() {
    // Only the first manager takes the shared place. A later one removes its own object and
    // returns before touching ingredients or voice-overs.
    if (!IsInstanceNull()) {
        Destroy(&Owner());
        return;
    }
    Shared().instance = this;
    Owner().KeepAcrossLoads();
    LoadIngredients();
    BakingVOController::Instance().SetRepeatableVOSource({this, &RecipeManager::RepeatableVOs});
}

void RecipeManager::OnDestroy() {
    // A second manager destroys itself at once; the recipe is the first's.
    if (!(Shared().instance == this)) {
        return;
    }
    Dispose();
    UnloadIngredients();
}

void RecipeManager::LoadIngredients() {
    m_Ingredients.Load();
}

void RecipeManager::UnloadIngredients() {
    m_Ingredients.Clear();
}

float RecipeManager::GetIngredientUnitToMillimeter(const std::string& id) const {
    const Ingredient* ingredient = m_Ingredients.Find(id);
    // An unknown id falls back to the default conversion, so callers get a usable factor without
    // checking.
    return ingredient != nullptr ? ingredient->UnitToMl() : Ingredient::DEFAULT_ML_TO_UNIT_CONVERSION;
}

void RecipeManager::LoadRecipe(const std::string& recipeName, const TablePtr& recipeParameters) {
    m_HasExitedRecipe = false;
    const auto* localization = CoreServices::Get<ILocalizationService>();
    if (localization != nullptr && localization->GetLocale()) {
        m_RecipeLang = Strings::ToUpper(localization->GetLocale()->ToString());
    }
    auto recipe = std::make_unique<Recipe>(recipeName);
    recipe->LoadRecipe(PATH + recipeName);
    m_PersistentParameters = recipeParameters;
    // Set only after the file has been read, and before the ingredient totals and the first step,
    // which both work from m_Recipe. A recipe without steps is still held, but no scene is opened.
    m_Recipe = std::move(recipe);
    if (m_Recipe->NbRecipeSteps() == 0) {
        return;
    }
    m_IsLoadingRecipe = true;
    PrepareRecipeIngredients();
    // Gives each type a table, even an empty one, so that ItemsOf finds one for any type while the
    // recipe runs.
    for (const eComponentTypes type : EnumValues<eComponentTypes>()) {
        m_PersistentItems.try_emplace(type);
    }
    GoToStep(0, true, recipeParameters);
}

// Starts the music once per recipe: the flag set by LoadRecipe is cleared on the first successful
// call, so later calls do nothing. Without an audio manager the flag stays set, and a later call
// can still start the music.
void RecipeManager::RecipeLoaded() {
    if (!m_IsLoadingRecipe || AudioManager::IsInstanceNull()) {
        return;
    }
    m_IsLoadingRecipe = false;
    AudioManager::Instance().PlayBackgroundTheme(InGameMusic(), true);
    AudioManager::Instance().StopVOSFX();
}

void RecipeManager::ExitRecipe(bool playerAbandonned) {
    if (m_Recipe) {
        m_LastRecipeName = m_Recipe->RecipeName();
        // Only a finished recipe stops being a first-time one; after walking out, the player gets
        // the first-time version again.
        if (!playerAbandonned) {
            m_Recipe->SetIsFirstTimeUserExperience(false);
        }
    }
    // Built before the resets below, since it carries the special order flag that they clear.
    const TablePtr result =
        MakeTable({{RECIPE_END_EVENT_KEY, playerAbandonned ? eEndEvents::STOPPED : eEndEvents::FINISHED},
                   {SPECIAL_ORDER_STATUS, m_CompletedSpecialOrder}});
    m_SavedItems.clear();
    m_CompletedSpecialOrder = false;
    m_HasExitedRecipe = true;
    OnRecipeFlowEnded(result);
}

void RecipeManager::OnRecipeFlowEnded(const TablePtr& parameters) {
    MinigameManager::Instance().EndMinigame(parameters);
}

// Checks for the manager first, because Instance() would create one merely to dispose of it.
void RecipeManager::EndRecipe() {
    if (!IsInstanceNull()) {
        Instance().Dispose();
    }
    if (!BakingPausePanelController::IsInstanceNull()) {
        BakingPausePanelController::Instance().HideImmediately();
    }
}

void RecipeManager::Dispose() {
    UnloadRecipe();
    UnloadGameManagers();
}

void RecipeManager::UnloadGameManagers() {
    if (!BakingVOController::IsInstanceNull()) {
        BakingVOController::Instance().UnloadVOWindow();
    }
    if (!BakingPausePanelController::IsInstanceNull()) {
        BakingPausePanelController::Instance().UnloadPausePanel();
    }
}

void RecipeManager::ForgetPersistantIngredient(const std::string& ingredientType) {
    if (auto found = m_PersistentItems.find(eComponentTypes::INGREDIENT); found != m_PersistentItems.end()) {
        // Takes the entry out of the table without destroying the object, which is then no longer
        // cleaned up with the recipe.
        found.value().erase(ingredientType);
    }
}

void RecipeManager::UnloadRecipe() {
    m_Recipe = nullptr;
    m_RecipeIngredients.clear();
    // The way back to the map does not always lead through ExitRecipe.
    m_SavedItems.clear();
    m_CompletedSpecialOrder = false;
    m_NewlyCompletedSpecialOrder.clear();
    UnloadPersistentObjects();
    if (m_PersistentParameters) {
        // Empties the table itself rather than dropping the pointer, so whoever else holds the
        // same table sees it empty too.
        m_PersistentParameters->clear();
    }
}

void RecipeManager::UnloadPersistentObjects() {
    // A copy, since a bowl may unregister itself as it goes.
    for (const auto& [type, items] : ItemTables(m_PersistentItems)) {
        for (const auto& [id, item] : items) {
            // An entry can be null when its object has already been destroyed elsewhere.
            if (item) {
                DestroyNow(&item->Owner());
            }
        }
    }
    m_PersistentItems.clear();
}

void RecipeManager::GoToStep(int index, bool isGoToNext, const TablePtr& parameters) {
    // Running past the last step is how a recipe finishes, so this counts as completed, not
    // abandoned.
    if (StepAt(index) == nullptr) {
        ExitRecipe(false);
        return;
    }
    // Going back passes over steps that ask for it, but stops at step 0 whatever that step says.
    // If step 3 is asked for and wants to be skipped while step 2 does not, step 2 opens.
    while (!isGoToNext && index > 0 && StepAt(index)->ShouldSkipStepOnPrevious()) {
        --index;
    }
    m_CurrentRecipeStepIndex = index;
    const std::shared_ptr<RecipeStep> step = m_Recipe->Steps()[index];
    // Going back leaves the step with the parameters from its last forward visit.
    if (isGoToNext) {
        step->SetStepParameters(parameters);
    }
    using namespace StepNavigation;
    FlowManager::Instance().TriggerAction(
        step->StepSceneName(),
        MakeTable({{STEP_KEY, step}, {STEP_NAVIGATION_KEY, isGoToNext ? NEXT_STEP : PREVIOUS_STEP}}));
}

// Passes over steps whose requirements are not met. With steps 0 to 4, current step 2 and both 3
// and 4 unmet, the index reaches 5, where there is no step, and GoToStep ends the recipe.
void RecipeManager::GoToNextStep(const TablePtr& parametersStep) {
    int index = m_CurrentRecipeStepIndex + 1;
    while (StepAt(index) != nullptr && !StepAt(index)->AreRequirementsMet()) {
        ++index;
    }
    GoToStep(index, true, parametersStep);
}

// Serves as the voice-over source registered in OnCreate, so it can be called between recipes and
// then gives an empty group.
BakingVOController::VOGroups RecipeManager::RepeatableVOs() const {
    const RecipeStep* step = GetCurrentRecipeStep();
    return step != nullptr ? step->RepeatableVOs() : BakingVOController::VOGroups();
}

void RecipeManager::PrepareRecipeIngredients() {
    for (const auto& step : m_Recipe->Steps()) {
        for (const RecipeIngredient& amount : step->IngredientsToAdd()) {
            AddIngredientToRecipe(amount.IngredientType(), amount.Quantity(), amount.QuantityUnit());
        }
    }
}

// Keeps one total per ingredient type: amounts of 2 and 1 from two steps end up in a single entry.
void RecipeManager::AddIngredientToRecipe(const std::string& ingredientType, float quantity,
                                          BakingEnums::eIngredientUnit unit) {
    if (m_RecipeIngredients.contains(ingredientType)) {
        m_RecipeIngredients.at(ingredientType).AddQuantity(quantity);
    } else {
        m_RecipeIngredients.emplace(ingredientType, RecipeIngredient(ingredientType, quantity, unit));
    }
}

void RecipeManager::RemoveIngredientFromRecipe(const std::string& ingredientType, float quantity) {
    if (!m_RecipeIngredients.contains(ingredientType)) {
        return;
    }
    RecipeIngredient& total = m_RecipeIngredients.at(ingredientType);
    total.RemoveQuantity(quantity);
    // A used-up ingredient leaves the table, so it no longer counts in ContainsFoodColoring or the
    // category quantities.
    if (total.Quantity() <= 0.0f) {
        m_RecipeIngredients.erase(ingredientType);
    }
}

float RecipeManager::GetRecipeCategoryMaxQuantity(BakingEnums::eIngredientCategory category) const {
    return BakingUtils::GetQuantity(m_RecipeIngredients, category);
}

bool RecipeManager::ContainsFoodColoring() const {
    return std::any_of(m_RecipeIngredients.begin(), m_RecipeIngredients.end(),
                       [](const auto& total) { return Strings::Contains(total.first, FOOD_COLORING_PREFIX); });
}

const RecipeManager::ItemTable* RecipeManager::ItemsOf(eComponentTypes type) const {
    return m_PersistentItems.contains(type) ? &m_PersistentItems.at(type) : nullptr;
}

const RecipeComponent* RecipeManager::GetRecipeComponent(const std::string& componentName) const {
    if (!m_Recipe) {
        return nullptr;
    }
    for (const auto& [type, components] : m_Recipe->Components()) {
        if (components.contains(componentName)) {
            return &components.at(componentName);
        }
    }
    return nullptr;
}

// Looks among the living objects of all types first, and creates the object only if the recipe
// declares it. The result is null for an undeclared id or a template that fails to load.
RecipeItem* RecipeManager::GetRecipeItem(const std::string& itemID) {
    for (const auto& [type, items] : m_PersistentItems) {
        if (items.contains(itemID)) {
            return items.at(itemID);
        }
    }
    return LoadStepPersistantObject(itemID);
}

std::vector<RecipeItem*> RecipeManager::GetRecipeItems(std::vector<std::string>& itemIDs) {
    std::vector<RecipeItem*> found;
    for (const auto& [type, items] : m_PersistentItems) {
        for (const auto& [id, item] : items) {
            // Erasing returns how many times the id was listed, and the item is added that many
            // times: an id asked for twice gives the same pointer twice. The caller's list loses
            // the ids that were found.
            found.insert(found.end(), std::erase(itemIDs, id), item.Get());
        }
    }
    if (found.empty()) {
        for (const std::string& id : itemIDs) {
            found.push_back(LoadStepPersistantObject(id));
        }
    }
    return found;
}

RecipeItem* RecipeManager::LoadStepPersistantObject(const std::string& componentName) {
    const RecipeComponent* component = GetRecipeComponent(componentName);
    // Null here means either undeclared or already present, so a caller that wants the existing
    // object should use GetRecipeItem.
    if (component == nullptr || m_PersistentItems[component->ComponentType()].contains(componentName)) {
        return nullptr;
    }
    const eComponentTypes type = component->ComponentType();
    auto* item = RecipeAssetsLoader::LoadAssetItem<RecipeItem>(component->TemplateName(), FolderOf(type));
    if (item == nullptr) {
        return nullptr;
    }
    // The item is customised and given its ids before SetActive, so it is already set up if that
    // call activates it.
    item->SetCustomization(m_PersistentParameters);
    item->SetItemID(componentName);
    item->SetCopyFromID(component->CopyFrom());
    item->Owner().SetParent(nullptr);
    if (component->RepositionOnLoad()) {
        // Keeps x and y and sets the depth to 0.
        item->GetTransform().SetPosition({Vector2(item->GetTransform().Position()), 0.0f});
    }
    item->Owner().SetActive(component->ActiveOnLoad());
    m_PersistentItems[type][componentName] = item;
    return item;
}

// Can be called again for the same step, since components that already have an entry are left
// alone.
void RecipeManager::LoadStepPersistantObject() {
    if (const RecipeStep* step = GetCurrentRecipeStep()) {
        for (const auto& [id, component] : step->StepComponents()) {
            LoadStepPersistantObject(id);
        }
    }
}

void RecipeManager::UnloadStepPersistentObjects(int stepIndex) {
    // Walks a copy of the tables, because entries are erased from the real ones inside the loop.
    for (const auto& [type, items] : ItemTables(m_PersistentItems)) {
        for (const auto& [id, item] : items) {
            const RecipeComponent* component = GetRecipeComponent(item ? item->ItemID() : id);
            // Matches the exact index only: an object whose last step is 4 goes when this is
            // called with 4, not with 5.
            if (component != nullptr && component->UnloadRecipeStepIndex() == stepIndex) {
                Destroy(item ? &item->Owner() : nullptr);
                m_PersistentItems.at(type).erase(id);
            }
        }
    }
}

// Prefers the kept tool. Otherwise each call makes a new one that is not registered; AddTool has
// to be called for it to be kept.
RecipeItem* RecipeManager::GetTool(const std::string& toolName) const {
    constexpr eComponentTypes TOOL = eComponentTypes::APPLIANCE_TOOL;
    auto* kept = GetRecipeItem<RecipeItem>(toolName, TOOL);
    return kept != nullptr ? kept : RecipeAssetsLoader::LoadAssetItem<RecipeItem>(toolName, FolderOf(TOOL));
}

void RecipeManager::AddTool(const std::string& applianceName, RecipeItem& appliance) {
    // The first tool under a name stays, and a second is neither stored nor moved. A stored tool
    // becomes a child of the manager's object, which is kept across scene loads.
    if (m_PersistentItems[eComponentTypes::APPLIANCE_TOOL].emplace(applianceName, &appliance).second) {
        appliance.Owner().SetParent(&Owner());
    }
}

bool RecipeManager::IsPersistentTool(const std::string& toolName) const {
    return ToolsInRecipe() != nullptr && ToolsInRecipe()->contains(toolName);
}

// Applies to bowls alone and ignores other items. Unlike AddTool, a new bowl replaces the entry
// already under that name.
void RecipeManager::RegisterRecipeItem(const std::string& itemName, RecipeItem& item) {
    if (item.IsBowl()) {
        m_PersistentItems[eComponentTypes::BOWL][itemName] = &item;
    }
}

void RecipeManager::UnregisterRecipeItem(const std::string& itemName, const RecipeItem& item) {
    if (item.IsBowl() && BowlsInRecipe() != nullptr) {
        m_PersistentItems.at(eComponentTypes::BOWL).erase(itemName);
    }
}

void RecipeManager::AddPersistentItem(eComponentTypes itemType, const std::string& itemId, RecipeItem& item) {
    m_PersistentItems[itemType][itemId] = &item;
}

void RecipeManager::RemovePersistentItem(eComponentTypes itemType, const std::string& itemId) {
    if (m_PersistentItems.contains(itemType)) {
        m_PersistentItems.at(itemType).erase(itemId);
    }
}

// Removes the entry by the item's own id, so the item must be stored under that id in the table of
// the given type.
void RecipeManager::DestroyItem(RecipeItem& recipeItem, eComponentTypes itemType) {
    if (m_PersistentItems.contains(itemType)) {
        m_PersistentItems.at(itemType).erase(recipeItem.ItemID());
    }
    Destroy(&recipeItem.Owner());
}

void RecipeManager::DestroyItem(RecipeItem& recipeItem) {
    Destroy(&recipeItem.Owner());
    for (const auto& [type, items] : m_PersistentItems) {
        const auto entry = std::find_if(items.begin(), items.end(), [&](const auto& kept) {
            // Compares the items' own ids rather than the table keys, so an item stored under a
            // different name is found as well. Null entries are passed over, and only the first
            // match is removed.
            return kept.second && kept.second->ItemID() == recipeItem.ItemID();
        });
        if (entry != items.end()) {
            m_PersistentItems.at(type).erase(entry);
            return;
        }
    }
}

// Counts uses per item and step under one joined key: "Sugar" added twice in "Mix" gives
// "SugarMix" the count 2.
void RecipeManager::AddToSaveItemList(const std::string& item, const std::string& step) {
    ++m_SavedItems[item + step];
}

void RecipeManager::RemoveFromSaveItemList(const std::string& item, const std::string& step) {
    // For an unknown key the lookup creates a 0, which drops to -1 and is erased at once, so no
    // stray entry remains.
    if (--m_SavedItems[item + step] <= 0) {
        m_SavedItems.erase(item + step);
    }
}

// Replaces the recipe's stored counts with the current ones. It must run before ExitRecipe or
// UnloadRecipe, as both clear the list.
void RecipeManager::SaveItemsToDisk() const {
    if (!m_Recipe) {
        return;
    }
    const TablePtr counts = MakeTable();
    for (const auto& [key, count] : m_SavedItems) {
        counts->Set(key, count);
    }
    SaveTable(SavedItemsKey(m_Recipe->RecipeName()), counts);
}

// Turns the stored counts back into a list: "SugarMix" with 2, read for step "Mix", gives "Sugar"
// twice. No value means that no table could be read, while an empty list means that the table
// holds nothing for this step.
std::optional<std::vector<std::string>> RecipeManager::GetItemsFromStep(std::string_view recipeName,
                                                                        std::string_view stepName) {
    const TablePtr counts = OrvikJson::jsonDecode(SaveManager::Instance().Load(SavedItemsKey(recipeName), "")).Table();
    if (!counts) {
        return std::nullopt;
    }
    std::vector<std::string> items;
    for (const auto& [key, count] : *counts) {
        if (Strings::Contains(key, stepName)) {
            // A count that is unreadable or negative becomes 0 and adds no items; a negative
            // number would otherwise turn into a huge insert count.
            const int times = std::max(BoxedConvert::TryTo<int>(count).value_or(0), 0);
            items.insert(items.end(), times, Strings::Replace(key, stepName, ""));
        }
    }
    return items;
}

bool RecipeManager::LoadRecipeFTUXValue(std::string_view recipeName, bool defaultValue) {
    const Boxed entry = LoadFTUXTable()->Get(recipeName);
    // A missing entry and one that is not a bool are treated alike. Recipe passes true as the
    // default, so a recipe with no entry counts as first-time.
    return entry.Is<bool>() ? entry.As<bool>() : defaultValue;
}

void RecipeManager::SaveRecipeFTUXValue(std::string_view recipeName, bool isFtux) {
    // Reads the whole table, changes one entry and writes it back, so the flags of other recipes
    // survive.
    const TablePtr table = LoadFTUXTable();
    table->Set(recipeName, isFtux);
    SaveTable(SAVE_KEY_RECIPE_MANAGER_FTUX_HASHTABLE, table);
}

void RecipeManager::ResetRecipeFTUXValues() {
    SaveManager::Instance().Save(SAVE_KEY_RECIPE_MANAGER_FTUX_HASHTABLE, "");
}
