#pragma once

#include "engine/base/ref.h"

#include <optional>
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
    /// Set from its stop until it is started again or released.
    bool Stopping = false;
    /// A start asked for while the loops were paused and it was on its way out, carried out when they resume.
    struct Restart {
        float Volume = 1.0f;
        bool FadeIn = false;
    };
    std::optional<Restart> RestartOnResume;
};
