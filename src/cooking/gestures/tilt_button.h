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

private:
    Ref<PouringTilt> m_PouringTilt;
    bool m_ButtonFired = false;
};
