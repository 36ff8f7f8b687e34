#include "audio/voiceovers/voiceover_resource.h"

#include "engine/scene/fields.h"

#include <algorithm>

namespace OrvikStudios::Voiceovers {

void VoiceoverResource::Describe(Fields& fields) {
    Asset::Describe(fields);
    fields.Add("m_DelayDuration", m_DelayDuration);
    fields.Add("m_DisableDuration", m_DisableDuration);
    fields.Add("m_PostPlaybackDelayDuration", m_PostPlaybackDelayDuration);
    fields.Add("m_PlaybackDuration", m_PlaybackDuration);
    fields.Add("m_IsForced", m_IsForced);
    fields.Add("m_IsQueueable", m_IsQueueable);
    fields.Add("m_Priority", m_Priority);
    fields.Add("m_LocaleOverride", m_LocaleOverride);
}

float VoiceoverResource::PlaybackDuration() {
    if (!HasFixedDuration()) {
        if (const AudioClipPtr clip = GetAudioClip()) {
            m_PlaybackDuration = clip->Length();
        }
    }
    return m_PlaybackDuration;
}

bool VoiceoverResource::Equals(const VoiceoverResource& other) const {
    return typeid(*this) == typeid(other) && Name() == other.Name() && m_DelayDuration == other.m_DelayDuration &&
           m_DisableDuration == other.m_DisableDuration && m_IsQueueable == other.m_IsQueueable &&
           Priority() == other.Priority();
}

bool VoiceoverResource::AreEqual(const VoiceoverResource* a, const VoiceoverResource* b) {
    return a != nullptr && b != nullptr ? a->Equals(*b) : a == b;
}

void ParseValue(std::string_view text, VoiceoverResource::StoredPriority& priority) {
    using enum VoiceoverResource::ePriority;
    using Entry = std::pair<std::string_view, VoiceoverResource::ePriority>;
    static constexpr Entry NAMED[] = {{"VERY_LOW", VERY_LOW}, {"LOW", LOW},   {"DEFAULT", DEFAULT},
                                      {"MEDIUM", MEDIUM},     {"HIGH", HIGH}, {"VERY_HIGH", VERY_HIGH}};
    const Entry* named = std::ranges::find(NAMED, text, &Entry::first);
    priority.value = named != std::end(NAMED) ? named->second : VoiceoverResource::ePriority{Parsed<int>(text)};
}

} // namespace OrvikStudios::Voiceovers
