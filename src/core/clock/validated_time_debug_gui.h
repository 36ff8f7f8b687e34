#pragma once

#include "engine/scene/component.h"

/// Shows the clock's state along the bottom of the screen: green while it is trusted, else red.
class ValidatedTimeDebugGUI : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw();
};
