#pragma once

#include "engine/math/vectors.h"

/// A line through two points. Where there is no answer, a result is not a number.
class Line {
public:
    Line(Vector2 p1, Vector2 p2);

    Vector2 P1() const { return m_P1; }
    Vector2 P2() const { return m_P2; }
    /// The slope, unless the line is vertical.
    float M() const { return m_M; }
    /// y at x = 0, unless the line is vertical.
    float B() const { return m_B; }
    /// x of a vertical line.
    float Constant() const { return m_Constant; }
    bool IsVertical() const;

    float GetY(float x) const;
    float GetX(float y) const;

    /// Whether the point lies in the box that the two ends span, borders included.
    static bool IsWithinSegment(Vector2 start, Vector2 end, Vector2 point);
    static bool IsWithinSegment(const Line& line, Vector2 point);
    /// The foot of the perpendicular from `point` on the line through `a` and `b`.
    static Vector2 GetNormalIntersectOnLine(Vector2 a, Vector2 b, Vector2 point);
    static Vector2 GetIntersection(Vector2 a, Vector2 b, Vector2 c, Vector2 d);
    static Vector2 GetIntersection(const Line& line1, const Line& line2);
    /// Of the two unit directions.
    static float Dot(const Line& line1, const Line& line2);

private:
    Vector2 m_P1;
    Vector2 m_P2;
    float m_M;
    float m_B;
    float m_Constant;
};
