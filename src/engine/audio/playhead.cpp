#include "engine/audio/playhead.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"

Playhead::Playhead(const SoundFormat& format, double frame, double delay, std::unique_ptr<SoundReader> reader)
    : m_Format(format), m_Frame(frame), m_Delay(std::max(delay, 0.0)), m_Reader(std::move(reader)) {}

void Playhead::Advance(double seconds, float pitch, bool loops, std::span<float> block) {
    if (m_IsPaused) {
        return;
    }
    const double waited = std::min(m_Delay, seconds);
    m_Delay -= waited;

    const double framesPerSecond = static_cast<double>(pitch) * m_Format.rate;
    if (!m_Reader || block.empty()) {
        Move((seconds - waited) * framesPerSecond, loops);
        return;
    }
    const auto silentSamples = static_cast<size_t>(std::lround(waited * Mixer::RATE)) * Mixer::CHANNELS;
    Mix(framesPerSecond / Mixer::RATE, loops, block.subspan(std::min(silentSamples, block.size())));
}

void Playhead::Mix(double step, bool loops, std::span<float> block) {
    for (size_t i = 0; i < block.size() && !HasEnded(); i += Mixer::CHANNELS) {
        const StereoFrame frame = m_Reader->At(m_Frame, loops);
        block[i] += frame.left;
        block[i + 1] += frame.right;
        Move(step, loops);
    }
}

void Playhead::Move(double frames, bool loops) {
    m_Frame += frames;
    if (loops && HasEnded() && m_Format.frames > 0) {
        m_Frame = std::fmod(m_Frame, static_cast<double>(m_Format.frames));
    }
}
