#pragma once

#include "engine/base/ref.h"

#include <string>
#include <vector>

class AudioSource;

/// One tagged loop, with an optional clip that leads into it and one that follows its stop.
struct LoopingSFX {
    void Play();
    /// Hands over to the end clip.
    void Stop();
    void Kill();
    void Pause();
    void Resume();
    void Mute();
    void RestoreVolume();
    void ReleaseSources();

    /// False while any of its clips plays or is paused part-way.
    [[nodiscard]] bool IsOver() const;
    /// Those that exist, in the order they play.
    [[nodiscard]] std::vector<AudioSource*> Sources() const;

    std::string Tag;
    Ref<AudioSource> BeginAudioSource;
    Ref<AudioSource> LoopAudioSource;
    Ref<AudioSource> EndAudioSource;
    float Volume = 1.0f;
};
