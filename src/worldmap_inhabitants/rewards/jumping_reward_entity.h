/*
 * Declares a ride that repeats bounce sounds from a timer, a castle that inherits this unchanged,
 * and a kiddie ride that does not share it.
 */
#pragma once

#include "engine/audio/audio_clip.h"
#include "worldmap_inhabitants/rewards/animated_reward_entity.h"

namespace WorldMap::Entities {

/// A bouncing ride: a random bounce sound every second while it runs.
class JumpingRewardEntity : public AnimatedRewardEntity {
public:
    static constexpr float JUMPING_TIME = 1.0f;

    void Describe(Fields& fields) override;

    void DoStartActivity() override;
    void StopActivity() override;

    virtual void PlayRandomBouceSFX();
    virtual void StopBounceSFX();

protected:
    void OnUpdate() override;

    std::vector<AudioClipPtr> m_BoucesSFX;
    Timer m_SoundEffectTimer;
};

class JumpingCastleRewardEntity : public JumpingRewardEntity {};

// It derives from the animated ride directly, so it has no bounce timer or clips.
class KiddieRideRewardEntity : public AnimatedRewardEntity {};

} // namespace WorldMap::Entities
