#pragma once

#include "engine/math/vectors.h"

#include <cstdint>
#include <optional>
#include <random>

namespace Drive {

/// How a young child's finger goes: it reports a move whenever it has moved, every 15 to 40 ms, not once a frame; it
/// wobbles a few units about where it aims; it taps one to three times a second, holds longer or shorter than asked
/// and takes its time over a drag. Its chance is its own, so that the game's is not disturbed.
class ChildHand {
public:
    static constexpr float SHORTEST_MOVE_GAP = 0.015f;
    static constexpr float LONGEST_MOVE_GAP = 0.040f;

    /// The wobble is in pixels.
    ChildHand(std::uint32_t seed, float wobble);

    /// Seconds until the finger's next move.
    float NextMoveGap();
    /// Where the finger is against where it aims, drifting a little with each move.
    Vector2 Wobble();
    /// How long a tap keeps the finger down.
    float TapDownSeconds();
    /// How long the finger waits before it taps again: a tap comes a third of a second to a second after the last.
    /// The times are the seconds played.
    float SecondsUntilNextTap(float now);
    void NoteTap(float now);
    /// A hold or a drag meant to last so long.
    float HoldSeconds(float seconds);
    float DragSeconds(float seconds);
    /// From 0 to 1.
    float Chance();
    float Between(float low, float high);

private:
    std::mt19937 m_Chance;
    float m_WobbleReach;
    Vector2 m_Wobble{};
    std::optional<float> m_LastTap;
};

} // namespace Drive
