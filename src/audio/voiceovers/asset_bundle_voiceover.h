#pragma once

#include "audio/voiceovers/voiceover_resource.h"

class AssetBundle;

namespace OrvikStudios::Voiceovers {

/// A line whose clip comes from the current locale's bundle. One bundle is open at a time, shared by all such lines.
class AssetBundleVoiceover : public VoiceoverResource {
public:
    static bool FileExistsInStreamingAssets(const std::string& uri);
    static std::string ConvertLegacyLocaleID(std::string_view localeID);

    AudioClipPtr GetAudioClip() override;
    void OnEnded() override;
    void Describe(Fields& fields) override;

private:
    std::string m_AudioClipName;
    AudioClipPtr m_AudioClip;
    std::weak_ptr<AssetBundle> m_BundleOfClip;
};

} // namespace OrvikStudios::Voiceovers
