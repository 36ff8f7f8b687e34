/*
 * Plays a ride's clips and sound after the base class has handled the start or stop of its
 * activity. Each clip player goes from the start clip into the cycle, or straight to the cycle if
 * it has no start clip.
 */
#include "worldmap_inhabitants/rewards/animated_reward_entity.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"
#include "worldmap/sound/world_map_audio_player.h"

namespace WorldMap::Entities {

namespace {

// An empty name or a clip the player does not have counts as absent, so the three clips are each
// optional.
bool Has(ClipPlayer& animation, const std::string& name) {
    return !name.empty() && animation.Find(name) != nullptr;
}

} // namespace

void AnimatedRewardEntity::Describe(Fields& fields) {
    RewardEntity::Describe(fields);
    fields.Add("m_Animation", m_Animation);
    fields.Add("m_StartAnimationName", m_StartAnimationName);
    fields.Add("m_CycleAnimationName", m_CycleAnimationName);
    fields.Add("m_StopAnimationName", m_StopAnimationName);
    fields.Add("m_WorldMapAudio", m_WorldMapAudio);
}

void AnimatedRewardEntity::DoStartActivity() {
    RewardEntity::DoStartActivity();
    for (const Ref<ClipPlayer>& animation : m_Animation) {
        if (!animation) {
            continue;
        }
        if (Has(*animation, m_StartAnimationName)) {
            // Stopping first clears whatever still plays, such as the last ride's stop clip.
            animation->Stop();
            animation->Play(m_StartAnimationName);
            if (Has(*animation, m_CycleAnimationName)) {
                animation->Queue(m_CycleAnimationName);
            }
        } else if (Has(*animation, m_CycleAnimationName)) {
            animation->Play(m_CycleAnimationName);
        }
    }
    if (m_WorldMapAudio) {
        m_WorldMapAudio->PlaySFX();
    }
}

void AnimatedRewardEntity::StopActivity() {
    RewardEntity::StopActivity();
    for (const Ref<ClipPlayer>& animation : m_Animation) {
        if (!animation) {
            continue;
        }
        // Without a stop clip the player simply halts.
        if (Has(*animation, m_StopAnimationName)) {
            animation->Play(m_StopAnimationName);
        } else {
            animation->Stop();
        }
    }
    if (m_WorldMapAudio) {
        m_WorldMapAudio->StopSFX(false);
    }
}

} // namespace WorldMap::Entities
