#pragma once

#include "trays/scroller/item_manager.h"

/// The item manager of a free sticker scene's tray: a tapped item drops a sticker near the stage's tap position, a
/// dragged one goes where the finger lets go, and one let go over the bin is not made at all.
class DraggableItemManager : public ItemManager {
public:
    static constexpr const char* STICKER_SHEET = "DefaultSheet";

    void Describe(Fields& fields) override;

    [[nodiscard]] bool IsItemDragged() const { return m_IsItemDragged; }

protected:
    void OnItemTouchTap(ItemContainer& container) override;
    void OnItemTouchDrop(ItemContainer& container) override;
    void OnItemTouchDrag(ItemContainer& container) override;
    /// When the stage has no room, or the item was let go over the bin.
    virtual void OnSceneFull() {}

private:
    bool m_IsItemDragged = false;
};
