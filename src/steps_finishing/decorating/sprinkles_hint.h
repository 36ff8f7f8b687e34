#pragma once

#include "engine/scene/component.h"

class ParticleEmitter;

/// A soft fall of sprinkles over the surface still to decorate, sized to its own picture.
class SprinklesHint : public Component {
public:
    static constexpr float EMISSION_RATIO = 0.00009206068f;
    static constexpr float MIN_EMISSION = 3.0f;
    static constexpr const char* PARTICLES_PATH = "Prefabs/GameScene/Sprinkles/SprinklesHint";
    static constexpr Vector3 LOCAL_POSITION{0.0f, 0.0f, -4.0f};

    void Describe(Fields& fields) override;

    void StartAnimation();
    void StopAnimation();
    void SetAlpha(float alpha);

    [[nodiscard]] ParticleEmitter* Particles() const { return m_ParticleHint; }
    /// Particles a second for a picture of that size.
    static float EmissionRate(Vector2 boundsSize);

protected:
    void OnStart() override;

private:
    Ref<ParticleEmitter> m_ParticleHint;
};
