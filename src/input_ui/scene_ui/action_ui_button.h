#pragma once

#include "input_ui/scene_ui/ui_button.h"

/// A button that triggers the flow action of its m_ActionKey.
class ActionUIButton : public UIButton {
public:
    void OnButtonFire() override;
};
