#pragma once

#include <string>

class ItemContainer;
class ScrollDataItem;

/// What an activity's step hears of its trays; `trayName` is the tray's TrayID.
class ITrayListener {
public:
    virtual ~ITrayListener() = default;

    virtual void OnItemTouchTap(const std::string& trayName, ItemContainer& itemContainer) = 0;
    virtual void OnItemTouchDrag(const std::string& trayName, ItemContainer& itemContainer) = 0;
    virtual void OnItemTouchDrop(const std::string& trayName, ItemContainer& itemContainer) = 0;
    virtual void OnTrayItemSelected(const std::string& trayName, ScrollDataItem* dataItem) = 0;
};
