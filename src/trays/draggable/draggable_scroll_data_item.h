#pragma once

#include "trays/scroller/scroll_data_item.h"

/// An entry that a finger may pull out of its list.
class DraggableScrollDataItem : public ScrollDataItem {
public:
    void Describe(Fields& fields) override;

    bool m_IsDraggable = true;
};
