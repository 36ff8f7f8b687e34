#pragma once

#include "trays/scroller/scroll_data.h"

/// The list of an activity's step tray; it can frame the item last chosen.
class InGameScrollData : public ScrollData {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] bool HighlightSelectedItem() const { return m_HighlightSelectedItem; }
    void SetHighlightSelectedItem(bool highlights) { m_HighlightSelectedItem = highlights; }

protected:
    void HighlightData(ScrollDataItem& dataItem) override;
    void UnhighlightData(ScrollDataItem& dataItem) override;

    bool m_HighlightSelectedItem = false;
};
