/*
 * Registers the fields of a sound track's description and formats them as one line of text.
 */
#include "video/video_resources/video_audio_track_data.h"

#include "engine/scene/fields.h"

#include <fmt/format.h>

namespace OrvikStudios::Videos::VideoResources {

namespace {

// fmt would print a bool in lower case; the log text uses capitals.
const char* BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace

void VideoAudioTrackData::Describe(Fields& fields) {
    fields.Add("m_Name", m_Name);
    fields.Add("m_IsEnabled", m_IsEnabled);
    fields.Add("m_IsMuted", m_IsMuted);
    fields.Add("m_Volume", m_Volume);
    fields.Add("m_Language", m_Language);
    fields.Add("m_SampleRate", m_SampleRate);
    fields.Add("m_ChannelCount", m_ChannelCount);
}

std::string VideoAudioTrackData::ToString() const {
    // The two literals join into one format string, so the arguments must follow its order:
    // channel count first, volume last.
    return fmt::format(R"(VideoAudioTrackData (ChannelCount="{}", IsEnabled="{}", IsMuted="{}", Language="{}", )"
                       R"(Name="{}", SampleRate="{}", Volume="{}"))",
                       m_ChannelCount, BoolText(m_IsEnabled), BoolText(m_IsMuted), m_Language, m_Name, m_SampleRate,
                       m_Volume);
}

} // namespace OrvikStudios::Videos::VideoResources
