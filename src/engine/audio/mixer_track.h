#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/low_pass.h"
#include "engine/audio/playhead.h"

class AudioFilter;
class Mixer;
class Sound;

/// One input of the mixer: a sound with its position, and any number of one-shots over it.
/// The public members are for the main thread.
class MixerTrack {
public:
    struct Settings {
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loops = false;
    };

    explicit MixerTrack(std::shared_ptr<Mixer> mixer);
    ~MixerTrack();
    MixerTrack(const MixerTrack&) = delete;
    MixerTrack& operator=(const MixerTrack&) = delete;

    /// Another sound ends the present one; one-shots ring out.
    void SetSound(std::shared_ptr<Sound> sound);
    void Configure(const Settings& settings);
    void SetLowPass(float hertz);
    void SetFilter(std::shared_ptr<AudioFilter> filter);

    /// Continues when paused, restarts when playing, and otherwise starts from the position last set.
    void Play(double delay = 0.0);
    void PlayOneShot(Sound& sound);
    /// Ends the present playback at a time of the audio clock.
    void StopAt(double clockTime);
    void Stop();
    void SetPaused(bool isPaused);
    [[nodiscard]] bool IsPlaying() const;

    [[nodiscard]] double Frame() const;
    void SetFrame(double frame);

private:
    friend class Mixer;

    static constexpr double NEVER = std::numeric_limits<double>::max();

    std::unique_ptr<SoundReader> OpenIfAudible(Sound& sound) const;
    bool ContinueIfPaused();

    // These run with the mixer locked.
    [[nodiscard]] bool IsSounding() const;
    void Rewind();
    void Advance(double seconds, std::span<float> block);
    void Render(double seconds, std::span<float> block);

    std::shared_ptr<Mixer> m_Mixer;
    std::shared_ptr<Sound> m_Sound;
    Settings m_Settings;
    LowPass m_LowPass;
    std::shared_ptr<AudioFilter> m_Filter;
    std::optional<Playhead> m_Playhead;
    std::vector<Playhead> m_OneShots;
    double m_StartFrame = 0.0;
    double m_StopTime = NEVER;
    float m_RenderedVolume = 1.0f;
};
