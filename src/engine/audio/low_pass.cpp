/*
 * Filters stereo blocks in place. Two integrators for each channel carry over from block to block,
 * so blocks must come in order and begin with the first channel.
 */
#include "engine/audio/low_pass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/mixer.h"

namespace {

constexpr float LOWEST_HERTZ = 10.0f;

} // namespace

void LowPass::SetCutoff(float hertz) {
    // NaN is tested first because std::max would hand it through; it opens the filter.
    m_Cutoff = std::isnan(hertz) ? OPEN_HERTZ : std::max(hertz, LOWEST_HERTZ);
}

void LowPass::Process(std::span<float> block) {
    if (m_Cutoff >= OPEN_HERTZ) {
        // Cleared while open, so that filtering later does not start from old sound.
        m_Channels = {};
        return;
    }
    // The state-variable form stays quiet while the cutoff moves, as it does whenever the map scrolls.
    const float gain = std::tan(std::numbers::pi_v<float> * m_Cutoff / Mixer::RATE);
    const float scale = 1.0f / (1.0f + gain * (gain + std::numbers::sqrt2_v<float>));
    for (size_t i = 0; i < block.size(); ++i) {
        Integrators& state = m_Channels[i % m_Channels.size()];
        const float band = scale * (state.band + gain * (block[i] - state.low));
        const float low = state.low + gain * band;
        state = {2.0f * band - state.band, 2.0f * low - state.low};
        block[i] = low;
    }
}
