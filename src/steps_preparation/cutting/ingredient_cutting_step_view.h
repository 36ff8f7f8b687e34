/*
 * Declares the scene references and the view of a step that takes one ingredient at a time from
 * the tray to the bowl. Input reaches the view by two routes: the tray listener methods for taps
 * and drops, and OnNotify for the subjects it observes. Its place in the work is kept in
 * m_CurrentState, next to the Refs for the knife, bowl, slicing sequence and droppable in use. The
 * stages are separate virtual methods, so a subclass can replace one and keep the others.
 */
#pragma once

#include "recipe_engine/recipes/recipe_step_view.h"
#include "recipe_engine/recipes/scene_setup.h"
#include "steps_preparation/cutting/ingredient_cutting_recipe_step.h"
#include "trays/recipe_tray/baking_tray_listener.h"

class Bowl;
class CuttingTool;
class DroppableIngredient;
class InterpolationAnimation;
class SlicingSequence;

/// The board, the bowl and the knife of the ingredient-cutting step.
class IngredientCuttingSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    // These getters lend plain pointers out of the Refs. A Ref that was not filled gives null, so
    // callers check before use, and they do not own what they get.
    [[nodiscard]] RecipeItem* CuttingBoard() const { return m_CuttingBoard; }
    [[nodiscard]] Transform* BowlAnchor() const { return m_BowlAnchor; }
    [[nodiscard]] Transform* CuttingBoardAnchor() const { return m_CuttingBoardAnchor; }
    [[nodiscard]] Transform* ToolAnchor() const { return m_ToolAnchor; }
    [[nodiscard]] Transform* IngredientAnchor() const { return m_IngredientAnchor; }

private:
    Ref<RecipeItem> m_CuttingBoard;
    Ref<Transform> m_BowlAnchor;
    Ref<Transform> m_CuttingBoardAnchor;
    Ref<Transform> m_ToolAnchor;
    Ref<Transform> m_IngredientAnchor;
};

/// The step in which fruits are chosen from the tray one by one, cut on the board, and rained into the bowl, until
/// the child presses Next or the step's number is reached.
class IngredientCuttingStepView : public RecipeStepView, public IBakingTrayListener {
public:
    // A new view holds NONE. The values are numbered by position, so an entry inserted before
    // CUTTING would move it from 4 to 5 and shift all that follow; code that steps through or
    // stores the numbers depends on this order.
    enum class eCuttingIngredientState {
        NONE,
        CHOOSING_INGREDIENT,
        TRANSITION_TO_CUTTING,
        CUTTABLE_GOING_OUT,
        CUTTING,
        MOVE_TOOL_TO_ANCHOR,
        DROPPING,
        SLIDING,
        EXIT
    };
    enum class eCuttingIngredientPrompts { CHOOSE, SLICE };

    static constexpr const char* CUTTABLE_PATH = "IngredientObject/Cuttable";
    // These names are plain character pointers: comparing two of them with == compares addresses,
    // so one side must be a std::string or similar to compare the text.
    static constexpr const char* INGREDIENT_SELECTED = "INGREDIENT_SELECTED";
    static constexpr const char* ON_SLICING = "ON_SLICING";
    static constexpr const char* FRUIT_DROPPED = "FRUIT_DROPPED";
    static constexpr const char* ON_ITEM_ADDED = "ON_ITEM_ADDED";
    static constexpr const char* CHOOSE_PROMPT = "CHOOSE";
    static constexpr const char* SLICE_PROMPT = "SLICE";
    static constexpr float TOOL_BACK_DURATION = 0.5f;

    void Describe(Fields& fields) override;
    // The type of args has to be tested before it is read: a SlicingSequence boxes an enum value,
    // while a finished SliceSection sends nothing.
    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] IngredientCuttingRecipeStep* Step() const {
        // Gives null when there is no step or the step is of another type. The cast runs on each
        // call, so keep the result in a local when it is needed repeatedly.
        return dynamic_cast<IngredientCuttingRecipeStep*>(GetStep());
    }
    [[nodiscard]] eCuttingIngredientState CurrentState() const { return m_CurrentState; }
    [[nodiscard]] SlicingSequence* CuttingSequence() const { return m_CuttingSequence; }
    [[nodiscard]] CuttingTool* Knife() const { return m_CuttingTool; }
    [[nodiscard]] Bowl* StepBowl() const { return m_Bowl; }

    void OnItemTouchTap(ItemContainer& itemContainer) override;
    // Dragging needs no answer here; the empty body only fulfils the listener interface.
    void OnItemTouchDrag(ItemContainer& itemContainer) override {}
    void OnItemTouchDrop(ItemContainer& itemContainer) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void StartOpeningSequence() override;
    [[nodiscard]] bool HasCompletedSpecialOrderRequest() override;
    void LoadStep() override;
    void InitAppliance(ApplianceTool* applianceTool) override;
    void OnStepStarted() override;
    void Reset() override;
    void LoadTray() override;
    void ReplaceAppliance(ApplianceTool* applianceTool) override;

    virtual void UpdateHiddenScrollDataItems();
    virtual void UpdateToNextState();
    virtual void OnStateChanged();
    virtual void CreateCuttableIngredient(const std::string& ingredientId);
    virtual void OnIngredientCreated();
    virtual void OnDropCompleted();
    virtual void TransitionToCutting();
    virtual void CuttablesGoingOut();
    virtual SlicingSequence* LoadCuttableIngredient(const std::string& ingredientId);
    virtual DroppableIngredient* LoadDroppable(const std::string& ingredientId);
    virtual void StartCuttingSequence();
    virtual void MoveToolBackToAnchor();
    // Takes a SceneObject& so that it fits the completion callback of an interpolation, as
    // SlicingSequence uses for its own knife moves.
    virtual void OnToolBackToAnchor(SceneObject& tool);
    virtual void DropIngredientIntoBowl();
    virtual void AddIngredient();
    virtual void StartChooseIngredientSequence();
    virtual void OnBowlDisplayed();
    virtual void OnCuttingBoardHidden();
    [[nodiscard]] virtual bool MaxIngredientReached() const;
    virtual void RemoveIngredientsFromBowl();
    virtual void RemoveIngredientsFromRecipe();
    // An empty hook: an override has no base behaviour to call.
    virtual void OnToolTouchBegan() {}
    // Not virtual, unlike the stages above, so a subclass can call it but not replace it.
    void SlideIngredient();

private:
    [[nodiscard]] IngredientCuttingSceneSetup* CustomSceneSetup() const;
    [[nodiscard]] bool DropsIntoBowl() const;
    [[nodiscard]] Bowl* FindStepBowl() const;
    void OnItemChosen(ItemContainer& itemContainer, bool isTap);
    void FinishCutting();
    void DestroyCuttable();

    Ref<CuttingTool> m_CuttingTool;
    std::string m_CurrentIngredient;
    Ref<RecipeItem> m_CuttingBoard;
    Ref<SlicingSequence> m_CuttingSequence;
    Ref<Bowl> m_Bowl;
    Ref<DroppableIngredient> m_DroppableIngredient;
    eCuttingIngredientState m_CurrentState = eCuttingIngredientState::NONE;
    Ref<InterpolationAnimation> m_CurrentAnimation;
    bool m_HideTrayOnCuttableSelected = true;
    std::vector<std::string> m_HiddenItems;
};
