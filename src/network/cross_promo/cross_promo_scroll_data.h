#pragma once

#include "trays/scroller/scroll_data.h"

namespace Orvik::CrossPromo {

/// The tray's list: the enabled entries below it, in the scene's order, of apps the drawer lists.
class CrossPromoScrollData : public ScrollData {
public:
    void RefreshComponentList() override;

protected:
    void UnhighlightData(ScrollDataItem&) override {}
};

} // namespace Orvik::CrossPromo
