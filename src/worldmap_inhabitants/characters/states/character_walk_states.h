#pragma once

#include "worldmap/entities/walking/dynamic_entity_states.h"

class ParticleEmitter;
class WorldMapAudioPlayer;

/// Unlike the kit's, it shows the wish while the child holds the character.
class DynamicCharacterSelectedState : public DynamicEntitySelectedState {
public:
    [[nodiscard]] bool CanShowWishBubble() const override { return true; }
};

class CharacterSelectedState : public DynamicCharacterSelectedState {
public:
    void OnBegin() override;
    void OnStopWalking() override;

    void ShowWishBubble();
};

/// Skips along a drawn path with sparkles, or strolls when it wanders by itself; it hurries off screen.
class CharacterWalkState : public DynamicEntityWalkState {
public:
    // The skipping clip is timed for the slower speed; the names are the other way round.
    static constexpr float WALK_SPEED = 1.33f;
    static constexpr float SKIPPING_SPEED = 2.5f;
    static constexpr const char* WALK_CYCLE_ANIMATION_NAME = "WalkCycle";
    static constexpr const char* STOP_WALK_ANIMATION_NAME = "StopWalk";
    static constexpr const char* SKIP_CYCLE_ANIMATION_NAME = "WalkCycle2";
    static constexpr const char* STOP_SKIP_ANIMATION_NAME = "StopWalk2";

    void Describe(Fields& fields) override;
    [[nodiscard]] bool IsEntityTouchable() const override { return m_IsEntityTouchable; }
    void OnStopWalking() override;
    void OnBegin() override;
    void UpdateState() override;
    void OnEnd() override;

    [[nodiscard]] virtual ParticleEmitter* ParticleSystem() const;
    void SetParticleSystem(ParticleEmitter* particles);
    void SetWishBubbleEnabled(bool isEnabled);

    bool m_IsEntityTouchable = true;

protected:
    void PlayWalkAnimation() override;
    virtual void MoveCameraToCharacter();
    virtual void StopWalkAnimation();

private:
    [[nodiscard]] WorldMapAudioPlayer* WalkAudio() const;

    bool m_IsSkipping = false;
    Ref<ParticleEmitter> m_ParticleSystem;
    Ref<WorldMapAudioPlayer> m_WorldMapAudio;
};
