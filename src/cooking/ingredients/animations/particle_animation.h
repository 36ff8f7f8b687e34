#pragma once

#include "cooking/ingredients/animations/ingredient_animation.h"
#include "engine/audio/audio_clip.h"

class ParticleEmitter;
class Renderer;

/// Tips, pours a stream of particles with a looping sound, and tips back.
class ParticleAnimation : public IngredientAnimation {
public:
    static constexpr std::string_view POURING_SFX_TAG = "PouringLiquid";

    void Describe(Fields& fields) override;

    void StartAnimation() override;
    void StartNextAnimation() override;
    void StopAnimation() override;

    /// Long enough for the particles to reach the bottom of the step's bowl.
    virtual void CalculateParticleLifeTime();
    /// Zero when the step's bowl is unknown.
    [[nodiscard]] virtual Vector3 GetLowestPointInBowl() const;

protected:
    void OnDestroy() override;
    void OnAddAnimationStarted() override;
    void OnAddAnimationEnded() override;

    Ref<ParticleEmitter> m_Particles;
    AudioClipPtr m_AddAnimationSFXStart;
    AudioClipPtr m_AddAnimationSFXLoop;
    AudioClipPtr m_AddAnimationSFXEnd;
};

/// Pours particles while the bowl's own content scrolls out over its left rim.
class BowlParticleAnimation : public ParticleAnimation {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnAddAnimationStarted() override;
    void OnAddAnimationEnded() override;

private:
    std::vector<Ref<Renderer>> m_Content;
    Ref<SceneObject> m_Left;
    Ref<Renderer> m_BowlAsset;
    bool m_AddAnimationIsPlaying = false;
    float m_XSpeed = 0.0f;
};

/// Pours one burst for each tap of the tappable ingredient that it observes; it tips back after the burst that
/// follows the last tap.
class TappableIngredientParticleAnimation : public ParticleAnimation {
public:
    enum class eTappableIngredientParticleAnimationAction { AddAnimationEnded };

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;
    void UpdateToNextState(eAddIngredientState next) override;

protected:
    void OnStart() override;
    void OnAnimationClipEnd(std::string name) override;

private:
    bool m_AllTapDone = false;
};
