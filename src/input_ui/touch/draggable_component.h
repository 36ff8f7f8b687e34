#pragma once

#include "input_ui/touch/base_touch_component.h"

class Camera;

/// Keeps the grabbed point of its object under the finger, along the chosen axes. Its owner is an ITouchable.
class DraggableComponent : public BaseTouchComponent {
public:
    enum class eDragAxis { X_AXIS, Y_AXIS, Z_AXIS, XY_AXIS, XZ_AXIS, YZ_AXIS, ALL_AXIS };

    /// With no camera, the main one.
    explicit DraggableComponent(Component& owner, Camera* camera = nullptr);

    [[nodiscard]] eDragAxis Axis() const { return m_Axis; }
    void SetAxis(eDragAxis axis) { m_Axis = axis; }

    bool FingerBegin(const TouchEvent& event) override;
    void FingerMove(const TouchEvent& event) override;
    void FingerEnd(const TouchEvent& event) override;
    void FingerCancel(const TouchEvent& event) override;

private:
    [[nodiscard]] Vector3 FingerOnAxes(const TouchEvent& event) const;

    Ref<Camera> m_AssignedCamera;
    Ref<ITouchable> m_DraggableObj;
    Vector3 m_Offset;
    float m_Depth = 0.0f;
    eDragAxis m_Axis = eDragAxis::ALL_AXIS;
};
