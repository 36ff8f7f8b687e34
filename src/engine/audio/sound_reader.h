#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound_stream.h"

class Sound;

struct StereoFrame {
    float left = 0.0f;
    float right = 0.0f;
};

/// One playback's access to a sound. Made on the main thread, it shares nothing mutable with the sound afterwards.
class SoundReader {
public:
    explicit SoundReader(Sound& sound);

    [[nodiscard]] const SoundFormat& Format() const { return m_Format; }
    /// Silence outside the sound. A mono sound is heard alike on both sides.
    StereoFrame Frame(int64_t index);

private:
    void SlideWindowTo(int64_t index);

    SoundFormat m_Format;
    std::shared_ptr<const std::vector<float>> m_Samples;
    std::unique_ptr<SoundStream> m_Stream;
    std::vector<float> m_Window;
    int64_t m_WindowStart = 0;
};
