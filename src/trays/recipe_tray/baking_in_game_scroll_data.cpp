/*
 * Filters and sorts a recipe tray's list and ties the chosen item's frame to whether the item can
 * be dragged. Feeding lets the base class fill the list, then removes the hidden ids and sorts the
 * rest by name. SetComponentVisible records a draggable flag that HighlightData and
 * UnhighlightData later apply; there is one such flag for the whole list, not one per entry.
 */
#include "trays/recipe_tray/baking_in_game_scroll_data.h"

#include "engine/base/unicode_text.h"
#include "engine/scene/fields.h"
#include "trays/draggable/draggable_scroll_data_item.h"
#include "trays/recipe_tray/baking_highlight_component.h"

#include <algorithm>

namespace {

std::vector<BakingHighlightComponent*> FramesOf(const ScrollDataItem& item) {
    return item.m_ToBeDisplayed ? item.m_ToBeDisplayed->GetComponentsInChildren<BakingHighlightComponent>(true)
                                : std::vector<BakingHighlightComponent*>{};
}

} // namespace

void BakingInGameScrollData::Describe(Fields& fields) {
    ScrollData::Describe(fields);
    fields.Add("m_HighlightSelectedItem", m_HighlightSelectedItem);
    fields.Add("m_HiddenItems", m_HiddenItems);
}

void BakingInGameScrollData::FeedComponentList() {
    ScrollData::FeedComponentList();
    // Runs backwards because erasing shifts the later entries: with four entries, removing index 2
    // moves the old 3 to 2, and that one has been checked already.
    for (int index = Count() - 1; index >= 0; --index) {
        ScrollDataItem* item = ItemAt(index);
        if (item == nullptr || std::ranges::find(m_HiddenItems, item->ItemId()) == m_HiddenItems.end()) {
            continue;
        }
        // The picture is destroyed separately from the entry's own object.
        if (item->m_ToBeDisplayed) {
            Destroy(item->m_ToBeDisplayed);
        }
        Destroy(&item->Owner());
        m_ComponentList.erase(m_ComponentList.begin() + index);
    }
    // Entries with equal names keep the order in which the base class fed them.
    std::ranges::stable_sort(m_ComponentList, [](const Ref<ScrollDataItem>& a, const Ref<ScrollDataItem>& b) {
        return UnicodeText::Compare(a->Owner().Name(), b->Owner().Name()) < 0;
    });
}

void BakingInGameScrollData::SetComponentVisible(ScrollDataItem* dataItem, bool visible) {
    // An entry of the plain type leaves the recorded flag as it was.
    if (const auto* draggable = dynamic_cast<const DraggableScrollDataItem*>(dataItem)) {
        m_IsItemDraggable = draggable->m_IsDraggable;
    }
    ScrollData::SetComponentVisible(dataItem, visible);
}

void BakingInGameScrollData::HighlightData(ScrollDataItem& dataItem) {
    ScrollData::HighlightData(dataItem);
    auto* draggable = dynamic_cast<DraggableScrollDataItem*>(&dataItem);
    for (BakingHighlightComponent* frame : FramesOf(dataItem)) {
        frame->Highlight();
        // Highlighting can only take dragging away: when the recorded flag is true, the entry's
        // own flag stays untouched.
        if (draggable != nullptr && !m_IsItemDraggable) {
            draggable->m_IsDraggable = false;
        }
    }
}

void BakingInGameScrollData::UnhighlightData(ScrollDataItem& dataItem) {
    ScrollData::UnhighlightData(dataItem);
    auto* draggable = dynamic_cast<DraggableScrollDataItem*>(&dataItem);
    // The draggable flag is written back inside the loop, so an entry without a frame keeps its
    // flag.
    for (BakingHighlightComponent* frame : FramesOf(dataItem)) {
        frame->Unhighlight();
        if (draggable != nullptr) {
            draggable->m_IsDraggable = m_IsItemDraggable;
        }
    }
}
