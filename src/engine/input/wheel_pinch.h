#pragma once

#include "engine/input/touch_queue.h"

/// Plays the mouse wheel as two fingers that spread or close round the cursor.
class WheelPinch {
public:
    /// Positive notches spread the fingers.
    void Turn(float notches, Vector2 cursor);
    /// Call once a frame, before the queue's own BeginFrame.
    void Feed(TouchQueue& queue, float deltaTime);

private:
    Vector2 m_Center{};
    float m_Reach = 0.0f;
    float m_GoalReach = 0.0f;
    float m_SecondsLeft = 0.0f;
    bool m_IsDown = false;
    bool m_HasMoved = false;
};
