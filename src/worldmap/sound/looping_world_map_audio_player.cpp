/*
 * Chains a start clip, a loop and an end clip on the one inherited source, with a timer as long as
 * the start clip bringing in the loop.
 */
#include "worldmap/sound/looping_world_map_audio_player.h"

#include "engine/scene/fields.h"

void LoopingWorldMapAudioPlayer::Describe(Fields& fields) {
    WorldMapAudioPlayer::Describe(fields);
    fields.Add("m_LoopingSFX", m_LoopingSFX);
    fields.Add("m_EndSFX", m_EndSFX);
}

void LoopingWorldMapAudioPlayer::PlaySFX() {
    if (!m_StartSFX) {
        OnStartSFXDone();
        return;
    }
    // The source may still be set to loop from an earlier run, which would repeat the start clip.
    m_AudioSource->SetLooping(false);
    PlaySFX(m_StartSFX);
    m_StartSFXTimer.Start(m_StartSFX->Length());
}

void LoopingWorldMapAudioPlayer::StopSFX(bool completely) {
    // Read before the base class stops the source, since afterwards it no longer plays. Stopped
    // during the start clip, the sound gets no end clip.
    const bool wasLooping = m_AudioSource->IsPlaying() && m_AudioSource->Clip() == m_LoopingSFX;
    WorldMapAudioPlayer::StopSFX(completely);
    m_StartSFXTimer.Stop();
    if (wasLooping && !completely && m_EndSFX) {
        m_AudioSource->SetLooping(false);
        PlaySFX(m_EndSFX);
    }
}

void LoopingWorldMapAudioPlayer::OnCreate() {
    WorldMapAudioPlayer::OnCreate();
    m_StartSFXTimer.SetIsHandlingPauseManager(true);
    m_StartSFXTimer.m_OnDone = {this, &LoopingWorldMapAudioPlayer::OnStartSFXDone};
}

void LoopingWorldMapAudioPlayer::OnUpdate() {
    WorldMapAudioPlayer::OnUpdate();
    m_StartSFXTimer.Update();
}

void LoopingWorldMapAudioPlayer::OnStartSFXDone() {
    if (m_LoopingSFX) {
        m_AudioSource->SetLooping(true);
        PlaySFX(m_LoopingSFX);
    }
}
