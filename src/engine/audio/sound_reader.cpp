#include "engine/audio/sound_reader.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound.h"

namespace {

constexpr int64_t WINDOW_FRAMES = 2048;

} // namespace

SoundReader::SoundReader(Sound& sound) : m_Format(sound.Format()) {
    if (sound.IsStreamed()) {
        m_Stream = sound.OpenStream();
        m_Window.resize(WINDOW_FRAMES * m_Format.channels);
        m_Stream->Read(0, m_Window);
    } else {
        sound.Decode();
        m_Samples = sound.m_Samples;
    }
    m_FirstFrame = Frame(0);
}

StereoFrame SoundReader::At(double position, bool loops) {
    const auto index = static_cast<int64_t>(position);
    const auto fraction = static_cast<float>(position - static_cast<double>(index));
    const StereoFrame from = Frame(index);
    const StereoFrame to = loops && index + 1 == m_Format.frames ? m_FirstFrame : Frame(index + 1);
    return {std::lerp(from.left, to.left, fraction), std::lerp(from.right, to.right, fraction)};
}

StereoFrame SoundReader::Frame(int64_t index) {
    if (index >= m_Format.frames) {
        return {};
    }
    if (m_Stream && (index < m_WindowStart || index >= m_WindowStart + WINDOW_FRAMES)) {
        SlideWindowTo(index);
    }
    const std::vector<float>& samples = m_Stream ? m_Window : *m_Samples;
    const auto offset = static_cast<size_t>((index - m_WindowStart) * m_Format.channels);
    return {samples[offset], samples[m_Format.channels > 1 ? offset + 1 : offset]};
}

void SoundReader::SlideWindowTo(int64_t index) {
    const int64_t windowEnd = m_WindowStart + WINDOW_FRAMES;
    if (index < windowEnd || index >= windowEnd + WINDOW_FRAMES - 1) {
        m_WindowStart = index;
        m_Stream->Read(index, m_Window);
        return;
    }
    // Playing on needs no seek. The last frame is kept because interpolation may come back to it.
    std::copy(m_Window.end() - m_Format.channels, m_Window.end(), m_Window.begin());
    m_WindowStart = windowEnd - 1;
    m_Stream->Read(windowEnd, std::span(m_Window).subspan(m_Format.channels));
}
