#pragma once

#include "engine/audio/sound_stream.h"

#include <string>

/// Decodes a sound file that lies in memory, so that streaming never waits for the disk.
class SoundDecoder final : public SoundStream {
public:
    /// Throws when the bytes are not a sound.
    explicit SoundDecoder(std::shared_ptr<const std::string> fileData);
    ~SoundDecoder() override;
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    [[nodiscard]] const SoundFormat& Format() const { return m_Format; }

    void Read(int64_t firstFrame, std::span<float> samples) override;

private:
    struct File;

    std::unique_ptr<File> m_File;
    SoundFormat m_Format;
    int64_t m_NextFrame = 0;
};
