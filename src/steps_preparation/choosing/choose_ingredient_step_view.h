#pragma once

#include "recipe_engine/recipes/recipe_step_view.h"
#include "steps_preparation/choosing/choose_ingredient_recipe_step.h"

class Bowl;
class ChooseIngredientSceneSetup;
class IngredientObject;

/// The step where the child picks one of a few ingredients side by side. The finger's touch on one ends the step at
/// once; the next step pours that very object. Each ingredient has an invisible button laid over it.
class ChooseIngredientStepView : public RecipeStepView {
public:
    static constexpr float ITEM_ANIMATION_VELOCITY = 850.0f;
    static constexpr const char* INGREDIENT_PARAMETER = "Ingredient";
    static constexpr const char* INGREDIENT_FOLDER = "IngredientObject";
    static constexpr float SELECTOR_DEPTH = -1.0f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    /// Null while the view has no step, or one of another kind.
    [[nodiscard]] ChooseIngredientRecipeStep* GetStep() const;
    [[nodiscard]] ChooseIngredientSceneSetup* CustomSceneSetup() const;
    [[nodiscard]] Bowl* BowlInView() const { return m_Bowl; }
    [[nodiscard]] const std::vector<Ref<IngredientObject>>& IngredientObjects() const { return m_IngredientObjects; }
    [[nodiscard]] IngredientObject* ChoosenIngredient() const { return m_ChoosenIngredient; }

protected:
    void OnDestroy() override;
    void OnCreate() override;
    void StartOpeningSequence() override;
    void StartClosingSequence() override;
    void OnViewClosed() override;
    void LoadStep() override;
    void OnStepStarted() override;
    void OnNextStep() override;
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void Reset() override;
    void OnDisplayCompleted() override;

    virtual IngredientObject* LoadIngredients(const std::string& id);
    virtual void PrepareChoosenIngredient();
    virtual void CreateIngredient(const std::string& id);
    virtual void CreateSelectors();
    virtual void OnLoadSelectionButtons();

    bool m_DisplayIngredientOnRight = true;
    Ref<Bowl> m_Bowl;
    std::vector<Ref<IngredientObject>> m_IngredientObjects;
    std::vector<Ref<UIButton>> m_UIButtons;
    Ref<IngredientObject> m_ChoosenIngredient;

private:
    void Pick(int buttonId);
    Routine GoToNextStepWhenFlowIsFree(TablePtr parameters);
};
