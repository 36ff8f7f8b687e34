/*
 * Decides on release which item the list should come to rest on. If the drag has already changed
 * the selection, that item is the target; otherwise a fast release goes to a neighbour and a slow
 * one does so only after a long enough drag. The comparison relies on the selection recorded at
 * touch start, so start and release must both refresh it first. The chosen item is then reached
 * through ScrollTo.
 */
#include "trays/scroller/behaviours/one_slide_scroll_behaviour.h"

#include "engine/scene/frame.h"
#include "trays/scroller/scroll_item_controller.h"
#include "trays/scroller/scroll_touch_controller.h"

#include <algorithm>
#include <cmath>

OneSlideScrollBehaviour::OneSlideScrollBehaviour(ScrollItemController& scroller)
    : ScrollBehaviour(scroller),
      m_AreLimitItemsCentered(scroller.AreLimitItemsCentered()),
      m_VelocityThreshold(scroller.VelocityThreshold()) {
    // Goes through the setter so that the scroller's value is brought into range as well.
    SetScrollThreshold(scroller.ScrollThreshold());
}

bool OneSlideScrollBehaviour::OnScrollTouchStart(ScrollTouchController& touchArea) {
    Scroller().FindSelectedComponent();
    m_StartContainerIndex = Scroller().SelectedIndex();
    // The item is recorded besides the container, because a reused container can keep its index
    // while it shows another entry.
    m_StartItemIndex = SelectedItem();
    return ScrollBehaviour::OnScrollTouchStart(touchArea);
}

void OneSlideScrollBehaviour::OnScrollTouchEnd(ScrollTouchController& touchArea) {
    Scroller().FindSelectedComponent();
    // No target means that no scroll is started here; the observers are told of the release either
    // way.
    if (const std::optional<int> target = TargetOfRelease(touchArea)) {
        ScrollTo(m_ScrollVelocity, *target);
    }
    Scroller().NotifyObservers(&touchArea);
}

void OneSlideScrollBehaviour::StopScroll() {
    if (SnapsGradually()) {
        ScrollTo(m_SnapSpeed, SelectedItem());
    } else {
        ScrollBehaviour::StopScroll();
    }
}

void OneSlideScrollBehaviour::SetScrollThreshold(float threshold) {
    m_ScrollThreshold = threshold <= 0.0f ? MIN_SCROLL_THRESHOLD : std::min(threshold, MAX_SCROLL_THRESHOLD);
}

bool OneSlideScrollBehaviour::CanMove(Vector3 positionOffset, bool upwards) {
    const SceneObject* limit = LimitContainer(upwards);
    // A looping list has no end to stop at, and without a limit container there is nothing to
    // measure against.
    if (Scroller().IsLoopable() || limit == nullptr) {
        return true;
    }
    if (!m_AreLimitItemsCentered) {
        return ScrollBehaviour::CanMove(positionOffset, upwards);
    }
    // Here the end item's distance from the centre sets the limit, so the first and last items can
    // come to rest in the middle.
    return StopAtLimit(Scroller().OffsetFromCenter(*limit), positionOffset, upwards);
}

std::optional<int> OneSlideScrollBehaviour::TargetOfRelease(const ScrollTouchController& touchArea) const {
    if (Scroller().SelectedIndex() != m_StartContainerIndex || SelectedItem() != m_StartItemIndex) {
        return SelectedItem();
    }
    const float distance = Axis().Along(touchArea.DragPositionOffSet() - m_ScrollStartPosition);
    const float velocity = distance / (Time::Now() - m_ScrollStartTime);
    // Only the size counts here, the sign picks the side later: -120 units in 0.2 s is -600 per
    // second and passes a threshold of 500.
    if (std::abs(velocity) >= m_VelocityThreshold) {
        return TargetOfFlick(velocity);
    }
    return TargetOfSlowRelease(touchArea);
}

// The drag position stands in for the finger's travel, so the touch area belongs at 0 along the axis.
int OneSlideScrollBehaviour::TargetOfSlowRelease(const ScrollTouchController& touchArea) const {
    const float forwards = Axis().Along(touchArea.DragPositionOffSet()) * Axis().Forwards();
    // A drag this short counts as no drag, so the list returns to the selected item.
    if (std::abs(forwards) <= Axis().Along(touchArea.m_DragDeltaTolerance)) {
        return SelectedItem();
    }
    // The threshold is a share of the item's space: 200 units at 0.25 need 50, so a drag of -60
    // goes to the previous item and one of -20 stays.
    const float needed = Scroller().GetSelectedItemSpace() * m_ScrollThreshold;
    if (forwards <= -needed) {
        return NeighbourItem(false);
    }
    const float origin = Scroller().IsVertical() ? Scroller().CenterPoint().Position().y : 0.0f;
    return forwards >= origin + needed ? NeighbourItem(true) : SelectedItem();
}

std::optional<int> OneSlideScrollBehaviour::TargetOfFlick(float velocity) const {
    const bool isNext = velocity * Axis().Forwards() > 0.0f;
    // In a list of five that does not loop, a flick onwards from item 4 or back from item 0 has no
    // target.
    const bool isAtEnd = !Scroller().IsLoopable() && SelectedItem() == (isNext ? Scroller().DataCount() - 1 : 0);
    if (velocity == 0.0f || isAtEnd) {
        return std::nullopt;
    }
    return NeighbourItem(isNext);
}

int OneSlideScrollBehaviour::NeighbourItem(bool isNext) const {
    const int selected = Scroller().SelectedIndex();
    const int item =
        Scroller().DataIndexOf(isNext ? Scroller().GetNextIndex(selected) : Scroller().GetPreviousIndex(selected));
    // The containers wrap round even where the list does not.
    const bool wraps = isNext ? item < SelectedItem() : item > SelectedItem();
    return wraps && !Scroller().IsLoopable() ? SelectedItem() : item;
}
