#pragma once

#include "engine/math/color.h"

/// A colour as hue in degrees, and saturation, lightness and alpha from 0 to 1. Every value is clamped to its range.
class HSLColor {
public:
    static HSLColor FromRGBA(const Color& c);
    /// One channel, from the lower and upper levels and a hue.
    static float Value(float lower, float upper, float hue);

    HSLColor(float h, float s, float l, float a = 1.0f);
    HSLColor(const Color& c) : HSLColor(FromRGBA(c)) {}

    Color ToRGBA() const;
    operator Color() const { return ToRGBA(); }

    float h() const { return m_h; }
    float s() const { return m_s; }
    float l() const { return m_l; }
    float a() const { return m_a; }
    void SetH(float h) { *this = {h, m_s, m_l, m_a}; }
    void SetS(float s) { *this = {m_h, s, m_l, m_a}; }
    void SetL(float l) { *this = {m_h, m_s, l, m_a}; }
    void SetA(float a) { *this = {m_h, m_s, m_l, a}; }

private:
    float m_h;
    float m_s;
    float m_l;
    float m_a;
};
