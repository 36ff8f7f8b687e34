#pragma once

#include "recipe_engine/recipes/recipe_step_view.h"
#include "steps_preparation/adding/add_ingredients_recipe_step.h"

class AddIngredientsSceneSetup;
class Bowl;
class IngredientObject;

/// The step where the child drags each ingredient onto the bowl and pours, tilts or taps it in. It ends by itself
/// when the last ingredient has finished its sequence. The free-choice steps derive from it.
class AddIngredientsStepView : public RecipeStepView {
public:
    enum class eAddIngredientsPrompts { ADDING, TILT, TAPPABLE };

    static constexpr float ITEM_ANIMATION_VELOCITY = 850.0f;
    static constexpr const char* INGREDIENT_ADDED_CUSTOM_VO_KEY = "INGREDIENT_ADDED";
    static constexpr const char* EVENT_ON_INGREDIENT_READY_TO_POUR = "ON_INGREDIENT_READY_TO_POUR";
    static constexpr const char* EVENT_ON_INGREDIENT_START_TO_POUR = "ON_INGREDIENT_START_TO_POUR";
    static constexpr const char* ADDING = "ADDING";
    static constexpr const char* TILT = "TILT";
    static constexpr const char* TAPPABLE = "TAPPABLE";

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    /// Null while the view has no step, or one of another kind.
    [[nodiscard]] AddIngredientsRecipeStep* GetStep() const;
    [[nodiscard]] Bowl* BowlInView() const;
    [[nodiscard]] AddIngredientsSceneSetup* CustomSceneSetup() const;
    [[nodiscard]] const std::vector<Ref<IngredientObject>>& IngredientObjects() const { return m_IngredientObjects; }

protected:
    void OnDestroy() override;
    void OnCreate() override;
    void StartOpeningSequence() override;
    void StartClosingSequence() override;
    void LoadStep() override;
    void OnStepStarted() override;
    void Reset() override;
    void OnDisplayCompleted() override;
    void OnApplicationFocus(bool hasFocus) override;

    [[nodiscard]] virtual bool AllIngredientsAdded() const;
    virtual void LoadIngredientFromParameters();
    virtual void InitIngredients();
    virtual void OnUniqueIngredientObjectDragged(IngredientObject& ingredientObject);
    virtual void SetIngredientsActive(bool isActive);
    virtual void OnIngredientAnimationOver(IngredientObject& ingredientObject);
    virtual void UnitIngredientPositioner(const RecipeIngredient& recipeIngredient);
    virtual IngredientObject* LoadIngredients(const RecipeIngredient& recipeIngredient);
    virtual void CreateIngredientFromXml(const std::string& id, size_t index);
    virtual void SetupIngredient(IngredientObject& ingredientObject);
    virtual void ResetIngredientsQuantities();
    virtual void RemoveParameterIngredients();
    virtual void RemoveIngredientsFromBowl();

    /// The prompt becomes that key, and its countdown starts again.
    void Prompt(const char* key);
    void OnIngredientEvent(IngredientObject& ingredientObject, const Boxed& args);
    /// After a unique object is back or done, the others still to be used can be taken again.
    void WakeOthers(const IngredientObject& uniqueObject);
    [[nodiscard]] Bowl* FindBowl() const;

    bool m_DisplayIngredientOnRight = true;
    float m_ItemAnimationVelocity = ITEM_ANIMATION_VELOCITY;
    Ref<Bowl> m_Bowl;
    std::vector<Ref<IngredientObject>> m_IngredientObjects;
    std::vector<Ref<IngredientObject>> m_IngredientObjectsHidden;
    Ref<IngredientObject> m_UniqueSelectedIngredientObject;
    bool m_RegisterBowlAsRecipeItem = true;
};
