/*
 * Holds what different kinds of scroller share: the current list, the containers that show it, the
 * selection, and the settings for axis, touch and colliders. On creation the initial list goes
 * through SetScrollData, the same virtual entry point that is open to later lists. The scrolling,
 * snapping and touch functions are empty or answer false at this level, so a scroller that moves
 * has to override them. The selection is kept as a container index, because a subclass may show an
 * entry in a container with another index.
 */
#pragma once

#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_axis.h"
#include "trays/scroller/scroll_data.h"

// Both are used by reference only here, so these declarations are enough and spare includers the
// full types.
class ScrollTouchController;
class UIButton;

/// Owns a scroller's containers and fills them from a list, container i with entry i. It moves nothing; what its
/// containers report, it passes on to its observers.
class BaseItemController : public SubjectObserver {
public:
    enum class eNotifyState { ITEM_SELECTED, ITEM_SNAPPED, SCROLL_FINISHED, SCROLL_STARTED };

    void Describe(Fields& fields) override;

    virtual void Initialize(bool force = false);
    [[nodiscard]] ScrollData* GetScrollData() const { return m_ScrollData; }
    [[nodiscard]] ScrollData* InitialScrollData() const { return m_InitialScrollData.Get(); }
    /// Shows the list from its first entry. Null keeps the list there is.
    virtual void SetScrollData(ScrollData* scrollData);
    virtual void InitContainers(int startItemIndex = 0, bool isSnapping = false);
    /// Sends every display object back to its entry.
    virtual void ClearScrollController();

    // Without a list this is 0, just as for an empty one, so DataCount() - 1 is then -1 and no
    // valid entry index.
    [[nodiscard]] int DataCount() const { return m_ScrollData ? m_ScrollData->Count() : 0; }
    /// Both give 0 for what is not listed.
    [[nodiscard]] int GetItemIndexByItemId(std::string_view itemId) const;
    // 0 is also the index of the first entry, so the result alone cannot tell a missing entry from
    // the first one.
    [[nodiscard]] int GetItemIndexByScrollDataItem(const ScrollDataItem* item) const;

    // Refers to the member itself, so iterators and element references taken from it do not
    // survive a change to the set of containers.
    [[nodiscard]] const std::vector<Ref<SceneObject>>& ItemContainers() const { return m_ItemContainers; }
    // Replaces the vector and nothing else: m_SelectedIndex and m_NbItemContainer keep their
    // values, and no container is filled here.
    void SetItemContainers(std::vector<Ref<SceneObject>> containers) { m_ItemContainers = std::move(containers); }
    // Counts slots, so a destroyed container is still included while its reference stays in the
    // vector. Check ContainerAt for null when looping up to this count.
    [[nodiscard]] int ContainerCount() const { return static_cast<int>(m_ItemContainers.size()); }
    /// Null outside the list, and for a container that is destroyed.
    [[nodiscard]] SceneObject* ContainerAt(int index) const;
    virtual void AdjustNbItemContainer(int newNbItemContainerAmount = -1);
    virtual void EnableItemContainers(bool isEnabled);
    virtual void UpdateAllContainerImages(int startIndex = 0);
    virtual void UpdateContainerImage(int index);

    /// The index of a container; -1 until it is determined.
    [[nodiscard]] int SelectedIndex() const { return m_SelectedIndex; }
    // Yields an entry of the list, not a container; the container is reached with
    // ContainerAt(SelectedIndex()).
    virtual ScrollDataItem* GetSelectedComponent();
    // Picks container 0 without checking that there is one, so the index may still lead to null in
    // ContainerAt. Scrollers that move must override this to choose by position.
    virtual void FindSelectedComponent() { m_SelectedIndex = 0; }

    // These let code that knows only the base type ask for movement: the calls have no effect and
    // the queries say no unless a subclass overrides them.
    virtual void Scroll360Momentum() {}
    virtual void SnapToItem(int index) {}
    virtual void SnapToItem(std::string_view name) {}
    [[nodiscard]] virtual bool IsScrollingMomentum() const { return false; }
    [[nodiscard]] virtual bool IsItemControllerMoved() const { return false; }
    [[nodiscard]] virtual bool IsItemContainerDragged() const { return false; }
    [[nodiscard]] virtual bool AllowInputOnControllerMove() const { return m_AllowInputOnControllerMove; }

    virtual bool OnTouchStart(ScrollTouchController& touchCtrl) { return false; }
    virtual void OnTouchMoved(ScrollTouchController& touchCtrl) {}
    virtual void OnTouchEnd(ScrollTouchController& touchCtrl) {}

    /// These two are created when first asked for.
    SceneObject& ItemContainersParent();
    Transform& CenterPoint();
    void SetItemContainersParent(SceneObject* parent) { m_ItemContainersParent = parent; }
    void SetCenterPoint(Transform* point) { m_CenterPoint = point; }
    // Returns the reference as it is set; unlike CenterPoint, a clipping point is not created on
    // demand.
    [[nodiscard]] const Ref<Transform>& BeginClippingPoint() const { return m_BeginClippingPoint; }
    void SetBeginClippingPoint(Transform* point) { m_BeginClippingPoint = point; }
    [[nodiscard]] const Ref<Transform>& EndClippingPoint() const { return m_EndClippingPoint; }
    void SetEndClippingPoint(Transform* point) { m_EndClippingPoint = point; }

    // Built from the flag at each call, so an axis that a caller has stored does not follow a
    // later SetIsVertical.
    [[nodiscard]] ScrollAxis Axis() const { return {m_IsVertical}; }
    [[nodiscard]] bool IsVertical() const { return m_IsVertical; }
    void SetIsVertical(bool isVertical) { m_IsVertical = isVertical; }
    [[nodiscard]] bool FirstItemAtBegin() const { return m_FirstItemAtBegin; }
    void SetFirstItemAtBegin(bool isAtBegin) { m_FirstItemAtBegin = isAtBegin; }
    [[nodiscard]] Vector2 FixedColliderSize() const { return m_FixedColliderSize; }
    void SetFixedColliderSize(Vector2 size) { m_FixedColliderSize = size; }
    // Virtual, so read the padding through this function: m_FixedPadding misses what a subclass
    // may return instead.
    [[nodiscard]] virtual float FixedPadding() const { return m_FixedPadding; }
    void SetFixedPadding(float padding) { m_FixedPadding = padding; }
    [[nodiscard]] TouchHandler::Priority TouchPriority() const { return m_TouchPriority; }
    [[nodiscard]] bool DetectButtonsInItemContainer() const { return m_DetectsButtonsInItemContainer; }
    void SetDetectButtonsInItemContainer(bool detects) { m_DetectsButtonsInItemContainer = detects; }
    [[nodiscard]] const std::string& GetLayerMask() const { return m_LayerMask; }
    void SetLayerMask(std::string layerName);

protected:
    // Without an initial list this passes null, which leaves a list that was set before creation
    // in place. A subclass that overrides OnCreate must call this one to keep that behaviour.
    void OnCreate() override { SetScrollData(m_InitialScrollData); }
    void OnDestroy() override;

    virtual void CreateItemContainers();
    virtual void CreateItemContainer(std::string itemContainerName);
    virtual void AdjustContainerSize(int newNbItemContainerAmount);
    virtual void ReduceContainerSize(int newNbItemContainerAmount);
    virtual void IncreaseContainerSize(int newNbItemContainerAmount);
    // A subclass that overrides this overload hides SetLayerMask(std::string) for calls through
    // its own type, unless it adds a using-declaration.
    virtual void SetLayerMask();
    virtual void AdjustItemContainerPosition() {}

    [[nodiscard]] ItemContainer* ItemContainerAt(int index) const;
    void FillContainer(int containerIndex, ScrollDataItem* dataItem, bool resizeCollider);
    virtual void RemoveScrollDataItem(ItemContainer* itemContainer);
    virtual void SwapItemContainerData(SceneObject& itemObj, ItemContainer& currentItemContainer,
                                       ScrollDataItem* dataItem);
    virtual void UpdateItemContainerData(ItemContainer& itemContainer, ScrollDataItem* dataItem);
    /// The size and centre keep what the entry does not say.
    virtual void GetScrollDataItemColliderInfo(const ScrollDataItem* dataItem, const SceneObject* toBeDisplayed,
                                               Vector3& colliderSize, Vector3& colliderCenter) const;
    // Takes the entry by reference, so the caller must have one; the functions above that take a
    // pointer leave room for null.
    virtual void AdjustItemObjectsColliderSize(SceneObject& itemObj, const ScrollDataItem& dataItem);
    virtual void PlayRandomSelectionSFX();

    virtual void HandleItemContainerTouchEvents(ItemContainer& itemContainer, const Boxed& args);
    virtual void OnItemContainerTouchStart(ItemContainer& itemContainer) {}
    virtual void OnItemContainerTouchMoved(ItemContainer& itemContainer) {}
    virtual void OnItemContainerTouchEnd(ItemContainer& itemContainer) {}
    virtual void OnItemContainerButtonClick(UIButton& btnClicked);

    // Indexes m_ItemContainers, not the list. The starting -1 lies outside the vector, so
    // ContainerAt gives null for it.
    int m_SelectedIndex = -1;
    Ref<ScrollData> m_ScrollData;
    std::vector<Ref<SceneObject>> m_ItemContainers;
    bool m_IsInitialized = false;
    std::vector<AudioClipPtr> m_SFXSelectionItems;
    // OnCreate hands this to SetScrollData; it is kept apart from m_ScrollData, the list that
    // DataCount counts.
    Ref<ScrollData> m_InitialScrollData;
    Ref<SceneObject> m_ItemContainersParent;
    int m_NbItemContainer = 10;
    bool m_FirstItemAtBegin = true;
    /// A component above 0 replaces the measured one.
    Vector2 m_FixedColliderSize;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Interface6;
    bool m_HandleMultipleTouch = true;
    bool m_AllowInputOnControllerMove = false;
    float m_MoveThreshold = 0.0f;
    Ref<Transform> m_BeginClippingPoint;
    Ref<Transform> m_EndClippingPoint;
    Ref<Transform> m_CenterPoint;
    bool m_IsVertical = false;
    std::string m_LayerMask = "GUI";
    bool m_DetectsButtonsInItemContainer = false;
    bool m_LogButtonEvents = false;
    float m_FixedPadding = 50.0f;

private:
    // Applies m_FixedColliderSize to each component by itself: a fixed size of (120, 0) turns a
    // measured (80, 60) into (120, 60).
    [[nodiscard]] Vector2 FixedOr(Vector2 measured) const;
};
