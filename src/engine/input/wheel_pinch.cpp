#include "engine/input/wheel_pinch.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr PointerId LEFT_FINGER = -2;
constexpr PointerId RIGHT_FINGER = -3;
constexpr float START_REACH = 100.0f;
constexpr float MIN_REACH = 10.0f;
constexpr float MAX_REACH = 1000.0f;
constexpr float SPREAD_PER_NOTCH = 1.15f;
constexpr float FOLLOW_RATE = 20.0f;
constexpr float LINGER_SECONDS = 0.25f;

} // namespace

void WheelPinch::Turn(float notches, Vector2 cursor) {
    if (m_SecondsLeft <= 0.0f && !m_IsDown) {
        m_Center = cursor;
        m_Reach = START_REACH;
        m_GoalReach = START_REACH;
    }
    m_GoalReach = std::clamp(m_GoalReach * std::pow(SPREAD_PER_NOTCH, notches), MIN_REACH, MAX_REACH);
    m_SecondsLeft = LINGER_SECONDS;
}

void WheelPinch::Feed(TouchQueue& queue, float deltaTime) {
    if (m_SecondsLeft <= 0.0f && !m_IsDown) {
        return;
    }
    if (!m_IsDown) {
        m_IsDown = true;
        m_HasMoved = false;
        queue.Press(LEFT_FINGER, m_Center - Vector2(m_Reach, 0.0f));
        queue.Press(RIGHT_FINGER, m_Center + Vector2(m_Reach, 0.0f));
        return;
    }

    m_SecondsLeft -= deltaTime;
    // A frame longer than the linger would otherwise lift the fingers before they had spread at all.
    if (m_SecondsLeft <= 0.0f && m_HasMoved) {
        // Cancelled rather than lifted, so that a button under either finger does not fire.
        m_IsDown = false;
        queue.Cancel(LEFT_FINGER);
        queue.Cancel(RIGHT_FINGER);
        return;
    }
    m_Reach = std::lerp(m_Reach, m_GoalReach, std::min(1.0f, FOLLOW_RATE * deltaTime));
    queue.Move(LEFT_FINGER, m_Center - Vector2(m_Reach, 0.0f));
    queue.Move(RIGHT_FINGER, m_Center + Vector2(m_Reach, 0.0f));
    m_HasMoved = true;
}
