#pragma once

#include "engine/audio/audio_clip.h"
#include "recipe_engine/items/recipe_item.h"

/// Slides a step's items in from the sides of the screen and out again, and tells its observers when all have arrived.
class StepItemPositionner : public SubjectObserver {
public:
    enum class eStates { IDLE, DISPLAYING, CHECK_HIDDING, HIDDING };
    enum class eEvents { ItemsDisplayed, ItemsHidden, ItemDisplayStarted };

    static constexpr float ITEM_HIDDEN_BUFFER = 10.0f;
    static constexpr float ITEM_DEFAULT_OFFSET = 200.0f;
    static constexpr float ITEM_MOVEMENT_VELOCITY = 650.0f;
    /// Half the width that every screen shows; a wider screen slides its items faster over the longer way.
    static constexpr float MIDDLE_HALF_WIDTH = 512.0f;

    virtual void RegisterItem(RecipeItem& recipeItem);
    virtual void UnregisterItem(RecipeItem& recipeItem);
    /// Only forgets them.
    virtual void DestroyAllItems();
    virtual void ClearRecipeItemDelegates(RecipeItem& recipeItem);

    virtual void DisplayItems();
    /// Hides the items that the step in that direction does not use, once they are all ready.
    virtual void OnStepChange(bool goingToNextStep);
    // Both are ignored unless it is idle.
    virtual void DisplaySingleItem(RecipeItem& recipeItem,
                                   const RecipeItem::StateEventDelegate& onCompleteCallback = {});
    virtual void HideSingleItem(RecipeItem& recipeItem, const RecipeItem::StateEventDelegate& onCompleteCallback = {});

    [[nodiscard]] eStates CurrentState() const { return m_CurrentState; }
    /// In units a second.
    void SetMovementSpeed(float velocity) { m_ItemMovementVelocity = velocity; }
    static float GetScreenEdge(bool isLeft);
    /// How far the item reaches from its own x towards the screen; none when it draws nothing solid.
    static std::optional<float> GetItemOffset(const RecipeItem& item, bool isToOrFromLeft);

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

    virtual void HideAllMovingItems();
    virtual void DisplayItem(RecipeItem& item);
    virtual void HideItem(RecipeItem& item);
    virtual void OnDisplayItemCompleted(RecipeItem& item);
    virtual void OnHideItemCompleted(RecipeItem& hidingItem);

private:
    using ItemList = std::vector<Ref<RecipeItem>>;

    [[nodiscard]] float OffScreenX(const RecipeItem& item) const;
    [[nodiscard]] float SlideSpeed() const;
    void Slide(RecipeItem& item, Vector3 target, void (StepItemPositionner::*onArrived)(RecipeItem&));
    void FinishIfAllArrived();

    AudioClipPtr m_ItemAppearSFX;
    float m_ItemAppearSFXDelay = 0.0f;
    AudioClipPtr m_ItemDisappearSFX;
    float m_ItemDisappearSFXDelay = 0.0f;
    float m_ItemMovementVelocity = ITEM_MOVEMENT_VELOCITY;
    float m_ItemOffset = ITEM_DEFAULT_OFFSET;
    float m_ItemHiddenBuffer = ITEM_HIDDEN_BUFFER;
    eStates m_CurrentState = eStates::IDLE;
    ItemList m_RegisteredItems;
    ItemList m_MovingItems;
};
