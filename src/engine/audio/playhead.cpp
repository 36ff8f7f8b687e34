/*
 * Keeps a position in a sound and a delay before it starts, moves both by the time passed, and
 * mixes what is heard through the resampler. The position is counted apart from the resampler's
 * own, so a run that is not heard ends or loops at the same moment as one that is.
 */
#include "engine/audio/playhead.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/mixer.h"

Playhead::Playhead(const SoundFormat& format, double frame, double delay, std::unique_ptr<SoundReader> reader,
                   float pitch, bool loops)
    : m_Format(format), m_Frame(frame), m_Delay(std::max(delay, 0.0)), m_Reader(std::move(reader)) {
    if (m_Reader) {
        m_Resampler.emplace(format, Mixer::RATE, pitch);
        m_Resampler->Seek(*m_Reader, m_Frame, loops);
    }
}

void Playhead::SetFrame(double frame, bool loops) {
    m_Frame = frame;
    if (m_Resampler) {
        m_Resampler->Seek(*m_Reader, m_Frame, loops);
    }
}

void Playhead::SetPitch(float pitch, bool loops) {
    if (m_Resampler && pitch != m_Resampler->Pitch()) {
        m_Resampler->SetPitch(pitch);
        m_Resampler->Seek(*m_Reader, m_Frame, loops);
    }
}

void Playhead::Advance(double seconds, float pitch, bool loops, std::span<float> block) {
    if (m_IsPaused) {
        return;
    }
    // The delay uses up the front of the block: with 0.01 s left and a block of 0.03 s, the sound
    // moves by 0.02 s.
    const double waited = std::min(m_Delay, seconds);
    m_Delay -= waited;

    const double framesPerSecond = static_cast<double>(pitch) * m_Format.rate;
    if (!m_Reader || block.empty()) {
        const double frames = (seconds - waited) * framesPerSecond;
        Move(frames, loops);
        // If the position did not move, as during the delay or at pitch 0, the filter is still in
        // the right place and needs no seek.
        m_HasSkipped = m_HasSkipped || frames != 0.0;
        return;
    }
    const auto silentSamples = static_cast<size_t>(std::lround(waited * Mixer::RATE)) * Mixer::CHANNELS;
    Mix(framesPerSecond / Mixer::RATE, pitch, loops, block.subspan(std::min(silentSamples, block.size())));
}

void Playhead::Mix(double step, float pitch, bool loops, std::span<float> block) {
    if (pitch != m_Resampler->Pitch()) {
        m_Resampler->SetPitch(pitch);
        // A new pitch means a new filter, which has to be filled by a seek before it is mixed.
        m_HasSkipped = true;
    }
    if (std::exchange(m_HasSkipped, false)) {
        m_Resampler->Seek(*m_Reader, m_Frame, loops);
    }
    size_t frames = 0;
    // Counting stops at the sound's end, so a run that does not loop mixes nothing beyond it.
    for (; frames * Mixer::CHANNELS < block.size() && !HasEnded(); ++frames) {
        Move(step, loops);
    }
    m_Resampler->Mix(*m_Reader, loops, block.first(frames * Mixer::CHANNELS));
}

void Playhead::Move(double frames, bool loops) {
    m_Frame += frames;
    // An empty sound is left out because `fmod` by 0 is not a number. With 100 frames, moving from
    // 99.5 by 1 gives 100.5, which wraps to 0.5.
    if (loops && HasEnded() && m_Format.frames > 0) {
        m_Frame = std::fmod(m_Frame, static_cast<double>(m_Format.frames));
    }
}
