#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class AudioFilter;
class MixerTrack;

/// Plays a clip, and any number of one-shots over it. It is silent while it or its object is switched off.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    [[nodiscard]] const AudioClipPtr& Clip() const { return m_Clip; }
    /// Another clip stops the present one.
    void SetClip(AudioClipPtr clip);
    [[nodiscard]] float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    [[nodiscard]] float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    [[nodiscard]] bool IsLooping() const { return m_IsLooping; }
    void SetLooping(bool isLooping);
    [[nodiscard]] bool IsMuted() const { return m_IsMuted; }
    void SetMuted(bool isMuted);
    [[nodiscard]] bool PlaysOnEnable() const { return m_PlaysOnEnable; }
    void SetPlaysOnEnable(bool playsOnEnable) { m_PlaysOnEnable = playsOnEnable; }

    /// Continues when paused, restarts when playing, and otherwise starts from the position last set.
    void Play();
    void PlayAfter(double seconds);
    /// At a time of the audio clock.
    void PlayAt(double clockTime);
    void StopAt(double clockTime);
    void PlayOneShot(const AudioClipPtr& clip);
    /// Also ends the one-shots, and goes back to the start.
    void Stop();
    void Pause();
    /// Continues what was paused, and starts nothing else.
    void Resume();
    /// One-shots and scheduled starts count; what is paused does not.
    [[nodiscard]] bool IsPlaying() const;

    [[nodiscard]] float PositionSeconds() const;
    void SetPositionSeconds(float seconds);
    [[nodiscard]] int PositionSamples() const;
    void SetPositionSamples(int samples);

    /// The first channel of the clip from the play position on, as loud as it is heard.
    void ReadOutput(std::span<float> samples) const;
    void SetLowPassCutoff(float hertz);
    void SetFilter(std::shared_ptr<AudioFilter> filter);

    void Describe(Fields& fields) override;
    void OnFieldsAnimated() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Made on first use, so that templates cost the mixer nothing.
    MixerTrack& Track();
    void UpdateTrack();
    [[nodiscard]] bool CanPlay() const;

    AudioClipPtr m_Clip;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_IsLooping = false;
    bool m_IsMuted = false;
    bool m_PlaysOnEnable = false;
    std::unique_ptr<MixerTrack> m_Track;
};
