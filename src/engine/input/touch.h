#pragma once

#include "engine/math/vectors.h"

enum class eTouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger during one frame. Positions are in screen pixels from the bottom left.
struct Touch {
    /// The lowest number that was free when the finger came down.
    int id = 0;
    eTouchPhase phase = eTouchPhase::Began;
    Vector2 position{};
    Vector2 deltaPosition{};
    /// Always above 0, so that a speed can be worked out from it.
    float deltaTime = 0.0f;
    int tapCount = 1;

    bool IsOver() const { return phase == eTouchPhase::Ended || phase == eTouchPhase::Canceled; }
};
