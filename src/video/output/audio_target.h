#pragma once

#include "engine/scene/component.h"
#include "video/player/video_event.h"
#include "video/video_resources/video_enums.h"

class AudioSource;

namespace OrvikStudios::Videos::Output::Audio {

/// Where a player sends its sound, and what follows the playback there.
class AudioTarget : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] virtual eAudioOutputMode OutputMode() const = 0;
    virtual void OnPlaybackEnded() {}
    virtual void OnPlaybackPaused() {}
    /// As a fraction of the film's length.
    virtual void OnPlaybackPositionModified(float ratio) {}
    virtual void OnPlaybackResumed() {}
    virtual void OnPlaybackStarted() {}
    virtual void OnPlaybackStopped() {}

    [[nodiscard]] float Volume() const { return m_Volume; }

    /// The player applies the target again.
    VideoEvent<AudioTarget&> Modified;
    void NotifyModified() { Modified.Raise(*this); }

private:
    float m_Volume = 1.0f;
};

/// Straight to the mixer, at the volume the player sets for the track.
class AudioDeviceTarget : public AudioTarget {
public:
    [[nodiscard]] eAudioOutputMode OutputMode() const override { return eAudioOutputMode::Direct; }
};

/// Through an audio source, which follows the playback.
class AudioSourceTarget : public AudioTarget {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] eAudioOutputMode OutputMode() const override { return eAudioOutputMode::AudioSource; }
    void OnPlaybackEnded() override;
    void OnPlaybackPaused() override;
    void OnPlaybackPositionModified(float ratio) override;
    void OnPlaybackResumed() override;
    /// Unless it already plays.
    void OnPlaybackStarted() override;
    void OnPlaybackStopped() override;

    [[nodiscard]] virtual AudioSource* GetAudioSource() const { return m_AudioSource.Get(); }
    [[nodiscard]] AudioSource* GetSource() const { return GetAudioSource(); }

private:
    Ref<AudioSource> m_AudioSource;
};

/// Through the mixer's source kept for films.
class AudioManagerTarget : public AudioSourceTarget {
public:
    static constexpr std::string_view DEBUG_TAG = "Videos";

    [[nodiscard]] AudioSource* GetAudioSource() const override;
};

} // namespace OrvikStudios::Videos::Output::Audio
