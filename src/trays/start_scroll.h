#pragma once

class ScrollItemController;

/// The roll a tray makes as it opens: the list snaps to a place short of the item it should show, then rolls on to
/// it, the faster the further that is.
struct StartScroll {
    float minFactor;
    float maxFactor;

    /// Snaps to the place `offset` names, read round the list, and rolls on to the item when the list holds it.
    void Run(ScrollItemController& scroller, int itemIndex, int offset) const;
    /// The list's own speed, scaled from `minFactor` to `maxFactor` by the share of the list the roll crosses.
    [[nodiscard]] float Velocity(const ScrollItemController& scroller, int currentIndex, int indexToReach) const;
};
