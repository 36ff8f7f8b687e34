#pragma once

#include "trays/scroller/scroll_data_item.h"

/// The list that a scroller shows; its entries are the ScrollDataItems below it. At most one id is highlighted.
class ScrollData : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Ref<ScrollDataItem>>& ComponentList() const { return m_ComponentList; }
    [[nodiscard]] int Count() const { return static_cast<int>(m_ComponentList.size()); }
    /// Null outside the list.
    [[nodiscard]] ScrollDataItem* ItemAt(int index) const;
    /// -1 for an unknown id.
    [[nodiscard]] virtual int GetIndex(std::string_view itemId) const;
    [[nodiscard]] ScrollDataItem* GetScrollDataItemItemByItemId(std::string_view itemId) const;

    /// Both move an entry that is already listed. Without its neighbour in the list, it goes last or first.
    virtual void InsertBefore(ScrollDataItem* toInsert, ScrollDataItem* nextItem);
    virtual void InsertAfter(ScrollDataItem* toInsert, ScrollDataItem* prevItem);

    [[nodiscard]] bool IsInitialized() const { return m_IsInitialized; }
    virtual void Initialization(bool forceInitialized = true);
    virtual void FeedComponentList();
    virtual void RefreshComponentList();

    /// Empty when nothing is highlighted.
    [[nodiscard]] const std::string& HighlightedItemId() const { return m_HighlightedItemId; }
    virtual void HighlightItem(std::string_view itemId);
    virtual void UnHighlightItem();
    virtual void SetComponentVisible(ScrollDataItem* dataItem, bool visible);

    bool m_AutoFeedComponentList = true;
    bool m_SortComponentList = true;

protected:
    void OnCreate() override { Initialization(false); }
    void OnDestroy() override { m_ComponentList.clear(); }
    virtual void HighlightData(ScrollDataItem& dataItem) { dataItem.HighlightItem(true); }
    virtual void UnhighlightData(ScrollDataItem& dataItem) { dataItem.HighlightItem(false); }

    std::vector<Ref<ScrollDataItem>> m_ComponentList;

private:
    [[nodiscard]] bool HasHighlightedId(const ScrollDataItem& item) const;
    [[nodiscard]] std::vector<ScrollDataItem*> DisplayedItems() const;
    void ApplyHighlight(ScrollDataItem& item);

    std::string m_HighlightedItemId;
    bool m_IsInitialized = false;
};
