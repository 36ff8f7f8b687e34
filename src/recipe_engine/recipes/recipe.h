#pragma once

#include "engine/math/color.h"
#include "recipe_engine/recipes/recipe_component.h"
#include "recipe_engine/recipes/recipe_step.h"

class SpecialOrder;

/// A recipe file in memory: the things it keeps between scenes, and its steps in order.
class Recipe : public Referable {
public:
    using ComponentTable = OrderedMap<std::string, RecipeComponent>;
    using ComponentTables = OrderedMap<BakingEnums::eComponentTypes, ComponentTable>;
    using StepList = std::vector<std::shared_ptr<RecipeStep>>;

    static constexpr std::string_view FIRST_TIME_USER_EXPERIENCE_ENABLED_CONFIG_KEY = "FirstTimeUserExperienceEnabled";

    explicit Recipe(std::string recipeName) : m_RecipeName(std::move(recipeName)) {}

    /// A missing or malformed file is logged and leaves it without steps; a step that cannot be read is passed over.
    void LoadRecipe(const std::string& path);

    [[nodiscard]] const std::string& RecipeName() const { return m_RecipeName; }
    [[nodiscard]] const std::string& InstructionKey() const { return m_InstructionKey; }
    [[nodiscard]] const std::string& IngredientKey() const { return m_IngredientKey; }
    [[nodiscard]] bool MoreAppsEnabled() const { return m_IsMoreAppsEnabled; }
    /// For each type of appliance, the one that the child chose.
    [[nodiscard]] OrderedMap<std::string, std::string>& SelectedAppliances() { return m_SelectedAppliances; }
    [[nodiscard]] bool IsFirstTimeUserExperience() const;
    /// The friend's order that this recipe serves, looked up once found; null while there is none.
    [[nodiscard]] SpecialOrder* CurrentSpecialOrder();
    /// A change is saved.
    void SetIsFirstTimeUserExperience(bool isFirstTime);

    [[nodiscard]] const ComponentTables& Components() const { return m_Components; }
    // Null when the file declares none of that type.
    [[nodiscard]] const ComponentTable* ComponentsOf(BakingEnums::eComponentTypes type) const;
    [[nodiscard]] const ComponentTable* Bowls() const { return ComponentsOf(BakingEnums::eComponentTypes::BOWL); }
    [[nodiscard]] const ComponentTable* Desserts() const { return ComponentsOf(BakingEnums::eComponentTypes::DESSERT); }
    [[nodiscard]] const ComponentTable* Tools() const {
        return ComponentsOf(BakingEnums::eComponentTypes::APPLIANCE_TOOL);
    }
    [[nodiscard]] const ComponentTable* CustomRecipeItems() const {
        return ComponentsOf(BakingEnums::eComponentTypes::RECIPE_ITEM);
    }

    [[nodiscard]] const StepList& Steps() const { return m_RecipeSteps; }
    [[nodiscard]] int NbRecipeSteps() const { return static_cast<int>(m_RecipeSteps.size()); }
    [[nodiscard]] RecipeStep* GetRecipeStep(int index) const;
    [[nodiscard]] RecipeStep* GetRecipeStep(std::string_view nickName) const;
    // The steps keep their StepIndex.
    void SwitchRecipeStepOrder(std::string_view nicknameA, std::string_view nicknameB);
    void RemoveRecipeStep(std::string_view nickName);

    /// The inline colours of the icings the child used in that step, as the tray list under
    /// "Prefabs/GameScene/Tray/ScrollData/" describes them. Empty without the step or the list.
    [[nodiscard]] std::vector<Color> GetIcingColors(std::string_view icingStepNickName,
                                                    std::string_view scrollDataName) const;
    /// The tints of what the child added in that step.
    [[nodiscard]] std::vector<Color> GetFruitsColors(std::string_view fruitCuttingStepNickName) const;

private:
    void LoadComponents(const XmlElement& root);
    void LoadSteps(const XmlElement& root);
    void AssignUnloadIndexToRecipeComponent();
    void KeepComponentUntil(const std::string& id, int stepIndex);

    std::string m_RecipeName;
    std::string m_CurrentSpecialOrderName;
    ComponentTables m_Components;
    StepList m_RecipeSteps;
    OrderedMap<std::string, std::string> m_SelectedAppliances;
    std::string m_InstructionKey;
    std::string m_IngredientKey;
    bool m_IsFirstTimeUserExperience = false;
    bool m_IsMoreAppsEnabled = true;
};
