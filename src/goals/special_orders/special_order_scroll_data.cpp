#include "goals/special_orders/special_order_scroll_data.h"

void SpecialOrderScrollData::FeedComponentList() {
    // In the order of the hierarchy, never sorted: the header stays first.
    m_ComponentList.clear();
    for (ScrollDataItem* item : Owner().GetComponentsInChildren<ScrollDataItem>(true)) {
        m_ComponentList.emplace_back(item);
    }
}
