#pragma once

#include "engine/audio/audio_clip.h"
#include "recipe_engine/recipes/recipe_step_view.h"
#include "steps_preparation/adding/add_to_anchors_recipe_step.h"
#include "trays/recipe_tray/baking_tray_listener.h"

class AddToAnchorsSceneSetup;
class RecipeItemAnchor;

/// The child fills the scene's anchors of the step's type with items from the tray: a tap fills the next free one
/// (or all of them), a drop the one it lands on, and choosing again replaces what an anchor holds. The next button
/// shows once every anchor is filled.
class AddToAnchorsStepView : public RecipeStepView, public IBakingTrayListener {
public:
    enum class eStepPromptEvent { Choose };

    static constexpr const char* EVENT_ANCHOR_ITEM_FINALIZED = "ANCHOR_ITEM_FINALIZED";
    static constexpr const char* ANCHOR_CONTAINER_TAG = "AnchorObject";
    static constexpr const char* CHOOSE = "Choose";

    void Describe(Fields& fields) override;

    [[nodiscard]] AddToAnchorsRecipeStep* GetStep() const;
    [[nodiscard]] AddToAnchorsSceneSetup* CustomSceneSetup() const;
    [[nodiscard]] const std::vector<Ref<RecipeItemAnchor>>& Anchors() const { return m_Anchors; }

    void OnItemTouchTap(ItemContainer& itemContainer) override;
    void OnItemTouchDrag(ItemContainer& itemContainer) override {}
    void OnItemTouchDrop(ItemContainer& itemContainer) override;

protected:
    void OnDestroy() override;
    [[nodiscard]] bool HasCompletedSpecialOrderRequest() override;
    void OnStepStarted() override;
    void OnStepFinish() override;
    void OnItemDisplayStarted() override;
    void OnStepViewLoaded(const TablePtr& parameters) override;
    void Reset() override;
    void LoadTray() override;

    virtual void RegisterToRecipeManager(const std::string& id, Referable& item);
    virtual void UnregisterToRecipeManager(const std::string& id, Referable* item);
    virtual void LoadAndPlaceItem(const ItemContainer& itemContainer, RecipeItemAnchor* anchor);
    virtual void OnItemSetToAnchor(const std::string& itemID);
    virtual void FindAnchors();
    [[nodiscard]] virtual RecipeItemAnchor* FindAvailableAnchor();
    [[nodiscard]] virtual bool AreAnchorsFull() const;
    virtual Referable* LoadItem(const std::string& itemName);
    virtual bool CheckAndSetOverAnchor(const ItemContainer& itemContainer);
    virtual void AddToAllAnchors(const ItemContainer& itemContainer);

    std::vector<AudioClipPtr> m_RandomItemSetSFX;
    std::vector<Ref<RecipeItemAnchor>> m_Anchors;
    int m_CurrentAnchorId = 0;
};
