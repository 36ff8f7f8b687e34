#pragma once

#include <memory>
#include <span>

#include "engine/audio/sound_reader.h"

/// One run through a sound. Without a reader it only keeps time.
class Playhead {
public:
    Playhead(const SoundFormat& format, double frame, double delay, std::unique_ptr<SoundReader> reader);

    [[nodiscard]] double Frame() const { return m_Frame; }
    void SetFrame(double frame) { m_Frame = frame; }
    [[nodiscard]] bool IsPaused() const { return m_IsPaused; }
    void SetPaused(bool isPaused) { m_IsPaused = isPaused; }
    [[nodiscard]] bool HasEnded() const { return m_Frame >= static_cast<double>(m_Format.frames); }

    /// Moves on by `seconds`, adding what is heard meanwhile to `block` (interleaved stereo; empty for silence).
    void Advance(double seconds, float pitch, bool loops, std::span<float> block);

private:
    void Mix(double step, bool loops, std::span<float> block);
    void Move(double frames, bool loops);

    SoundFormat m_Format;
    double m_Frame;
    double m_Delay;
    bool m_IsPaused = false;
    std::unique_ptr<SoundReader> m_Reader;
};
