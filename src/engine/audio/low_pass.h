#pragma once

#include <array>
#include <span>

/// A two-pole Butterworth low-pass over interleaved stereo at the mixer's rate.
class LowPass {
public:
    /// From this cutoff on the filter does nothing.
    static constexpr float OPEN_HERTZ = 22000.0f;

    void SetCutoff(float hertz);
    void Process(std::span<float> block);

private:
    struct Integrators {
        float band = 0.0f;
        float low = 0.0f;
    };

    float m_Cutoff = OPEN_HERTZ;
    std::array<Integrators, 2> m_Channels;
};
