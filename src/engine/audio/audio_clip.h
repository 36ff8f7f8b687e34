#pragma once

#include "engine/assets/asset.h"

class AudioClip;
class Sound;

using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A named sound. Its samples are counted per channel, and read and written interleaved.
class AudioClip : public Asset {
public:
    static constexpr std::string_view EXTENSIONS[] = {".flac", ".ogg", ".wav", ".mp3"};
    static AudioClipPtr Decode(const AssetFile& file);

    /// Throws when the bytes are not a sound file.
    static AudioClipPtr FromFileData(std::string name, std::string fileData);
    static AudioClipPtr CreateSilent(std::string name, int samples, int channels, int rate);
    /// Reads the files of the sounds in a folder, or of the one sound at that path, on another thread, so that loading
    /// them later does not wait for the disk: a screen that loads its sounds only as the child picks them asks for them
    /// as it opens, and an activity its music before its first scene. Of a song, which is streamed, only the start is
    /// read.
    static void ReadAhead(std::string_view folder);

    explicit AudioClip(std::shared_ptr<Sound> sound) : m_Sound(std::move(sound)) {}

    /// In seconds.
    [[nodiscard]] float Length() const;
    [[nodiscard]] int SampleCount() const;
    [[nodiscard]] int Channels() const;
    [[nodiscard]] int Rate() const;

    /// Past the end, reading gives silence and writing is dropped.
    void ReadSamples(int firstSample, std::span<float> samples) const;
    void WriteSamples(int firstSample, std::span<const float> samples);
    /// Gives back the memory of the decoded samples; they are decoded again when next wanted.
    void ReleaseSamples();

    [[nodiscard]] const std::shared_ptr<Sound>& GetSound() const { return m_Sound; }

protected:
    void OnTrim() override { ReleaseSamples(); }

private:
    std::shared_ptr<Sound> m_Sound;
};
