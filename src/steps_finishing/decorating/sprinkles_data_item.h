#pragma once

#include "trays/draggable/draggable_scroll_data_item.h"

class Texture;

/// A kind of sprinkles in the tray: its id names the kind, its stamp is what the canvas scatters.
class SprinklesDataItem : public DraggableScrollDataItem {
public:
    void Describe(Fields& fields) override;

    float m_BrushScale = 1.0f;
    std::shared_ptr<Texture> m_BrushTexture;
};
