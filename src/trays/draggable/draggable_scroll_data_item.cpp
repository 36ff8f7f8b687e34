/*
 * Adds the draggable flag to the fields an entry describes.
 */
#include "trays/draggable/draggable_scroll_data_item.h"

#include "engine/scene/fields.h"

void DraggableScrollDataItem::Describe(Fields& fields) {
    ScrollDataItem::Describe(fields);
    fields.Add("m_IsDraggable", m_IsDraggable);
}
