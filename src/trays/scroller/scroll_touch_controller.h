#pragma once

#include "input_ui/scene_ui/base_touchable.h"
#include "input_ui/touch/touchable_component.h"

class BaseItemController;
class Camera;

/// The touch area over a scroller's window. It decides whether a touch is a scroll, and gives the scroller a drag
/// position: its own position plus the finger's travel. Its collider must lie nearer than the containers.
class ScrollTouchController : public BaseTouchable, public ITouchable {
public:
    enum class TouchStates { TouchStart, TouchMove, TouchEnd, TouchFail };
    enum class TouchSubStates { TouchFail, TouchScroll, TouchOutside };

    void Describe(Fields& fields) override;

    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override;
    void OnTouchEnded(const TouchEvent& event) override;
    virtual void RegisterTouchComponent();
    virtual void UnregisterTouchComponent() { m_TouchComponent = nullptr; }
    void CancelTouches();

    [[nodiscard]] Vector3 DragPositionOffSet() const { return m_DragPositionOffset; }
    void SetDragPositionOffSet(Vector3 position) { m_DragPositionOffset = position; }
    [[nodiscard]] TouchStates TouchState() const { return m_TouchState; }
    [[nodiscard]] TouchSubStates TouchSubState() const { return m_TouchSubState; }
    [[nodiscard]] bool IsScrollTouch() const { return m_TouchSubState == TouchSubStates::TouchScroll; }

    Ref<BaseItemController> m_ScrollItemController;
    bool m_DraggingOutsideCancels = true;
    Ref<Camera> m_AssignedCamera;
    bool m_HandleMutipleTouch = true;
    bool m_CancelPreviousTouches = true;
    Vector2 m_DragDeltaTolerance{10.0f, 10.0f};
    float m_TouchFactor = 1.0f;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    /// Only across the axis: a finger that slides off an end is still inside.
    [[nodiscard]] virtual bool IsTouchInsideCollider(const TouchEvent& event) const;

private:
    [[nodiscard]] bool HasLeftTolerance(const TouchEvent& event) const;
    [[nodiscard]] Vector3 FingerAtOwnDepth(const TouchEvent& event) const;

    Vector3 m_OffSet;
    Vector3 m_ScreenPoint;
    /// Where the touch began.
    Vector3 m_LastTouchedPosition;
    std::unique_ptr<TouchableComponent> m_TouchComponent;
    Vector3 m_DragPositionOffset;
    TouchStates m_TouchState = TouchStates::TouchFail;
    TouchSubStates m_TouchSubState = TouchSubStates::TouchFail;
};
