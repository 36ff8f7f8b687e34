#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/sound_stream.h"

/// What one sound holds of memory now.
struct SoundHolding {
    /// The file as read, still encoded.
    size_t fileBytes = 0;
    size_t decodedBytes = 0;
};

/// Sample data: a file that is decoded only once its samples are wanted, a stream, or a buffer written by the program.
/// It belongs to the main thread; the audio thread reads through a `SoundReader`.
class Sound {
public:
    /// Files longer than this are decoded piece by piece while they play.
    static constexpr double STREAMING_SECONDS = 4.0;

    /// Reads only the file's header. Throws when the bytes are not a sound.
    explicit Sound(std::string fileData);
    /// The bytes are shared, not copied: a source that keeps the file for later loads holds them once for both.
    explicit Sound(std::shared_ptr<const std::string> fileData);
    /// Streamed from the source whatever its length, until it is written to.
    explicit Sound(std::shared_ptr<const SoundStreamSource> source);
    /// Silence, to be written to.
    explicit Sound(const SoundFormat& format);
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound();

    /// What every sound of the app holds now, in no particular order.
    static std::vector<SoundHolding> Holdings();

    [[nodiscard]] const SoundFormat& Format() const { return m_Format; }
    [[nodiscard]] double Seconds() const;
    [[nodiscard]] bool IsDecoded() const { return m_Samples != nullptr; }

    /// Interleaved samples. Past the end, reading gives silence and writing is dropped.
    void Read(int64_t firstFrame, std::span<float> samples);
    void Write(int64_t firstFrame, std::span<const float> samples);

    /// Frees the decoded samples if the file can give them again.
    void Release();

private:
    friend class SoundReader;

    void Register();
    [[nodiscard]] bool IsStreamed() const;
    [[nodiscard]] std::unique_ptr<SoundStream> OpenStream() const;
    void Decode();
    std::span<float> From(int64_t firstFrame, size_t maxSamples);

    SoundFormat m_Format;
    std::shared_ptr<const std::string> m_FileData;
    std::shared_ptr<const SoundStreamSource> m_StreamSource;
    std::shared_ptr<std::vector<float>> m_Samples;
};
