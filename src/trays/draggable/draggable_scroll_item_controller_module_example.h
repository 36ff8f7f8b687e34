#pragma once

#include "trays/scroller/item_manager.h"

class TextRenderer;

/// Shows what a draggable list reports, on two texts or in the log: for trying a list out in a scene of its own.
class DraggableScrollItemControllerModuleExample : public ItemManager {
public:
    void Describe(Fields& fields) override;

    Ref<TextRenderer> m_SelectedItemId;
    Ref<TextRenderer> m_SelectedButtonId;

protected:
    void OnItemTouchBegin(ItemContainer& container) override;
    void OnItemTouchTap(ItemContainer& container) override;
    void OnItemTouchDrop(ItemContainer& container) override;
    void OnScrollTouchMove(ScrollTouchController& touchArea) override;
    void OnButtonDown(UIButton& button) override;
    void OnButtonUp(UIButton& button) override;
    void OnButtonFire(UIButton& button) override;

private:
    void ShowItem(const std::string& text, std::string_view logPrefix, const std::string& itemId);
    void ShowButton(std::string_view text, std::string_view logPrefix, const UIButton& button);

    bool m_IsScrolling = false;
};
