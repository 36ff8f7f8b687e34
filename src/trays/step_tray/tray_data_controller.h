#pragma once

#include "trays/step_tray/tray_data.h"

#include "trays/tray_list_controller.h"

#include "engine/math/color.h"

/// Turns the list definitions of an activity's tray into the list shown, one at a time, and does the item-level
/// work the tray asks for: highlighting, pulsing, snapping, recolouring.
class TrayDataController : public TrayListController {
public:
    [[nodiscard]] BaseItemController* ScrollItemController() const { return m_ScrollItemController; }
    [[nodiscard]] ScrollData* GetScrollData() const { return m_ScrollData; }

    virtual void ChangeItemColors(const Color& color, bool affectAlpha = false);
    using TrayListController::SetScrollData;
    virtual void SetScrollData(const std::string& id);
    /// Null when no list is shown.
    [[nodiscard]] virtual StepScrollData* GetCurrentScrollData();
    virtual void InitTrayData(TrayData::ScrollDataTable& scrollDatas);
    /// Touches nothing while the tray has no clipping shader.
    void RefreshAssetClipping(SceneObject* parentObject, bool active) override;
    virtual void AutoScroll360();
    virtual void PulseRandomItem();
    virtual void PulseItem(const std::string& itemId, bool withDelay = true, bool stopOthers = true);
    virtual void StopPulsingItems(bool forceStop = false);
    virtual void StopPulsingItem(const std::string& itemId, bool forceStop = false);
    virtual void HighlightItem(const std::string& itemId);
    virtual void UnhighlightItem();
    /// Tells the other items' reward components that they are no longer chosen.
    virtual void OnItemSelected(const std::string& itemID);
    [[nodiscard]] bool HasRewardItem() const;

protected:
    void LoadScrollData(int index) override;
    virtual void LoadScrollItems();
    virtual void LoadClearItem();

    /// Kept for the tray's life, so that a list's recorded selection survives a tab switch.
    TrayData::ScrollDataTable m_StepScrollDatas;
};
