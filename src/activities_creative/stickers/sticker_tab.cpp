/*
 * Adds the tab's scroll data, as a required field, to a button's own fields.
 */
#include "activities_creative/stickers/sticker_tab.h"

#include "engine/scene/fields.h"
#include "trays/scroller/scroll_data.h"

void StickerTab::Describe(Fields& fields) {
    UIButton::Describe(fields);
    fields.Add("m_ScrollData", m_ScrollData, Required);
}
