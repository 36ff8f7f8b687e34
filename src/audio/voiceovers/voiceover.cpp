/*
 * Resolves a line to its clip and keeps what it finds. A clip set directly wins; otherwise the
 * locale override is preferred to the fallback chain, and the folder without a locale comes last.
 */
#include "audio/voiceovers/voiceover.h"

#include "audio/audio_manager.h"
#include "engine/scene/fields.h"

#include <fmt/core.h>

#include <algorithm>

namespace OrvikStudios::Voiceovers {

namespace {

constexpr std::string_view AUDIOCLIP_PATH_FORMAT = "Audio/VO/{0}";
constexpr std::string_view LOCALIZED_AUDIOCLIP_PATH_FORMAT = "Audio/VO/{0}/{1}";

} // namespace

void Voiceover::Describe(Fields& fields) {
    VoiceoverResource::Describe(fields);
    fields.Add("m_AudioClipName", m_AudioClipName);
    fields.Add("m_IsLocalized", m_IsLocalized);
    fields.Add("m_AudioClip", m_AudioClip);
}

void Voiceover::SetAudioClip(AudioClipPtr audioClip) {
    // A null clip leaves the name as it was, so GetAudioClip can still search by it.
    m_AudioClip = std::move(audioClip);
    if (m_AudioClip) {
        m_AudioClipName = m_AudioClip->Name();
    }
}

AudioClipPtr Voiceover::GetAudioClip() {
    if (m_AudioClip) {
        return m_AudioClip;
    }
    const std::vector<std::string> chain = AudioManager::GetFallbackLocaleIdentifiers();
    // The kept clip serves as long as its locale is in the chain. One found under "de" is looked
    // up afresh once the chain is "fr", "en".
    if (!m_LocalizedAudioClip || std::ranges::find(chain, m_LocalizationKey) == chain.end()) {
        m_LocalizedAudioClip = LoadLocalizedClip(chain);
    }
    if (!LocaleOverride().empty()) {
        // An override without a clip of its own leaves the chain's result in place.
        if (AudioClipPtr preferred = LoadLocalizedClip({LocaleOverride()})) {
            m_LocalizedAudioClip = std::move(preferred);
        }
    }
    if (m_LocalizedAudioClip) {
        return m_LocalizedAudioClip;
    }
    m_AudioClip = Assets::Load<AudioClip>(fmt::format(AUDIOCLIP_PATH_FORMAT, AudioClipName()));
    return m_AudioClip;
}

void Voiceover::OnEnded() {
    if (m_AudioClip) {
        m_AudioClip->ReleaseSamples();
    }
}

bool Voiceover::Equals(const VoiceoverResource& other) const {
    // The cast is valid only for another Voiceover, so the base comparison has to come first.
    return VoiceoverResource::Equals(other) && m_IsLocalized == static_cast<const Voiceover&>(other).m_IsLocalized;
}

AudioClipPtr Voiceover::LoadLocalizedClip(const std::vector<std::string>& localeIDs) {
    if (!m_IsLocalized) {
        return nullptr;
    }
    // The order of the locales is their rank: the first with a clip wins, and its identifier is
    // kept for the check in GetAudioClip.
    for (const std::string& localeID : localeIDs) {
        if (auto clip =
                Assets::Load<AudioClip>(fmt::format(LOCALIZED_AUDIOCLIP_PATH_FORMAT, localeID, AudioClipName()))) {
            m_LocalizationKey = localeID;
            return clip;
        }
    }
    return nullptr;
}

} // namespace OrvikStudios::Voiceovers
