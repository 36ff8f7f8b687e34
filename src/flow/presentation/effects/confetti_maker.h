/*
 * Holds the settings and state of a confetti effect: a piece that carries its own motion values,
 * and a maker that keeps its pieces in a dead and an alive list. Begin and End switch it from
 * outside, while the private steps take the area they work in as bounds.
 */
#pragma once

#include "core/observer/subject.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"

class Confetti : public Component {
public:
    void Describe(Fields& fields) override;

    bool m_UseRotation = true;
    /// In degrees a second.
    float m_RotationVelocity = 0.0f;
    Vector3 m_PositionVelocity;
};

/// Rains pooled pieces through its box collider. Observers hear when, after End, the last one has fallen out.
class ConfettiMaker : public Subject {
public:
    static constexpr float MIN_POSITION_VELOCITY = 500.0f;
    static constexpr float MAX_POSITION_VELOCITY = 600.0f;
    static constexpr float MIN_ROTATION_VELOCITY = 30.0f;
    static constexpr float MAX_ROTATION_VELOCITY = 180.0f;
    static constexpr float MAX_START_ANGLE = 270.0f;
    static constexpr float SPAWN_RATE = 50.0f;
    static constexpr int INITIAL_DEAD_CONFETTI_COUNT = 50;

    void Begin();
    // Clears the flag and nothing more. The alive list is left as it is, so pieces still in the
    // air are not cut short.
    void End() { m_IsActive = false; }

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void FeedDeadConfetti();
    void SpawnConfetti(const Bounds& area);
    void MovePieces(const Bounds& area);

    std::vector<Ref<Confetti>> m_ConfettiTemplates;
    std::vector<Color> m_RandomColors;
    bool m_IsActive = false;
    std::vector<Ref<Confetti>> m_DeadConfettis;
    std::vector<Ref<Confetti>> m_AliveConfettis;
    float m_SecondsSinceSpawn = 0.0f;
};
