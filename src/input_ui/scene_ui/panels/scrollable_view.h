/*
 * Takes touches through a component it owns and reports its own phases to observers. Moving and
 * snapping work on the content's world position and rely on the measurements of Refresh, so they
 * belong after OnStart. Axis and ToStart let one set of formulas serve both directions, and
 * subclasses can replace the single steps of a refresh.
 */
#pragma once

#include "core/observer/subject.h"
#include "engine/math/bounds.h"
#include "input_ui/touch/touchable_component.h"

class BoxCollider;
class UIButton;

/// Scrolls one object along one axis, and draws only what lies inside the box collider of its own object.
/// Observers get the `eTouchPhase`: `Moved` after every move of the content, whatever caused it.
class ScrollableView : public Subject, public ITouchable {
public:
    // Limits how far a release can carry the content: braking from 300 at 400 per second takes
    // 0.75 s and about 112 units.
    static constexpr float kMaxSpeed = 300.0f;
    // A release at exactly this speed or below does not coast.
    static constexpr float kAutoMoveSpeedTrigger = 50.0f;
    static constexpr float kMouvementTrigger = 10.0f;
    static constexpr float DECELERATION = 400.0f;

    bool OnTouchBegan(const TouchEvent& event) override;
    void OnTouchMoved(const TouchEvent& event) override;
    void OnTouchEnded(const TouchEvent& event) override;

    // OnUpdate does not notice a change of the window collider's size alone, so call this after
    // one.
    virtual void Refresh();
    void SnapTopOrLeft();
    void SnapBottomOrRight();
    // Along the scroll axis; the sign is that of the world axis, and the result is kept within the
    // ends.
    void MoveWithDelta(float delta);

    [[nodiscard]] float GetScrollViewTopOrLeft() const;
    [[nodiscard]] float GetScrollViewBottomOrRight() const;
    [[nodiscard]] float GetScrollingObjectTopOrLeft() const;
    [[nodiscard]] float GetScrollingObjectBottomOrRight() const;
    [[nodiscard]] static bool IsRunning4xResolution();

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    virtual void UpdateBoundingBox();
    virtual void ClipBoxToScreen();
    virtual void UpdateClipingShader();

private:
    [[nodiscard]] int Axis() const { return m_IsVertical ? 1 : 0; }
    /// The sign of the way to the top or left.
    [[nodiscard]] float ToStart() const { return m_IsVertical ? 1.0f : -1.0f; }
    // The side is 1 or -1, the direction of the wanted edge on the axis: ToStart() for the top or
    // left, its negative for the other end.
    [[nodiscard]] float ViewportEdge(float side) const;
    [[nodiscard]] float ContentEdge(float side) const;
    [[nodiscard]] bool ContentFits() const;
    [[nodiscard]] bool HasContentChanged() const;
    [[nodiscard]] Bounds MeasureContent() const;
    void Snap(float side);
    void StartDragging();
    void Coast();

    Ref<SceneObject> m_ScrollingObject;
    std::vector<Ref<UIButton>> m_ButtonsToCancelOnMove;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Interface6;
    bool m_IsVertical = true;
    bool m_IsClipBoxToScreen = false;
    Ref<Transform> m_ParentRoot;
    bool m_HandleMultiTouches = true;
    std::string m_VerticalClipShader = "Orvik Studios/Clip Height Alpha";
    std::string m_HorizontalClipShader = "Orvik Studios/Clip Width Alpha";
    std::string m_VerticalTextClipShader = "Orvik Studios/Clipped Height 3D Text Shader";
    std::string m_HoriontalTextClipShader = "Orvik Studios/Clipped Width 3D Text Shader";

    std::unique_ptr<TouchableComponent> m_TouchableComponent;
    Ref<BoxCollider> m_BoxCollider;
    /// Relative to the content's position.
    Bounds m_ContentBounds;
    Vector2 m_LastTouchPosition;
    // Not set when a touch begins but by the move that starts the drag, so the first speed comes
    // from the move after it.
    float m_LastTouchTime = 0.0f;
    bool m_IsDragging = false;
    float m_DragSpeed = 0.0f;
    bool m_IsAutoMoving = false;
    // The view's own position at the last Refresh.
    Vector3 m_LastPosition;
};
