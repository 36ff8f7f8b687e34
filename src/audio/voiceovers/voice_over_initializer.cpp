/*
 * Brings up the voice-over manager at startup with the user's choice applied, and describes the
 * settings that name the clip archives.
 */
#include "audio/voiceovers/voice_over_initializer.h"

#include "audio/user_preferences.h"
#include "audio/voiceovers/voiceover_manager.h"
#include "engine/platform/asset_bundle.h"
#include "engine/scene/fields.h"

namespace OrvikStudios::Voiceovers::Initialization {

// Drops the first character, the dot: ".abc" would become "abc". The constant must not be empty,
// or substr throws.
AssetBundleSettings::AssetBundleSettings() : m_FileExtension(AssetBundle::EXTENSION.substr(1)) {}

void AssetBundleSettings::Describe(Fields& fields) {
    fields.Add("m_BaseFileName", m_BaseFileName);
    fields.Add("m_FileExtension", m_FileExtension);
    fields.Add("m_RelativePath", m_RelativePath);
}

bool VoiceOverSettings::IsVoiceoverAudioEnabled() {
    return Settings::Configurations::UserPreferences::VoiceoversEnabled();
}

void VoiceOverSettings::Describe(Fields& fields) {
    ModuleSettings::Describe(fields);
    fields.Add("m_AssetBundleSettings", m_AssetBundleSettings);
}

void VoiceOverInitializer::InitializeModule() {
    // The choice is read once, here; a later change does not reach the manager through this call.
    VoiceoverManager::Instance().SetIsEnabled(VoiceOverSettings::IsVoiceoverAudioEnabled());
    OnSuccess();
}

bool VoiceOverInitializer::IsModuleInitialized() const {
    return !VoiceoverManager::IsInstanceNull();
}

} // namespace OrvikStudios::Voiceovers::Initialization
