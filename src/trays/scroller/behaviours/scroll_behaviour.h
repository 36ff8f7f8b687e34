#pragma once

#include "engine/base/ref.h"
#include "trays/scroller/scroll_axis.h"

class ItemContainer;
class SceneObject;
class ScrollItemController;
class ScrollTouchController;

/// Moves a scroller's containers: after the finger, up to the list's ends, or by itself to an item. "Upwards" is
/// towards the start side, on either axis. Its news goes out through the scroller.
class ScrollBehaviour {
public:
    explicit ScrollBehaviour(ScrollItemController& scroller);
    ScrollBehaviour(const ScrollBehaviour&) = delete;
    ScrollBehaviour& operator=(const ScrollBehaviour&) = delete;
    virtual ~ScrollBehaviour() = default;

    /// Only the first call acts.
    virtual void Initialize(ScrollItemController& scroller);
    void Update();
    virtual void ResetScrollState();
    virtual void ResetScrollPreviousPosition(Vector2 position = {}) { m_PreviousPosition = WithZ(position, 0.0f); }
    virtual void ResetBounds();

    virtual bool OnScrollTouchStart(ScrollTouchController& touchArea);
    virtual void OnScrollTouchMoved(ScrollTouchController& touchArea);
    virtual void OnScrollTouchEnd(ScrollTouchController& touchArea);
    virtual void OnItemContainerTouchStart(ItemContainer& container);
    virtual void OnItemContainerTouchMoved(ItemContainer& container);
    virtual void OnItemContainerTouchEnd(ItemContainer& container);

    virtual void ScrollTo(float velocity, int index, bool scrollToClosest = true, bool ignoreCurrentIndex = false);
    virtual void ScrollLoop(float velocity, bool upward);
    virtual void StopScroll() { OnScrollFinished(); }
    /// False, and the end of any automatic scroll, when an end of the list is in the way.
    virtual bool MoveUpwards(Vector3 positionOffset) { return Step(positionOffset, true); }
    virtual bool MoveDownwards(Vector3 positionOffset) { return Step(positionOffset, false); }
    bool MoveBy(Vector3 positionOffset, bool upwards);

    [[nodiscard]] virtual bool IsScrollable() const { return m_IsScrollable; }
    void SetIsScrollable(bool isScrollable) { m_IsScrollable = isScrollable; }
    [[nodiscard]] bool IsInitialized() const { return m_IsInitialized; }
    [[nodiscard]] bool IsScrolling() const { return m_IsScrolling; }
    [[nodiscard]] bool IsScrollLooping() const { return m_IsScrollLooping; }
    [[nodiscard]] bool IsScrollControllerMoved() const { return m_IsScrollControllerMoved; }
    [[nodiscard]] bool IsItemContainerTouched() const { return m_ItemContainerTouched; }
    [[nodiscard]] bool IsItemContainerDragged() const { return m_IsItemContainerDragged; }
    [[nodiscard]] bool IsWinthinDragAngle() const { return m_IsWithinDragAngle; }
    [[nodiscard]] int TopIndex() const { return m_TopIndex; }
    [[nodiscard]] int BottomIndex() const { return m_BottomIndex; }
    [[nodiscard]] int ScrollToIndex() const { return m_ScrollingToIndex; }
    [[nodiscard]] int ScrollDirection() const { return static_cast<int>(m_ScrollDirectionModifier); }
    [[nodiscard]] float CurrentVelocity() const { return m_CurrentVelocity; }
    [[nodiscard]] virtual float Displacement() const;

    [[nodiscard]] float ScrollVelocity() const { return m_ScrollVelocity; }
    void SetScrollVelocity(float velocity) { m_ScrollVelocity = velocity; }
    [[nodiscard]] float SnapSpeed() const { return m_SnapSpeed; }
    void SetSnapSpeed(float speed);
    [[nodiscard]] bool IsHandlingPauseManager() const { return m_IsHandlingPauseManager; }
    void SetIsHandlingPauseManager(bool isHandling) { m_IsHandlingPauseManager = isHandling; }

protected:
    virtual void Scroll();
    /// Whether the roll is on its way to the item of `ScrollToIndex()`, which it must not pass.
    [[nodiscard]] virtual bool IsHeadingForItem() const;
    /// The displacement, cut short where it would carry that item past the centre in one frame.
    [[nodiscard]] float StepTowardsItem(float displacement);
    virtual void CheckScrollDirection(bool scrollToClosest);
    virtual void CheckScrollEnd();
    virtual void OnScrollFinished();
    virtual void SnapToSelectedComponent();
    virtual void OnSnapped();

    virtual bool CanMove(Vector3 positionOffset, bool upwards);
    virtual void MoveItemContainersByPositionOffset(Vector3 positionOffset);
    virtual void OffsetContainers(float offset, Vector3 containerOffset);
    virtual void SwitchItemContainers(Vector3 positionOffset, bool upwards);

    [[nodiscard]] ScrollItemController& Scroller() const { return *m_ScrollItemController; }
    [[nodiscard]] ScrollAxis Axis() const;
    /// The sign of such a move along the axis.
    [[nodiscard]] float SignOf(bool upwards) const { return upwards ? Axis().Forwards() : -Axis().Forwards(); }
    [[nodiscard]] int SelectedItem() const;
    [[nodiscard]] bool SnapsGradually() const;
    /// The container of the list's last or first entry, once such a move has brought it into the band.
    [[nodiscard]] SceneObject* LimitContainer(bool upwards) const;
    /// Takes back what the band has gone past its limit; false when it has reached it.
    bool StopAtLimit(float pastLimit, Vector3 positionOffset, bool upwards);

    void BeginSamples(Vector3 position);
    [[nodiscard]] bool IsSampleUsable(const ScrollTouchController& touchArea, float along, float across) const;
    void FinishSample(ScrollTouchController& touchArea, Vector3 position);

    Ref<ScrollItemController> m_ScrollItemController;
    /// The last drag sample; an automatic scroll advances the position as a finger would.
    float m_PreviousTime = 0.0f;
    Vector3 m_PreviousPosition;
    /// The sample before the last.
    float m_ScrollStartTime = 0.0f;
    Vector3 m_ScrollStartPosition;
    bool m_IsScrolling = false;
    bool m_IsScrollControllerMoved = false;
    bool m_IsInitialized = false;
    float m_ScrollVelocity;
    int m_TopIndex = 0;
    int m_BottomIndex = 0;
    bool m_ItemContainerTouched = false;
    bool m_IsItemContainerDragged = false;
    bool m_IsScrollLooping = false;
    bool m_IsWithinDragAngle = false;
    float m_SnapSpeed;
    /// The scroll passes its target once, because it started on it.
    bool m_IgnoreScrollOnIndex = false;
    float m_CurrentVelocity;
    int m_ScrollingToIndex = 0;
    float m_ScrollDirectionModifier = -1.0f;
    bool m_IsScrollable = true;
    bool m_IsHandlingPauseManager = false;

private:
    bool Step(Vector3 positionOffset, bool upwards);
    bool RecycleLeadingContainer(Vector3 positionOffset, bool upwards);
    void AnchorContainer(int index, Vector3 positionOffset);
};
