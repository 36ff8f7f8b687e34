#pragma once

#include "engine/math/vectors.h"

#include <random>

namespace Drive {

class Player;

/// Plays like a toddler: taps, drags, second fingers and back keys, mostly on what can be touched. Its chance is its
/// own, so that the game's is not disturbed.
class Monkey {
public:
    explicit Monkey(Player& player);

    void Play(float seconds);

private:
    void DoSomething();
    void DragWithSecondFinger();
    void Stir();
    Vector2 Aim();
    float Between(float low, float high);

    Player& m_Player;
    std::mt19937 m_Chance;
};

} // namespace Drive
