/*
 * Keeps a background source at the volume another source leaves free, through the AdjustTo
 * override that the base class calls when a clip starts and on updates while it plays.
 */
#include "worldmap/sound/ambiant_world_map_audio_player.h"

#include "engine/scene/fields.h"

void AmbiantWorldMapAudioPlayer::Describe(Fields& fields) {
    WorldMapAudioPlayer::Describe(fields);
    fields.Add("m_ComparedAudioSource", m_ComparedAudioSource, Required);
}

float AmbiantWorldMapAudioPlayer::GetVolumeLevel() const {
    // Without a playing rival the level is full; a rival at 0.3 leaves 0.7.
    const bool yields = m_ComparedAudioSource && m_ComparedAudioSource->IsPlaying();
    return yields ? 1.0f - m_ComparedAudioSource->Volume() : 1.0f;
}

void AmbiantWorldMapAudioPlayer::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        m_AudioSource->Resume();
    } else {
        m_AudioSource->Pause();
    }
}

void AmbiantWorldMapAudioPlayer::AdjustTo(Vector3 /*location*/) {
    m_AudioSource->SetVolume(GetVolumeLevel());
}
