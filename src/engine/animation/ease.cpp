/*
 * Shapes a progress between 0 and 1. Each family is written only as its In curve; Ease derives the
 * Out and InOut forms by mirroring it. Family and form are computed from the enum's value, so
 * FAMILIES and eEase must keep the same order.
 */
#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float ELASTIC_PERIOD = 0.3f;

float Sine(float t) {
    return 1.0f - std::cos(t * PI / 2.0f);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return Quad(t) * Quad(t);
}

float Quint(float t) {
    return Quad(t) * Cubic(t);
}

float Expo(float t) {
    // Gives about 0.001 at 0, not 0; the early return in Ease makes the start exact.
    return std::exp2(10.0f * (t - 1.0f));
}

float Circ(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}

float Back(float t) {
    // Negative below roughly 0.63, which is the overshoot.
    return t * t * (t + BACK_OVERSHOOT * (t - 1.0f));
}

float Elastic(float t) {
    return Expo(t) * std::cos((t - 1.0f) * 2.0f * PI / ELASTIC_PERIOD);
}

/// A ball's fall and three rebounds, each half as long as the one before, seen backwards.
float Bounce(float t) {
    // The fall takes 1 and the rebounds 1, 0.5 and 0.25.
    constexpr float TIME_IN_FALLS = 2.75f;
    const float time = (1.0f - t) * TIME_IN_FALLS;
    float apex = 0.0f;
    float halfSpan = 1.0f;
    // Walks to the arc that holds this time. At 1.5 the first rebound is found, with its apex at
    // 1.5 and a half span of 0.5, so its height is 0.25.
    while (time > apex + halfSpan) {
        apex += halfSpan * 1.5f;
        halfSpan /= 2.0f;
    }
    return Quad(halfSpan) - Quad(time - apex);
}

// Each family has an In, an Out and an InOut member in eEase, in this order.
constexpr std::array FAMILIES = {Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce};
constexpr int MEMBERS_PER_FAMILY = 3;

} // namespace

float Ease(eEase ease, float progress) {
    if (progress <= 0.0f) {
        return 0.0f;
    }
    if (progress >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case eEase::Linear:
        return progress;
    case eEase::Step:
        return 0.0f;
    case eEase::Smooth:
        return progress * progress * (3.0f - 2.0f * progress);
    default:
        break;
    }

    // OutBack gives 22: 22 / 3 = 7 picks Back, and the remainder 1 picks the Out form.
    const int index = static_cast<int>(ease) - static_cast<int>(eEase::InSine);
    const auto in = FAMILIES[index / MEMBERS_PER_FAMILY];
    switch (index % MEMBERS_PER_FAMILY) {
    case 0:
        return in(progress);
    case 1:
        return 1.0f - in(1.0f - progress);
    default:
        // Two half-size copies meet at 0.5: for Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
        return progress < 0.5f ? in(2.0f * progress) / 2.0f : 1.0f - in(2.0f - 2.0f * progress) / 2.0f;
    }
}
