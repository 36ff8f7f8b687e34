#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/audio/resampler.h"
#include "engine/audio/sound_reader.h"

/// One run through a sound. Without a reader it only keeps time.
class Playhead {
public:
    /// With a reader, the filter is built and filled here, on the main thread, at the pitch and looping it starts with.
    Playhead(const SoundFormat& format, double frame, double delay, std::unique_ptr<SoundReader> reader,
             float pitch = 1.0f, bool loops = false);

    [[nodiscard]] double Frame() const { return m_Frame; }
    /// These take the filter along at once, so that the audio thread need not build or fill it.
    void SetFrame(double frame, bool loops);
    void SetPitch(float pitch, bool loops);
    [[nodiscard]] bool IsPaused() const { return m_IsPaused; }
    void SetPaused(bool isPaused) { m_IsPaused = isPaused; }
    [[nodiscard]] bool HasEnded() const { return m_Frame >= static_cast<double>(m_Format.frames); }

    /// Moves on by `seconds`, adding what is heard meanwhile to `block` (interleaved stereo; empty for silence).
    void Advance(double seconds, float pitch, bool loops, std::span<float> block);

private:
    void Mix(double step, float pitch, bool loops, std::span<float> block);
    void Move(double frames, bool loops);

    SoundFormat m_Format;
    double m_Frame;
    double m_Delay;
    bool m_IsPaused = false;
    std::unique_ptr<SoundReader> m_Reader;
    std::optional<Resampler> m_Resampler;
    /// Set when time passed unheard, so that the filter has to start over where the playhead is.
    bool m_HasSkipped = false;
};
