#pragma once

#include "engine/scene/component.h"

/// Turns a finger on the screen into a skip of the tutorial's narrated parts.
class FTUXSkipComponent : public Component {
public:
    static constexpr int LEFT_MOUSE_BUTTON_ID = 0;

protected:
    void OnUpdate() override;
};
