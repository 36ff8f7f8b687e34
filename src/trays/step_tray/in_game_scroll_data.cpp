/*
 * Adds frames to the base list's highlighting: the highlight components under an item's displayed
 * object are switched on and off with the item. The m_HighlightSelectedItem setting is not
 * consulted here, so a call to highlight takes effect whatever it says.
 */
#include "trays/step_tray/in_game_scroll_data.h"

#include "engine/scene/fields.h"
#include "trays/draggable/draggable_scroll_data_item.h"
#include "trays/scroller/highlight_component.h"

namespace {

std::vector<HighlightComponent*> FramesOf(const ScrollDataItem& item) {
    // An item with nothing displayed yields an empty list, so the callers' loops simply do
    // nothing.
    return item.m_ToBeDisplayed ? item.m_ToBeDisplayed->GetComponentsInChildren<HighlightComponent>(true)
                                : std::vector<HighlightComponent*>{};
}

} // namespace

void InGameScrollData::Describe(Fields& fields) {
    ScrollData::Describe(fields);
    fields.Add("m_HighlightSelectedItem", m_HighlightSelectedItem);
}

void InGameScrollData::HighlightData(ScrollDataItem& dataItem) {
    ScrollData::HighlightData(dataItem);
    for (HighlightComponent* frame : FramesOf(dataItem)) {
        frame->Highlight();
    }
}

void InGameScrollData::UnhighlightData(ScrollDataItem& dataItem) {
    ScrollData::UnhighlightData(dataItem);
    for (HighlightComponent* frame : FramesOf(dataItem)) {
        frame->Unhighlight();
    }
    if (auto* draggable = dynamic_cast<DraggableScrollDataItem*>(&dataItem)) {
        // An item that loses its highlight can be dragged again, even if dragging had been turned
        // off for it meanwhile.
        draggable->m_IsDraggable = true;
    }
}
