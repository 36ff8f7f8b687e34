#pragma once

#include "cooking/gestures/pouring_tilt.h"
#include "input_ui/scene_ui/action_ui_button.h"

/// Starts a pour without tilting; once it has, a level device no longer pauses that pour.
class TiltButton : public ActionUIButton {
public:
    [[nodiscard]] PouringTilt* GetPouringTilt() const { return m_PouringTilt.Get(); }
    void SetPouringTilt(PouringTilt* tilt) { m_PouringTilt = tilt; }
    [[nodiscard]] bool ButtonFired() const { return m_ButtonFired; }

    void OnButtonFire() override;
    /// A child holds the button to pour: the pour starts as the finger comes down, not only when it lifts.
    bool OnButtonDown() override;

private:
    void StartPour();

    Ref<PouringTilt> m_PouringTilt;
    bool m_ButtonFired = false;
};
