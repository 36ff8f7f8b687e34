#pragma once

#include "trays/scroller/scroll_data.h"

/// The list of a recipe tray: it can leave out the items a step has used up, and frames the chosen item.
class BakingInGameScrollData : public ScrollData {
public:
    void Describe(Fields& fields) override;

    void FeedComponentList() override;
    void SetComponentVisible(ScrollDataItem* dataItem, bool visible) override;

    [[nodiscard]] bool HighlightSelectedItem() const { return m_HighlightSelectedItem; }
    void SetHighlightSelectedItem(bool highlights) { m_HighlightSelectedItem = highlights; }
    /// Destroyed from the list at its next feeding.
    [[nodiscard]] const std::vector<std::string>& HiddenItems() const { return m_HiddenItems; }
    void SetHiddenItems(std::vector<std::string> ids) { m_HiddenItems = std::move(ids); }

protected:
    void HighlightData(ScrollDataItem& dataItem) override;
    void UnhighlightData(ScrollDataItem& dataItem) override;

    bool m_HighlightSelectedItem = false;
    /// The draggable flag of the last item shown or hidden.
    bool m_IsItemDraggable = false;
    std::vector<std::string> m_HiddenItems;
};
