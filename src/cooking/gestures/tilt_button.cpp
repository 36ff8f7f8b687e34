/*
 * Leads both the press and the fire of the button to one guarded start, which leaves a running
 * pour alone.
 */
#include "cooking/gestures/tilt_button.h"

void TiltButton::OnButtonFire() {
    ActionUIButton::OnButtonFire();
    StartPour();
}

bool TiltButton::OnButtonDown() {
    const bool isDown = ActionUIButton::OnButtonDown();
    if (isDown) {
        StartPour();
    }
    return isDown;
}

void TiltButton::StartPour() {
    if (!m_PouringTilt || !m_PouringTilt->IsActive()) {
        return;
    }
    IPouring* item = m_PouringTilt->PouringItem();
    if (item == nullptr || item->IsPouring()) {
        return;
    }
    m_ButtonFired = true;
    item->BeginPouring();
    // A one-time pour needs no second press, so the button goes.
    if (m_PouringTilt->OneTimePour()) {
        Owner().SetActive(false);
    }
}
