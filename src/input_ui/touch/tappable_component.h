/*
 * Reports a tap as soon as a finger comes down, without waiting for it to lift. The finger's later
 * moves and its end are ignored.
 */
#pragma once

#include "input_ui/touch/base_touch_component.h"

class ITappable {
public:
    virtual ~ITappable() = default;

    /// True accepts the finger.
    virtual bool OnTapped(const TouchEvent& event) = 0;
};

/// Tells an ITappable when a finger comes down on it.
class TappableComponent : public BaseTouchComponent {
public:
    // Throws if the owner is no ITappable, so a wrong setup shows at construction.
    explicit TappableComponent(Component& owner)
        : BaseTouchComponent(owner, true), m_TappableObj(Require<ITappable>(owner, "ITappable", "TappableComponent")) {}

    bool FingerBegin(const TouchEvent& event) override { return m_TappableObj->OnTapped(event); }
    void FingerMove(const TouchEvent& event) override {}
    void FingerEnd(const TouchEvent& event) override {}
    void FingerCancel(const TouchEvent& event) override {}

private:
    Ref<ITappable> m_TappableObj;
};
