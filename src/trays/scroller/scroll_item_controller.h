/*
 * Presents a long list through a limited set of containers, so two kinds of index run side by
 * side: one counts containers, the other counts entries in the list. DataIndexOf and
 * ShowInContainer translate between the two. Touches, scroll requests and updates enter through
 * the public calls and the base class overrides, while the drag position itself belongs to the
 * behaviour object that the controller owns. The layout ties both together through one offset per
 * container. Some settings are plain flags kept here, and others are also handed on to the
 * behaviour.
 */
#pragma once

#include "trays/scroller/base_item_controller.h"
#include "trays/scroller/behaviours/scroll_behaviour.h"

/// Lays its containers along the line between two clipping points, and shows a list of any length by recycling them.
/// The moving is left to its ScrollBehaviour.
class ScrollItemController : public BaseItemController {
public:
    // The tag is stored apart from the behaviour object, so the two can disagree; see
    // SetScrollBehaviourType.
    enum class eScrollBehaviour { STANDARD, MOMENTUM, ONESLIDE, CUSTOM };

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    void Initialize(bool force = false) override;
    void InitContainers(int startItemIndex = 0, bool isSnapping = false) override;
    void ClearScrollController() override;
    /// Rebuilds the line from the first entry.
    virtual void ResetScrollController();
    void UpdateAllContainerImages(int startIndex = 0) override;
    void UpdateContainerImage(int index) override;
    virtual void UpdateItemContainersList(SceneObject& newContainerObj, SceneObject& oldContainerObj);

    ScrollDataItem* GetSelectedComponent() override;
    /// An index into the list, unlike SelectedIndex.
    virtual int GetSelectedComponentIndex();
    [[nodiscard]] virtual float GetSelectedItemSpace() const;
    void FindSelectedComponent() override;
    [[nodiscard]] int PreviousDataItemIndex() const { return m_PreviousDataItemIndex; }
    [[nodiscard]] int CurrentDataItemIndex() const { return m_CurrentDataItemIndex; }

    // Both overloads are virtual. A subclass that overrides just one hides the other unless it
    // adds a using-declaration. Default arguments are taken from the static type at the call, so
    // an override should repeat the same values.
    virtual void ScrollTo(float velocity, int index, bool scrollToClosest = true, bool ignoreCurrentIndex = false);
    virtual void ScrollTo(float velocity, std::string_view name, bool scrollToClosest = true,
                          bool ignoreCurrentIndex = false);
    // The three calls differ only in the step they pass, +1, -1 or 0, so a change to
    // ScrollFromSelection reaches all of them. Each can still be overridden on its own.
    virtual void ScrollToNext() { ScrollFromSelection(1); }
    virtual void ScrollToPrevious() { ScrollFromSelection(-1); }
    virtual void ScrollToNearest() { ScrollFromSelection(0); }
    [[nodiscard]] virtual bool CanScrollToIndex(int index) const;
    virtual void ScrollLoop(float velocity, bool upward = true);
    virtual void StopScroll();
    void Scroll360Momentum() override;
    void SnapToItem(int index) override;
    void SnapToItem(std::string_view name) override;

    // A controller without a behaviour answers false here and in IsScrollable. A false result
    // therefore doesn't prove that a behaviour exists.
    [[nodiscard]] bool IsScrolling() const { return m_ScrollBehaviour && m_ScrollBehaviour->IsScrolling(); }
    [[nodiscard]] bool IsScrollable() const { return m_ScrollBehaviour && m_ScrollBehaviour->IsScrollable(); }
    [[nodiscard]] bool IsScrollingMomentum() const override;
    [[nodiscard]] bool IsItemControllerMoved() const override;
    [[nodiscard]] bool IsItemContainerDragged() const override;

    bool OnTouchStart(ScrollTouchController& touchCtrl) override;
    void OnTouchMoved(ScrollTouchController& touchCtrl) override;
    void OnTouchEnd(ScrollTouchController& touchCtrl) override;

    // Neighbours wrap round, among the containers and in the list.
    [[nodiscard]] virtual int GetPreviousIndex(int index) const { return (index > 0 ? index : ContainerCount()) - 1; }
    // With 3 containers, 1 leads to 2 and 2 leads back to 0. With no containers the result is
    // still 0, which is not a valid index, so check the count first.
    [[nodiscard]] virtual int GetNextIndex(int index) const { return index + 1 < ContainerCount() ? index + 1 : 0; }
    // Wraps on the length of the list, not on the containers: with 3 containers and 10 entries,
    // the entry before 0 is 9, while the container before 0 is 2. An empty list gives -1.
    [[nodiscard]] virtual int GetPreviousDataIndex(int index) const { return (index > 0 ? index : DataCount()) - 1; }
    // An index of -1, as DataIndexOf may return, comes out as 0 and looks valid;
    // GetPreviousDataIndex turns it into the last entry. Test for -1 before stepping.
    [[nodiscard]] virtual int GetNextDataIndex(int index) const { return index + 1 < DataCount() ? index + 1 : 0; }
    // One search serves both ends: the top is the outermost container along the axis's forward
    // direction, and the bottom is the outermost along its negation.
    [[nodiscard]] virtual int GetTopIndex() const { return OutermostContainer(Axis().Forwards()); }
    [[nodiscard]] virtual int GetBottomIndex() const { return OutermostContainer(-Axis().Forwards()); }
    [[nodiscard]] virtual int GetItemContainerIndex(int dataIndex) const;
    [[nodiscard]] std::vector<SceneObject*> GetItemContainersBefore(Vector3 position) const;
    [[nodiscard]] std::vector<SceneObject*> GetItemContainersAfter(Vector3 position) const;
    [[nodiscard]] SceneObject* GetItemContainerBefore(Vector3 position, std::string_view excludedId = {}) const;
    [[nodiscard]] SceneObject* GetItemContainerAfter(Vector3 position, std::string_view excludedId = {}) const;

    /// The length of the whole list.
    [[nodiscard]] virtual float CalculateScrollerDistance() const;
    // Unsigned, unlike the indices and their -1 marker. Cast before comparing, since -1 < 5u is
    // false in C++.
    [[nodiscard]] unsigned GetVisibleCount() const;
    [[nodiscard]] float GetScrollItemContainerAdjustment(const SceneObject& scrollItemContainer) const;
    [[nodiscard]] float PaddingPerItem() const { return m_PaddingPerItem; }
    [[nodiscard]] float MaxScrollableAngleRatio() const { return m_MaxScrollableAngleRatio; }
    [[nodiscard]] const std::vector<int>& ScrollItemReferenceIndex() const { return m_ScrollItemReferenceIndex; }
    // Hands out the live table, not a copy, so a write through it changes the layout data
    // directly. Don't keep iterators or element references across a change in the number of
    // entries.
    [[nodiscard]] std::vector<Vector3>& ScrollItemContainersOffset() { return m_ScrollItemContainersOffset; }

    /// The list index that the container shows; -1 when there is no such container.
    [[nodiscard]] int DataIndexOf(int containerIndex) const;
    // Both parameters are ints, so swapped arguments compile without complaint: the container
    // comes first, the list entry second.
    void ShowInContainer(int containerIndex, int dataIndex);
    [[nodiscard]] static Bounds BoundsOf(const SceneObject& container);
    [[nodiscard]] float PositionAlong(const SceneObject& container) const;
    /// How far along the axis the container lies from the centre point, with its sign.
    [[nodiscard]] float OffsetFromCenter(const SceneObject& container);
    /// Puts the container one gap from the neighbour, on the side of that sign, and aligns it across the axis.
    void PlaceBeside(SceneObject& container, const Bounds& neighbour, float side) const;

    // The controller keeps ownership, so callers must not delete the pointer or hold it past a
    // replacement of the behaviour. It is null while none is set.
    [[nodiscard]] ScrollBehaviour* GetScrollBehaviour() const { return m_ScrollBehaviour.get(); }
    // Ownership passes in with the argument, so the caller has to move its pointer.
    void SetScrollBehaviour(std::unique_ptr<ScrollBehaviour> behaviour);
    [[nodiscard]] eScrollBehaviour ScrollBehaviourType() const { return m_ScrollBehaviourType; }
    // Records the tag and nothing else: the behaviour object already held stays in place.
    void SetScrollBehaviourType(eScrollBehaviour type) { m_ScrollBehaviourType = type; }
    [[nodiscard]] bool IsLoopable() const { return m_IsLoopable; }
    // Like the other flag setters down to SetEvenlySpaceNonScrollable, this only stores the value.
    // Nothing is laid out again by the call, so a change shows once code that reads the flag runs.
    void SetIsLoopable(bool isLoopable) { m_IsLoopable = isLoopable; }
    [[nodiscard]] bool SnapItems() const { return m_SnapItems; }
    void SetSnapItems(bool snaps) { m_SnapItems = snaps; }
    [[nodiscard]] bool ForceAlignToCenter() const { return m_ForceAlignToCenter; }
    void SetForceAlignToCenter(bool isForced) { m_ForceAlignToCenter = isForced; }
    [[nodiscard]] bool AreLimitItemsCentered() const { return m_AreLimitItemsCentered; }
    void SetAreLimitItemsCentered(bool areCentered) { m_AreLimitItemsCentered = areCentered; }
    [[nodiscard]] bool UseFixedSpacing() const { return m_UseFixedSpacing; }
    void SetUseFixedSpacing(bool isFixed) { m_UseFixedSpacing = isFixed; }
    [[nodiscard]] bool EvenlySpaceNonScrollable() const { return m_EvenlySpaceNonScrollable; }
    void SetEvenlySpaceNonScrollable(bool isEven) { m_EvenlySpaceNonScrollable = isEven; }

    // These reach the behaviour too, when it is of a kind that has them.
    [[nodiscard]] float ScrollVelocity() const { return m_ScrollVelocity; }
    void SetScrollVelocity(float velocity);
    [[nodiscard]] float SnapSpeed() const { return m_SnapSpeed; }
    void SetSnapSpeed(float speed);
    [[nodiscard]] float Decceleration() const { return m_Decceleration; }
    void SetDecceleration(float decceleration);
    [[nodiscard]] bool IgnoreTapOnScrollingMomentum() const { return m_IgnoreTapOnScrollingMomentum; }
    void SetIgnoreTapOnScrollingMomentum(bool ignores);
    [[nodiscard]] float VelocityThreshold() const { return m_VelocityThreshold; }
    void SetVelocityThreshold(float threshold);
    [[nodiscard]] float ScrollThreshold() const { return m_ScrollThreshold; }
    void SetScrollThreshold(float threshold);

protected:
    void OnUpdate() override;

    void ReduceContainerSize(int newNbItemContainerAmount) override;
    void IncreaseContainerSize(int newNbItemContainerAmount) override;
    void AdjustItemContainerPosition() override;
    void OnItemContainerTouchStart(ItemContainer& itemContainer) override;
    void OnItemContainerTouchMoved(ItemContainer& itemContainer) override;
    void OnItemContainerTouchEnd(ItemContainer& itemContainer) override;

    virtual void InitBehaviour();
    virtual void AssignPadding();
    virtual void DetectIsScrollable();
    [[nodiscard]] virtual float GetTotalColliderSpace() const;
    virtual void CenterItemContainers(int startingIndex);
    void FitInWindow(float centringOffset);
    virtual void ResetScrollItemContainerOffset();
    void BindBehaviourToLayout();

    float m_MaxScrollableAngleInDegrees = 30.0f;
    // Sole owner of the behaviour, which also makes the controller non-copyable.
    std::unique_ptr<ScrollBehaviour> m_ScrollBehaviour;
    // Both indices start at 0, which is also the first entry, so 0 can't be read as "nothing
    // selected yet".
    int m_PreviousDataItemIndex = 0;
    int m_CurrentDataItemIndex = 0;
    float m_MaxScrollableAngleRatio = 0.0f;
    std::vector<int> m_ScrollItemReferenceIndex;
    float m_PaddingPerItem = 0.0f;
    /// Along the axis, each container lies at the behaviour's drag position plus its offset.
    std::vector<Vector3> m_ScrollItemContainersOffset;
    // For the offsets above, a drag position of 100 and an offset of 50 put a container at 150
    // along the axis. Moving the drag position alone to 80 puts it at 130, so the whole line
    // shifts without any offset being rewritten.
    bool m_IsLoopable = false;
    bool m_SnapItems = false;
    // Starts as STANDARD while m_ScrollBehaviour starts null, so the tag alone doesn't mean that a
    // behaviour is there.
    eScrollBehaviour m_ScrollBehaviourType = eScrollBehaviour::STANDARD;
    bool m_ForceAlignToCenter = false;
    float m_ScrollVelocity = 1136.0f;
    float m_SnapSpeed = 0.0f;
    float m_Decceleration = 5000.0f;
    bool m_IgnoreTapOnScrollingMomentum = false;
    bool m_AreLimitItemsCentered = false;
    // Starts at the same number as m_ScrollVelocity but is a separate field; changing one default
    // leaves the other as it was.
    float m_VelocityThreshold = 1136.0f;
    float m_ScrollThreshold = 0.25f;
    bool m_UseFixedSpacing = true;
    bool m_EvenlySpaceNonScrollable = true;

private:
    // Gives null both when no behaviour is set and when it is of another kind, so test the result
    // before use. The pointer is borrowed from m_ScrollBehaviour.
    template <class T>
    [[nodiscard]] T* BehaviourAs() const {
        return dynamic_cast<T*>(m_ScrollBehaviour.get());
    }

    void FitTablesToContainers();
    void ScrollFromSelection(int step);
    [[nodiscard]] float WindowLength() const;
    [[nodiscard]] int ListIndexOfItemIn(const SceneObject* container) const;
    [[nodiscard]] const ScrollDataItem* EntryIn(const SceneObject* container) const;
    [[nodiscard]] int OutermostContainer(float side) const;
    [[nodiscard]] std::vector<SceneObject*> ContainersBeyond(Vector3 position, float side) const;
    // Takes the vector by value, so the search can reorder or trim its candidates without touching
    // the caller's list.
    [[nodiscard]] SceneObject* NearestOf(std::vector<SceneObject*> containers, Vector3 position,
                                         std::string_view excludedId) const;
};
