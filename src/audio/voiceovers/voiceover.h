#pragma once

#include "audio/voiceovers/voiceover_resource.h"

#include <vector>

namespace OrvikStudios::Voiceovers {

/// A line whose clip lies under "Audio/VO/", in a locale's folder or else directly there.
class Voiceover : public VoiceoverResource {
public:
    /// The asset's own name, unless another is given.
    [[nodiscard]] const std::string& AudioClipName() const {
        return m_AudioClipName.empty() ? Name() : m_AudioClipName;
    }
    void SetAudioClipName(std::string name) { m_AudioClipName = std::move(name); }
    void SetAudioClip(AudioClipPtr audioClip);
    [[nodiscard]] bool IsLocalized() const { return m_IsLocalized; }

    AudioClipPtr GetAudioClip() override;
    void OnEnded() override;
    [[nodiscard]] bool Equals(const VoiceoverResource& other) const override;
    void Describe(Fields& fields) override;

private:
    AudioClipPtr LoadLocalizedClip(const std::vector<std::string>& localeIDs);

    std::string m_AudioClipName;
    bool m_IsLocalized = true;
    /// The locale under which the localized clip was last found.
    std::string m_LocalizationKey;
    AudioClipPtr m_AudioClip;
    AudioClipPtr m_LocalizedAudioClip;
};

} // namespace OrvikStudios::Voiceovers
