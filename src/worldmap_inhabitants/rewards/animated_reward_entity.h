#pragma once

#include "worldmap_inhabitants/rewards/reward_entity.h"

class ClipPlayer;
class WorldMapAudioPlayer;

namespace WorldMap::Entities {

/// A ride that plays a start clip, then cycles, and a stop clip when it empties, with its own looping sound.
class AnimatedRewardEntity : public RewardEntity {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::vector<Ref<ClipPlayer>>& Animations() const { return m_Animation; }

    void DoStartActivity() override;
    void StopActivity() override;

protected:
    std::vector<Ref<ClipPlayer>> m_Animation;
    std::string m_StartAnimationName;
    std::string m_CycleAnimationName;
    std::string m_StopAnimationName;
    Ref<WorldMapAudioPlayer> m_WorldMapAudio;
};

} // namespace WorldMap::Entities
