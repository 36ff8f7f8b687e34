/*
 * Declares a component whose look comes from described fields, with the emitter itself built at
 * start.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class ParticleEmitter;

/// A burst of sparkles, played at each drop of a powder.
class SparkleManager : public Component {
public:
    void Play();

    void Describe(Fields& fields) override;

protected:
    void OnStart() override { InitParticleSystem(); }
    void OnDestroy() override;
    virtual void InitParticleSystem();

    std::string m_ParticleSystemAssetName = "GenericParticleSystem";
    int m_NbParticles = 30;
    Color m_ParticleColor = Color::WHITE;
    float m_ParticleSize = 9.0f;
    Vector3 m_ParticleAngle;
    // Null until InitParticleSystem succeeds and again after OnDestroy, so each use tests it.
    Ref<ParticleEmitter> m_ParticleSystem;
};
