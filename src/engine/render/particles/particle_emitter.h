#pragma once

#include "engine/render/particles/particle_settings.h"
#include "engine/render/renderer.h"

#include <random>

/// Makes, moves and draws particles, all at its own depth. Disabling it stops it and removes them.
class ParticleEmitter : public Renderer {
public:
    ParticleEmitter();

    void Describe(Fields& fields) override;

    /// Starts a round of emission, unless one is running.
    void Play(bool withChildren = true);
    /// Ends the emission; the particles live on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// At once, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return m_IsPlaying; }
    /// Whether it or an emitter below it plays or has particles.
    bool HasLife() const;
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    ParticleSettings& Settings() { return m_Settings; }
    const ParticleSettings& Settings() const { return m_Settings; }

    // Shorthands for the settings. Of a range, the getter gives the upper end and the setter sets both.
    bool IsEmitting() const { return m_Settings.emitting; }
    void SetEmitting(bool isEmitting) { m_Settings.emitting = isEmitting; }
    float Duration() const { return m_Settings.duration; }
    float StartLifetime() const { return m_Settings.lifetime.max; }
    void SetStartLifetime(float seconds) { m_Settings.lifetime = {seconds, seconds}; }
    float StartSpeed() const { return m_Settings.speed.max; }
    void SetStartSpeed(float speed) { m_Settings.speed = {speed, speed}; }
    float StartSize() const { return m_Settings.size.max; }
    void SetStartSize(float size) { m_Settings.size = {size, size}; }
    Color StartColor() const { return m_Settings.color; }
    void SetStartColor(const Color& color) { m_Settings.color = color; }

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// In world units; a local one is measured from the emitter, before the emitter's turn.
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float gravity = 0.0f;
        float age = 0.0f;
        float lifetime = 0.0f;
        float size = 0.0f;
        float angle = 0.0f;
        float spin = 0.0f;
        Color color;
        size_t spriteIndex = 0;
    };

    std::vector<ParticleEmitter*> Family(bool withChildren);
    void Advance();
    void AdvanceEmission(float seconds);
    void Move(Particle& particle, float seconds) const;
    void Spawn(float age);
    void Launch(Particle& particle);
    Matrix4 EmitterToWorld() const;
    Matrix4 ParticlesToWorld() const;
    Sprite PlainSprite() const;
    float Roll(ValueRange range);
    size_t RollIndex(size_t count);

    ParticleSettings m_Settings;
    std::vector<Particle> m_Particles;
    /// Its own, so that effects leave the game's random numbers alone.
    std::minstd_rand m_Random;
    bool m_IsPlaying = false;
    bool m_IsBurstDue = false;
    /// How much of the delay has passed.
    float m_Waited = 0.0f;
    float m_RoundTime = 0.0f;
    float m_ParticlesOwed = 0.0f;
};
