/*
 * Plays a random bounce clip at a steady beat on top of the animated ride's own start, update and
 * stop. Starting hooks the timer up, OnUpdate advances it, and its callback plays a clip and
 * starts it again, until StopActivity breaks the loop.
 */
#include "worldmap_inhabitants/rewards/jumping_reward_entity.h"

#include "audio/audio_manager.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"

namespace WorldMap::Entities {

void JumpingRewardEntity::Describe(Fields& fields) {
    AnimatedRewardEntity::Describe(fields);
    fields.Add("m_BoucesSFX", m_BoucesSFX);
}

void JumpingRewardEntity::DoStartActivity() {
    AnimatedRewardEntity::DoStartActivity();
    // Another rider boarding only restarts the timer: the castle bounces once a second however full it is.
    m_SoundEffectTimer.m_OnDone = {this, &JumpingRewardEntity::PlayRandomBouceSFX};
    m_SoundEffectTimer.SetIsHandlingPauseManager(true);
    m_SoundEffectTimer.Start(JUMPING_TIME);
}

void JumpingRewardEntity::StopActivity() {
    AnimatedRewardEntity::StopActivity();
    m_SoundEffectTimer.m_OnDone = {};
    m_SoundEffectTimer.Stop();
    StopBounceSFX();
}

void JumpingRewardEntity::PlayRandomBouceSFX() {
    // The guard keeps an empty list from being indexed. The timer is restarted either way, so the
    // beat goes on in silence.
    if (!m_BoucesSFX.empty()) {
        const int index = Random::Range(0, static_cast<int>(m_BoucesSFX.size()));
        AudioManager::Instance().PlaySFX(m_BoucesSFX[static_cast<size_t>(index)]);
    }
    m_SoundEffectTimer.Start(JUMPING_TIME);
}

void JumpingRewardEntity::StopBounceSFX() {
    // The random pick is not remembered, so the whole list is searched for clips still sounding.
    for (const AudioClipPtr& clip : m_BoucesSFX) {
        if (clip && AudioManager::Instance().IsSFXPlaying(clip)) {
            AudioManager::Instance().StopSFX(clip);
        }
    }
}

void JumpingRewardEntity::OnUpdate() {
    AnimatedRewardEntity::OnUpdate();
    m_SoundEffectTimer.Update();
}

} // namespace WorldMap::Entities
