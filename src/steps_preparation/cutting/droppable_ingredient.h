#pragma once

#include "core/observer/subject.h"
#include "engine/audio/audio_clip.h"

class ParticleEmitter;

/// The shower of pieces of a cut ingredient that falls into the bowl. Its observers hear when it has fallen.
class DroppableIngredient : public Subject {
public:
    static constexpr float DEFAULT_VELOCITY = 300.0f;
    /// For a bowl that gives no width of its own.
    static constexpr float DEFAULT_SHOWER_WIDTH = 160.0f;

    void Describe(Fields& fields) override;

    /// Sets the emitters to fall from where it stands to that height, as wide as given.
    virtual void Init(Vector3 target, float width);
    virtual void StartDropping();
    virtual void StopDropping();
    virtual void SetParticleSystemWidth(float maxWidth);

    [[nodiscard]] bool IsDropping() const { return m_IsDropping; }
    [[nodiscard]] float DropTime() const { return m_DropTime; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    virtual void OnDropCompleted();

private:
    Routine PlayDropSFX();

    std::vector<Ref<ParticleEmitter>> m_ParticleSystems;
    float m_Velocity = DEFAULT_VELOCITY;
    AudioClipPtr m_DropSFX;
    float m_DelaySFX = 0.0f;
    bool m_IsDropping = false;
    float m_DropTime = 0.0f;
    float m_Timer = 0.0f;
    std::string m_IngredientTagSFX;
};
