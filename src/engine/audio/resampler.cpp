#include "engine/audio/resampler.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "engine/audio/mixer.h"
#include "engine/audio/sound_reader.h"

namespace {

/// The most frames handed to or taken from the filter at once: the size of its working buffers.
constexpr int CHUNK_FRAMES = 512;
/// Rates are whole numbers to the filter; scaling both keeps the pitch exact to a fraction of a cent.
constexpr int64_t RATE_SCALE = 4096;
/// Chunks made and dropped on a seek beyond what the filter needs: by then its buffers have grown to their size.
constexpr double LEAD_IN_CHUNKS = 2.0;
/// How far the filter reaches back, in frames at the slower of its rates: half of its 32 taps, over its cutoff of 0.97.
constexpr double FILTER_REACH = 16.0 / 0.97;

} // namespace

void Resampler::ContextFreer::operator()(SwrContext* context) const {
    swr_free(&context);
}

Resampler::Resampler(const SoundFormat& format, int outputRate, float pitch)
    : m_Format(format),
      m_OutputRate(outputRate),
      m_Input(CHUNK_FRAMES * Mixer::CHANNELS),
      m_Output(CHUNK_FRAMES * Mixer::CHANNELS) {
    Configure(pitch);
}

Resampler::Resampler(Resampler&& other) noexcept = default;
Resampler& Resampler::operator=(Resampler&& other) noexcept = default;
Resampler::~Resampler() = default;

void Resampler::SetPitch(float pitch) {
    if (pitch != m_Pitch) {
        Configure(pitch);
    }
}

void Resampler::Configure(float pitch) {
    m_Pitch = pitch;
    int64_t scale = RATE_SCALE;
    const double inputRate = static_cast<double>(m_Format.rate) * pitch;
    while (scale > 1 && std::max(inputRate, static_cast<double>(m_OutputRate)) * static_cast<double>(scale) > INT_MAX) {
        scale /= 2;
    }
    const int64_t scaledInput = std::llround(inputRate * static_cast<double>(scale));
    const int64_t scaledOutput = m_OutputRate * scale;
    if (scaledInput <= 0 || scaledInput > INT_MAX || scaledOutput > INT_MAX) {
        // Stopped: nothing is heard.
        m_Context.reset();
        m_Step = 0.0;
        return;
    }
    m_Step = static_cast<double>(scaledInput) / static_cast<double>(scaledOutput);
    SwrContext* context = m_Context.release();
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&context, &stereo, AV_SAMPLE_FMT_FLT, static_cast<int>(scaledOutput), &stereo,
                            AV_SAMPLE_FMT_FLT, static_cast<int>(scaledInput), 0, nullptr) < 0 ||
        swr_init(context) < 0) {
        swr_free(&context);
        throw std::runtime_error("The resampler cannot play a sound at this rate and pitch");
    }
    m_Context.reset(context);
}

void Resampler::Seek(SoundReader& reader, double frame, bool loops) {
    m_HeldStart = m_HeldEnd = 0;
    if (!m_Context) {
        return;
    }
    swr_init(m_Context.get());
    // The filter's first frame is heard at the first frame given, so what was read again is made and dropped. Of the
    // frames to start reading at, the one whose dropping lands nearest `frame` is taken.
    const double reach = std::ceil((FILTER_REACH + LEAD_IN_CHUNKS * CHUNK_FRAMES) * std::max(1.0, m_Step)) + 1.0;
    const auto earliest = static_cast<int64_t>(std::floor(frame - reach));
    double nearest = 1.0;
    long dropped = 0;
    for (int64_t start = earliest; start > earliest - static_cast<int64_t>(std::ceil(m_Step)) - 1; --start) {
        const double frames = (frame - static_cast<double>(start)) / m_Step;
        if (const double miss = std::abs(frames - std::round(frames)); miss < nearest) {
            nearest = miss;
            m_NextFrame = start;
            dropped = std::lround(frames);
        }
    }
    for (auto left = static_cast<size_t>(dropped) * Mixer::CHANNELS; left > 0;) {
        left -= Next(reader, loops, left).size();
    }
}

void Resampler::Mix(SoundReader& reader, bool loops, std::span<float> block) {
    if (!m_Context) {
        return;
    }
    for (size_t done = 0; done < block.size();) {
        const std::span<const float> next = Next(reader, loops, block.size() - done);
        std::transform(next.begin(), next.end(), block.begin() + static_cast<std::ptrdiff_t>(done),
                       block.begin() + static_cast<std::ptrdiff_t>(done), std::plus());
        done += next.size();
    }
}

std::span<const float> Resampler::Next(SoundReader& reader, bool loops, size_t samples) {
    if (m_HeldStart == m_HeldEnd) {
        m_HeldStart = 0;
        m_HeldEnd = static_cast<size_t>(Produce(reader, loops, CHUNK_FRAMES)) * Mixer::CHANNELS;
    }
    const size_t taken = std::min(samples, m_HeldEnd - m_HeldStart);
    m_HeldStart += taken;
    return std::span<const float>(m_Output).subspan(m_HeldStart - taken, taken);
}

int Resampler::Produce(SoundReader& reader, bool loops, int frames) {
    auto* output = reinterpret_cast<uint8_t*>(m_Output.data());
    const auto* input = reinterpret_cast<const uint8_t*>(m_Input.data());
    // What the filter holds is used up first, so that it never holds more than one chunk.
    int made = swr_convert(m_Context.get(), &output, frames, &input, 0);
    while (made == 0) {
        const int given = Feed(reader, loops, std::max(static_cast<int>(std::ceil(frames * m_Step)), 1));
        made = swr_convert(m_Context.get(), &output, frames, &input, given);
    }
    if (made < 0) {
        // It fails only for want of memory, and then a moment of silence is the least harm.
        std::fill_n(m_Output.begin(), static_cast<size_t>(frames) * Mixer::CHANNELS, 0.0f);
        return frames;
    }
    return made;
}

int Resampler::Feed(SoundReader& reader, bool loops, int frames) {
    frames = std::min(frames, CHUNK_FRAMES);
    for (int i = 0; i < frames; ++i) {
        if (loops && m_Format.frames > 0 && m_NextFrame >= m_Format.frames) {
            m_NextFrame = 0;
        }
        const StereoFrame frame = m_NextFrame < 0 ? StereoFrame{} : reader.Frame(m_NextFrame);
        m_Input[static_cast<size_t>(i) * Mixer::CHANNELS] = frame.left;
        m_Input[static_cast<size_t>(i) * Mixer::CHANNELS + 1] = frame.right;
        ++m_NextFrame;
    }
    return frames;
}
