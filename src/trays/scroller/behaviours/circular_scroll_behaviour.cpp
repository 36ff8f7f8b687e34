/*
 * Converts movement along the scroll axis into turns of a wheel around its pivot. A drag gives one
 * step per touch sample, an automatic scroll one step per Scroll call, and both go to MoveBy with
 * a flag that picks the leading end. The movement hooks here check the hidden zone, turn the
 * containers and, on a looping wheel, carry a container from the leading end to the trailing one.
 * m_TopIndex and m_BottomIndex record these ends, so ResetBounds must run again after the wheel is
 * laid out anew.
 */
#include "trays/scroller/behaviours/circular_scroll_behaviour.h"

#include "engine/math/math.h"
#include "engine/scene/frame.h"
#include "trays/scroller/circular_scroll_item_controller.h"
#include "trays/scroller/scroll_touch_controller.h"

#include <algorithm>
#include <cmath>

namespace {

// Start, move and release all read the finger through this, so their differences are taken in one
// space. Without a parent the position is used unconverted.
Vector3 LocalDragPosition(const ScrollTouchController& touchArea) {
    const SceneObject* space = touchArea.Owner().Parent();
    const Vector3 position = touchArea.DragPositionOffSet();
    return space != nullptr ? space->GetTransform().PointToLocal(position) : position;
}

} // namespace

CircularScrollBehaviour::CircularScrollBehaviour(CircularScrollItemController& wheel)
    : MomentumScrollBehaviour(wheel), m_CircularScrollItemController(wheel) {}

void CircularScrollBehaviour::ResetBounds() {
    m_TopIndex = Wheel().GetTopIndex();
    m_BottomIndex = Wheel().GetBottomIndex();
}

bool CircularScrollBehaviour::OnScrollTouchStart(ScrollTouchController& touchArea) {
    ResetScrollState();
    BeginSamples(LocalDragPosition(touchArea));
    Wheel().NotifyObservers(&touchArea);
    return true;
}

void CircularScrollBehaviour::OnScrollTouchMoved(ScrollTouchController& touchArea) {
    const Vector3 position = LocalDragPosition(touchArea);
    // Previous minus current, so a step points against the finger: a move from x = 10 to x = 14
    // gives -4.
    const Vector3 step = WithZ(m_PreviousPosition - position, 0.0f);
    m_IsWithinDragAngle = IsSampleUsable(touchArea, step.x, step.y);
    if (m_IsWithinDragAngle) {
        MoveBy(step, step.x > 0.0f);
    }
    FinishSample(touchArea, position);
}

void CircularScrollBehaviour::StartScrollMomentum(ScrollTouchController& touchArea) {
    const float distance = Axis().Along(LocalDragPosition(touchArea) - m_ScrollStartPosition);
    if (distance != 0.0f && Time::Now() != m_ScrollStartTime) {
        // The distance itself serves as the speed, cut to the limit: with a limit of 20, a drag of
        // 35 gives 20 and one of -35 gives -20. The limit must not be negative, because std::clamp
        // needs its lower bound no higher than its upper.
        const float limit = Wheel().m_MaximumScrollVelocity;
        ScrollAtMomemtumVelocity(std::clamp(distance, -limit, limit));
    }
}

void CircularScrollBehaviour::Scroll() {
    const Vector3 step = AutomaticStep();
    if (Axis().Along(step) != 0.0f) {
        MoveBy(step, Axis().Along(step) * Axis().Forwards() < 0.0f);
    }
    // Runs after a zero step too, so that a scroll which no longer moves can still be ended.
    CheckScrollEnd();
}

void CircularScrollBehaviour::CheckScrollEnd() {
    if (IsScrollingMomentum()) {
        Deccelerate();
        return;
    }
    const SceneObject* selected = Wheel().ContainerAt(Wheel().SelectedIndex());
    // The target has arrived once its signed angle is 0 or has the sign of the turn. With
    // direction 1, a target at -3 degrees keeps the scroll going; a turn of 5 brings it to 2 and
    // ends it.
    if (!m_IsScrollLooping && selected != nullptr && SelectedItem() == m_ScrollingToIndex &&
        Wheel().SignedAngleOf(*selected) * static_cast<float>(GetDirection(AutomaticStep())) >= 0.0f) {
        m_IsScrolling = false;
    }
    Wheel().FindSelectedComponent();
    if (!m_IsScrolling) {
        OnScrollFinished();
    }
}

void CircularScrollBehaviour::SnapToSelectedComponent() {
    const SceneObject* selected = Wheel().ContainerAt(Wheel().SelectedIndex());
    if (Wheel().SnapSpeed() <= 0.0f || selected == nullptr) {
        return;
    }
    // Turning by the negated angle brings the selected container to 0: one at 4 degrees is turned
    // by -4.
    Wheel().TurnContainers(-Wheel().SignedAngleOf(*selected));
    OnSnapped();
}

bool CircularScrollBehaviour::CanMove(Vector3 positionOffset, bool upwards) {
    if (Wheel().IsLoopable()) {
        return true;
    }
    const SceneObject* leading = Wheel().ContainerAt(upwards ? m_TopIndex : m_BottomIndex);
    // A step is refused whole, not shortened: with a hidden zone at 90 and the leading container
    // at 80, a step of 10 degrees passes and one of 12 does not.
    return leading != nullptr && ArcOf(positionOffset) + Wheel().AngleOf(*leading) <= Wheel().m_HiddenZoneAngle;
}

void CircularScrollBehaviour::MoveItemContainersByPositionOffset(Vector3 positionOffset) {
    m_IsScrollControllerMoved = true;
    Wheel().TurnContainers(ArcOf(positionOffset) * static_cast<float>(GetDirection(positionOffset)));
}

void CircularScrollBehaviour::SwitchItemContainers(Vector3 positionOffset, bool upwards) {
    using enum CircularScrollItemController::eScreenSide;
    CircularScrollItemController& wheel = Wheel();
    // References to the members, so the assignments at the end of this function move the recorded
    // ends of the wheel.
    int& leading = upwards ? m_TopIndex : m_BottomIndex;
    int& trailing = upwards ? m_BottomIndex : m_TopIndex;
    SceneObject* container = wheel.ContainerAt(leading);
    const SceneObject* neighbour = wheel.ContainerAt(trailing);
    if (!wheel.IsLoopable() || container == nullptr || neighbour == nullptr ||
        wheel.AngleOf(*container) <= wheel.m_HiddenZoneAngle) {
        return;
    }
    // Containers and items both count counter-clockwise.
    const bool joinsCounterClockwise =
        upwards == (wheel.CircleScreenSide() == TOP || wheel.CircleScreenSide() == RIGHT);
    const int neighbourItem = wheel.DataIndexOf(trailing);
    // Suppose container 0 leads and container 4 trails, showing item 7 at 40 degrees, with 20
    // between items. Joining counter-clockwise, container 0 gets item 8 and goes to 60 degrees;
    // then 0 trails and 1 leads.
    const float degrees = wheel.AngleOf(*neighbour) + wheel.m_AngleBetweenItems;
    wheel.ShowInContainer(leading, joinsCounterClockwise ? wheel.GetNextDataIndex(neighbourItem)
                                                         : wheel.GetPreviousDataIndex(neighbourItem));
    wheel.PlaceOnWheel(*container, joinsCounterClockwise ? degrees : -degrees);
    // Must come before the next line, which overwrites the index that trailing takes over.
    trailing = leading;
    leading = joinsCounterClockwise ? wheel.GetNextIndex(leading) : wheel.GetPreviousIndex(leading);
}

int CircularScrollBehaviour::GetDirection(Vector3 positionOffset) const {
    return static_cast<int>(glm::sign(positionOffset.x));
}

Vector3 CircularScrollBehaviour::AutomaticStep() const {
    return Axis().WithAlong(m_PreviousPosition, -m_ScrollDirectionModifier * m_CurrentVelocity);
}

// The angle that the displacement spans at the scroller.
float CircularScrollBehaviour::ArcOf(Vector3 positionOffset) const {
    // The displacement is added at the end of the spoke from pivot to scroller, so the angle does
    // not grow evenly with it: on a spoke of 100, a step of 100 across it spans 45 degrees, one of
    // 200 about 63.
    const Vector2 spoke = Wheel().GetTransform().Position() - Wheel().m_PivotPoint->Position();
    return Math::Angle(spoke, spoke + Vector2(Axis().WithAlong({}, Axis().Along(positionOffset))));
}
