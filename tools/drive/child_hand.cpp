#include "drive/child_hand.h"

#include <algorithm>

namespace Drive {
namespace {

/// A child taps one to three times a second.
constexpr float FASTEST_TAP_PERIOD = 1.0f / 3.0f;
constexpr float SLOWEST_TAP_PERIOD = 1.0f;
constexpr float SHORTEST_TAP = 0.06f;
constexpr float LONGEST_TAP = 0.25f;
/// Told to hold for a second, a child holds from about half a second to about two.
constexpr float SHORTEST_HOLD_SHARE = 0.6f;
constexpr float LONGEST_HOLD_SHARE = 1.8f;
constexpr float SHORTEST_DRAG_SHARE = 0.8f;
constexpr float LONGEST_DRAG_SHARE = 1.6f;
/// The share of the wobble's reach that one move may drift.
constexpr float WOBBLE_DRIFT = 0.35f;

} // namespace

ChildHand::ChildHand(std::uint32_t seed, float wobble) : m_Chance(seed), m_WobbleReach(wobble) {}

float ChildHand::NextMoveGap() {
    return Between(SHORTEST_MOVE_GAP, LONGEST_MOVE_GAP);
}

Vector2 ChildHand::Wobble() {
    const float drift = m_WobbleReach * WOBBLE_DRIFT;
    m_Wobble += Vector2(Between(-drift, drift), Between(-drift, drift));
    if (const float length = glm::length(m_Wobble); length > m_WobbleReach) {
        m_Wobble *= m_WobbleReach / length;
    }
    return m_Wobble;
}

float ChildHand::TapDownSeconds() {
    return Between(SHORTEST_TAP, LONGEST_TAP);
}

float ChildHand::SecondsUntilNextTap(float now) {
    // The wait comes before a tap and not after it, so that what the tap set off is still seen at once.
    const float period = Between(FASTEST_TAP_PERIOD, SLOWEST_TAP_PERIOD);
    return m_LastTap ? std::max(0.0f, *m_LastTap + period - now) : 0.0f;
}

void ChildHand::NoteTap(float now) {
    m_LastTap = now;
}

float ChildHand::HoldSeconds(float seconds) {
    return seconds * Between(SHORTEST_HOLD_SHARE, LONGEST_HOLD_SHARE);
}

float ChildHand::DragSeconds(float seconds) {
    return seconds * Between(SHORTEST_DRAG_SHARE, LONGEST_DRAG_SHARE);
}

float ChildHand::Chance() {
    return Between(0.0f, 1.0f);
}

float ChildHand::Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(m_Chance);
}

} // namespace Drive
