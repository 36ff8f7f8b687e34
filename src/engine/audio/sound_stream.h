#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct SoundFormat {
    int64_t frames = 0;
    int channels = 1;
    int rate = 1;
};

/// Samples decoded piece by piece while a sound plays, on the audio thread.
class SoundStream {
public:
    virtual ~SoundStream() = default;

    /// Fills `samples` with interleaved frames from `firstFrame` on; what it cannot give is silence.
    virtual void Read(int64_t firstFrame, std::span<float> samples) = 0;
};

/// What a sound that is never held whole in memory is streamed from: each playback opens a stream of its own.
class SoundStreamSource {
public:
    virtual ~SoundStreamSource() = default;

    [[nodiscard]] virtual const SoundFormat& Format() const = 0;
    /// From the main thread; throws when the stream cannot be opened.
    [[nodiscard]] virtual std::unique_ptr<SoundStream> Open() const = 0;
};
