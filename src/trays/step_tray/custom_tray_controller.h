#pragma once

#include "trays/step_tray/tray_controller.h"

/// A step tray that keeps the rest of the scene from reacting while the child holds one of its items.
class CustomTrayController : public TrayController {
public:
    void OnItemSuccessfullySelected(const std::string& itemID) override;

protected:
    void OnItemTouchBegin(ItemContainer& container) override;
    void OnItemTouchTap(ItemContainer& container) override;
    void OnItemTouchDrop(ItemContainer& container) override;
    void OnItemTouchDrag(ItemContainer& container) override;
    void OnItemTouchCancel(ItemContainer& container) override;
    void OnScrollTouchBegin(ScrollTouchController& touchArea) override;
    void OnScrollTouchEnd(ScrollTouchController& touchArea) override;
    void OnItemSnap(ScrollDataItem* selected) override;
};
