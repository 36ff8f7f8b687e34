#pragma once

class ItemContainer;

/// What a recipe step hears of its tray.
class IBakingTrayListener {
public:
    virtual ~IBakingTrayListener() = default;

    virtual void OnItemTouchTap(ItemContainer& itemContainer) = 0;
    virtual void OnItemTouchDrag(ItemContainer& itemContainer) = 0;
    virtual void OnItemTouchDrop(ItemContainer& itemContainer) = 0;
};
