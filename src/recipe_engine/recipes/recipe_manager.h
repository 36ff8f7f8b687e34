#pragma once

#include "audio/mixer/audio_rules.h"
#include "recipe_engine/items/recipe_item.h"
#include "recipe_engine/recipes/ingredient_catalogue.h"
#include "recipe_engine/recipes/recipe.h"

/// Plays a recipe: opens one step's scene after another, and keeps the bowls, tools and totals that outlive a scene.
/// The step views drive it.
class RecipeManager : public Component {
public:
    enum class eEndEvents { STOPPED, FINISHED };
    using eComponentTypes = BakingEnums::eComponentTypes;
    /// An entry may outlive its item.
    using ItemTable = OrderedMap<std::string, Ref<RecipeItem>>;
    using ItemTables = OrderedMap<eComponentTypes, ItemTable>;

    static constexpr const char* RECIPE_END_EVENT_KEY = "END_EVENT";
    static constexpr const char* SPECIAL_ORDER_STATUS = "SpecialOrderStatus";
    static constexpr const char* PATH = "XML/Recipes/";
    static constexpr const char* FOOD_COLORING_PREFIX = "FoodColoring";
    static constexpr const char* SAVE_KEY_RECIPE_MANAGER_FTUX_HASHTABLE = "RecipeManagerFTUXTable";
    static constexpr const char* PROJECT_DEFAULT_END_ACTION = "GO_TO_WORLD_MAP";

    // Each is raised with the current step, if there is one.
    Event<RecipeStep*> OnRecipeStepStarted;
    Event<RecipeStep*> OnRecipeStepClosing;
    Event<RecipeStep*> OnAddedItemsChanged;

    static RecipeManager& Instance();
    static bool IsInstanceNull();
    static void Init();
    static std::string InGameMusic();
    static void SetInGameMusic(std::string_view musicName);
    /// Whether the step views bring the in-game music back by themselves.
    static constexpr bool IsUsingDefaultAudioRules() { return AudioRules::USING_DEFAULT_RULES; }

    [[nodiscard]] const IngredientCatalogue& Ingredients() const { return m_Ingredients; }
    [[nodiscard]] float GetIngredientUnitToMillimeter(const std::string& id) const;

    // A recipe's life. Exiting only reports the end; the last view ends it, once it has gone.
    void LoadRecipe(const std::string& recipeName, const TablePtr& recipeParameters = nullptr);
    /// From every new step view; the first starts the music.
    void RecipeLoaded();
    void ExitRecipe(bool playerAbandonned);
    /// Hands the end of the recipe to the mini-game manager, which leads back to the map.
    static void OnRecipeFlowEnded(const TablePtr& parameters);
    static void EndRecipe();
    void Dispose();
    static std::string GetEndViewAction() { return PROJECT_DEFAULT_END_ACTION; }
    /// The mini-game manager opens the map, so the last view does not.
    static constexpr bool ShouldTriggerFlowEndAction() { return false; }
    [[nodiscard]] Recipe* GetRecipe() const { return m_Recipe.get(); }
    [[nodiscard]] const std::string& LastRecipeName() const {
        return m_Recipe ? m_Recipe->RecipeName() : m_LastRecipeName;
    }
    [[nodiscard]] const std::string& RecipeLang() const { return m_RecipeLang; }
    [[nodiscard]] const TablePtr& PersistentParameters() const { return m_PersistentParameters; }
    /// Set from the recipe's end until the next recipe is loaded.
    [[nodiscard]] bool HasExitedRecipe() const { return m_HasExitedRecipe; }
    [[nodiscard]] bool CompletedSpecialOrder() const { return m_CompletedSpecialOrder; }
    void SetCompletedSpecialOrder(bool isCompleted) { m_CompletedSpecialOrder = isCompleted; }
    /// The name of the order that this recipe has completed, for its card; empty while none.
    [[nodiscard]] const std::string& NewlyCompletedSpecialOrder() const { return m_NewlyCompletedSpecialOrder; }
    void SetNewlyCompletedSpecialOrder(std::string orderName) { m_NewlyCompletedSpecialOrder = std::move(orderName); }

    // The walk. Stepping off either end finishes the recipe.
    void GoToStep(int index, bool isGoToNext, const TablePtr& parameters);
    void GoToNextStep(const TablePtr& parametersStep = nullptr);
    void GoToPreviousStep() { GoToStep(m_CurrentRecipeStepIndex - 1, false, nullptr); }
    [[nodiscard]] RecipeStep* GetCurrentRecipeStep() const { return StepAt(m_CurrentRecipeStepIndex); }
    [[nodiscard]] RecipeStep* GetPreviousRecipeStep() const { return StepAt(m_CurrentRecipeStepIndex - 1); }
    [[nodiscard]] RecipeStep* GetNextRecipeStep() const { return StepAt(m_CurrentRecipeStepIndex + 1); }
    [[nodiscard]] bool IsLastStep() const { return GetNextRecipeStep() == nullptr; }
    void OnStepOpening() const { OnRecipeStepStarted.Raise(GetCurrentRecipeStep()); }
    void OnStepClosing() const { OnRecipeStepClosing.Raise(GetCurrentRecipeStep()); }
    void OnItemAddedToRecipe() const { OnAddedItemsChanged.Raise(GetCurrentRecipeStep()); }
    void OnItemRemovedFromRecipe() const { OnAddedItemsChanged.Raise(GetCurrentRecipeStep()); }

    // Totals.
    [[nodiscard]] const RecipeIngredientTable& CurrentRecipeIngredients() const { return m_RecipeIngredients; }
    void AddIngredientToRecipe(const std::string& ingredientType, float quantity, BakingEnums::eIngredientUnit unit);
    void RemoveIngredientFromRecipe(const std::string& ingredientType, float quantity);
    [[nodiscard]] float GetRecipeCategoryMaxQuantity(BakingEnums::eIngredientCategory category) const;
    [[nodiscard]] bool ContainsFoodColoring() const;

    // Items kept across scenes. The tables are null while no recipe is loaded.
    [[nodiscard]] const ItemTables& PersistentItems() const { return m_PersistentItems; }
    [[nodiscard]] const ItemTable* BowlsInRecipe() const { return ItemsOf(eComponentTypes::BOWL); }
    [[nodiscard]] const ItemTable* DessertsInRecipe() const { return ItemsOf(eComponentTypes::DESSERT); }
    [[nodiscard]] const ItemTable* ToolsInRecipe() const { return ItemsOf(eComponentTypes::APPLIANCE_TOOL); }
    [[nodiscard]] const ItemTable* CustomRecipeItemsInRecipe() const { return ItemsOf(eComponentTypes::RECIPE_ITEM); }
    [[nodiscard]] const ItemTable* PersistantIngredients() const { return ItemsOf(eComponentTypes::INGREDIENT); }
    /// Takes the entry out of the kept ingredients; the object is left alone.
    void ForgetPersistantIngredient(const std::string& ingredientType);
    [[nodiscard]] const RecipeComponent* GetRecipeComponent(const std::string& componentName) const;
    /// Loads a declared component on demand.
    RecipeItem* GetRecipeItem(const std::string& itemID);
    /// Never loads.
    template <class T>
    [[nodiscard]] T* GetRecipeItem(const std::string& itemId, eComponentTypes itemType) const {
        const ItemTable* items = ItemsOf(itemType);
        return items != nullptr && items->contains(itemId) ? items->at(itemId).template As<T>() : nullptr;
    }
    /// Takes the ids that it finds out of the list. Only when it finds none does it load them, null for a failure.
    std::vector<RecipeItem*> GetRecipeItems(std::vector<std::string>& itemIDs);
    /// Null also for one that is already loaded.
    RecipeItem* LoadStepPersistantObject(const std::string& componentName);
    void LoadStepPersistantObject();
    /// Destroys the items that no step after that one names.
    void UnloadStepPersistentObjects(int stepIndex);
    /// The recipe's own, or else a new one that belongs to the caller.
    RecipeItem* GetTool(const std::string& toolName) const;
    void AddTool(const std::string& applianceName, RecipeItem& appliance);
    [[nodiscard]] bool IsPersistentTool(const std::string& toolName) const;
    // These two pass over all but bowls.
    void RegisterRecipeItem(const std::string& itemName, RecipeItem& item);
    void UnregisterRecipeItem(const std::string& itemName, const RecipeItem& item);
    void DestroyItem(RecipeItem& recipeItem, eComponentTypes itemType);
    /// Keeps an item that a step made itself, under that id, in place of what was kept there.
    void AddPersistentItem(eComponentTypes itemType, const std::string& itemId, RecipeItem& item);
    void RemovePersistentItem(eComponentTypes itemType, const std::string& itemId);
    void DestroyItem(RecipeItem& recipeItem);

    // Items counted for later, by the nickname of their step.
    void AddToSaveItemList(const std::string& item, const std::string& step);
    void RemoveFromSaveItemList(const std::string& item, const std::string& step);
    void SaveItemsToDisk() const;
    /// Each id as often as it was added; none when that recipe never saved.
    static std::optional<std::vector<std::string>> GetItemsFromStep(std::string_view recipeName,
                                                                    std::string_view stepName);

    // A recipe is in first-time mode until it has been finished once.
    static bool LoadRecipeFTUXValue(std::string_view recipeName, bool defaultValue);
    static void SaveRecipeFTUXValue(std::string_view recipeName, bool isFtux);
    static void ResetRecipeFTUXValues();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] RecipeStep* StepAt(int index) const { return m_Recipe ? m_Recipe->GetRecipeStep(index) : nullptr; }
    [[nodiscard]] const ItemTable* ItemsOf(eComponentTypes type) const;
    [[nodiscard]] BakingVOController::VOGroups RepeatableVOs() const;
    void PrepareRecipeIngredients();
    void UnloadRecipe();
    void UnloadPersistentObjects();
    /// Lets go of the narrator window and the pause panel of the recipe screens.
    static void UnloadGameManagers();
    void LoadIngredients();
    void UnloadIngredients();

    IngredientCatalogue m_Ingredients;
    RecipeIngredientTable m_RecipeIngredients;
    OrderedMap<std::string, int> m_SavedItems;
    ItemTables m_PersistentItems;
    TablePtr m_PersistentParameters = MakeTable();
    std::unique_ptr<Recipe> m_Recipe;
    int m_CurrentRecipeStepIndex = -1;
    bool m_IsLoadingRecipe = false;
    std::string m_LastRecipeName;
    bool m_CompletedSpecialOrder = false;
    bool m_HasExitedRecipe = false;
    std::string m_NewlyCompletedSpecialOrder;
    std::string m_RecipeLang = "EN";
};
