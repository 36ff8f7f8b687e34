#pragma once

#include "trays/scroller/scroll_data.h"

/// The order list's entries: every ScrollDataItem below it, in the order of the hierarchy.
class SpecialOrderScrollData : public ScrollData {
public:
    void FeedComponentList() override;
};
