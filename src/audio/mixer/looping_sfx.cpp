/*
 * Plays a begin clip, a loop and an end clip as one effect. Play schedules the loop behind the
 * begin clip, and Stop silences both and starts the end clip. The methods that walk Sources() get
 * only the sources that exist, in playing order, so they need no null checks.
 */
#include "audio/mixer/looping_sfx.h"

#include "engine/audio/audio_source.h"

#include <algorithm>

void LoopingSFX::Play() {
    if (!LoopAudioSource) {
        return;
    }
    if (!BeginAudioSource || !BeginAudioSource->Clip()) {
        LoopAudioSource->Play();
    } else if (!BeginAudioSource->IsPlaying() && !LoopAudioSource->IsPlaying()) {
        BeginAudioSource->Play();
        // The loop is scheduled by the begin clip's length, so a begin clip of 1.2 s puts it 1.2 s
        // from now.
        LoopAudioSource->PlayAfter(BeginAudioSource->Clip()->Length());
    }
}

void LoopingSFX::Stop() {
    // Paused sources too: the next resume would bring them back with nobody left to stop them.
    for (AudioSource* source : Sources()) {
        if (source != EndAudioSource.Get()) {
            source->Stop();
        } else if (!source->IsPlaying()) {
            source->Play();
        }
    }
}

void LoopingSFX::Kill() {
    std::ranges::for_each(Sources(), &AudioSource::Stop);
}

void LoopingSFX::Pause() {
    std::ranges::for_each(Sources(), &AudioSource::Pause);
}

void LoopingSFX::Resume() {
    for (AudioSource* source : Sources()) {
        if (source->PositionSamples() > 0) {
            source->Resume();
            return;
        }
    }
}

void LoopingSFX::Mute() {
    for (AudioSource* source : Sources()) {
        source->SetVolume(0.0f);
    }
}

void LoopingSFX::RestoreVolume() {
    for (AudioSource* source : Sources()) {
        source->SetVolume(Volume);
    }
}

void LoopingSFX::ReleaseSources() {
    for (AudioSource* source : Sources()) {
        source->Stop();
        Destroy(source);
    }
}

bool LoopingSFX::IsOver() const {
    return std::ranges::none_of(
        Sources(), [](const AudioSource* source) { return source->IsPlaying() || source->PositionSamples() > 0; });
}

std::vector<AudioSource*> LoopingSFX::Sources() const {
    std::vector<AudioSource*> sources{BeginAudioSource.Get(), LoopAudioSource.Get(), EndAudioSource.Get()};
    std::erase(sources, nullptr);
    return sources;
}
