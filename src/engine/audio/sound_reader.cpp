/*
 * Gives one playback its frames by index, either from the shared samples of a decoded sound or
 * through a window that slides over a stream of its own.
 */
#include "engine/audio/sound_reader.h"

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
}

StereoFrame SoundReader::Frame(int64_t index) {
    if (index < 0 || index >= m_Format.frames) {
        return {};
    }
    if (m_Stream && (index < m_WindowStart || index >= m_WindowStart + WINDOW_FRAMES)) {
        SlideWindowTo(index);
    }
    const std::vector<float>& samples = m_Stream ? m_Window : *m_Samples;
    // A decoded sound leaves m_WindowStart at 0, so the same sum serves both: stereo frame 10
    // starts at sample 20. Of more than two channels, the first two are heard.
    const auto offset = static_cast<size_t>((index - m_WindowStart) * m_Format.channels);
    return {samples[offset], samples[m_Format.channels > 1 ? offset + 1 : offset]};
}

void SoundReader::SlideWindowTo(int64_t index) {
    // Playing on reads the window after this one, which needs no seek.
    const int64_t windowEnd = m_WindowStart + WINDOW_FRAMES;
    // From a window at 0, frame 2048 or 3000 moves it to 2048, while frame 5000, or a step back,
    // starts the window at that very frame.
    m_WindowStart = index >= windowEnd && index < windowEnd + WINDOW_FRAMES ? windowEnd : index;
    m_Stream->Read(m_WindowStart, m_Window);
}
