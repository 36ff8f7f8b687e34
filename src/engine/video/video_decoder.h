#pragma once

#include "engine/math/vectors.h"
#include "engine/render/image.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class Sound;
class VideoPictureScaler;

/// One sound track of a film file.
struct VideoAudioTrack {
    /// The three-letter language tag of the file, empty when it names none.
    std::string language;
    int channels = 0;
    int rate = 0;
};

/// Reads a film file: its pictures one after another, and each sound track whole or as it plays.
class VideoDecoder {
public:
    /// Readies what decodes films on a thread of its own, so that the first film need not wait for it.
    static void LoadLibrariesInBackground();

    /// Throws std::runtime_error when the file cannot be read or holds no picture.
    explicit VideoDecoder(const std::filesystem::path& path);
    /// The same, from a file's bytes in memory; `name` is for messages.
    VideoDecoder(std::shared_ptr<const std::string> fileData, std::string name);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// The film's own size.
    [[nodiscard]] int Width() const { return m_Width; }
    [[nodiscard]] int Height() const { return m_Height; }
    /// True when the film's pictures have no transparency of their own, so that every pixel given is opaque.
    [[nodiscard]] bool IsOpaque() const { return m_IsOpaque; }
    /// The size of the pictures that `NextFrame` gives: the film's own unless asked for less.
    [[nodiscard]] Vector2Int PictureSize() const;
    /// The film's pixels left out of the pictures on each side, left and right, top and bottom: none unless asked.
    [[nodiscard]] Vector2Int PictureMargin() const;
    /// The pictures decoded from now on are scaled to that size, each side at least 1 and at most the film's own. May
    /// be called while another thread reads the pictures.
    void SetPictureSize(Vector2Int size);
    /// The same, for pictures of the film's middle alone: `margin` of its pixels are left out on either side (left and
    /// right, top and bottom), as for a film whose sides lie off the screen. A margin is taken down to what the
    /// film's way of storing colour can begin a row or a column at, and leaves a pixel at least.
    void SetPictureShape(Vector2Int size, Vector2Int margin);
    /// The steps that a margin is taken down to; zero where the film's pictures cannot be cut at all.
    [[nodiscard]] Vector2Int MarginStep() const;
    /// Pictures per second.
    [[nodiscard]] double FrameRate() const { return m_FrameRate; }
    /// In seconds: the longer of the picture and the sound.
    [[nodiscard]] double Duration() const { return m_Duration; }
    [[nodiscard]] int64_t FrameCount() const;
    [[nodiscard]] const std::vector<VideoAudioTrack>& AudioTracks() const { return m_AudioTracks; }

    /// The next picture and its time in seconds; false after the last one, or when the rest is damaged.
    bool NextFrame(Image& picture, double& seconds);
    /// The same, with the margin that the picture was made with.
    bool NextFrame(Image& picture, double& seconds, Vector2Int& margin);
    /// The next picture read is the first one from that time on.
    void Seek(double seconds);
    /// The whole track as floats at its own rate; null when the file has no such track or it cannot be decoded.
    [[nodiscard]] std::shared_ptr<Sound> DecodeAudio(int track) const;
    /// The track as a sound decoded while it plays, from a file of its own; null as for `DecodeAudio`.
    [[nodiscard]] std::shared_ptr<Sound> StreamAudio(int track) const;

private:
    struct Streams;
    class FilmSoundSource;

    void Open();

    std::filesystem::path m_Path;
    std::shared_ptr<const std::string> m_FileData;
    std::unique_ptr<Streams> m_Streams;
    std::vector<VideoAudioTrack> m_AudioTracks;
    int m_Width = 0;
    int m_Height = 0;
    bool m_IsOpaque = false;
    std::unique_ptr<VideoPictureScaler> m_Scaler;
    double m_FrameRate = 0.0;
    double m_Duration = 0.0;
    double m_SkipUntil = 0.0;
    bool m_IsAtEnd = false;
};
