#pragma once

#include "input_ui/touch/base_touch_component.h"

/// Passes the phases of a touch on to an ITouchable, with at most one end for each.
class TouchableComponent : public BaseTouchComponent {
public:
    enum class TouchableComponentState { TouchBegan, TouchMoved, TouchEnded, TouchCancel };

    TouchableComponent(Component& owner, bool swallowsTouches);

    [[nodiscard]] TouchableComponentState State() const { return m_TouchComponentState; }

    bool FingerBegin(const TouchEvent& event) override;
    void FingerMove(const TouchEvent& event) override;
    void FingerEnd(const TouchEvent& event) override;
    void FingerCancel(const TouchEvent& event) override;

private:
    Ref<ITouchable> m_DraggableObj;
    TouchableComponentState m_TouchComponentState = TouchableComponentState::TouchCancel;
};
