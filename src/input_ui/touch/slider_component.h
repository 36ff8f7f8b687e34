#pragma once

#include "input_ui/touch/base_touch_component.h"

/// Passes one finger at a time on to an ITouchable, which works out the slider's value.
class SliderComponent : public BaseTouchComponent {
public:
    explicit SliderComponent(Component& owner);

    bool FingerBegin(const TouchEvent& event) override;
    void FingerMove(const TouchEvent& event) override;
    void FingerEnd(const TouchEvent& event) override;
    void FingerCancel(const TouchEvent& event) override;

private:
    Ref<ITouchable> m_DraggableObj;
};
