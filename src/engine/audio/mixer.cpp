/*
 * Sums the sounding tracks into a block, limits the sum and moves the clock on, all under one
 * mutex, so the main thread never sees a clock and tracks that disagree. The clock moves last
 * because tracks measure their stop times from the block's start.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/mixer_track.h"

namespace {

constexpr float LIMITER_KNEE = 0.8f;

/// Bends peaks towards full scale, so that a heap of effects does not crackle.
float Limit(float sample) {
    const float excess = std::abs(sample) - LIMITER_KNEE;
    if (excess <= 0.0f) {
        return sample;
    }
    constexpr float HEADROOM = 1.0f - LIMITER_KNEE;
    // The curve meets the straight part at the knee without a jump. A sample of 1.0 has an excess
    // of 0.2 and comes out as 0.8 + 0.2 * tanh(1), about 0.952.
    return std::copysign(LIMITER_KNEE + HEADROOM * std::tanh(excess / HEADROOM), sample);
}

} // namespace

double Mixer::Clock() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Clock;
}

void Mixer::Render(std::span<float> block) {
    std::ranges::fill(block, 0.0f);
    const double seconds = static_cast<double>(block.size()) / CHANNELS / RATE;

    const std::scoped_lock lock(m_Mutex);
    m_TrackBlock.resize(block.size());
    for (MixerTrack* track : m_Tracks) {
        if (track->IsSounding()) {
            track->Render(seconds, m_TrackBlock);
            std::ranges::transform(block, m_TrackBlock, block.begin(), std::plus());
        }
    }
    std::ranges::transform(block, block.begin(), Limit);
    m_Clock += seconds;
}

void Mixer::Skip(double seconds) {
    const std::scoped_lock lock(m_Mutex);
    for (MixerTrack* track : m_Tracks) {
        if (track->IsSounding()) {
            // The empty block tells the playheads to move without mixing.
            track->Advance(seconds, {});
        }
    }
    m_Clock += seconds;
}
