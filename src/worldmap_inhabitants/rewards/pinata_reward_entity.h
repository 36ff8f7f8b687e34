#pragma once

#include "engine/audio/audio_clip.h"
#include "worldmap_inhabitants/rewards/reward_entity.h"

class ClipPlayer;
class HintAnimation;

namespace WorldMap::Entities {

/// A pinata that, once won, shows itself broken by five hits, then breaks under five taps and comes back together.
class PinataRewardEntity : public RewardEntity {
public:
    using OnDemoCompleted = Callback<>;

    static constexpr int NUMBER_OF_HIT_BEFORE_BREAK = 5;
    static constexpr const char* HIT_ANIMATION_NAME = "HitCycle";
    static constexpr const char* BREAKING_ANIMATION_NAME = "Breaking";
    static constexpr float RESET_TIME = 2.0f;

    /// Raised each time a broken pinata starts to come back together.
    OnDemoCompleted m_OnDemoCompleted;

    void Describe(Fields& fields) override;

    [[nodiscard]] int HitCounter() const { return m_HitCounter; }
    [[nodiscard]] bool HitPossible() const { return m_HitPossible; }
    [[nodiscard]] bool DemoHit() const { return m_DemoHit; }

    void TeleportCharacter(Entity& entity) override;
    void Unlock() override;
    void OnRewardEntityTapped() override;

    virtual void OnHitTimerDone();
    virtual void OnDemoHitTimerDone();
    virtual void PlayFullHitAnimation();
    virtual void PlayExplosionAnimation();
    virtual void PlayHint();
    [[nodiscard]] virtual bool IsDestroyed() const { return m_HitCounter == NUMBER_OF_HIT_BEFORE_BREAK; }
    virtual void OnReset();
    virtual void Reset();
    virtual void OnResetCompleted();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    [[nodiscard]] float ClipLength(const char* name) const;
    void PlayClip(const char* name, float speed, float time);
    void PlaySound(const AudioClipPtr& clip) const;

    Ref<ClipPlayer> m_Animation;
    Ref<HintAnimation> m_HitHint;
    AudioClipPtr m_ExplodeSFX;
    AudioClipPtr m_ShakeSFX;
    bool m_HitPossible = true;
    int m_HitCounter = 0;
    bool m_DemoHit = false;
    Timer m_HitTimer;
    Timer m_DemoHitTimer;
    Timer m_ResetTimer;
};

/// Puts a character who has won a show beside it, cheering.
void PlaceCheeringCharacter(Entity& entity, const Collider* characterZone);

} // namespace WorldMap::Entities
