#pragma once

#include "engine/input/touch.h"

/// One sample of a finger. Positions are in screen pixels from the bottom left.
struct TouchEvent {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    float deltaTime = 0.0f;
    int tapCount = 1;
    eTouchPhase phase = eTouchPhase::Began;
};
