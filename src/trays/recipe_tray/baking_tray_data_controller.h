#pragma once

#include "trays/recipe_tray/baking_tray_data.h"
#include "trays/tray_list_controller.h"

class ItemManager;
class ScrollItemController;

/// Builds the list of a recipe tray from the current step's tray definition: the items it names, those already in
/// the list's template, and those an earlier step added. It owns the list it shows, one at a time.
class BakingTrayDataController : public TrayListController {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] ScrollData* CurrentScrollData() const { return m_ScrollData; }
    /// Null unless the tray's scroller is a line of containers.
    [[nodiscard]] ScrollItemController* GetScrollItemController() const;

    virtual void InitTrayData();
    virtual void PulseRandomItem();
    virtual void PulseItem(const std::string& itemId, bool stopOthers = true);
    virtual void StopPulsingItems(bool forceStop = false, bool tapInput = false,
                                  const SceneObject* containerObject = nullptr);
    virtual void HighlightItem(const std::string& itemId);

    Ref<ItemManager> m_ItemManager;

protected:
    void LoadScrollData(int index) override;
    /// Only the items that can be dragged out are clipped with the list.
    [[nodiscard]] bool IsClipped(const ScrollDataItem& item) const override;
    virtual void LoadScrollItems();
    virtual void LoadDynamicScrollDataItems(const BakingStepScrollData& definition);
    virtual void LoadStaticScrollDataItems(const BakingStepScrollData& definition);
    virtual ScrollDataItem* ScrollItemToScrollDataItem(const BakingStepScrollData::sScrollItem& scrollItem,
                                                       const BakingStepScrollData& definition);
    virtual void LoadClearItem();

    [[nodiscard]] const BakingStepScrollData* CurrentDefinition() const;

    std::shared_ptr<const BakingTrayData> m_TrayData;

private:
    std::vector<ScrollDataItem*> PickDynamicItems(const std::string& addedId, const BakingStepScrollData& earlier);
};
