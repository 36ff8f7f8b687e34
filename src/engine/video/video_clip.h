#pragma once

#include "engine/assets/asset.h"
#include "engine/video/video_decoder.h"

#include <memory>
#include <string>
#include <vector>

/// A film among the resources or in a bundle, kept as its file's bytes; a player decodes it from memory.
class VideoClip : public Asset {
public:
    static constexpr std::string_view EXTENSIONS[] = {".mp4", ".webm", ".mkv"};
    /// Throws when the bytes hold no film.
    static std::shared_ptr<VideoClip> Decode(const AssetFile& file);
    /// Throws when the bytes hold no film.
    static std::shared_ptr<VideoClip> FromFileData(std::string name, std::string fileData);

    /// In seconds.
    [[nodiscard]] double Length() const { return m_Length; }
    [[nodiscard]] int Width() const { return m_Width; }
    [[nodiscard]] int Height() const { return m_Height; }
    [[nodiscard]] double FrameRate() const { return m_FrameRate; }
    [[nodiscard]] int AudioTrackCount() const { return static_cast<int>(m_AudioTracks.size()); }
    [[nodiscard]] const std::vector<VideoAudioTrack>& AudioTracks() const { return m_AudioTracks; }
    /// Empty for a track that the film does not have.
    [[nodiscard]] std::string GetAudioLanguage(int track) const;
    [[nodiscard]] int GetAudioChannelCount(int track) const;
    [[nodiscard]] int GetAudioSampleRate(int track) const;

    [[nodiscard]] const std::shared_ptr<const std::string>& FileData() const { return m_FileData; }
    /// A decoder of its own over the shared bytes.
    [[nodiscard]] std::unique_ptr<VideoDecoder> OpenDecoder() const;

private:
    std::shared_ptr<const std::string> m_FileData;
    std::vector<VideoAudioTrack> m_AudioTracks;
    double m_Length = 0.0;
    double m_FrameRate = 0.0;
    int m_Width = 0;
    int m_Height = 0;
};
