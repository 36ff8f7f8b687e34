#include "trays/start_scroll.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "trays/scroller/scroll_item_controller.h"

void StartScroll::Run(ScrollItemController& scroller, int itemIndex, int offset) const {
    const int count = scroller.DataCount();
    // The remainder takes the sign of the dividend, as the roll's arithmetic expects.
    const int start = count == 0 ? std::abs(offset) : std::abs((offset + count) % count);
    // The scroller refuses an index outside the list, an item the list lacks included.
    if (start < count) {
        scroller.SnapToItem(start);
    }
    if (itemIndex >= 0 && itemIndex < count) {
        scroller.ScrollTo(Velocity(scroller, start, itemIndex), itemIndex, false, false);
    }
}

float StartScroll::Velocity(const ScrollItemController& scroller, int currentIndex, int indexToReach) const {
    const int count = scroller.DataCount();
    if (count == 0) {
        return 0.0f;
    }
    const float ratio =
        std::clamp(static_cast<float>(std::abs(indexToReach - currentIndex)) / static_cast<float>(count), 0.0f, 1.0f);
    return scroller.ScrollVelocity() * std::lerp(minFactor, maxFactor, ratio);
}
