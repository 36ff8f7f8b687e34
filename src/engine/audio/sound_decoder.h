#pragma once

#include "engine/audio/sound_stream.h"

#include <string>

/// Where a decoder takes a sound file's bytes from.
class SoundBytes {
public:
    virtual ~SoundBytes() = default;

    [[nodiscard]] virtual int64_t Size() const = 0;
    /// Fills the start of `target` from `offset` on; gives how much it filled, less where the bytes end or fail.
    virtual size_t ReadAt(int64_t offset, std::span<char> target) = 0;
};

/// Decodes a sound file piece by piece, from bytes that are at hand whenever the audio thread asks: a file that lies in
/// memory, or one that the system reads ahead of the decoder.
class SoundDecoder final : public SoundStream {
public:
    /// Throws when the bytes are not a sound.
    explicit SoundDecoder(std::shared_ptr<const std::string> fileData);
    explicit SoundDecoder(std::unique_ptr<SoundBytes> bytes);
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
