#pragma once

#include "recipe_engine/items/recipe_item.h"
#include "recipe_engine/units/recipe_ingredient.h"

#include <optional>

class AddIngredientsRecipeStep;
class BakingTouchableObject;
class Bowl;
class HintAnimation;
class IngredientAnimation;
class InterpolationAnimation;

/// The container of one recipe ingredient in a cooking step. Dragged into the bowl's zone, it glides to the bowl's
/// anchor and plays its add animation, while whose adding phase its quantity flows into the bowl and the step; then it
/// reports the end of its sequence and rests. Released elsewhere, it glides back and waits again.
class IngredientObject : public RecipeItem {
public:
    enum class eIngredientObjectState {
        NONE,
        IDLE,
        DRAGGED,
        MOVE_BACK_TO_START_ANCHOR,
        MOVE_TO_CONTAINER_ANCHOR,
        ADD_INGREDIENTS,
        EXIT
    };
    enum class eIngredientObjectEvent {
        DRAG_BEGAN,
        DRAG_RELEASE_OUTSIDE_TARGET_ZONE,
        DRAG_SUCCESSFUL,
        BACK_TO_IDLE,
        SEQUENCE_FINISHED,
        ADD_INGREDIENTS_START,
        POUR_INGREDIENT_START,
        POUR_INGREDIENT_PAUSED,
        TAPPED
    };
    using OnAnimationSequenceOver = Event<IngredientObject&>;

    static constexpr float INGREDIENT_POSITIONER_DEPTH_OFFSET = -20.0f;
    static constexpr float MOVE_TO_START_VELOCITY = 700.0f;
    static constexpr float TARGET_RADIUS = 200.0f;
    static constexpr float ADD_INGREDIENTS_ANIM_TIME = 0.9f;
    static constexpr float ANIMATION_TIME = 0.3f;
    static constexpr float ANIMATION_DISTANCE = 400.0f;
    static constexpr float ROTATION_TIME = 1.0f;

    OnAnimationSequenceOver m_OnAnimationOver;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;
    void OnStepChange() override;
    [[nodiscard]] bool IsReadyToExit() const override;

    virtual void MoveToAnchorPosition(Transform* anchor);
    virtual void InitIngredient(const RecipeIngredient& recipeIngredient);
    virtual void SetIngredientParameters(Bowl* bowl, AddIngredientsRecipeStep* step, bool isDynamicIngredient);
    virtual void StopAnimation();

    [[nodiscard]] bool IsActive() const;
    void SetIsActive(bool isActive);
    [[nodiscard]] const std::optional<RecipeIngredient>& GetRecipeIngredient() const { return m_RecipeIngredient; }
    void SetRecipeIngredient(const RecipeIngredient& recipeIngredient) { m_RecipeIngredient = recipeIngredient; }
    [[nodiscard]] const std::string& IngredientType() const { return m_IngredientType; }
    [[nodiscard]] BakingTouchableObject* TouchableObject() const;
    [[nodiscard]] eIngredientObjectState CurrentState() const { return *m_CurrentState; }
    [[nodiscard]] IngredientAnimation* GetIngredientAnimation() const;
    [[nodiscard]] Bowl* GetBowl() const;
    [[nodiscard]] AddIngredientsRecipeStep* GetRecipeStep() const;

protected:
    void OnDestroy() override;
    void OnStart() override;
    void OnUpdate() override;

    virtual void OnTouchMoved();
    virtual void OnTouchEnd();
    virtual void StopInterpolationAnimation();
    virtual void UpdateState();
    virtual void UpdateToNextState(std::optional<eIngredientObjectState> next = std::nullopt);
    virtual void OnStateChanged(eIngredientObjectState previous);
    virtual void OnDraggedInsideZone();
    virtual void OnDraggedOutsideZone();
    virtual void MoveToContainerAnchor();
    virtual void OnMovedToContainerAnchor(SceneObject& object);
    virtual void MoveBackToStartAnchor();
    virtual void OnMovedBackToStartAnchor();
    virtual void AddIngredients();
    virtual void OnAddIngredientsAnimationStarted();
    virtual void OnAddIngredientsAnimationEnded();
    virtual void OnAnimationSequenceFinished();
    virtual void OnIngredientsAdded();
    virtual void AddIngredientToContainer(bool isTransfer);
    virtual void OnIngredientTransitionEnded(SceneObject& object);
    virtual void OnAnimationSequenceCompleted(IngredientObject& object);
    virtual void OnValidTouchBegan();
    [[nodiscard]] virtual bool IsInDraggingZone() const;
    virtual void InitSpecialIngredient(Bowl* bowl);

    /// What the step has recorded of this ingredient for its instruction, if anything.
    [[nodiscard]] std::optional<float> RecordedQuantity() const;
    /// Into the bowl, the step's record and out of the recipe ingredient.
    void BookQuantity(float amount, bool isTransfer);
    /// All that is left, as far as the step's record allows.
    void AddRemainingQuantity();
    /// Whether an adding phase that the animation ends by itself ends the add: not for a pour that pauses, nor between
    /// taps.
    [[nodiscard]] virtual bool CompletesWhenAddingEnds() const { return true; }
    /// The x of the bowl's current content.
    [[nodiscard]] float BowlContentX(float fallback) const;
    void AttachAnimationCallbacks();
    void DetachAnimationCallbacks();
    /// The shadow follows a drag, unless the container carries a tool or a plate.
    void LiftShadow();
    [[nodiscard]] bool HasBowlAnchor() const { return static_cast<bool>(m_BowlAnchor); }
    [[nodiscard]] Vector3 BowlAnchorPosition() const;
    [[nodiscard]] bool IsAddingIngredients() const { return m_IsAddingIngredients; }
    void SetIsAddingIngredients(bool isAdding) { m_IsAddingIngredients = isAdding; }
    [[nodiscard]] bool IsDynamicIngredient() const { return m_IsDynamicIngredient; }
    [[nodiscard]] HintAnimation* GetHintAnimation() const;
    /// Only in a state that is set directly, without its entry action.
    void SetCurrentState(eIngredientObjectState state) { m_CurrentState = state; }

    Ref<BakingTouchableObject> m_TouchableObject;
    bool m_CenterAssetInBowl = false;
    bool m_IsMultiComponent = false;
    Vector3 m_AnchorRotation;
    Vector3 m_AnchorPositionOffset;
    float m_AnimationTime = ANIMATION_TIME;
    Ref<HintAnimation> m_HintAnimation;
    std::optional<eIngredientObjectState> m_CurrentState = eIngredientObjectState::NONE;
    Ref<Transform> m_BowlAnchor;
    Vector3 m_InitialIngredientPosition;
    Vector3 m_InitialIngredientAngles;
    Vector3 m_TargetPosition;
    Ref<AddIngredientsRecipeStep> m_RecipeStep;
    Ref<Bowl> m_Bowl;
    std::string m_IngredientType;
    std::optional<RecipeIngredient> m_RecipeIngredient;
    float m_CurrentAddIngredientDuration = ADD_INGREDIENTS_ANIM_TIME;
    Ref<InterpolationAnimation> m_CurrentAnimation;
    bool m_IsAddingIngredients = false;
    bool m_IsDynamicIngredient = false;
    Ref<IngredientAnimation> m_IngredientAnimation;
};
