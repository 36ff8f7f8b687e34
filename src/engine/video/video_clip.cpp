/*
 * Turns a film file's bytes into a clip that keeps them whole and shared. A decoder opened once at
 * loading tells the size, length, rate and tracks, and is then dropped. Each playback opens a
 * decoder of its own over the same bytes, so none disturbs another's place.
 */
#include "engine/video/video_clip.h"

std::shared_ptr<VideoClip> VideoClip::Decode(const AssetFile& file) {
    return FromFileData(file.path, file.Read());
}

std::shared_ptr<VideoClip> VideoClip::FromFileData(std::string name, std::string fileData) {
    auto clip = std::make_shared<VideoClip>();
    clip->m_FileData = std::make_shared<const std::string>(std::move(fileData));
    // Reading the streams once tells the clip's size, length and tracks, and refuses what is no film.
    const VideoDecoder decoder(clip->m_FileData, name);
    clip->m_AudioTracks = decoder.AudioTracks();
    clip->m_Length = decoder.Duration();
    clip->m_FrameRate = decoder.FrameRate();
    clip->m_Width = decoder.Width();
    clip->m_Height = decoder.Height();
    return clip;
}

// Tracks count from 0: with two of them, -1 and 2 both give the empty string here and 0 below.
std::string VideoClip::GetAudioLanguage(int track) const {
    return track >= 0 && track < AudioTrackCount() ? m_AudioTracks[track].language : std::string();
}

int VideoClip::GetAudioChannelCount(int track) const {
    return track >= 0 && track < AudioTrackCount() ? m_AudioTracks[track].channels : 0;
}

int VideoClip::GetAudioSampleRate(int track) const {
    return track >= 0 && track < AudioTrackCount() ? m_AudioTracks[track].rate : 0;
}

std::unique_ptr<VideoDecoder> VideoClip::OpenDecoder() const {
    return std::make_unique<VideoDecoder>(m_FileData, Name());
}
