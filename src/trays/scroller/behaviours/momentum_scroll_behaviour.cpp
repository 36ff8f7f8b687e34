/*
 * Keeps a list moving after the finger has left it. A release within the drag angle becomes a
 * speed and a direction, and CheckScrollEnd then lowers that speed through Deccelerate until it
 * reaches 0. After that, Settle either scrolls gradually to the selected item or reports the end.
 * A full spin takes the same path but derives its speed from the distance still to go.
 */
#include "trays/scroller/behaviours/momentum_scroll_behaviour.h"

#include "engine/scene/frame.h"
#include "trays/scroller/scroll_item_controller.h"
#include "trays/scroller/scroll_touch_controller.h"

#include <algorithm>
#include <cmath>

// The settings are copied, so a later change on the scroller reaches this behaviour only through
// the setters.
MomentumScrollBehaviour::MomentumScrollBehaviour(ScrollItemController& scroller)
    : ScrollBehaviour(scroller),
      m_Decceleration(scroller.Decceleration()),
      m_IgnoreTapOnScrollingMomentum(scroller.IgnoreTapOnScrollingMomentum()) {}

void MomentumScrollBehaviour::ResetScrollState() {
    ScrollBehaviour::ResetScrollState();
    m_IsScrollingMomentum = false;
    m_IsScrolling360 = false;
    m_RemainingDistanceToAutoScroll = 0.0f;
}

void MomentumScrollBehaviour::OnScrollTouchEnd(ScrollTouchController& touchArea) {
    if (m_IsWithinDragAngle) {
        StartScrollMomentum(touchArea);
    } else {
        Settle();
    }
    // Cleared only after the test above has used it, so that it does not carry over to the next
    // release.
    m_IsWithinDragAngle = false;
    Scroller().NotifyObservers(&touchArea);
}

void MomentumScrollBehaviour::OnItemContainerTouchEnd(ItemContainer& container) {
    m_ItemContainerTouched = false;
    m_IsItemContainerDragged = false;
    // A touch that ends during a coast is passed over if the list has moved. If it has not, the
    // coast flag is dropped, and observers hear of the touch unless such taps are ignored.
    if (m_IsScrollingMomentum) {
        if (m_IsScrollControllerMoved) {
            return;
        }
        m_IsScrollingMomentum = false;
        if (m_IgnoreTapOnScrollingMomentum) {
            return;
        }
    }
    Scroller().NotifyObservers(&container);
}

void MomentumScrollBehaviour::ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex) {
    if (IsScrollable()) {
        // A scroll to an item must not count as a coast: IsHeadingForItem answers false while this
        // flag is set.
        m_IsScrollingMomentum = false;
    }
    ScrollBehaviour::ScrollTo(velocity, index, scrollToClosest, ignoreCurrentIndex);
}

void MomentumScrollBehaviour::Scroll360() {
    if (!IsScrollable()) {
        return;
    }
    m_RemainingDistanceToAutoScroll = Scroller().CalculateScrollerDistance();
    ScrollAtMomemtumVelocity(SpeedToStopAfter(m_RemainingDistanceToAutoScroll));
    m_IsScrolling360 = true;
}

void MomentumScrollBehaviour::ScrollAtMomemtumVelocity(float momentumVelocity) {
    // Speed and direction are kept apart: -300 becomes a speed of 300 with modifier -1.
    m_CurrentVelocity = std::abs(momentumVelocity);
    m_ScrollDirectionModifier = momentumVelocity > 0.0f ? 1.0f : -1.0f;
    m_IsScrollingMomentum = true;
    m_IsScrolling = true;
}

void MomentumScrollBehaviour::CheckScrollEnd() {
    if (m_IsScrollingMomentum) {
        Deccelerate();
    } else {
        ScrollBehaviour::CheckScrollEnd();
    }
}

bool MomentumScrollBehaviour::IsHeadingForItem() const {
    // A flick heads for no item: it slows down by itself, and then the list snaps to the nearest.
    return !m_IsScrollingMomentum && ScrollBehaviour::IsHeadingForItem();
}

void MomentumScrollBehaviour::Deccelerate() {
    Scroller().FindSelectedComponent();
    const float travelled = m_CurrentVelocity * Time::Delta();
    m_RemainingDistanceToAutoScroll = std::max(m_RemainingDistanceToAutoScroll - travelled, 0.0f);
    // A spin takes its speed afresh from what remains, so uneven frames do not add up to a wrong
    // end point. With deceleration 100, 800 to go and speed 400, a 0.1 s frame leaves 760 and a
    // speed of about 390, then 380 after the line below.
    if (m_IsScrolling360) {
        m_CurrentVelocity = SpeedToStopAfter(m_RemainingDistanceToAutoScroll);
    }
    // With a deceleration of 0 a flick would keep its speed here and never run out by itself.
    m_CurrentVelocity -= m_Decceleration * Time::Delta();
    if (m_CurrentVelocity > 0.0f) {
        return;
    }
    m_CurrentVelocity = 0.0f;
    // The flags are cleared before Settle, which may start a new scroll; clearing them afterwards
    // could cancel it.
    m_IsScrollingMomentum = false;
    m_IsScrolling = false;
    m_IsScrolling360 = false;
    Settle();
}

void MomentumScrollBehaviour::StartScrollMomentum(ScrollTouchController& touchArea) {
    const float distance = Axis().Along(touchArea.DragPositionOffSet() - m_ScrollStartPosition);
    const float seconds = Time::Now() - m_ScrollStartTime;
    // Zero time would divide by zero. Otherwise 300 units in 0.5 s start a coast at 600 per
    // second.
    if (distance != 0.0f && seconds != 0.0f) {
        ScrollAtMomemtumVelocity(distance / seconds);
    }
}

float MomentumScrollBehaviour::SpeedToStopAfter(float distance) const {
    // From v² = 2·d·a: a distance of 800 at deceleration 100 needs a speed of 400. Neither value
    // may be negative.
    return std::sqrt(2.0f * distance * m_Decceleration);
}

void MomentumScrollBehaviour::Settle() {
    if (SnapsGradually()) {
        // The end is not reported on this path; that is left to the scroll started here.
        ScrollTo(m_SnapSpeed, SelectedItem(), false);
    } else {
        OnScrollFinished();
    }
}
