/*
 * Lays a list of entries out over a row of reusable containers and hands the motion to an
 * exchangeable scroll behaviour. InitContainers is the core: it fills the containers, computes the
 * padding, decides whether the line scrolls, places the containers and picks the one nearest the
 * centre, in an order where later steps build on earlier ones. Container indices and data indices
 * are different numbers; m_ScrollItemReferenceIndex maps the first to the second. Touches and
 * scroll requests go to the behaviour, which, unless set by hand, exists only after Initialize.
 */
#include "trays/scroller/scroll_item_controller.h"

#include "core/logging/deorvik.h"
#include "engine/scene/fields.h"
#include "trays/scroller/behaviours/momentum_scroll_behaviour.h"
#include "trays/scroller/behaviours/one_slide_scroll_behaviour.h"
#include "trays/scroller/scroll_touch_controller.h"

#include <algorithm>
#include <cmath>

void ScrollItemController::Describe(Fields& fields) {
    BaseItemController::Describe(fields);
    fields.Add("m_MaxScrollableAngleInDegrees", m_MaxScrollableAngleInDegrees);
    fields.Add("m_IsLoopable", m_IsLoopable);
    fields.Add("m_SnapItems", m_SnapItems);
    fields.Add("m_ScrollBehaviourType", m_ScrollBehaviourType);
    fields.Add("m_ForceAlignToCenter", m_ForceAlignToCenter);
    fields.Add("m_ScrollVelocity", m_ScrollVelocity);
    fields.Add("m_SnapSpeed", m_SnapSpeed);
    fields.Add("m_Decceleration", m_Decceleration);
    fields.Add("m_IgnoreTapOnScrollingMomentum", m_IgnoreTapOnScrollingMomentum);
    fields.Add("m_AreLimitItemsCentered", m_AreLimitItemsCentered);
    fields.Add("m_VelocityThreshold", m_VelocityThreshold);
    fields.Add("m_ScrollThreshold", m_ScrollThreshold);
    fields.Add("m_UseFixedSpacing", m_UseFixedSpacing);
    fields.Add("m_EvenlySpaceNonScrollable", m_EvenlySpaceNonScrollable);
}

void ScrollItemController::OnNotify(ISubject& sender, const Boxed& args) {
    if (auto* container = dynamic_cast<ItemContainer*>(&sender)) {
        HandleItemContainerTouchEvents(*container, args);
    }
}

void ScrollItemController::OnUpdate() {
    if (m_ScrollBehaviour) {
        m_ScrollBehaviour->Update();
    }
}

void ScrollItemController::Initialize(bool force) {
    // Unforced calls are cheap to repeat, so methods such as SnapToItem call this first to work
    // before the controller was set up.
    if (m_IsInitialized && !force) {
        return;
    }
    BaseItemController::Initialize(force);
    InitBehaviour();
    // Turns the angle into a slope that can be compared with a ratio of two distances: 45 degrees
    // give 1, 30 degrees about 0.58.
    m_MaxScrollableAngleRatio = std::tan(glm::radians(m_MaxScrollableAngleInDegrees));
}

void ScrollItemController::InitBehaviour() {
    switch (m_ScrollBehaviourType) {
    case eScrollBehaviour::STANDARD:
        m_ScrollBehaviour = std::make_unique<ScrollBehaviour>(*this);
        break;
    case eScrollBehaviour::MOMENTUM:
        m_ScrollBehaviour = std::make_unique<MomentumScrollBehaviour>(*this);
        break;
    case eScrollBehaviour::ONESLIDE:
        m_ScrollBehaviour = std::make_unique<OneSlideScrollBehaviour>(*this);
        break;
    case eScrollBehaviour::CUSTOM:
        // A custom behaviour was handed over by SetScrollBehaviour and cannot be rebuilt here, so
        // it is bound again instead of replaced.
        if (m_ScrollBehaviour) {
            m_ScrollBehaviour->Initialize(*this);
        }
        break;
    }
}

void ScrollItemController::InitContainers(int startItemIndex, bool isSnapping) {
    EnableItemContainers(true);
    if (DataCount() == 0) {
        return;
    }
    // Makes FindSelectedComponent treat the layout as new and refresh the data indices even if
    // container 0 is chosen again.
    m_SelectedIndex = -1;
    // The containers are filled first because padding and scrolling are worked out from the
    // colliders of what they hold.
    UpdateAllContainerImages(startItemIndex);
    AssignPadding();
    DetectIsScrollable();
    if (!IsScrollable() && m_EvenlySpaceNonScrollable) {
        // Three containers have four gaps, two of them at the ends: a window of 10 with 4 taken up
        // gives (10 - 4) / 4 = 1.5 each.
        m_PaddingPerItem = (WindowLength() - GetTotalColliderSpace()) / static_cast<float>(ContainerCount() + 1);
    }
    AdjustItemContainerPosition();
    // Comes after the placing and before the centring, which moves the line through the behaviour.
    BindBehaviourToLayout();
    CenterItemContainers(startItemIndex);
    // Centring has moved the containers, so the stored places are read anew before the selection
    // is made.
    ResetScrollItemContainerOffset();
    FindSelectedComponent();
}

void ScrollItemController::BindBehaviourToLayout() {
    if (m_ScrollBehaviour) {
        m_ScrollBehaviour->Initialize(*this);
        m_ScrollBehaviour->ResetBounds();
    }
}

void ScrollItemController::ClearScrollController() {
    if (m_ScrollBehaviour) {
        m_ScrollBehaviour->ResetScrollState();
    }
    BaseItemController::ClearScrollController();
}

void ScrollItemController::ResetScrollController() {
    Initialize();
    if (m_ScrollData) {
        ClearScrollController();
        // The number of containers must be settled before InitContainers fills and places them.
        AdjustNbItemContainer();
        InitContainers();
    }
}

void ScrollItemController::ReduceContainerSize(int newNbItemContainerAmount) {
    BaseItemController::ReduceContainerSize(newNbItemContainerAmount);
    FitTablesToContainers();
}

void ScrollItemController::IncreaseContainerSize(int newNbItemContainerAmount) {
    BaseItemController::IncreaseContainerSize(newNbItemContainerAmount);
    FitTablesToContainers();
}

void ScrollItemController::FitTablesToContainers() {
    // Both tables share their indices with m_ItemContainers, so their lengths must follow every
    // change in its size.
    m_ScrollItemReferenceIndex.resize(m_ItemContainers.size());
    m_ScrollItemContainersOffset.resize(m_ItemContainers.size());
}

void ScrollItemController::UpdateAllContainerImages(int startIndex) {
    if (DataCount() == 0) {
        return;
    }
    FitTablesToContainers();
    // No container stays empty: near the end of a list that does not loop, they take its last entries.
    const int first = m_IsLoopable ? startIndex : std::min(startIndex, std::max(DataCount() - ContainerCount(), 0));
    for (int index = 0; index < ContainerCount(); ++index) {
        // With 10 entries, 4 containers and start 8, a list that does not loop shows 6, 7, 8, 9; a
        // looping one wraps to 8, 9, 0, 1.
        ShowInContainer(index, (first + index) % DataCount());
    }
}

void ScrollItemController::ShowInContainer(int containerIndex, int dataIndex) {
    // Throws if the table is shorter than the containers, hence FitTablesToContainers beforehand.
    m_ScrollItemReferenceIndex.at(containerIndex) = dataIndex;
    UpdateContainerImage(containerIndex);
}

void ScrollItemController::UpdateContainerImage(int index) {
    const int dataIndex = DataIndexOf(index);
    if (dataIndex >= 0 && dataIndex < DataCount()) {
        FillContainer(index, m_ScrollData->ItemAt(dataIndex), m_UseFixedSpacing);
    }
}

void ScrollItemController::UpdateItemContainersList(SceneObject& newContainerObj, SceneObject& oldContainerObj) {
    Initialize();
    // Replaced in place, so the new object inherits the old one's index and with it the entries in
    // both tables.
    std::ranges::replace(m_ItemContainers, Ref(&oldContainerObj), Ref(&newContainerObj));
}

void ScrollItemController::AssignPadding() {
    if (m_UseFixedSpacing) {
        m_PaddingPerItem = FixedPadding();
        return;
    }
    const unsigned visible = GetVisibleCount();
    // The space left over is shared among the shown entries: window 12, colliders 9 and 3 entries
    // give 1. Colliders longer than the window give a negative padding.
    m_PaddingPerItem = visible > 0 ? (WindowLength() - GetTotalColliderSpace()) / static_cast<float>(visible) : 0.0f;
}

void ScrollItemController::DetectIsScrollable() {
    if (m_ScrollBehaviour) {
        // With shown entries and no fixed spacing, the distance computed in this class equals the
        // window minus one padding, so the line scrolls exactly when the padding is negative:
        // window 12 and 3 entries totalling 15 give -1 and a distance of 13.
        m_ScrollBehaviour->SetIsScrollable(CalculateScrollerDistance() > WindowLength());
    }
}

float ScrollItemController::WindowLength() const {
    return glm::distance(m_BeginClippingPoint->Position(), m_EndClippingPoint->Position());
}

float ScrollItemController::GetTotalColliderSpace() const {
    float total = 0.0f;
    for (const SceneObject* container : m_ItemContainers) {
        const ScrollDataItem* entry = EntryIn(container);
        // An entry kept out of the tray takes no room, and neither does a container without one.
        if (entry != nullptr && entry->ShowInTray()) {
            total += Axis().Along(BoundsOf(*container).size);
        }
    }
    return total;
}

float ScrollItemController::CalculateScrollerDistance() const {
    if (!m_UseFixedSpacing) {
        return GetTotalColliderSpace() + m_PaddingPerItem * (static_cast<float>(GetVisibleCount()) - 1.0f);
    }
    float distance = 0.0f;
    // An entry that has nothing to measure counts as large as the one before it.
    Vector3 size(0.0f);
    Vector3 center(0.0f);
    // Measures the whole list, not the containers, which may be fewer than the entries.
    for (int index = 0; index < DataCount(); ++index) {
        const ScrollDataItem* item = m_ScrollData->ItemAt(index);
        if (item == nullptr) {
            continue;
        }
        GetScrollDataItemColliderInfo(item, item->m_ToBeDisplayed, size, center);
        const Vector3 scale = item->m_ItemCollider ? item->m_ItemCollider->GetTransform().WorldScale() : Vector3(1.0f);
        // One padding per entry: 4 entries of length 2 with padding 0.5 give 10.
        distance += m_PaddingPerItem + Axis().Along(size * scale);
    }
    return distance;
}

unsigned ScrollItemController::GetVisibleCount() const {
    if (!m_ScrollData) {
        return 0;
    }
    const auto isShown = [](const Ref<ScrollDataItem>& item) { return item && item->ShowInTray(); };
    return static_cast<unsigned>(std::ranges::count_if(m_ScrollData->ComponentList(), isShown));
}

void ScrollItemController::AdjustItemContainerPosition() {
    // A point without size at the window's start serves as the neighbour of the first container,
    // which therefore sits one padding inside the edge.
    Bounds previous{m_BeginClippingPoint->Position(), Vector3(0.0f)};
    for (int index = 0; index < ContainerCount(); ++index) {
        if (SceneObject* container = ContainerAt(index)) {
            PlaceBeside(*container, previous, -Axis().Forwards());
            m_ScrollItemContainersOffset.at(index) = container->GetTransform().Position();
            previous = BoundsOf(*container);
        }
    }
}

void ScrollItemController::PlaceBeside(SceneObject& container, const Bounds& neighbour, float side) const {
    const ScrollAxis axis = Axis();
    const Bounds own = BoundsOf(container);
    Transform& transform = container.GetTransform();
    // The collider's centre may differ from the object's pivot. Spacing is reckoned between
    // centres, and this difference carries the result back to the pivot.
    const Vector3 centerToPivot = transform.Position() - own.center;
    const float spacing = axis.Along(neighbour.Extents()) + m_PaddingPerItem + axis.Along(own.Extents());
    // Neighbour at 0 with half-length 1, padding 0.5 and own half-length 2 put the centre at -3.5
    // for side -1; a pivot 0.25 above the centre then goes to -3.25.
    const float along = axis.Along(neighbour.center) + side * spacing + axis.Along(centerToPivot);
    const float across = GetScrollItemContainerAdjustment(container) + axis.Across(centerToPivot);
    transform.SetPosition(axis.WithAlong(transform.Position(), along));
    // The local position is read after the world move, so the new place along the axis is kept.
    transform.SetLocalPosition(axis.WithAcross(transform.LocalPosition(), across));
}

float ScrollItemController::GetScrollItemContainerAdjustment(const SceneObject& scrollItemContainer) const {
    using enum ScrollDataItem::eAlignment;
    const ScrollDataItem* entry = EntryIn(&scrollItemContainer);
    if (entry == nullptr || entry->m_Alignment == CENTER) {
        return 0.0f;
    }
    // Padding 0.2 and half-width 1 give 1.2, so the near edge ends up 0.2 from the line's middle,
    // on either side.
    const float shift = entry->m_AlignmentPadding + Axis().Across(BoundsOf(scrollItemContainer).Extents());
    return entry->m_Alignment == LEFT_OR_BOTTOM ? shift : -shift;
}

void ScrollItemController::CenterItemContainers(int startingIndex) {
    // A start entry that no container holds falls back to container 0.
    const SceneObject* start = ContainerAt(GetItemContainerIndex(startingIndex));
    if (!m_ScrollBehaviour || start == nullptr) {
        return;
    }
    const ScrollAxis axis = Axis();
    if (!m_FirstItemAtBegin) {
        const float offset = -OffsetFromCenter(*start);
        // The second argument tells whether the move goes towards the start side: up for vertical
        // lines, left for horizontal ones. A vertical container 3 below the centre gives offset 3
        // and true.
        m_ScrollBehaviour->MoveBy(axis.WithAlong({}, offset), offset < 0.0f ? !m_IsVertical : m_IsVertical);
        if (!IsScrollable()) {
            FitInWindow(offset);
        }
    } else if (DataCount() - startingIndex < ContainerCount()) {
        // Near the end of a list that does not loop, the start entry is not in the first
        // container: entry 8 of 10 in 4 containers is in the third. It is brought to the first
        // place.
        const float inset = m_PaddingPerItem + axis.Along(BoundsOf(*start).Extents());
        const float firstPlace = axis.Along(m_BeginClippingPoint->Position()) - axis.Forwards() * inset;
        m_ScrollBehaviour->MoveUpwards(axis.WithAlong({}, firstPlace - PositionAlong(*start)));
    }
    // Positioning is not a scroll, so whatever state the moves left in the behaviour is dropped.
    m_ScrollBehaviour->ResetScrollState();
}

// Centring an entry of a line that does not scroll pushes its far end out of the window, where no touch could bring
// it back. The line, wrapped as the centring left it, moves back so that its first container takes the first place.
void ScrollItemController::FitInWindow(float centringOffset) {
    const SceneObject* first = ContainerAt(GetTopIndex());
    if (first == nullptr) {
        return;
    }
    const ScrollAxis axis = Axis();
    const float inset = m_PaddingPerItem + axis.Along(BoundsOf(*first).Extents());
    const float firstPlace = axis.Along(m_BeginClippingPoint->Position()) - axis.Forwards() * inset;
    // Counted from the line as laid out, before the centring: a centring of 3 and 2 more to the
    // first place make 5.
    const float offset = centringOffset + firstPlace - PositionAlong(*first);
    m_ScrollBehaviour->MoveBy(axis.WithAlong({}, offset), offset < 0.0f ? !m_IsVertical : m_IsVertical);
}

void ScrollItemController::ResetScrollItemContainerOffset() {
    for (int index = 0; index < ContainerCount(); ++index) {
        if (const SceneObject* container = ContainerAt(index)) {
            Vector3& offset = m_ScrollItemContainersOffset.at(index);
            // Only the place along the axis is refreshed; the part across keeps its laid-out
            // value.
            offset = Axis().WithAlong(offset, PositionAlong(*container));
        }
    }
    // The offsets now count from the origin; an old drag position would make the next scroll start with a jump.
    if (m_ScrollBehaviour) {
        m_ScrollBehaviour->ResetScrollPreviousPosition();
    }
}

ScrollDataItem* ScrollItemController::GetSelectedComponent() {
    const int index = GetSelectedComponentIndex();
    return m_ScrollData ? m_ScrollData->ItemAt(index) : nullptr;
}

int ScrollItemController::GetSelectedComponentIndex() {
    Initialize();
    if (m_SelectedIndex == -1) {
        FindSelectedComponent();
    }
    // The selection is a container index, while callers get a data index, or -1 when the table has
    // no such container.
    return DataIndexOf(m_SelectedIndex);
}

float ScrollItemController::GetSelectedItemSpace() const {
    const SceneObject* selected = ContainerAt(m_SelectedIndex);
    if (selected == nullptr) {
        return 0.0f;
    }
    const Bounds bounds = BoundsOf(*selected);
    const float centerToPivot = PositionAlong(*selected) - Axis().Along(bounds.center);
    return 2.0f * (Axis().Along(bounds.size) + centerToPivot) + m_PaddingPerItem;
}

void ScrollItemController::FindSelectedComponent() {
    const int onEntry = m_SelectedIndex;
    const int previous = std::max(onEntry, 0);
    m_SelectedIndex = previous;
    for (int index = 0; index < ContainerCount(); ++index) {
        const SceneObject* candidate = ContainerAt(index);
        const SceneObject* selected = ContainerAt(m_SelectedIndex);
        // Strictly nearer, so at equal distance the present selection stays.
        if (candidate != nullptr &&
            (selected == nullptr || std::abs(OffsetFromCenter(*candidate)) < std::abs(OffsetFromCenter(*selected)))) {
            m_SelectedIndex = index;
        }
    }
    // After a reset this holds even for container 0, so the data indices are renewed although
    // nobody is notified.
    if (m_SelectedIndex != onEntry) {
        m_CurrentDataItemIndex = ListIndexOfItemIn(ContainerAt(m_SelectedIndex));
        m_PreviousDataItemIndex = ListIndexOfItemIn(ContainerAt(previous));
    }
    // Coming from a reset, container 0 is selected silently, while any other one is announced.
    if (m_SelectedIndex != previous) {
        NotifyObservers(eNotifyState::ITEM_SELECTED);
        PlayRandomSelectionSFX();
    }
}

void ScrollItemController::ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex) {
    if (m_ScrollBehaviour && CanScrollToIndex(index)) {
        m_ScrollBehaviour->ScrollTo(velocity, index, scrollToClosest, ignoreCurrentIndex);
    }
}

void ScrollItemController::ScrollTo(float velocity, std::string_view name, bool scrollToClosest,
                                    bool ignoreCurrentIndex) {
    const int index = m_ScrollData ? m_ScrollData->GetIndex(name) : -1;
    if (index < 0) {
        Deorvik::LogWarning("Invalid index to scroll to");
        return;
    }
    // Goes to the virtual overload, so a subclass that overrides it also handles scrolling by
    // name.
    ScrollTo(velocity, index, scrollToClosest, ignoreCurrentIndex);
}

void ScrollItemController::ScrollFromSelection(int step) {
    if (DataIndexOf(m_SelectedIndex) < 0) {
        FindSelectedComponent();
    }
    // May leave the list: from entry 0, step -1 asks for -1, which CanScrollToIndex passes only
    // when the list loops.
    ScrollTo(m_ScrollVelocity, DataIndexOf(m_SelectedIndex) + step);
}

bool ScrollItemController::CanScrollToIndex(int index) const {
    return m_ScrollData && ContainerCount() > 1 && (m_IsLoopable || (index >= 0 && index < DataCount()));
}

void ScrollItemController::ScrollLoop(float velocity, bool upward) {
    if (m_ScrollBehaviour && m_IsLoopable) {
        // Zero asks for the default speed. A sign is dropped, since the direction comes from
        // upward alone.
        m_ScrollBehaviour->ScrollLoop(velocity == 0.0f ? m_ScrollVelocity : std::abs(velocity), upward);
    }
}

void ScrollItemController::StopScroll() {
    if (m_ScrollBehaviour) {
        m_ScrollBehaviour->StopScroll();
    }
}

void ScrollItemController::Scroll360Momentum() {
    if (auto* momentum = BehaviourAs<MomentumScrollBehaviour>()) {
        momentum->Scroll360();
    }
}

void ScrollItemController::SnapToItem(int index) {
    Initialize();
    // Checked before anything is cleared, so a bad index leaves the current scroll untouched.
    if (index >= 0 && index < DataCount()) {
        ClearScrollController();
        InitContainers(index, true);
    }
}

void ScrollItemController::SnapToItem(std::string_view name) {
    const int index = m_ScrollData ? m_ScrollData->GetIndex(name) : -1;
    if (index < 0) {
        Deorvik::LogWarning(fmt::format("SnapToItem: Invalid index to snap to, requested name was: {}", name));
        return;
    }
    SnapToItem(index);
}

bool ScrollItemController::IsScrollingMomentum() const {
    const auto* momentum = BehaviourAs<MomentumScrollBehaviour>();
    return momentum != nullptr && momentum->IsScrollingMomentum();
}

bool ScrollItemController::IsItemControllerMoved() const {
    return m_ScrollBehaviour && m_ScrollBehaviour->IsScrollControllerMoved();
}

bool ScrollItemController::IsItemContainerDragged() const {
    return m_ScrollBehaviour && m_ScrollBehaviour->IsItemContainerDragged();
}

bool ScrollItemController::OnTouchStart(ScrollTouchController& touchCtrl) {
    return m_ScrollBehaviour && m_ScrollBehaviour->OnScrollTouchStart(touchCtrl);
}

void ScrollItemController::OnTouchMoved(ScrollTouchController& touchCtrl) {
    if (m_ScrollBehaviour) {
        m_ScrollBehaviour->OnScrollTouchMoved(touchCtrl);
    }
}

void ScrollItemController::OnTouchEnd(ScrollTouchController& touchCtrl) {
    if (m_ScrollBehaviour && touchCtrl.IsScrollTouch()) {
        m_ScrollBehaviour->OnScrollTouchEnd(touchCtrl);
    } else {
        // A touch that did not scroll, or that has no behaviour to handle it, is reported to the
        // observers here with the touch area as argument.
        NotifyObservers(&touchCtrl);
    }
}

void ScrollItemController::OnItemContainerTouchStart(ItemContainer& itemContainer) {
    if (m_ScrollBehaviour) {
        m_ScrollBehaviour->OnItemContainerTouchStart(itemContainer);
    }
}

void ScrollItemController::OnItemContainerTouchMoved(ItemContainer& itemContainer) {
    if (m_ScrollBehaviour) {
        m_ScrollBehaviour->OnItemContainerTouchMoved(itemContainer);
    }
}

void ScrollItemController::OnItemContainerTouchEnd(ItemContainer& itemContainer) {
    if (m_ScrollBehaviour) {
        m_ScrollBehaviour->OnItemContainerTouchEnd(itemContainer);
    }
}

int ScrollItemController::DataIndexOf(int containerIndex) const {
    const bool isInTable = containerIndex >= 0 && containerIndex < std::ssize(m_ScrollItemReferenceIndex);
    // -1 also stands for an index outside the table, such as the unset selection.
    return isInTable ? m_ScrollItemReferenceIndex[containerIndex] : -1;
}

int ScrollItemController::GetItemContainerIndex(int dataIndex) const {
    const auto found = std::ranges::find(m_ScrollItemReferenceIndex, dataIndex);
    // Container 0 when the entry is not held; the first one when the line shows it twice.
    return found != m_ScrollItemReferenceIndex.end() ? static_cast<int>(found - m_ScrollItemReferenceIndex.begin()) : 0;
}

int ScrollItemController::ListIndexOfItemIn(const SceneObject* container) const {
    const ItemContainer* itemContainer = container != nullptr ? container->GetComponent<ItemContainer>() : nullptr;
    // Found by the id stored in the container, not through the reference table, so duplicate ids
    // lead to the first entry.
    return itemContainer != nullptr && m_ScrollData ? m_ScrollData->GetIndex(itemContainer->m_ItemId) : -1;
}

const ScrollDataItem* ScrollItemController::EntryIn(const SceneObject* container) const {
    return m_ScrollData ? m_ScrollData->ItemAt(ListIndexOfItemIn(container)) : nullptr;
}

Bounds ScrollItemController::BoundsOf(const SceneObject& container) {
    const auto* collider = container.GetComponent<Collider>();
    // Without a collider the container is a point at its pivot and adds no length.
    return collider != nullptr ? collider->WorldBounds() : Bounds{container.GetTransform().Position(), Vector3(0.0f)};
}

float ScrollItemController::PositionAlong(const SceneObject& container) const {
    return Axis().Along(container.GetTransform().Position());
}

float ScrollItemController::OffsetFromCenter(const SceneObject& container) {
    return PositionAlong(container) - Axis().Along(CenterPoint().Position());
}

int ScrollItemController::OutermostContainer(float side) const {
    int outermost = 0;
    // Multiplying by side turns the search for the largest into one for the smallest: at 3 and -2
    // with side -1, the products -3 and 2 select -2.
    for (int index = 1; index < ContainerCount(); ++index) {
        const SceneObject* candidate = ContainerAt(index);
        const SceneObject* best = ContainerAt(outermost);
        if (candidate != nullptr &&
            (best == nullptr || side * PositionAlong(*candidate) > side * PositionAlong(*best))) {
            outermost = index;
        }
    }
    return outermost;
}

std::vector<SceneObject*> ScrollItemController::GetItemContainersBefore(Vector3 position) const {
    return ContainersBeyond(position, Axis().Forwards());
}

std::vector<SceneObject*> ScrollItemController::GetItemContainersAfter(Vector3 position) const {
    return ContainersBeyond(position, -Axis().Forwards());
}

SceneObject* ScrollItemController::GetItemContainerBefore(Vector3 position, std::string_view excludedId) const {
    return NearestOf(GetItemContainersBefore(position), position, excludedId);
}

SceneObject* ScrollItemController::GetItemContainerAfter(Vector3 position, std::string_view excludedId) const {
    return NearestOf(GetItemContainersAfter(position), position, excludedId);
}

std::vector<SceneObject*> ScrollItemController::ContainersBeyond(Vector3 position, float side) const {
    std::vector<SceneObject*> beyond;
    for (SceneObject* container : m_ItemContainers) {
        // Strict, so a container exactly at the position is neither before nor after it.
        if (container != nullptr && side * PositionAlong(*container) > side * Axis().Along(position)) {
            beyond.push_back(container);
        }
    }
    return beyond;
}

SceneObject* ScrollItemController::NearestOf(std::vector<SceneObject*> containers, Vector3 position,
                                             std::string_view excludedId) const {
    // The list is a copy, so this removes nothing from the scroller; containers without an
    // ItemContainer stay in.
    std::erase_if(containers, [excludedId](const SceneObject* container) {
        const auto* itemContainer = container->GetComponent<ItemContainer>();
        return itemContainer != nullptr && itemContainer->m_ItemId == excludedId;
    });
    const auto nearest = std::ranges::min_element(containers, {}, [&](const SceneObject* container) {
        return std::abs(PositionAlong(*container) - Axis().Along(position));
    });
    return nearest != containers.end() ? *nearest : nullptr;
}

void ScrollItemController::SetScrollBehaviour(std::unique_ptr<ScrollBehaviour> behaviour) {
    m_ScrollBehaviour = std::move(behaviour);
    // Set before InitBehaviour, which would otherwise replace the new behaviour with a built-in
    // one.
    m_ScrollBehaviourType = eScrollBehaviour::CUSTOM;
    if (m_IsInitialized) {
        InitBehaviour();
    }
}

void ScrollItemController::SetScrollVelocity(float velocity) {
    // Only the speed is kept; -5 becomes 5.
    m_ScrollVelocity = std::abs(velocity);
    if (m_ScrollBehaviour) {
        m_ScrollBehaviour->SetScrollVelocity(m_ScrollVelocity);
    }
}

void ScrollItemController::SetSnapSpeed(float speed) {
    // Negative speeds become 0 here, not their absolute value.
    m_SnapSpeed = std::max(speed, 0.0f);
    if (m_ScrollBehaviour) {
        m_ScrollBehaviour->SetSnapSpeed(m_SnapSpeed);
    }
}

void ScrollItemController::SetDecceleration(float decceleration) {
    // Stored for any behaviour, although only a momentum one is told at once.
    m_Decceleration = std::abs(decceleration);
    if (auto* momentum = BehaviourAs<MomentumScrollBehaviour>()) {
        momentum->SetDecceleration(m_Decceleration);
    }
}

void ScrollItemController::SetIgnoreTapOnScrollingMomentum(bool ignores) {
    m_IgnoreTapOnScrollingMomentum = ignores;
    if (auto* momentum = BehaviourAs<MomentumScrollBehaviour>()) {
        momentum->SetIgnoreTapOnScrollingMomentum(ignores);
    }
}

void ScrollItemController::SetVelocityThreshold(float threshold) {
    m_VelocityThreshold = std::abs(threshold);
    if (auto* oneSlide = BehaviourAs<OneSlideScrollBehaviour>()) {
        oneSlide->SetVelocityThreshold(m_VelocityThreshold);
    }
}

void ScrollItemController::SetScrollThreshold(float threshold) {
    m_ScrollThreshold = std::clamp(threshold, OneSlideScrollBehaviour::MIN_SCROLL_THRESHOLD,
                                   OneSlideScrollBehaviour::MAX_SCROLL_THRESHOLD);
    if (auto* oneSlide = BehaviourAs<OneSlideScrollBehaviour>()) {
        oneSlide->SetScrollThreshold(m_ScrollThreshold);
    }
}
