#pragma once

#include "core/observer/subject_observer.h"
#include "input_ui/touch/touchable_component.h"
#include "trays/scroller/scroll_data_item.h"

class BaseItemController;
class Camera;

/// One slot of a scroller. It shows one entry's display object at a time, and tells its observers of touches on
/// itself (with no argument) and on the buttons inside (with the button).
class ItemContainer : public SubjectObserver, public ITouchable {
public:
    enum class TouchStates { TouchStart, TouchMove, TouchEnd, TouchFail };
    enum class TouchSubStates { TouchFail, TouchTap, TouchDrag };

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override;
    void OnTouchEnded(const TouchEvent& event) override;
    virtual void PlayTapSFX();
    virtual void ResetTouchStates();
    void RegisterTouchComponent();
    void UnregisterTouchComponent() { m_TouchableComponent = nullptr; }

    [[nodiscard]] bool CanTouchStart() const { return m_TouchState != TouchStates::TouchMove && CanTouchMove(); }
    [[nodiscard]] bool CanTouchMove() const;
    [[nodiscard]] bool CanTouchEnd() const { return !m_IsAnimating && !IsScrollerMoving(); }
    [[nodiscard]] bool IsTapping() const;
    [[nodiscard]] TouchStates TouchState() const { return m_TouchState; }
    [[nodiscard]] TouchSubStates TouchSubState() const { return m_TouchSubState; }
    [[nodiscard]] Vector3 CurrentTouchedPosition() const { return m_CurrentTouchedPosition; }

    [[nodiscard]] ScrollDataItem* GetScrollDataItem() const { return m_ScrollDataItem; }
    /// Also collects the buttons of its display object anew.
    void SetScrollDataItem(ScrollDataItem* dataItem);
    [[nodiscard]] SceneObject* Item() const { return m_Item; }
    void SetItem(SceneObject* item) { m_Item = item; }
    /// Hands the display object back to its entry.
    void AssignItemAsScrollDataItemChild();

    [[nodiscard]] BaseItemController* ScrollController() const { return m_ScrollController; }
    void SetScrollController(BaseItemController* controller);
    [[nodiscard]] bool DetectButtons() const { return m_DetectButtons; }
    void SetDetectButtons(bool detects);
    [[nodiscard]] bool IsAnimating() const { return m_IsAnimating; }
    void SetIsAnimating(bool isAnimating) { m_IsAnimating = isAnimating; }
    /// As a share of the screen; at 0, no move ends a tap.
    [[nodiscard]] float MoveThreshold() const { return m_MoveThreshold; }
    void SetMoveThreshold(float threshold) { m_MoveThreshold = threshold; }
    void SetTouchPriority(TouchHandler::Priority priority);
    void SetHandleMultipleTouch(bool handles) { m_HandleMultipleTouch = handles; }

    AudioClipPtr m_SFXTouchBegin;
    AudioClipPtr m_SFXTouchEnded;
    AudioClipPtr m_SFXTap;
    bool m_IsVertical = false;
    std::string m_ItemId;
    Ref<Camera> m_AssignedCamera;

protected:
    void OnStart() override;
    void OnDestroy() override;

    virtual void CheckEndTapAction(const TouchEvent& event);
    virtual void OnItemChanged(ScrollDataItem* oldItem, ScrollDataItem* newItem) {}
    virtual void OnScrollDataItemChanged(ScrollDataItem& dataItem) {}

    std::unique_ptr<TouchableComponent> m_TouchableComponent;
    /// From the finger to the container, when the touch began.
    Vector3 m_OffSet;
    Vector3 m_ScreenPoint;
    Vector3 m_LastTouchedPosition;
    Vector3 m_CurrentTouchedPosition;
    TouchStates m_TouchState = TouchStates::TouchEnd;
    TouchSubStates m_TouchSubState = TouchSubStates::TouchFail;
    bool m_DetectButtons = false;
    Ref<BaseItemController> m_ScrollController;
    bool m_IsAnimating = false;
    Ref<ScrollDataItem> m_ScrollDataItem;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Interface6;
    bool m_HandleMultipleTouch = true;
    Ref<SceneObject> m_Item;
    float m_MoveThreshold = 0.0f;
    Vector2 m_TouchBeginPosition;
    Vector2 m_MoveThresholdOffset;
    /// The scroller may hear of the release first and be at rest by the time this container does.
    bool m_WasScrolledDuringTouch = false;

    [[nodiscard]] bool IsScrollerMoving() const;

private:
    [[nodiscard]] bool IsUnderFinger(int fingerId) const;
    void FollowFinger(const TouchEvent& event);
    void ObserveButtons();
};
