#pragma once

#include "input_ui/touch/base_touch_component.h"

/// Takes every finger and does nothing with it.
class BlockingComponent : public BaseTouchComponent {
public:
    explicit BlockingComponent(Component& owner);

    bool FingerBegin(const TouchEvent& event) override { return true; }
    void FingerMove(const TouchEvent& event) override {}
    void FingerEnd(const TouchEvent& event) override {}
    void FingerCancel(const TouchEvent& event) override {}
};

/// Keeps the fingers that land on its collider from whatever has a lower priority, or the same and lies behind.
class TouchBlocker : public Component {
public:
    void Describe(Fields& fields) override;

    /// Read at its first frame.
    TouchHandler::Priority m_Priority = TouchHandler::Priority::Interface6;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::unique_ptr<BlockingComponent> m_BlockingComponent;
};
