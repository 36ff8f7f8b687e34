#pragma once

#include "engine/scene/component.h"

/// Puts a step's next button in the middle of the screen's height while the sign-language window takes the top
/// corner, and at the top otherwise.
class AutoPositionNextButton : public Component {
public:
    static constexpr float POSITION_Y_TOP = 300.0f;
    static constexpr float POSITION_Y_CENTER = 0.0f;

protected:
    void OnCreate() override;
};
