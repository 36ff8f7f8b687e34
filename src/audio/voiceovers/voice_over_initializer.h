#pragma once

#include "core/startup/module_initializer.h"

namespace OrvikStudios::Voiceovers::Initialization {

/// How the per-locale archives of voice clips are named, and where they lie.
class AssetBundleSettings {
public:
    AssetBundleSettings();

    [[nodiscard]] const std::string& BaseFileName() const { return m_BaseFileName; }
    [[nodiscard]] const std::string& FileExtension() const { return m_FileExtension; }
    [[nodiscard]] const std::string& RelativePath() const { return m_RelativePath; }

    void Describe(Fields& fields);

private:
    std::string m_BaseFileName = "voiceovers";
    /// Without the dot.
    std::string m_FileExtension;
    std::string m_RelativePath = "Bundles/";
};

class VoiceOverSettings : public ModuleSettings {
public:
    static bool IsVoiceoverAudioEnabled();
    /// The user's voice-over choice, as the module's settings see it.
    [[nodiscard]] bool IsAudioEnabled() const { return IsVoiceoverAudioEnabled(); }

    [[nodiscard]] const AssetBundleSettings& GetAssetBundleSettings() const { return m_AssetBundleSettings; }

    void Describe(Fields& fields) override;

private:
    AssetBundleSettings m_AssetBundleSettings;
};

/// Creates the voice-over engine and switches it as the user has chosen.
class VoiceOverInitializer : public ModuleInitializerOf<VoiceOverSettings> {
protected:
    void InitializeModule() override;
    [[nodiscard]] bool IsModuleInitialized() const override;
};

} // namespace OrvikStudios::Voiceovers::Initialization
