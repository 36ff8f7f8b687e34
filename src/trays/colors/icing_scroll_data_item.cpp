/*
 * Adds the icing's two colours to the fields that the base tray item describes.
 */
#include "trays/colors/icing_scroll_data_item.h"

#include "engine/scene/fields.h"

void IcingScrollDataItem::Describe(Fields& fields) {
    DraggableScrollDataItem::Describe(fields);
    fields.Add("m_InlineColor", m_InlineColor);
    fields.Add("m_OutlineColor", m_OutlineColor);
}
