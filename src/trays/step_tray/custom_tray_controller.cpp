/*
 * Switches the tray's touch blocker on while an item is held and off again when the touch turns
 * out to be a tap, drop, cancel or scroll, or when an item snaps or is selected. Handlers run the
 * base behaviour first, so the blocker's state is settled last; the tap is the exception.
 */
#include "trays/step_tray/custom_tray_controller.h"

void CustomTrayController::OnItemTouchBegin(ItemContainer& container) {
    TrayController::OnItemTouchBegin(container);
    BlockTouch();
}

void CustomTrayController::OnItemTouchDrag(ItemContainer& container) {
    TrayController::OnItemTouchDrag(container);
    // Repeated on drag, since a snap or a scroll touch may have lifted the block after the touch
    // began.
    BlockTouch();
}

void CustomTrayController::OnItemTouchCancel(ItemContainer& container) {
    TrayController::OnItemTouchCancel(container);
    UnblockTouch();
}

void CustomTrayController::OnItemTouchDrop(ItemContainer& container) {
    TrayController::OnItemTouchDrop(container);
    UnblockTouch();
}

void CustomTrayController::OnItemTouchTap(ItemContainer& container) {
    // Lifted before the base reacts to the tap, so whatever that starts finds the blocker already
    // off.
    UnblockTouch();
    TrayController::OnItemTouchTap(container);
    if (const ScrollDataItem* item = container.GetScrollDataItem()) {
        HighlightItem(item->ItemId());
    }
}

void CustomTrayController::OnScrollTouchBegin(ScrollTouchController& touchArea) {
    TrayController::OnScrollTouchBegin(touchArea);
    UnblockTouch();
}

void CustomTrayController::OnScrollTouchEnd(ScrollTouchController& touchArea) {
    TrayController::OnScrollTouchEnd(touchArea);
    UnblockTouch();
}

void CustomTrayController::OnItemSnap(ScrollDataItem* selected) {
    TrayController::OnItemSnap(selected);
    UnblockTouch();
}

void CustomTrayController::OnItemSuccessfullySelected(const std::string& itemID) {
    TrayController::OnItemSuccessfullySelected(itemID);
    UnblockTouch();
}
