#pragma once

#include "engine/math/color.h"
#include "trays/draggable/draggable_scroll_data_item.h"

/// An icing of the tray: its id names it, and its two colours are those of the stroke's inside and rim.
class IcingScrollDataItem : public DraggableScrollDataItem {
public:
    void Describe(Fields& fields) override;

    Color m_InlineColor = Color::WHITE;
    Color m_OutlineColor = Color::WHITE;
};
