/*
 * Keeps a 2D line as slope and intercept, or as a constant x when it is vertical. The constructor
 * fills one form and leaves the other not a number. That marker tells `GetX`, `GetY` and
 * `GetIntersection` which form to use.
 */
#include "core/geometry/line.h"

#include "engine/math/math.h"

#include <cmath>
#include <limits>

namespace {
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
}

Line::Line(Vector2 p1, Vector2 p2)
    : m_P1(p1), m_P2(p2), m_M(NOT_A_NUMBER), m_B(NOT_A_NUMBER), m_Constant(NOT_A_NUMBER) {
    if (p2.x - p1.x == 0.0f) {
        m_Constant = p1.x;
    } else {
        m_M = (p2.y - p1.y) / (p2.x - p1.x);
        m_B = p1.y - p1.x * m_M;
    }
}

bool Line::IsVertical() const {
    return !std::isnan(m_Constant);
}

float Line::GetY(float x) const {
    if (IsVertical()) {
        return x == m_Constant ? std::numeric_limits<float>::infinity() : NOT_A_NUMBER;
    }
    return m_M * x + m_B;
}

float Line::GetX(float y) const {
    return IsVertical() ? m_Constant : (y - m_B) / m_M;
}

bool Line::IsWithinSegment(Vector2 start, Vector2 end, Vector2 point) {
    // Sorting each axis by itself lets the two ends come in any order.
    const Vector2 low = glm::min(start, end);
    const Vector2 high = glm::max(start, end);
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
}

bool Line::IsWithinSegment(const Line& line, Vector2 point) {
    return IsWithinSegment(line.m_P1, line.m_P2, point);
}

Vector2 Line::GetNormalIntersectOnLine(Vector2 a, Vector2 b, Vector2 point) {
    const Vector2 along = b - a;
    // The share along a to b is not clamped, so the foot may lie beyond either end. For (0, 0),
    // (4, 0) and point (1, 3) it is 4 / 16, which gives (1, 0).
    return a + along * (glm::dot(point - a, along) / glm::dot(along, along));
}

Vector2 Line::GetIntersection(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    return GetIntersection(Line(a, b), Line(c, d));
}

Vector2 Line::GetIntersection(const Line& line1, const Line& line2) {
    if (line1.IsVertical() != line2.IsVertical()) {
        const float x = (line1.IsVertical() ? line1 : line2).m_Constant;
        return {x, (line1.IsVertical() ? line2 : line1).GetY(x)};
    }
    // Parallel lines stop here, coinciding ones too, before the division by the slope difference.
    if (line1.IsVertical() || line1.m_M == line2.m_M) {
        return {NOT_A_NUMBER, NOT_A_NUMBER};
    }
    // For y = x and y = -x + 2 this is (2 - 0) / (1 + 1) = 1.
    const float x = (line2.m_B - line1.m_B) / (line1.m_M - line2.m_M);
    return {x, line2.GetY(x)};
}

float Line::Dot(const Line& line1, const Line& line2) {
    return glm::dot(Math::Normalized(line1.m_P2 - line1.m_P1), Math::Normalized(line2.m_P2 - line2.m_P1));
}
