/*
 * Keeps the ordered entries of a scroller, found by index or id, and the one highlighted id.
 * Initialization can collect the entries below its object and sort them, and it hides their
 * display objects; they are shown one by one through SetComponentVisible. The highlight is stored
 * as an id, not on an entry, so an entry hidden at the time gets its mark when it is next shown.
 */
#include "trays/scroller/scroll_data.h"

#include "engine/scene/fields.h"

#include <algorithm>

void ScrollData::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ComponentList", m_ComponentList);
    fields.Add("m_AutoFeedComponentList", m_AutoFeedComponentList);
    fields.Add("m_SortComponentList", m_SortComponentList);
    fields.Add("m_HighlightedItemId", m_HighlightedItemId);
}

ScrollDataItem* ScrollData::ItemAt(int index) const {
    return index >= 0 && index < Count() ? m_ComponentList[index].Get() : nullptr;
}

int ScrollData::GetIndex(std::string_view itemId) const {
    for (int index = 0; index < Count(); ++index) {
        // With duplicate ids the first entry wins; null entries are passed over.
        if (m_ComponentList[index] && m_ComponentList[index]->ItemId() == itemId) {
            return index;
        }
    }
    return -1;
}

ScrollDataItem* ScrollData::GetScrollDataItemItemByItemId(std::string_view itemId) const {
    return ItemAt(GetIndex(itemId));
}

void ScrollData::InsertBefore(ScrollDataItem* toInsert, ScrollDataItem* nextItem) {
    if (toInsert == nullptr) {
        return;
    }
    std::erase(m_ComponentList, toInsert);
    // Looked up after the erase, which shifts positions: moving A before C in A, B, C leaves B, C,
    // finds C at 1 and gives B, A, C.
    const int next = nextItem != nullptr ? GetIndex(nextItem->ItemId()) : -1;
    m_ComponentList.emplace(m_ComponentList.begin() + (next >= 0 ? next : Count()), toInsert);
}

void ScrollData::InsertAfter(ScrollDataItem* toInsert, ScrollDataItem* prevItem) {
    if (toInsert == nullptr) {
        return;
    }
    std::erase(m_ComponentList, toInsert);
    const int previous = prevItem != nullptr ? GetIndex(prevItem->ItemId()) : -1;
    // An unknown neighbour gives -1, so the entry lands at 0, the front.
    m_ComponentList.emplace(m_ComponentList.begin() + (previous + 1), toInsert);
}

void ScrollData::Initialization(bool forceInitialized) {
    if (m_IsInitialized && !forceInitialized) {
        return;
    }
    if (m_AutoFeedComponentList) {
        m_ComponentList.clear();
        FeedComponentList();
    }
    // Everything starts hidden, and the highlight marks are brought into line on the way.
    for (int index = 0; index < Count(); ++index) {
        SetComponentVisible(ItemAt(index), false);
    }
    m_IsInitialized = true;
}

void ScrollData::FeedComponentList() {
    RefreshComponentList();
    if (m_SortComponentList) {
        // Stable, so entries with equal names keep the order in which they were collected.
        std::ranges::stable_sort(m_ComponentList, [](const auto& a, const auto& b) { return a->CompareTo(b) < 0; });
    }
}

void ScrollData::RefreshComponentList() {
    const std::vector<ScrollDataItem*> items = Owner().GetComponentsInChildren<ScrollDataItem>(true);
    m_ComponentList.assign(items.begin(), items.end());
}

void ScrollData::HighlightItem(std::string_view itemId) {
    if (itemId.empty() || itemId == m_HighlightedItemId) {
        return;
    }
    m_HighlightedItemId = itemId;
    // The others catch up when they are next shown.
    for (ScrollDataItem* item : DisplayedItems()) {
        ApplyHighlight(*item);
    }
}

void ScrollData::UnHighlightItem() {
    for (ScrollDataItem* item : DisplayedItems()) {
        if (HasHighlightedId(*item)) {
            UnhighlightData(*item);
        }
    }
    // Cleared last, because the loop finds the marked entries by this id.
    m_HighlightedItemId.clear();
}

void ScrollData::SetComponentVisible(ScrollDataItem* dataItem, bool visible) {
    if (dataItem == nullptr || !dataItem->m_ToBeDisplayed) {
        return;
    }
    dataItem->m_ToBeDisplayed->SetActive(visible);
    // Runs on hiding too, so a mark left from an older id does not linger.
    ApplyHighlight(*dataItem);
}

bool ScrollData::HasHighlightedId(const ScrollDataItem& item) const {
    return !m_HighlightedItemId.empty() && item.ItemId() == m_HighlightedItemId;
}

std::vector<ScrollDataItem*> ScrollData::DisplayedItems() const {
    std::vector<ScrollDataItem*> displayed;
    for (ScrollDataItem* item : m_ComponentList) {
        if (item != nullptr && item->m_ToBeDisplayed && item->m_ToBeDisplayed->IsActiveSelf()) {
            displayed.push_back(item);
        }
    }
    return displayed;
}

void ScrollData::ApplyHighlight(ScrollDataItem& item) {
    if (HasHighlightedId(item)) {
        HighlightData(item);
    } else {
        UnhighlightData(item);
    }
}
