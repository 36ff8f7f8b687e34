/*
 * Lays the containers out on a circle round a pivot, a fixed angle apart, and selects the one
 * nearest the starting direction. InitContainers takes the radius and the screen side from the
 * scene before it lays out and binds the behaviour, so a pivot moved later counts only after
 * another call. No angle is stored: PlaceOnWheel turns an angle into a position, and SignedAngleOf
 * reads it back.
 */
#include "trays/scroller/circular_scroll_item_controller.h"

#include "engine/math/math.h"
#include "engine/scene/fields.h"
#include "trays/scroller/behaviours/circular_scroll_behaviour.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float WHEEL_LENGTH_FACTOR = 1.4f;

} // namespace

void CircularScrollItemController::Describe(Fields& fields) {
    DraggableScrollItemController::Describe(fields);
    fields.Add("m_PivotPoint", m_PivotPoint, Required);
    fields.Add("m_HiddenZoneAngle", m_HiddenZoneAngle);
    fields.Add("m_AngleBetweenItems", m_AngleBetweenItems);
    fields.Add("m_AimContainersToPivot", m_AimContainersToPivot);
    fields.Add("m_MaximumScrollVelocity", m_MaximumScrollVelocity);
}

void CircularScrollItemController::OnCreate() {
    DraggableScrollItemController::OnCreate();
    SetScrollBehaviour(std::make_unique<CircularScrollBehaviour>(*this));
}

void CircularScrollItemController::InitContainers(int startItemIndex, bool isSnapping) {
    EnableItemContainers(true);
    // LayOut takes item indices modulo the count, so an empty list must end here.
    if (DataCount() == 0) {
        return;
    }
    m_Radius = glm::distance(m_PivotPoint->Position(), GetTransform().Position());
    // With -1, the search below announces its first find as a new selection but plays no sound.
    m_SelectedIndex = -1;
    m_ScreenSide = MeasureScreenSide();
    LayOut(startItemIndex);
    BindBehaviourToLayout();
    ResetScrollItemContainerOffset();
    FindSelectedComponent();
    DetectIsScrollable();
}

CircularScrollItemController::eScreenSide CircularScrollItemController::MeasureScreenSide() const {
    const SceneObject* space = m_PivotPoint->Owner().Parent();
    const Vector3 position = GetTransform().Position();
    // The pivot's local position is relative to its parent, so the scroller is brought into that
    // space first. On a vertical wheel, a pivot at x -500 and a scroller at -200 give 300, hence
    // LEFT.
    const Vector3 fromPivot =
        (space != nullptr ? space->GetTransform().PointToLocal(position) : position) - m_PivotPoint->LocalPosition();
    if (m_IsVertical) {
        return fromPivot.x > 0.0f ? eScreenSide::LEFT : eScreenSide::RIGHT;
    }
    return fromPivot.y > 0.0f ? eScreenSide::BOTTOM : eScreenSide::TOP;
}

// With 30 degrees between items and a zone angle of 100, place 3 at 90 is in sight and place 4 at
// 120 is not.
bool CircularScrollItemController::IsInSight(int placesFromStart) const {
    return std::abs(Math::DeltaAngle(0.0f, static_cast<float>(placesFromStart) * m_AngleBetweenItems)) <=
           m_HiddenZoneAngle;
}

// The first containers go counter-clockwise from the start item up to the hidden zone; the last ones go clockwise.
void CircularScrollItemController::LayOut(int startItemIndex) {
    int firstSideCount = 1;
    while (firstSideCount < ContainerCount() && IsInSight(firstSideCount)) {
        ++firstSideCount;
    }
    // With those angles and twelve containers the first side takes four, start item included, and
    // the second three, so the count is cut to seven. One place is kept there even if only the
    // start item is in sight.
    const int secondSideRoom = std::max(firstSideCount - 1, 1);
    if (ContainerCount() > firstSideCount + secondSideRoom) {
        AdjustNbItemContainer(firstSideCount + secondSideRoom);
    }
    for (int index = 0; index < ContainerCount(); ++index) {
        // Of seven containers, 4, 5 and 6 take places -3, -2 and -1, so neighbours by index are
        // neighbours on the wheel. From start item 0 of ten, place -1 shows item 9.
        const int place = index < firstSideCount ? index : index - ContainerCount();
        if (SceneObject* container = ContainerAt(index)) {
            ShowInContainer(index, (startItemIndex + place + DataCount()) % DataCount());
            PlaceOnWheel(*container, static_cast<float>(place) * m_AngleBetweenItems);
            m_ScrollItemContainersOffset.at(index) = container->GetTransform().Position();
        }
    }
}

void CircularScrollItemController::FindSelectedComponent() {
    const int onEntry = m_SelectedIndex;
    // Index 0 stands in when there is no container to find, so -1 does not outlast the search.
    m_SelectedIndex = std::max(onEntry, 0);
    const SceneObject* nearest = nullptr;
    for (int index = 0; index < ContainerCount(); ++index) {
        const SceneObject* candidate = ContainerAt(index);
        if (candidate != nullptr && (nearest == nullptr || AngleOf(*candidate) < AngleOf(*nearest))) {
            nearest = candidate;
            m_SelectedIndex = index;
        }
    }
    if (nearest == nullptr || m_SelectedIndex == onEntry) {
        return;
    }
    NotifyObservers(eNotifyState::ITEM_SELECTED);
    if (onEntry >= 0) {
        PlayRandomSelectionSFX();
    }
}

// On that side of the wheel, the container that lies furthest towards the screen's edge.
int CircularScrollItemController::EndContainer(float side) const {
    const ScrollAxis axis = Axis();
    const float edge = m_ScreenSide == eScreenSide::TOP || m_ScreenSide == eScreenSide::RIGHT ? 1.0f : -1.0f;
    const auto reach = [&](const SceneObject& object) { return edge * axis.Across(object.GetTransform().Position()); };
    // Container 0 is the first candidate without a test of its side, and stays the answer if no
    // other on that side reaches further.
    int end = 0;
    for (int index = 1; index < ContainerCount(); ++index) {
        const SceneObject* candidate = ContainerAt(index);
        if (candidate == nullptr || side * axis.Along(candidate->GetTransform().LocalPosition()) <= 0.0f) {
            continue;
        }
        if (ContainerAt(end) == nullptr || reach(*candidate) > reach(*ContainerAt(end))) {
            end = index;
        }
    }
    return end;
}

void CircularScrollItemController::ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex) {
    // A negative velocity becomes 0. Whatever the caller passes for ignoreCurrentIndex, false is
    // handed on.
    const float limited = std::clamp(velocity, 0.0f, MAXIMUM_SCROLL_TO_VELOCITY);
    ScrollItemController::ScrollTo(limited, index, scrollToClosest, false);
}

// ScrollBehaviour::StepTowardsItem derives its half-item step from such a length: 800 and ten
// items would give 56 instead of 40.
float CircularScrollItemController::CalculateScrollerDistance() const {
    return WHEEL_LENGTH_FACTOR * ScrollItemController::CalculateScrollerDistance();
}

float CircularScrollItemController::SignedAngleOf(const SceneObject& container) const {
    return Math::SignedAngle(GetStartingAngle(), container.GetTransform().Position() - m_PivotPoint->Position());
}

float CircularScrollItemController::AngleOf(const SceneObject& container) const {
    return std::abs(SignedAngleOf(container));
}

void CircularScrollItemController::PlaceOnWheel(SceneObject& container, float degrees) const {
    const Vector2 outwards = Math::Rotated(GetStartingAngle(), degrees);
    // The depth is the pivot's, whatever the container had before.
    container.GetTransform().SetPosition(m_PivotPoint->Position() + WithZ(outwards * m_Radius, 0.0f));
    if (!m_AimContainersToPivot) {
        return;
    }
    container.GetTransform().SetAngle(Math::SignedAngle({0.0f, 1.0f}, outwards));
    const auto* itemContainer = container.GetComponent<ItemContainer>();
    if (itemContainer != nullptr && itemContainer->Item() != nullptr) {
        itemContainer->Item()->GetTransform().SetLocalAngle(0.0f);
    }
}

// The radius is applied anew at each turn, so containers do not drift off the circle. Crossing the
// half turn is harmless: 170 plus 20 reads back as -170, the same spot.
void CircularScrollItemController::TurnContainers(float degrees) const {
    for (SceneObject* container : m_ItemContainers) {
        if (container != nullptr) {
            PlaceOnWheel(*container, SignedAngleOf(*container) + degrees);
        }
    }
}
