/*
 * Forwards the save manager's older switches to UserPreferences. These methods keep no copy in
 * SaveManager, so a change made directly there is seen here at once, and they do not themselves
 * use the keyed Load and Save.
 */
#include "persistence/save/save_manager.h"

#include "audio/user_preferences.h"

using OrvikStudios::Settings::Configurations::UserPreferences;

bool SaveManager::IsCellDataEnabled() const {
    return UserPreferences::MobileDataEnabled();
}

void SaveManager::SetIsCellDataEnabled(bool isEnabled) {
    UserPreferences::SetMobileDataEnabled(isEnabled);
}

bool SaveManager::IsMusicOn() const {
    return UserPreferences::MusicEnabled();
}

void SaveManager::SetIsMusicOn(bool isOn) {
    UserPreferences::SetMusicEnabled(isOn);
}

bool SaveManager::IsSFXOn() const {
    return UserPreferences::SoundEffectsEnabled();
}

void SaveManager::SetIsSFXOn(bool isOn) {
    UserPreferences::SetSoundEffectsEnabled(isOn);
}

// Corresponds to the voiceover switch, which is separate from the sound effects one.
bool SaveManager::IsVOSFXOn() const {
    return UserPreferences::VoiceoversEnabled();
}

void SaveManager::SetIsVOSFXOn(bool isOn) {
    UserPreferences::SetVoiceoversEnabled(isOn);
}
