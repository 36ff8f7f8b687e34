/*
 * Keeps a band of reusable containers moving along one axis so that it can show a list longer than
 * itself. A drag and an automatic scroll both advance one drag position, and along the axis a
 * container stands at that position plus its offset stored in the scroller. MoveBy leads to Step,
 * which checks the list's end, places the band, reuses containers that left the window, and checks
 * the end again. Code that moves a container by other means must anchor it anew, or the next move
 * throws it back.
 */
#include "trays/scroller/behaviours/scroll_behaviour.h"

#include "core/pause/pause_manager.h"
#include "engine/scene/frame.h"
#include "trays/scroller/scroll_item_controller.h"
#include "trays/scroller/scroll_touch_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>

using enum BaseItemController::eNotifyState;

namespace {

constexpr float HALF_AN_ITEM = 0.5f;

} // namespace

// A negative snap speed becomes zero, which SnapsGradually reads as a snap in one jump.
ScrollBehaviour::ScrollBehaviour(ScrollItemController& scroller)
    : m_ScrollItemController(scroller),
      m_ScrollVelocity(scroller.ScrollVelocity()),
      m_SnapSpeed(std::max(scroller.SnapSpeed(), 0.0f)),
      m_CurrentVelocity(scroller.ScrollVelocity()) {}

void ScrollBehaviour::Initialize(ScrollItemController& scroller) {
    if (m_IsInitialized) {
        return;
    }
    m_ScrollItemController = scroller;
    m_IsInitialized = true;
    ResetScrollState();
    m_TopIndex = scroller.GetTopIndex();
    m_BottomIndex = scroller.GetBottomIndex();
}

void ScrollBehaviour::Update() {
    if (m_IsScrolling && !(m_IsHandlingPauseManager && PauseManager::IsPaused())) {
        Scroll();
    }
}

// Also runs when Step meets an end of the list, which is how an automatic scroll stops there.
// Target, direction and drag position stay, so the snap can still use them.
void ScrollBehaviour::ResetScrollState() {
    m_ItemContainerTouched = false;
    m_IsItemContainerDragged = false;
    m_IsScrolling = false;
    m_IsScrollControllerMoved = false;
    m_IsScrollLooping = false;
    m_IgnoreScrollOnIndex = false;
}

void ScrollBehaviour::ResetBounds() {
    m_TopIndex = 0;
    m_BottomIndex = Scroller().ContainerCount() - 1;
}

bool ScrollBehaviour::OnScrollTouchStart(ScrollTouchController& touchArea) {
    ResetScrollState();
    BeginSamples(touchArea.DragPositionOffSet());
    // Ties the band, where it stands, to the new touch position. With offsets left from an earlier
    // drag, the list would jump at the first move.
    for (int index = 0; index < Scroller().ContainerCount(); ++index) {
        AnchorContainer(index, m_PreviousPosition);
    }
    Scroller().NotifyObservers(&touchArea);
    return IsScrollable();
}

void ScrollBehaviour::OnScrollTouchMoved(ScrollTouchController& touchArea) {
    const Vector3 position = touchArea.DragPositionOffSet();
    const Vector3 travel = position - m_PreviousPosition;
    m_IsWithinDragAngle = IsSampleUsable(touchArea, Axis().Along(travel), Axis().Across(travel));
    if (m_IsWithinDragAngle) {
        MoveBy(position, Axis().Along(travel) * Axis().Forwards() > 0.0f);
    }
    // A rejected sample is recorded too, so the next travel is measured from it. Since places are
    // absolute, the next accepted sample also makes up the distance missed.
    FinishSample(touchArea, position);
}

void ScrollBehaviour::OnScrollTouchEnd(ScrollTouchController& touchArea) {
    Scroller().NotifyObservers(&touchArea);
    // A gradual snap is an automatic scroll to the item already selected; otherwise the snap
    // happens at once.
    if (SnapsGradually()) {
        ScrollTo(m_SnapSpeed, SelectedItem());
    } else {
        OnScrollFinished();
    }
}

void ScrollBehaviour::BeginSamples(Vector3 position) {
    m_PreviousPosition = position;
    m_ScrollStartPosition = position;
    m_PreviousTime = Time::Now();
    m_ScrollStartTime = m_PreviousTime;
}

// Zero travel along the axis must be ruled out before the division. A travel of 10 along and 4
// across gives 0.4, to be compared with the scroller's ratio.
bool ScrollBehaviour::IsSampleUsable(const ScrollTouchController& touchArea, float along, float across) const {
    return IsScrollable() && touchArea.TouchSubState() != ScrollTouchController::TouchSubStates::TouchFail &&
           along != 0.0f && std::abs(across / along) < Scroller().MaxScrollableAngleRatio();
}

void ScrollBehaviour::FinishSample(ScrollTouchController& touchArea, Vector3 position) {
    m_ScrollStartPosition = std::exchange(m_PreviousPosition, position);
    m_ScrollStartTime = std::exchange(m_PreviousTime, Time::Now());
    Scroller().FindSelectedComponent();
    // Stays set after the first sample that moves the band, until a reset, so later samples are
    // reported even if they move nothing.
    if (m_IsScrollControllerMoved) {
        Scroller().NotifyObservers(&touchArea);
    }
}

void ScrollBehaviour::OnItemContainerTouchStart(ItemContainer& container) {
    m_ItemContainerTouched = true;
    Scroller().NotifyObservers(&container);
}

void ScrollBehaviour::OnItemContainerTouchMoved(ItemContainer& container) {
    if (container.TouchSubState() == ItemContainer::TouchSubStates::TouchDrag) {
        m_IsItemContainerDragged = true;
    }
    Scroller().NotifyObservers(&container);
}

void ScrollBehaviour::OnItemContainerTouchEnd(ItemContainer& container) {
    m_ItemContainerTouched = false;
    m_IsItemContainerDragged = false;
    Scroller().NotifyObservers(&container);
}

void ScrollBehaviour::ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex) {
    if (!IsScrollable()) {
        return;
    }
    const int last = Scroller().DataCount() - 1;
    // An index outside the list goes to an end, not modulo the count: with ten items in a loop, 12
    // becomes 0 and -3 becomes 9; without a loop they become 9 and 0.
    if (index < 0) {
        index = Scroller().IsLoopable() ? last : 0;
    } else if (index > last) {
        index = Scroller().IsLoopable() ? 0 : last;
    }
    m_IsScrollLooping = false;
    m_ScrollingToIndex = index;
    m_CurrentVelocity = velocity;
    m_IsScrolling = true;
    m_IgnoreScrollOnIndex = ignoreCurrentIndex;
    // Reads the target and the ignore flag, so both must be stored first. It clears m_IsScrolling
    // when there is nothing to do, and then no start is announced.
    CheckScrollDirection(scrollToClosest);
    if (m_IsScrolling) {
        Scroller().NotifyObservers(SCROLL_STARTED);
    }
}

// Has no target, so its step is not cut short and arrival is not checked: it rolls until the state
// is reset or ScrollTo replaces it. The velocity's sign is dropped; `upward` alone sets the
// direction.
void ScrollBehaviour::ScrollLoop(float velocity, bool upward) {
    m_IsScrollLooping = true;
    m_IsScrolling = true;
    m_CurrentVelocity = std::abs(velocity);
    m_ScrollDirectionModifier = SignOf(upward);
}

void ScrollBehaviour::Scroll() {
    m_PreviousPosition += Axis().WithAlong({}, StepTowardsItem(Displacement()));
    MoveBy(m_PreviousPosition, m_ScrollDirectionModifier == Axis().Forwards());
    // Must follow the move: if Step was stopped by the list's end, m_IsScrolling is now false and
    // the scroll is finished here.
    CheckScrollEnd();
}

bool ScrollBehaviour::IsHeadingForItem() const {
    return !m_IsScrollLooping;
}

// A frame's step is the speed times the frame's time, and on a slow machine that is several items long: a step that
// carried the item sought past the centre would go unseen, and the list would roll round again and again. So a roll
// towards an item stops at most on that item's place; with the item not yet in the window, it moves half an item.
float ScrollBehaviour::StepTowardsItem(float displacement) {
    const int count = Scroller().DataCount();
    if (!IsHeadingForItem() || displacement == 0.0f || count == 0) {
        return displacement;
    }
    std::optional<float> toItem;
    for (int index = 0; index < Scroller().ContainerCount(); ++index) {
        const SceneObject* container = Scroller().ContainerAt(index);
        if (container == nullptr || Scroller().DataIndexOf(index) != m_ScrollingToIndex) {
            continue;
        }
        const float offset = Scroller().OffsetFromCenter(*container);
        // Counts the item only while the move brings it nearer: with direction 1, offset -30 is 30
        // ahead and offset 30 is already passed. If several containers show it, the nearest ahead
        // wins.
        if (offset * m_ScrollDirectionModifier < 0.0f) {
            toItem = std::min(toItem.value_or(std::abs(offset)), std::abs(offset));
        }
    }
    // With a distance of 800 and ten items the fallback is 40, so a displacement of 120 becomes
    // 40; with the item 30 ahead it becomes 30.
    const float limit =
        toItem.value_or(HALF_AN_ITEM * Scroller().CalculateScrollerDistance() / static_cast<float>(count));
    return std::clamp(displacement, -limit, limit);
}

void ScrollBehaviour::CheckScrollDirection(bool scrollToClosest) {
    Scroller().FindSelectedComponent();
    const SceneObject* selected = Scroller().ContainerAt(Scroller().SelectedIndex());
    if (selected == nullptr) {
        m_IsScrolling = false;
        return;
    }
    const int ahead = m_ScrollingToIndex - SelectedItem();
    const int count = Scroller().DataCount();
    if (ahead == 0) {
        // The right item is selected but may stand off centre. The sign applies straight to the
        // axis, without Forwards: from -15 the move must be positive.
        const float offCenter = Scroller().OffsetFromCenter(*selected);
        if (offCenter == 0.0f) {
            m_IsScrolling = m_IgnoreScrollOnIndex;
        } else {
            m_ScrollDirectionModifier = offCenter < 0.0f ? 1.0f : -1.0f;
        }
    } else if (!Scroller().IsLoopable()) {
        m_ScrollDirectionModifier = SignOf(ahead > 0);
    } else if (!scrollToClosest) {
        m_ScrollDirectionModifier = SignOf(true);
    } else if (ahead > 0) {
        // Takes the shorter way round. With ten items, from 2 to 6 is 4 ahead, and 8 <= 10 means
        // upwards; from 2 to 9 is 7 ahead, and 14 > 10 means back over the start.
        m_ScrollDirectionModifier = SignOf(2 * ahead <= count);
    } else if (-2 * ahead != count) {
        // Exactly half the list behind, either way is as short and the direction stays.
        m_ScrollDirectionModifier = SignOf(-2 * ahead > count);
    }
}

void ScrollBehaviour::CheckScrollEnd() {
    const SceneObject* selected = Scroller().ContainerAt(Scroller().SelectedIndex());
    if (!m_IsScrollLooping && selected != nullptr) {
        if (SelectedItem() != m_ScrollingToIndex) {
            // Another item is selected, so a scroll that began on its target has left it and may
            // stop there next time.
            m_IgnoreScrollOnIndex = false;
        } else if (Scroller().OffsetFromCenter(*selected) * m_ScrollDirectionModifier >= 0.0f) {
            // Ends the roll at or past the centre: with direction 1, offset -5 goes on, while 0 or
            // 3 stops.
            m_IsScrolling = m_IgnoreScrollOnIndex;
        }
    }
    Scroller().FindSelectedComponent();
    if (!m_IsScrolling) {
        OnScrollFinished();
    }
}

// The snap comes first, so observers find the item in its final place. The reset precedes the
// news, or it would wipe a scroll that an observer starts in answer.
void ScrollBehaviour::OnScrollFinished() {
    if (Scroller().SnapItems()) {
        SnapToSelectedComponent();
    }
    ResetScrollState();
    Scroller().NotifyObservers(SCROLL_FINISHED);
}

void ScrollBehaviour::SnapToSelectedComponent() {
    Scroller().FindSelectedComponent();
    const int index = Scroller().SelectedIndex();
    const SceneObject* selected = Scroller().ContainerAt(index);
    if (selected == nullptr) {
        return;
    }
    // Worked out from the container, since a last sample too steep to move the band left the drag position ahead.
    const Vector3 centered = Scroller().CenterPoint().Position() - Scroller().ScrollItemContainersOffset().at(index);
    // The centre minus the container's offset is the drag position that centres it: centre 0 and
    // offset 120 give -120. Storing it keeps later steps in line with the band.
    m_PreviousPosition = Axis().WithAlong(m_PreviousPosition, Axis().Along(centered));
    MoveBy(m_PreviousPosition, Scroller().OffsetFromCenter(*selected) * Axis().Forwards() < 0.0f);
    OnSnapped();
}

void ScrollBehaviour::OnSnapped() {
    Scroller().NotifyObservers(ITEM_SNAPPED);
}

bool ScrollBehaviour::MoveBy(Vector3 positionOffset, bool upwards) {
    return upwards ? MoveUpwards(positionOffset) : MoveDownwards(positionOffset);
}

// The first check stops a band already at its end; the second pulls back one that this step
// carried past it, perhaps because recycling has just brought in the last item. Recycling judges
// the new places, so it follows the move.
bool ScrollBehaviour::Step(Vector3 positionOffset, bool upwards) {
    if (CanMove(positionOffset, upwards)) {
        MoveItemContainersByPositionOffset(positionOffset);
        SwitchItemContainers(positionOffset, upwards);
        if (CanMove(positionOffset, upwards)) {
            return true;
        }
    }
    ResetScrollState();
    return false;
}

bool ScrollBehaviour::CanMove(Vector3 positionOffset, bool upwards) {
    if (!m_ScrollItemController) {
        return false;
    }
    // A loop has no ends and may always go on. Without one, an end container that holds no item
    // blocks the move.
    if (Scroller().IsLoopable() || Scroller().DataIndexOf(m_TopIndex) < 0 ||
        Scroller().DataIndexOf(m_BottomIndex) < 0) {
        return Scroller().IsLoopable();
    }
    const SceneObject* limit = LimitContainer(upwards);
    if (limit == nullptr) {
        return true;
    }
    const Bounds bounds = ScrollItemController::BoundsOf(*limit);
    const Vector3 clip = (upwards ? Scroller().EndClippingPoint() : Scroller().BeginClippingPoint())->Position();
    // The limit container keeps its extent plus the padding inside the clipping point. Upwards
    // with Forwards 1, an end point at -200, extent 40 and padding 10, a centre at -160 gives -10,
    // so there is room; at -130 it gives 20, and the band goes back by 20.
    const float inset = Axis().Along(bounds.Extents()) + Scroller().PaddingPerItem();
    return StopAtLimit(Axis().Along(bounds.center - clip) - SignOf(upwards) * inset, positionOffset, upwards);
}

SceneObject* ScrollBehaviour::LimitContainer(bool upwards) const {
    const int trailing = upwards ? m_BottomIndex : m_TopIndex;
    const int limitItem = upwards ? Scroller().DataCount() - 1 : 0;
    return Scroller().DataIndexOf(trailing) == limitItem ? Scroller().ContainerAt(trailing) : nullptr;
}

bool ScrollBehaviour::StopAtLimit(float pastLimit, Vector3 positionOffset, bool upwards) {
    if (pastLimit * SignOf(upwards) < 0.0f) {
        return true;
    }
    OffsetContainers(pastLimit, positionOffset);
    return false;
}

// Places are computed whole from position and offset, not added up, so rounding errors do not
// build up over a long drag.
void ScrollBehaviour::MoveItemContainersByPositionOffset(Vector3 positionOffset) {
    m_IsScrollControllerMoved = true;
    for (int index = 0; index < Scroller().ContainerCount(); ++index) {
        if (const SceneObject* container = Scroller().ContainerAt(index)) {
            const float along = Axis().Along(positionOffset + Scroller().ScrollItemContainersOffset().at(index));
            container->GetTransform().SetPosition(Axis().WithAlong(container->GetTransform().Position(), along));
        }
    }
}

void ScrollBehaviour::OffsetContainers(float offset, Vector3 containerOffset) {
    for (int index = 0; index < Scroller().ContainerCount(); ++index) {
        if (const SceneObject* container = Scroller().ContainerAt(index)) {
            container->GetTransform().Move(Axis().WithAlong({}, -offset));
            // Anchoring at the present drag position forgets the overshoot, so a finger that turns
            // back moves the list at once.
            AnchorContainer(index, containerOffset);
        }
    }
}

// One fast move can take several containers out of the window. The cap of one pass per container
// ends the loop even if they still lie outside.
void ScrollBehaviour::SwitchItemContainers(Vector3 positionOffset, bool upwards) {
    int passesLeft = Scroller().ContainerCount();
    while (passesLeft > 0 && RecycleLeadingContainer(positionOffset, upwards)) {
        --passesLeft;
    }
}

bool ScrollBehaviour::RecycleLeadingContainer(Vector3 positionOffset, bool upwards) {
    ScrollItemController& scroller = Scroller();
    int& leading = upwards ? m_TopIndex : m_BottomIndex;
    int& trailing = upwards ? m_BottomIndex : m_TopIndex;
    SceneObject* container = scroller.ContainerAt(leading);
    if (container == nullptr) {
        return false;
    }
    const Vector3 clip = (upwards ? scroller.BeginClippingPoint() : scroller.EndClippingPoint())->Position();
    // Positive once the centre is beyond the edge, whichever way the band moves. With an extent of
    // 40, a container at 35 still shows a strip and stays; at 45 it is reused.
    const float pastClip = SignOf(upwards) * (scroller.PositionAlong(*container) - Axis().Along(clip));
    if (pastClip <= Axis().Along(ScrollItemController::BoundsOf(*container).Extents())) {
        return false;
    }
    const int trailingItem = scroller.DataIndexOf(trailing);
    const int item = upwards ? scroller.GetNextDataIndex(trailingItem) : scroller.GetPreviousDataIndex(trailingItem);
    // With ten items, 0 after 9 marks a wrap, which only a loop may show. Equality covers a list
    // of one item.
    const bool wraps = upwards ? item <= trailingItem : item >= trailingItem;
    if (wraps && !scroller.IsLoopable()) {
        return false;
    }

    scroller.ShowInContainer(leading, item);
    if (const SceneObject* neighbour = scroller.ContainerAt(trailing)) {
        scroller.PlaceBeside(*container, ScrollItemController::BoundsOf(*neighbour), -SignOf(upwards));
        AnchorContainer(leading, positionOffset);
    }
    // The containers form a ring: with five of them moving upwards, top 0 and bottom 4 become
    // bottom 0 and top 1. The trailing end must take the index before the leading one steps on.
    trailing = leading;
    leading = upwards ? scroller.GetNextIndex(leading) : scroller.GetPreviousIndex(leading);
    return true;
}

// Makes the place where the container now stands the one it has at that drag position.
void ScrollBehaviour::AnchorContainer(int index, Vector3 positionOffset) {
    if (const SceneObject* container = Scroller().ContainerAt(index)) {
        Vector3& offset = Scroller().ScrollItemContainersOffset().at(index);
        offset = Axis().WithAlong(offset, Scroller().PositionAlong(*container) - Axis().Along(positionOffset));
    }
}

float ScrollBehaviour::Displacement() const {
    return m_ScrollDirectionModifier * std::abs(m_CurrentVelocity) * Time::Delta();
}

void ScrollBehaviour::SetSnapSpeed(float speed) {
    m_SnapSpeed = std::max(speed, 0.0f);
}

ScrollAxis ScrollBehaviour::Axis() const {
    return Scroller().Axis();
}

// Container index and item index are different numbers once containers are recycled; scroll
// targets are item indices.
int ScrollBehaviour::SelectedItem() const {
    return Scroller().DataIndexOf(Scroller().SelectedIndex());
}

bool ScrollBehaviour::SnapsGradually() const {
    return m_SnapSpeed > 0.0f && Scroller().SnapItems();
}
