/*
 * Holds one recipe step as data: what the step file says, plus the few things that change during
 * play. LoadStep fills it once through virtual section loaders, which a kind of step can extend;
 * after that, views and RecipeManager mostly read it through the getters. What changes later is
 * the step's index and parameters, the current prompt key, the play counts in the prompt lines,
 * the telemetry table and the tally of added items. Component lookups and saved entity data depend
 * on the recipe that RecipeManager has loaded.
 */
#pragma once

#include "audio/narrators/baking_vo_controller.h"
#include "core/values/loose_table.h"
#include "recipe_engine/recipes/recipe_action.h"
#include "recipe_engine/step_navigation.h"
#include "recipe_engine/units/recipe_ingredient.h"
#include "trays/recipe_tray/baking_tray_data.h"

// Only pointers to these two appear here, so a declaration is enough and the header stays free of
// their includes.
class IObjectDataContainer;
class RecipeItem;

/// What the recipe file says of one step, and what the child has added in it. A kind of step is a registered class
/// named after its element: <Mixing> makes a MixingRecipeStep, whose scene GO_TO_MIXING_RECIPE_STEP opens.
class RecipeStep : public Object {
public:
    // How this step uses a component. The id repeats the key in the step's table, and the tag
    // tells apart several components of one type, such as two bowls.
    struct sStepComponent {
        std::string m_Id;
        std::string m_Tag;
    };
    /// Alternative lines, of which one is spoken.
    using VOGroup = std::vector<BakingVOController::sVOInfo>;
    using VOGroups = BakingVOController::VOGroups;
    using VOGroupTable = OrderedMap<std::string, VOGroup>;
    using TelemetryTable = OrderedMap<std::string, std::vector<std::string>>;

    /// The names the step files use.
    static constexpr const char* INSTRUCTION_SECTION_KEY_ATTRIBUTE = "instructionSectionKey";
    static constexpr const char* INSTRUCTION_SECTION_INDEX_ATTRIBUTE = "instructionSectionIndex";
    static constexpr const char* INGREDIENT_SECTION_INDEX_ATTRIBUTE = "ingredientSectionIndex";
    static constexpr const char* DESSERT_TYPE_KEY = "dessert";
    static constexpr const char* SPECIAL_ORDER_TYPE_KEY = "specialOrderType";
    static constexpr const char* CONFETTI_ON_SUCCESS_ATTRIBUTE = "playConfettiOnSuccess";
    static constexpr const char* MUTE_MUSIC_FOR_CONFETTI_ATTRIBUTE = "muteMusicForConfetti";
    static constexpr const char* SELECT_APPLIANCE_ATTRIBUTE = "selectAppliance";
    static constexpr const char* APPLIANCE_TYPE_ATTRIBUTE = "applianceType";
    static constexpr const char* SCENE_SETUP_INDEX_ATTRIBUTE_KEY = "sceneSetupIndex";
    static constexpr const char* NICKNAME_ATTRIBUTE_KEY = "stepNickName";
    static constexpr const char* CHECKMARK_ON_SUCCESS_ATTRIBUTE = "showCheckmarkOnSuccess";
    static constexpr const char* SAVE_ITEM_FOR_LATER = "saveItemForLater";
    static constexpr const char* SHOW_MORE_APPS_ATTRIBUTE = "canShowMoreApps";
    static constexpr const char* SAVE_TO_DISK = "saveToDiskOnStart";
    static constexpr const char* ATTRIBUTE_REMOVE_USED_ITEMS_FROM_SCROLL_DATA = "removeUsedItemsFromScrollData";
    static constexpr const char* CATEGORY_TYPE_ATTRIBUTE = "categoryTypes";
    // The section that holds the voice groups. The tags below it tell the kinds of group apart,
    // and each group holds its own VoiceOver lines.
    static constexpr const char* VOICE_OVERS_TAG = "VoiceOvers";
    static constexpr const char* FTUX_INTRO_VOICE_OVER_TAG = "FTUXIntroVoiceOver";
    static constexpr const char* INTRO_VOICE_OVER_TAG = "IntroVoiceOver";
    static constexpr const char* OUTRO_VOICE_OVER_TAG = "OutroVoiceOver";
    static constexpr const char* CUSTOM_VOICE_OVER_TAG = "CustomVoiceOver";
    static constexpr const char* REPEATABLE_VOICE_TAG = "RepeatableVoiceOver";
    static constexpr const char* PROMPT_VOICE_TAG = "PromptVoiceOver";
    static constexpr const char* APPLIANCES_TAG = "Appliances";
    static constexpr const char* APPLIANCE_TAG = "Appliance";
    static constexpr const char* COMPONENTS_TAG = "components";
    static constexpr const char* COMPONENT_TAG = "component";
    static constexpr const char* VOICE_OVER_TAG = "VoiceOver";
    // This and the first prompt time are read from the group, not from its lines; the do-not-play
    // time is read from each line.
    static constexpr const char* VOICE_OVER_PROMPT_TIME_ATTRIBUTE = "promptTime";
    static constexpr const char* VOICE_OVER_FIRST_PROMPT_TIME_ATTRIBUTE = "firstPromptTime";
    static constexpr const char* TRAY_TAG = "Tray";
    static constexpr const char* VOICE_OVER_PATH_ATTRIBUTE = "path";
    static constexpr const char* VOICE_OVER_ANIMATION_TYPE_ATTRIBUTE = "animationType";
    static constexpr const char* VOICE_OVER_QUEUE_ATTRIBUTE = "queue";
    static constexpr const char* VOICE_OVER_FORCE_ATTRIBUTE = "force";
    static constexpr const char* VOICE_OVER_DO_NOT_PLAY_TIME_ATTRIBUTE = "doNotPlayTime";
    // Read from custom and prompt groups, which are dropped without it; the other kinds of group
    // do not use it.
    static constexpr const char* VOICE_OVER_KEY_ATTRIBUTE = "key";
    static constexpr const char* STEP_SCENE_PREFIX = StepNavigation::SCENE_ACTION_PREFIX;
    static constexpr const char* ACTIONS_TAG = "Actions";
    static constexpr const char* ACTION_TAG = "Action";
    static constexpr const char* RECIPE_PHOTO_ATTRIBUTE = "takeRecipePhoto";
    // These two are entries of a configuration table, not names in a step file;
    // GetUserValuesFromConfig picks between them.
    static constexpr const char* FIRST_TIME_USER = "FirstTimeUser";
    static constexpr const char* DEFAULT_USER = "Default";
    static constexpr const char* TELEMETRY_TAG = "Telemetry";
    static constexpr const char* TELEMETRY_METHOD_TAG = "Method";
    static constexpr const char* TELEMETRY_KEY_ATTRIBUTE = "key";
    static constexpr const char* TELEMETRY_METHOD_NAME_ATTRIBUTE = "name";
    // An attribute of the step element itself, not of its Telemetry section.
    static constexpr const char* TELMETRY_ENABLED_TAG = "trackTelemetry";
    static constexpr const char* INSTRUCTION_SAVE_ENTITY_DATA_ID = "saveEntityDataID";
    static constexpr const char* INSTRUCTION_LOAD_ENTITY_DATA_ID = "loadEntityDataID";

    /// An override calls its base first.
    virtual void LoadStep(const XmlElement& element);
    // Takes the group element, not the step. The result is empty if no line in it has a path.
    static VOGroup LoadVoiceOvers(const XmlElement& groupElement);
    /// A number as it stands, or the configuration's value of that key for a first-time or a practised cook.
    static void GetUserValuesFromConfig(const std::string& configKey, int& value);

    // The walk through the recipe.
    [[nodiscard]] const std::string& StepName() const { return m_StepName; }
    [[nodiscard]] const std::string& StepSceneName() const { return m_StepSceneName; }
    // The element's tag unless the file gives a nickname. Items saved for later are counted under
    // a step's nickname, so two steps with the same tag need different ones to keep their items
    // apart.
    [[nodiscard]] const std::string& StepNickName() const { return m_StepNickName; }
    // Stays -1 until SetStepIndex is called; loading does not set it.
    [[nodiscard]] int StepIndex() const { return m_StepIndex; }
    void SetStepIndex(int index) { m_StepIndex = index; }
    /// May be null.
    [[nodiscard]] const TablePtr& StepParameters() const { return m_StepParameters; }
    // Replaces the whole table, and null is accepted, so readers have to check before they use it.
    void SetStepParameters(TablePtr parameters) { m_StepParameters = std::move(parameters); }
    // The base sets no requirements and asks for no skipping; a kind of step that needs either
    // overrides these two.
    [[nodiscard]] virtual bool AreRequirementsMet() const { return true; }
    [[nodiscard]] virtual bool ShouldSkipStepOnPrevious() const { return false; }
    /// What an adding step asks for; the recipe's totals start as the sum of these.
    [[nodiscard]] virtual std::vector<RecipeIngredient> IngredientsToAdd() const { return {}; }

    // How the view plays it.
    [[nodiscard]] virtual bool ShowPausePanel() const { return true; }
    [[nodiscard]] virtual bool CanShowMoreApps() const { return m_CanShowMoreApps; }
    // Stays 0 when the file gives no index.
    [[nodiscard]] int SceneSetupIndex() const { return m_SceneSetupIndex; }
    [[nodiscard]] const std::string& DessertType() const { return m_DessertType; }
    [[nodiscard]] const std::string& SpecialOrderType() const { return m_SpecialOrderType; }
    [[nodiscard]] const std::vector<std::string>& Appliances() const { return m_Appliances; }
    [[nodiscard]] const std::string& ApplianceType() const { return m_ApplianceType; }
    [[nodiscard]] bool SelectAppliance() const { return m_SelectAppliance; }
    [[nodiscard]] const std::vector<RecipeAction>& Actions() const { return m_Actions; }
    /// Null for a step without a tray.
    [[nodiscard]] const std::shared_ptr<const BakingTrayData>& GetBakingTrayData() const { return m_TrayData; }
    [[nodiscard]] bool RemoveUsedFromScrollData() const { return m_RemoveUsedItemsFromScrollData; }
    [[nodiscard]] const std::vector<std::string>& CategoryTypes() const { return m_CategoryTypes; }
    [[nodiscard]] bool PlayConfettiOnSuccess() const { return m_PlayConfettiOnSuccess; }
    [[nodiscard]] bool MuteMusicForConfetti() const { return m_MuteMusicForConfetti; }
    [[nodiscard]] bool ShowCheckmarkOnSuccess() const { return m_ShowCheckmarkOnSuccess; }
    [[nodiscard]] bool TakeRecipePhoto() const { return m_TakeRecipePhoto; }
    [[nodiscard]] bool TelemetryEnabled() const { return m_TelemetryEnabled; }
    // Hands out the table itself, so a caller's change stays with the step.
    [[nodiscard]] TelemetryTable& StepTelemetry() { return m_StepTelemetry; }

    // The narrator's lines.
    [[nodiscard]] const VOGroups& FTUXIntroVOs() const { return m_FTUXIntroVOs; }
    [[nodiscard]] const VOGroups& IntroVOs() const { return m_IntroVOs; }
    [[nodiscard]] const VOGroups& OutroVOs() const { return m_OutroVOs; }
    [[nodiscard]] const VOGroups& RepeatableVOs() const { return m_RepeatableVOs; }
    [[nodiscard]] const VOGroupTable& CustomVOs() const { return m_CustomVOs; }
    /// The view counts in these how often each line has played.
    [[nodiscard]] VOGroupTable& PromptVOs() { return m_PromptVOs; }
    // Empty when the step has no prompt groups.
    [[nodiscard]] const std::string& CurrentPromptKey() const { return m_CurrentPromptKey; }
    /// An unknown key is ignored; a known one brings the group's first wait back.
    void SetCurrentPromptKey(const std::string& key);
    [[nodiscard]] float CurrentPromptTime() const;

    // The recipe card.
    [[nodiscard]] int InstructionSectionIndex() const { return m_InstructionSectionIndex; }
    [[nodiscard]] int IngredientSectionIndex() const { return m_IngredientSectionIndex; }
    // Empty without a section key or without a localization service.
    [[nodiscard]] virtual std::string GetInstruction() const;
    [[nodiscard]] virtual std::string GetIngredientText() const { return {}; }
    static std::string SetTextToBold(std::string_view text);

    // Its components. A lookup gives the id, or empty text; an empty tag stands for any.
    [[nodiscard]] const OrderedMap<std::string, sStepComponent>& StepComponents() const { return m_StepComponents; }
    [[nodiscard]] bool IsUsingComponent(const std::string& componentName) const {
        return m_StepComponents.contains(componentName);
    }
    // The first match in the table's order; further components with the same tag are ignored.
    [[nodiscard]] std::string RetrieveComponentIDByTag(std::string_view componentTag) const;
    [[nodiscard]] std::vector<std::string> RetrieveComponentsIDByTag(std::string_view componentTag) const;
    // Needs a loaded recipe, since only the recipe knows a component's type. The four calls below
    // are this one with the type filled in.
    [[nodiscard]] std::string RecipeComponentID(BakingEnums::eComponentTypes componentType,
                                                std::string_view tag = {}) const;
    [[nodiscard]] std::string RecipeStepBowl(std::string_view tag = {}) const;
    [[nodiscard]] std::string RecipeStepDessert(std::string_view tag = {}) const;
    [[nodiscard]] std::string RecipeStepTool(std::string_view tag = {}) const;
    [[nodiscard]] std::string RecipeStepRecipeItem(std::string_view tag = {}) const;
    [[nodiscard]] std::vector<RecipeItem*> GetToolsInStep() const;

    // What the child adds, and what is kept of it.
    virtual void AddItem(const std::string& item, float quantity);
    virtual void RemoveItem(const std::string& item, float quantity);
    // Neither this nor SetAddedItems raises OnAddedItemsChanged, as AddItem and RemoveItem do, so
    // a view that relies on the event will not notice.
    virtual void ClearAddedItems() { m_AddedItems.clear(); }
    [[nodiscard]] const QuantityTable& AddedItems() const { return m_AddedItems; }
    // Takes the table as it is, with no check for empty names or for amounts of zero or less.
    void SetAddedItems(QuantityTable items) { m_AddedItems = std::move(items); }
    // These two only report what the file asks for; the step itself does not act on them.
    [[nodiscard]] bool SaveItems() const { return m_SaveItems; }
    [[nodiscard]] bool SaveItemsToDisk() const { return m_SaveToDisk; }
    void SaveEntityData() const;
    void LoadEntityData() const;

protected:
    // Each is given the step's own element.
    virtual void LoadComponents(const XmlElement& element);
    // LoadStep calls these loaders in the order in which they are declared, so an override can
    // count on the sections before its own.
    virtual void LoadAppliances(const XmlElement& element);
    virtual void LoadStepVOs(const XmlElement& element);
    virtual void LoadTelemetry(const XmlElement& element);
    virtual void LoadTrayData(const XmlElement& element);
    virtual void LoadActions(const XmlElement& element);

private:
    // Runs before the virtual loaders, so an override of one of them can already use the
    // attributes.
    void LoadAttributes(const XmlElement& element);
    // Called from LoadStepVOs, so an override of that which leaves out its base loses the prompts
    // too.
    void LoadPromptVoiceOvers(const XmlElement& element);
    static IObjectDataContainer* FindDataContainer(const std::string& itemId);

    std::string m_StepName;
    std::string m_StepSceneName;
    std::string m_StepNickName;
    std::string m_DessertType;
    std::string m_InstructionSectionKey;
    // For both section indexes, -1 means that the file named none.
    int m_InstructionSectionIndex = -1;
    int m_IngredientSectionIndex = -1;
    std::vector<std::string> m_Appliances;
    OrderedMap<std::string, sStepComponent> m_StepComponents;
    // Starts as an empty table rather than null, but SetStepParameters may put null here.
    TablePtr m_StepParameters = MakeTable();
    TelemetryTable m_StepTelemetry;
    std::vector<RecipeAction> m_Actions;
    std::shared_ptr<const BakingTrayData> m_TrayData;
    // The amount added per item. RemoveItem erases an entry that reaches zero, so an item being
    // present normally means that some of it is left.
    QuantityTable m_AddedItems;
    std::string m_SpecialOrderType;
    VOGroups m_FTUXIntroVOs;
    VOGroups m_IntroVOs;
    VOGroups m_OutroVOs;
    VOGroups m_RepeatableVOs;
    VOGroupTable m_PromptVOs;
    VOGroupTable m_CustomVOs;
    bool m_PlayConfettiOnSuccess = false;
    bool m_SelectAppliance = true;
    std::string m_ApplianceType;
    int m_SceneSetupIndex = 0;
    bool m_TakeRecipePhoto = false;
    // Empty or a key of m_PromptVOs: loading takes the first group's key, and SetCurrentPromptKey
    // refuses an unknown one.
    std::string m_CurrentPromptKey;
    bool m_ShowCheckmarkOnSuccess = false;
    // Can become true only if the file also has the confetti attribute.
    bool m_MuteMusicForConfetti = false;
    bool m_TelemetryEnabled = true;
    bool m_SaveItems = false;
    bool m_SaveToDisk = false;
    bool m_CanShowMoreApps = true;
    std::vector<std::string> m_CategoryTypes;
    bool m_RemoveUsedItemsFromScrollData = false;
    int m_StepIndex = -1;
    // Ids of recipe items, empty when the step keeps or restores nothing. They are separate, so a
    // step can load one item's record and save another's.
    std::string m_SaveEntityDataID;
    std::string m_LoadEntityDataID;
};
