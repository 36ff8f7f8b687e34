#pragma once

#include "input_ui/scene_ui/ui_button.h"

class ScrollData;

/// A sticker category's tab: firing it shows its stickers in the tray.
class StickerTab : public UIButton {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] ScrollData* GetScrollData() const { return m_ScrollData; }

private:
    Ref<ScrollData> m_ScrollData;
};
