/*
 * Brings up the audio module: fetches or creates the AudioManager, hands it the voice-over
 * setting, attaches the pause handler to its object and then reports success.
 */
#include "audio/audio_manager_initializer.h"

#include "audio/audio_manager.h"
#include "audio/mixer/audio_manager_pause_handler.h"
#include "engine/scene/fields.h"

void AudioManagerSettings::Describe(Fields& fields) {
    ModuleSettings::Describe(fields);
    fields.Add("m_IsVoiceoverLocalized", m_IsVoiceoverLocalized);
}

void AudioManagerInitializer::InitializeModule() {
    AudioManager& audio = AudioManager::Instance();
    audio.SetUseLocalizedVO(m_Settings->IsVoiceoverLocalized());
    audio.Owner().GetOrAddComponent<Orvik::AudioManagement::AudioManagerPauseHandler>();
    OnSuccess();
}

// Reads the manager's own registration, so this turns false again once the manager retires.
bool AudioManagerInitializer::IsModuleInitialized() const {
    return !AudioManager::IsInstanceNull();
}
