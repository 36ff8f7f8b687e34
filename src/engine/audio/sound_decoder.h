#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct SoundFormat {
    int64_t frames = 0;
    int channels = 1;
    int rate = 1;
};

/// Decodes a sound file that lies in memory, so that streaming never waits for the disk.
class SoundDecoder {
public:
    /// Throws when the bytes are not a sound.
    explicit SoundDecoder(std::shared_ptr<const std::string> fileData);
    ~SoundDecoder();

    [[nodiscard]] const SoundFormat& Format() const { return m_Format; }

    /// Fills `samples` with interleaved frames; what the file cannot give is silence.
    void Read(int64_t firstFrame, std::span<float> samples);

private:
    struct File;

    std::unique_ptr<File> m_File;
    SoundFormat m_Format;
    int64_t m_NextFrame = 0;
};
