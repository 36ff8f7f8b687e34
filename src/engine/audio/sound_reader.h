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

    /// The sound between two frames. When `loops` is set, the last frame leads into the first.
    StereoFrame At(double position, bool loops);

private:
    StereoFrame Frame(int64_t index);
    void SlideWindowTo(int64_t index);

    SoundFormat m_Format;
    std::shared_ptr<const std::vector<float>> m_Samples;
    std::unique_ptr<SoundStream> m_Stream;
    std::vector<float> m_Window;
    int64_t m_WindowStart = 0;
    StereoFrame m_FirstFrame;
};
