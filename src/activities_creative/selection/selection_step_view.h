#pragma once

#include "recipe_engine/step_flows/step_view.h"

class ScrollDataItem;
class SelectionStep;
class SelectionStepComponent;

/// The view of a selection step: a tap on a tray item puts it on the next anchor, a drag on the anchor under the
/// finger. Its step components are the anchors. The music stage, balloons and flowers derive from it.
class SelectionStepView : public StepView {
public:
    static constexpr const char* ITEM_SELECTED_EVENT = "ItemSelected";
    static constexpr const char* ITEM_OUT_OF_ZONE_EVENT = "ItemOutOfZone";
    static constexpr const char* CLEAR_ITEM_ID = "Clear";

    /// Null while the view has no selection step.
    [[nodiscard]] SelectionStep* GetStep() const;
    [[nodiscard]] std::vector<SelectionStepComponent*> Anchors() const;

protected:
    void OnDestroy() override;
    void OnViewOpened() override;
    void Reset() override;
    void OnItemSelected(const std::string& trayName, ItemContainer& itemContainer) override;
    void OnItemDropped(const std::string& trayName, ItemContainer& itemContainer) override;

    virtual void PlaceItem(ScrollDataItem& dataItem, SceneObject* item, SelectionStepComponent* anchor);
    virtual void OnItemSetToAnchor(const std::string& itemId, int anchorIndex);
    [[nodiscard]] virtual SelectionStepComponent* FindAvailableComponent();
    [[nodiscard]] virtual bool AreAnchorsFull() const;
    [[nodiscard]] virtual SceneObject* LoadItem(const std::string& itemName);
    virtual bool CheckAndSetOverAnchor(ItemContainer& itemContainer);
    virtual void OnItemDroppedOverContainer(ItemContainer& itemContainer, SelectionStepComponent* anchor);
    virtual void RegisterStartingItems();
    [[nodiscard]] virtual int FindIndexOfComponent(const SelectionStepComponent* anchor) const;
    virtual void ApplySelection(ItemContainer& itemContainer, SelectionStepComponent* anchor);

    /// The choices list of the current component type; null when the table has none.
    [[nodiscard]] ListPtr ChoicesList() const;

    int m_AnchorCursor = 0;
};
