// Where a film's sound goes: through an audio source for each track, or straight into the mixer.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_track.h"
#include "engine/audio/sound.h"
#include "engine/video/video_player.h"

#include <algorithm>

// StopSound silences sources and mixer tracks whatever the mode, while StartSound reads
// m_AudioOutputMode, so the new mode is stored between the two. A playing film picks its sound up
// again at m_Time.
void VideoPlayer::SetAudioOutputMode(eVideoAudioOutputMode mode) {
    if (mode != m_AudioOutputMode) {
        StopSound();
        m_AudioOutputMode = mode;
        if (m_IsPlaying) {
            StartSound();
        }
    }
}

void VideoPlayer::SetControlledAudioTrackCount(int count) {
    m_ControlledAudioTrackCount = std::max(count, 0);
}

// Makes a track's entry on first use, with track 0 enabled and the others not. An existing entry
// keeps its settings, as try_emplace leaves it alone.
VideoPlayer::Output& VideoPlayer::OutputOf(int track) {
    auto [entry, isNew] = m_Outputs.try_emplace(track);
    if (isNew) {
        entry->second.isEnabled = track == 0;
    }
    return entry->second;
}

bool VideoPlayer::IsAudioTrackEnabled(int track) const {
    const auto found = m_Outputs.find(track);
    // Repeats OutputOf's rule for a track without an entry, since a const method cannot add one.
    return found == m_Outputs.end() ? track == 0 : found->second.isEnabled;
}

void VideoPlayer::EnableAudioTrack(int track, bool isEnabled) {
    OutputOf(track).isEnabled = isEnabled;
}

AudioSource* VideoPlayer::TargetAudioSource(int track) const {
    const auto found = m_Outputs.find(track);
    return found == m_Outputs.end() ? nullptr : found->second.source;
}

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* source) {
    Output& output = OutputOf(track);
    // The replaced source would otherwise play on, since PauseSound and StopSound reach only the
    // source held here. The new one gets its clip at the next StartSound.
    if (output.source != nullptr && output.source != source &&
        m_AudioOutputMode == eVideoAudioOutputMode::AudioSource) {
        output.source->Stop();
    }
    output.source = source;
}

float VideoPlayer::DirectAudioVolume(int track) const {
    const auto found = m_Outputs.find(track);
    return found == m_Outputs.end() ? 1.0f : found->second.volume;
}

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
    Output& output = OutputOf(track);
    // Kept even with no mixer track yet: StartSound passes it on when it makes one. A volume of
    // 1.7 is stored as 1.
    output.volume = std::clamp(volume, 0.0f, 1.0f);
    if (output.direct) {
        output.direct->Configure({output.volume, m_PlaybackSpeed, false});
    }
}

void VideoPlayer::StartSound() {
    if (m_AudioOutputMode == eVideoAudioOutputMode::None) {
        return;
    }
    for (int track = 0; track < static_cast<int>(m_Sounds.size()); ++track) {
        const std::shared_ptr<Sound>& sound = m_Sounds[track];
        Output& output = OutputOf(track);
        // Sound may be shorter than the film: with 10 seconds of sound and m_Time at 12, the track
        // stays silent.
        if (!sound || !output.isEnabled || m_Time >= sound->Seconds()) {
            continue;
        }
        if (m_AudioOutputMode == eVideoAudioOutputMode::AudioSource) {
            if (output.source == nullptr) {
                continue;
            }
            // A clip that already wraps this sound is kept, so starting again makes no new one.
            if (!output.source->Clip() || output.source->Clip()->GetSound() != sound) {
                auto clip = std::make_shared<AudioClip>(sound);
                clip->SetName(FilmName());
                output.source->SetClip(clip);
            }
            output.source->Stop();
            output.source->SetPositionSeconds(static_cast<float>(m_Time));
            output.source->Play();
        } else {
            if (!output.direct) {
                output.direct = std::make_unique<MixerTrack>(AudioOutput::Current().GetMixer());
            }
            output.direct->SetSound(sound);
            output.direct->Configure({output.volume, m_PlaybackSpeed, false});
            output.direct->Stop();
            // Seconds times rate gives the frame: 2.5 seconds at 48000 per second is frame 120000.
            output.direct->SetFrame(m_Time * sound->Format().rate);
            output.direct->Play();
        }
    }
}

void VideoPlayer::PauseSound(bool isPaused) {
    for (int track = 0; track < static_cast<int>(m_Sounds.size()); ++track) {
        Output& output = OutputOf(track);
        // A source that has been given another clip since is left alone, as it no longer plays
        // this film.
        if (m_AudioOutputMode == eVideoAudioOutputMode::AudioSource && output.source != nullptr &&
            output.source->Clip() && output.source->Clip()->GetSound() == m_Sounds[track]) {
            isPaused ? output.source->Pause() : output.source->Resume();
        } else if (m_AudioOutputMode == eVideoAudioOutputMode::Direct && output.direct) {
            output.direct->SetPaused(isPaused);
        }
    }
}

// Must run while m_Sounds still holds the film's sounds: the loop takes its tracks from there, and
// a source is stopped only if its clip holds that track's sound.
void VideoPlayer::StopSound() {
    for (int track = 0; track < static_cast<int>(m_Sounds.size()); ++track) {
        Output& output = OutputOf(track);
        if (output.source != nullptr && output.source->Clip() && output.source->Clip()->GetSound() == m_Sounds[track]) {
            output.source->Stop();
        }
        if (output.direct) {
            output.direct->Stop();
        }
    }
}
