#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/sound_stream.h"

class SoundReader;
struct SwrContext;

/// Plays a sound's frames as interleaved stereo at another rate, `pitch` times as fast. Its filter keeps what the new
/// rate cannot carry from folding back into the band as noise. Building, seeking and changing the pitch allocate, and
/// belong on the main thread; playing on allocates nothing.
class Resampler {
public:
    Resampler(const SoundFormat& format, int outputRate, float pitch);
    Resampler(Resampler&& other) noexcept;
    Resampler& operator=(Resampler&& other) noexcept;
    ~Resampler();

    [[nodiscard]] float Pitch() const { return m_Pitch; }
    /// The filter is built anew, so a `Seek` must follow.
    void SetPitch(float pitch);

    /// The next frame given is the sound's at `frame`. What leads up to it is read again, so that it starts with the
    /// filter full rather than out of silence.
    void Seek(SoundReader& reader, double frame, bool loops);
    /// Adds the next frames to `block`. When `loops` is set, the last frame leads into the first.
    void Mix(SoundReader& reader, bool loops, std::span<float> block);

private:
    struct ContextFreer {
        void operator()(SwrContext* context) const;
    };

    void Configure(float pitch);
    /// The next of the samples made, as many as are held up to `samples`; a chunk is made when none are.
    std::span<const float> Next(SoundReader& reader, bool loops, size_t samples);
    /// Makes up to `frames` frames in `m_Output`, and returns how many.
    int Produce(SoundReader& reader, bool loops, int frames);
    int Feed(SoundReader& reader, bool loops, int frames);

    SoundFormat m_Format;
    int m_OutputRate;
    float m_Pitch = 0.0f;
    /// Frames of the sound for each frame made.
    double m_Step = 0.0;
    std::unique_ptr<SwrContext, ContextFreer> m_Context;
    std::vector<float> m_Input;
    std::vector<float> m_Output;
    /// What of `m_Output` is made and not yet taken.
    size_t m_HeldStart = 0;
    size_t m_HeldEnd = 0;
    /// The next of the sound's frames that the filter is given; before the first, it hears silence.
    int64_t m_NextFrame = 0;
};
