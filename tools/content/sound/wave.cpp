/*
 * Holds a sound as interleaved floats and edits it in memory, with libsndfile for reading and
 * writing. Lengths are counted in samples over all channels but kept to whole frames, as a cut
 * inside a frame would swap the channels from there on. Peak and Loudness measure, and Scale
 * applies the factor worked out from them. Peak throws on a silent or empty sound, so callers can
 * divide by its result.
 */
#include "sound/wave.h"

#include <fmt/core.h>
#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double PEAK_CEILING = -1;
constexpr double SILENT_PEAK = -70;
/// How far below its peak a sound counts as over.
constexpr double FADED = -54;
/// Loudness is that of the loudest stretch of this length, about what the ear sums up.
constexpr double LOUDNESS_SECONDS = 0.2;
constexpr double EDGE_SECONDS = 0.004;

double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

auto Audible(float peak) {
    // The threshold follows the peak, at about 0.002 of it, so a quiet sound is trimmed at the
    // same place as a loud one.
    return [threshold = peak * Amplitude(FADED)](float sample) { return std::abs(sample) > threshold; };
}

} // namespace

Wave Wave::Read(const Path& file) {
    SndfileHandle handle(file);
    // Nothing here resamples, so another rate is refused.
    if (handle.error() != 0 || handle.samplerate() != SAMPLE_RATE) {
        throw std::runtime_error(fmt::format("no sound at {} Hz was rendered", SAMPLE_RATE));
    }
    Wave wave;
    wave.m_Channels = handle.channels();
    wave.m_Samples.resize(handle.frames() * handle.channels());
    handle.readf(wave.m_Samples.data(), handle.frames());
    return wave;
}

double Wave::Seconds() const {
    return static_cast<double>(m_Samples.size()) / m_Channels / SAMPLE_RATE;
}

void Wave::SetPeak(double level) {
    Scale(Amplitude(level) / Peak());
}

void Wave::SetLoudness(double level) {
    // The largest factor that keeps the peak at -1 decibel. A sound with sharp peaks may therefore
    // end up below the level asked for. Peak also has to run before Loudness, which would divide
    // by zero on an empty sound.
    const double headroom = Amplitude(PEAK_CEILING) / Peak();
    Scale(std::min(Amplitude(level) / Loudness(), headroom));
}

void Wave::Mix(const Wave& other, double atSeconds) {
    const size_t start = SampleCount(atSeconds);
    const size_t frames = other.m_Samples.size() / other.m_Channels;
    m_Samples.resize(std::max(m_Samples.size(), start + frames));
    for (size_t index = 0; index < other.m_Samples.size(); ++index) {
        // Averages the channels of a frame: stereo samples of 0.4 and 0.2 add 0.3 to one mono
        // sample.
        m_Samples[start + index / other.m_Channels] += other.m_Samples[index] / static_cast<float>(other.m_Channels);
    }
}

void Wave::Extend(double seconds) {
    m_Samples.resize(m_Samples.size() + SampleCount(seconds));
}

void Wave::TrimStart() {
    const auto silent = std::ranges::find_if(m_Samples, Audible(Peak())) - m_Samples.begin();
    // The division rounds down to a whole frame: in stereo, a first audible sample at index 5
    // removes 4 samples.
    m_Samples.erase(m_Samples.begin(), m_Samples.begin() + silent / m_Channels * m_Channels);
}

void Wave::TrimEnd() {
    const size_t silent = std::find_if(m_Samples.rbegin(), m_Samples.rend(), Audible(Peak())) - m_Samples.rbegin();
    m_Samples.resize(m_Samples.size() - silent / m_Channels * m_Channels);
    const size_t edge = std::min(SampleCount(EDGE_SECONDS), m_Samples.size() / 2);
    for (size_t index = 0; index < edge; ++index) {
        // Index 0 is the last sample and becomes zero; the factor rises towards one going back
        // into the sound.
        m_Samples[m_Samples.size() - 1 - index] *= static_cast<float>(index) / static_cast<float>(edge);
    }
}

void Wave::FoldIntoLoop(double seconds) {
    const size_t length = SampleCount(seconds);
    if (length == 0) {
        throw std::runtime_error("the loop has no length");
    }
    TrimEnd();
    for (size_t index = length; index < m_Samples.size(); ++index) {
        // The remainder lets a tail longer than the loop wrap more than once: with a length of
        // 100, sample 250 lands on 50.
        m_Samples[index % length] += m_Samples[index];
    }
    // This also pads a sound that is shorter than the loop with silence.
    m_Samples.resize(length);
}

void Wave::FadeIntoLoop(double seconds) {
    const size_t length = SampleCount(seconds);
    if (length == 0 || m_Samples.size() <= length) {
        FoldIntoLoop(seconds);
        return;
    }
    // A sound of 5 seconds cut to a loop of 4 has 1 second to fade with; the fade cannot be longer
    // than the loop.
    const size_t overlap = std::min(m_Samples.size() - length, length);
    for (size_t index = 0; index < overlap; ++index) {
        const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(index) / static_cast<float>(overlap);
        // At index 0 this is wholly the sample that followed the loop's last one, so the seam runs
        // on smoothly. The squares of sine and cosine add up to one, which keeps the power of a
        // steady noise even.
        m_Samples[index] = m_Samples[index] * std::sin(angle) + m_Samples[length + index] * std::cos(angle);
    }
    m_Samples.resize(length);
}

void Wave::WriteWav(const Path& file) const {
    Write(file, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
}

std::string Wave::EncodeFlac() const {
    const ScratchFolder folder;
    Write(folder / "sound.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    return ReadFile(folder / "sound.flac");
}

size_t Wave::SampleCount(double seconds) const {
    if (seconds < 0) {
        throw std::runtime_error("a time cannot be negative");
    }
    // Rounds to frames before multiplying: 0.1 seconds are 4410 frames, or 8820 samples in stereo.
    return std::lround(seconds * SAMPLE_RATE) * m_Channels;
}

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : m_Samples) {
        peak = std::max(peak, std::abs(sample));
    }
    if (peak < Amplitude(SILENT_PEAK)) {
        throw std::runtime_error("the sound is silent");
    }
    return peak;
}

double Wave::Loudness() const {
    const size_t window = std::min(SampleCount(LOUDNESS_SECONDS), m_Samples.size());
    const auto energyAt = [this](size_t index) { return static_cast<double>(m_Samples[index]) * m_Samples[index]; };
    double energy = 0;
    double most = 0;
    for (size_t index = 0; index < m_Samples.size(); ++index) {
        // A running sum of squares: the new sample enters and the one that falls out of the window
        // leaves, so each sample costs the same whatever the window's length.
        energy += energyAt(index) - (index >= window ? energyAt(index - window) : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void Wave::Scale(double factor) {
    for (float& sample : m_Samples) {
        sample *= static_cast<float>(factor);
    }
}

void Wave::Write(const Path& file, int format) const {
    SndfileHandle handle(file, SFM_WRITE, format, m_Channels, SAMPLE_RATE);
    if (handle.write(m_Samples.data(), std::ssize(m_Samples)) != std::ssize(m_Samples)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), handle.strError()));
    }
}
