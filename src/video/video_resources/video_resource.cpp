/*
 * Holds a film's settings, counts its views and describes its sound tracks. The view count lives
 * in the preferences under a key made from the name, and IsSkippable compares it with the required
 * number. Setting a clip rebuilds the track list from it. The static helpers take any clip, so
 * they also serve clips that are not stored in m_Clip.
 */
#include "video/video_resources/video_resource.h"

#include "engine/audio/audio_clip.h"
#include "engine/base/strings.h"
#include "engine/platform/preferences.h"
#include "engine/scene/fields.h"
#include "engine/video/video_clip.h"

#include <fmt/format.h>

namespace OrvikStudios::Videos::VideoResources {

void VideoResource::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("m_AudioTracks", m_AudioTracks);
    fields.Add("m_AudioClip", m_AudioClip);
    fields.Add("m_ControlledAudioTrackCount", m_ControlledAudioTrackCount);
    fields.Add("m_AspectRatio", m_AspectRatio);
    fields.Add("m_GLClearOnLoad", m_GLClearOnLoad);
    fields.Add("m_ClearOnLoadColor", m_ClearOnLoadColor);
    fields.Add("m_GLClearOnClose", m_GLClearOnClose);
    fields.Add("m_ClearOnCloseColor", m_ClearOnCloseColor);
    fields.Add("m_IsLooping", m_IsLooping);
    fields.Add("m_SendFrameReadyEvents", m_SendFrameReadyEvents);
    fields.Add("m_SkipOnDrop", m_SkipOnDrop);
    fields.Add("m_WaitForFirstFrame", m_WaitForFirstFrame);
    fields.Add("m_Source", m_Source);
    fields.Add("m_Clip", m_Clip);
    fields.Add("m_Url", m_Url);
    fields.Add("m_PlaybackSpeed", m_PlaybackSpeed);
    fields.Add("m_StartTime", m_StartTime);
    fields.Add("m_TimeSource", m_TimeSource);
    fields.Add("m_BackgroundColor", m_BackgroundColor);
    fields.Add("m_IsUIVisibleOnPlaybackStart", m_IsUIVisibleOnPlaybackStart);
    fields.Add("m_SkipButtonSprite", m_SkipButtonSprite);
    fields.Add("m_SkipButtonSpriteOnPress", m_SkipButtonSpriteOnPress);
    fields.Add("m_PauseButtonSprite", m_PauseButtonSprite);
    fields.Add("m_PauseButtonSpriteOnPress", m_PauseButtonSpriteOnPress);
    fields.Add("m_PlayButtonSprite", m_PlayButtonSprite);
    fields.Add("m_PlayButtonSpriteOnPress", m_PlayButtonSpriteOnPress);
    fields.Add("m_SliderHandleSprite", m_SliderHandleSprite);
    fields.Add("m_SliderBackgroundSprite", m_SliderBackgroundSprite);
    fields.Add("m_SliderFillSprite", m_SliderFillSprite);
    fields.Add("m_UIControlsMask", m_UIControlsMask);
    fields.Add("m_UIControlsHideDelay", m_UIControlsHideDelay);
    fields.Add("m_UIControlsShowDelay", m_UIControlsShowDelay);
    fields.Add("m_ViewsBeforeSkipEnabled", m_ViewsBeforeSkipEnabled);
    fields.Add("m_ClipInstanceId", m_ClipInstanceId);
}

// The clip's name wins over the asset's own. As ViewCountKey is built from it, setting another
// clip can lead to another view count.
std::string VideoResource::Name() const {
    return m_Clip ? m_Clip->Name() : Asset::Name();
}

void VideoResource::SetName(std::string name) {
    if (m_Clip) {
        // The clip gets the name first, because the move below empties the string. Renaming also
        // changes the view count key, and the count under the old key is not carried over.
        m_Clip->SetName(name);
    }
    Asset::SetName(std::move(name));
}

// Resources with the same name share one count.
std::string VideoResource::ViewCountKey() const {
    return Strings::Replace(std::string(VIEW_COUNT_KEY_FORMAT), "{0}", Name());
}

int VideoResource::GetViewCount(int defaultValue) const {
    return Preferences::GetInt(ViewCountKey(), defaultValue);
}

void VideoResource::SetViewCount(int count) {
    Preferences::SetInt(ViewCountKey(), count);
    // Writes the count out at once instead of leaving it to a later flush.
    Preferences::Flush();
}

bool VideoResource::IsSkippable() const {
    // With 2 required views, counts of 0 and 1 give false and 2 gives true. With 0 required, a
    // film never seen can be skipped.
    return GetViewCount(0) >= m_ViewsBeforeSkipEnabled;
}

std::shared_ptr<VideoClip> VideoResource::GetVideoClip() {
    return m_Clip;
}

void VideoResource::SetClip(std::shared_ptr<VideoClip> clip) {
    m_Clip = std::move(clip);
    UpdateAudioTracksData();
}

void VideoResource::UpdateAudioTracksData() {
    // The whole list is replaced, so volumes or flags set on the old entries are lost. Without a
    // clip the list is empty and the count 0.
    m_AudioTracks = GetAudioTracksData(m_Clip.get());
    m_ControlledAudioTrackCount = m_Clip ? m_Clip->AudioTrackCount() : 0;
}

uint16_t VideoResource::GetAudioLanguageIndex(std::string_view language) const {
    // Searches the stored m_Clip and does not call the virtual GetVideoClip.
    return GetAudioLanguageIndex(m_Clip.get(), language);
}

uint16_t VideoResource::GetAudioLanguageIndex(const VideoClip* clip, std::string_view language) {
    // An empty language is refused here, so it cannot match a track that has no language set.
    if (clip == nullptr || language.empty()) {
        return ErrorCodes::INDEX_NOT_FOUND;
    }
    uint16_t found = ErrorCodes::INDEX_NOT_FOUND;
    // The loop does not stop at a match, so the last one wins: for tracks "en", "fr" and "EN",
    // asking for "en" gives 2.
    for (int track = 0; track < clip->AudioTrackCount(); ++track) {
        if (Strings::EqualsIgnoringCase(clip->GetAudioLanguage(track), language)) {
            found = static_cast<uint16_t>(track);
        }
    }
    return found;
}

std::vector<VideoAudioTrackData> VideoResource::GetAudioTracksData(const VideoClip* clip) {
    std::vector<VideoAudioTrackData> tracks;
    if (clip == nullptr) {
        return tracks;
    }
    for (int track = 0; track < clip->AudioTrackCount(); ++track) {
        // Only what the clip knows is filled in; the entry keeps its defaults of enabled, not
        // muted and volume 1.
        VideoAudioTrackData& data = tracks.emplace_back();
        data.SetChannelCount(static_cast<uint16_t>(clip->GetAudioChannelCount(track)));
        data.SetLanguage(clip->GetAudioLanguage(track));
        data.SetSampleRate(static_cast<uint32_t>(clip->GetAudioSampleRate(track)));
        // Reads the values back from the entry, so the three setters above must run first. A
        // stereo track may be named "Track 0 (2 ch, 48000 Hz) [en]".
        data.SetName(fmt::format("Track {} ({} ch, {} Hz) [{}]", track, data.ChannelCount(), data.SampleRate(),
                                 data.Language()));
    }
    return tracks;
}

} // namespace OrvikStudios::Videos::VideoResources
