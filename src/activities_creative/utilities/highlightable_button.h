#pragma once

#include "input_ui/scene_ui/ui_button.h"

/// A button that can look pressed without a finger on it, as the bin does under a dragged sticker.
class HighlightableButton : public UIButton {
public:
    void SetHighlight(bool highlight) { SwitchSprite(highlight ? m_ButtonDownSpriteName : m_ButtonUpSpriteName); }
};
