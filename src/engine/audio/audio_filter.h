#pragma once

#include <span>

/// Rewrites the blocks of a source on their way out. `Process` runs on the audio thread.
class AudioFilter {
public:
    virtual ~AudioFilter() = default;

    virtual void Process(std::span<float> samples, int channels) = 0;
};
