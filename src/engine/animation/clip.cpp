/*
 * Names the fields under which clips, tracks and events are loaded, and works out how long a clip
 * lasts. OnAfterLoad has AnimatedProperty check each track, so unfit keys fail at loading instead
 * of during play. An ease or relative flag that a track leaves unset falls back to the clip's own.
 */
#include "engine/animation/clip.h"

#include "engine/animation/animated_property.h"
#include "engine/scene/fields.h"

#include <algorithm>

void ClipTrack::Describe(Fields& fields) {
    fields.Add("path", paths);
    fields.Add("field", field, Required);
    fields.Add("keys", keys);
    fields.Add("ease", ease);
    fields.Add("relative", isRelative);
    fields.Add("delay", delay);
    fields.Add("optional", isOptional);
}

void ClipTrack::OnAfterLoad() const {
    AnimatedProperty::CheckTrack(*this);
}

void ClipEvent::Describe(Fields& fields) {
    fields.Add("time", time);
    fields.Add("call", method, Required);
    fields.Add("text", text);
    fields.Add("path", path);
}

void Clip::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("wrap", m_Wrap);
    fields.Add("length", m_Length);
    fields.Add("layer", m_Layer);
    fields.Add("ease", m_Ease);
    fields.Add("relative", m_IsRelative);
    fields.Add("reset", m_Resets);
    fields.AddEach("track", m_Tracks);
    fields.AddEach("event", m_Events);
}

float Clip::Length() const {
    // A set length wins over the keys. Otherwise a track ending at 1.0 with a delay of 0.5 needs
    // 1.5 seconds, or 1.0 in a loop, and an event at 2.0 makes it 2.0 in both.
    if (m_Length) {
        return std::max(*m_Length, 0.0f);
    }
    float length = 0.0f;
    for (const ClipTrack& track : m_Tracks) {
        // In a loop the delayed keys wrap round instead of lengthening it.
        length = std::max(length, track.keys.EndTime() + (m_Wrap == eClipWrap::Loop ? 0.0f : track.delay));
    }
    for (const ClipEvent& event : m_Events) {
        length = std::max(length, event.time);
    }
    return length;
}
