#pragma once

#include "recipe_engine/recipes/recipe_step_view.h"
#include "recipe_engine/recipes/scene_setup.h"
#include "steps_finishing/decorating/decorating_recipe_step.h"
#include "trays/recipe_tray/baking_tray_listener.h"

class PolygonCollider;
class StickerOnStageManager;

/// Where the decorating step shows the dessert and the tray's tabs, and where tapped stickers appear.
class DecoratingSceneSetup : public SceneSetup {
public:
    void Describe(Fields& fields) override;

    /// Gives the stage the dessert's scale, or the override when it is not (1, 1, 1).
    void InitScale();

    [[nodiscard]] Transform* ButtonAnchor() const { return m_ButtonAnchor; }
    [[nodiscard]] Transform* DessertAnchor() const { return m_DessertAnchor; }
    [[nodiscard]] Transform* DefaultStickerPosition() const { return m_DefaultStickerPosition; }
    [[nodiscard]] StickerOnStageManager* OnStageManager() const { return m_OnStageManager; }

private:
    Ref<Transform> m_ButtonAnchor;
    Ref<Transform> m_DessertAnchor;
    Ref<Transform> m_DefaultStickerPosition;
    Ref<StickerOnStageManager> m_OnStageManager;
    Vector3 m_OverrideAnchorScale{1.0f, 1.0f, 1.0f};
};

/// The step in which the child decorates the dessert with stickers from the tray: a tap drops one near a default
/// spot, a drag puts it where the finger lets go. The stickers of the step's layer stay on the dessert when the child
/// moves on, and come back onto the stage when the step is visited again.
class DecoratingStepView : public RecipeStepView, public IBakingTrayListener {
public:
    enum class eDecoratingStepPrompts { ADDING, DECORATE };

    static constexpr int MAX_DECORATIVE_ITEM_LOW_END = 15;
    static constexpr int MAX_DECORATIVE_ITEM = 25;
    static constexpr const char* EVENT_MAX_ITEMS_HIT = "MAX_ITEMS_HIT";
    static constexpr const char* EVENT_STICKER_ADDED = "STICKER_ADDED";
    static constexpr const char* ITEM_TAG = "DecoratingObject";
    static constexpr const char* ADDING = "ADDING";
    static constexpr const char* DECORATE = "DECORATE";
    static constexpr const char* STICKER_SHEET = "DefaultSheet";

    void OnNotify(ISubject& sender, const Boxed& args) override;

    [[nodiscard]] DecoratingRecipeStep* Step() const { return dynamic_cast<DecoratingRecipeStep*>(GetStep()); }
    [[nodiscard]] RecipeItem* DecoratingTarget() const { return m_DecoratingTarget; }
    [[nodiscard]] SceneObject* DessertStickerContainer() const { return m_DessertStickerContainer; }

    void OnItemTouchTap(ItemContainer& itemContainer) override;
    void OnItemTouchDrag(ItemContainer& itemContainer) override;
    void OnItemTouchDrop(ItemContainer& itemContainer) override;

protected:
    void LoadSceneSetups() override;
    void OnStepStarted() override;
    void Reset() override;
    void OnStepChanged() override;
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void LoadTray() override;

    virtual void OnDecoratingItemAdded(ItemContainer& itemContainer);
    virtual void PlaceButtons();
    virtual void TransferStickers(SceneObject& source, SceneObject& destination, bool enableDragging);
    virtual void OnStickerRemoved(const std::string& itemID);
    virtual void SetMaxSticker();

    [[nodiscard]] PolygonCollider* GetBoundsCollider() const;
    [[nodiscard]] Transform* GetDefaultAnchor() const;
    void UpdateNextButtonVisibility();
    [[nodiscard]] DecoratingSceneSetup* CustomSceneSetup() const;
    /// The scene's stage; null without a scene setup that names one.
    [[nodiscard]] StickerOnStageManager* StageManager() const;

    Ref<Transform> m_DefaultAnchor;
    Ref<SceneObject> m_DessertStickerContainer;
    Ref<RecipeItem> m_DecoratingTarget;

private:
    [[nodiscard]] bool IsOfDecorativeType(const SceneObject& sticker) const;
    void SetPrompt(const char* key);
    void FindTarget();
};
