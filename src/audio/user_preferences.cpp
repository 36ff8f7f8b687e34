/*
 * Reads and writes the settings through the save manager and passes the sound switches on to the
 * audio and voice-over managers. The typed getters and setters funnel into LoadLike and Save,
 * which box the value, pick the store's overload by its type and raise an event for listeners. At
 * start-up, Load first moves values from older keys to the present ones and then applies the
 * music, effects and voice-over switches. The key names and the events are shared through PerApp,
 * so other key names must be set before the first read.
 */
#include "audio/user_preferences.h"

#include "audio/audio_manager.h"
#include "audio/voiceovers/voiceover_manager.h"
#include "core/logging/deorvik.h"
#include "engine/platform/preferences.h"
#include "persistence/save/save_manager.h"

namespace OrvikStudios::Settings::Configurations {

namespace {

constexpr std::string_view LOG_TAG = "OrvikSettings";
// Fixed here and not part of KeyNames, so the configuration cannot rename it; it has no older key
// to move from either.
constexpr const char* ADVERTISEMENTS_KEY = "AdvertisementPromoKey";

struct PreferenceEvents {
    Event<const std::string&, const Boxed&> saved;
    Event<const std::string&, const Boxed&> loaded;
    Event<const std::string&> deleted;
};

/// Hands the action the value as its own type. False for a type that cannot be saved.
template <class Action>
bool WithSavableValue(const Boxed& value, Action action) {
    // Reports whether the pointer was set, which lets the chain of || below stop at the first
    // matching type: the action runs once at most, and not at all for an unsupported type.
    const auto offer = [&](const auto* typed) {
        if (typed != nullptr) {
            action(*typed);
        }
        return typed != nullptr;
    };
    return offer(value.TryAs<bool>()) || offer(value.TryAs<float>()) || offer(value.TryAs<int>()) ||
           offer(value.TryAs<std::string>());
}

} // namespace

UserPreferences::KeyNames& UserPreferences::Keys() {
    return PerApp<KeyNames>::Get();
}

Event<const std::string&, const Boxed&>& UserPreferences::PreferenceSaved() {
    return PerApp<PreferenceEvents>::Get().saved;
}

Event<const std::string&, const Boxed&>& UserPreferences::PreferenceLoaded() {
    return PerApp<PreferenceEvents>::Get().loaded;
}

Event<const std::string&>& UserPreferences::PreferenceDeleted() {
    return PerApp<PreferenceEvents>::Get().deleted;
}

// Like the other getters, this goes to the store at each call and raises PreferenceLoaded, also
// when the answer is just the default.
bool UserPreferences::MusicEnabled() {
    return Load(Keys().MusicEnabledKey, Defaults::MUSIC_ENABLED);
}

bool UserPreferences::SoundEffectsEnabled() {
    return Load(Keys().SoundEffectsEnabledKey, Defaults::SOUND_EFFECTS_ENABLED);
}

bool UserPreferences::VoiceoversEnabled() {
    return Load(Keys().VoiceoversEnabledKey, Defaults::VOICEOVERS_ENABLED);
}

bool UserPreferences::MobileDataEnabled() {
    return Load(Keys().MobileDataEnabledKey, Defaults::MOBILE_DATA_ENABLED);
}

bool UserPreferences::AdvertisementsEnabled() {
    return Load(ADVERTISEMENTS_KEY, Defaults::ADVERTISEMENTS_ENABLED);
}

// With saveState false the switch is applied but the stored choice stays as it was. The manager
// takes a mute flag, hence the negation: enabled true becomes mute false.
void UserPreferences::SetMusicEnabled(bool isEnabled, bool saveState) {
    if (saveState) {
        Save(Keys().MusicEnabledKey, isEnabled);
    }
    AudioManager::Instance().MuteMusic(!isEnabled);
}

void UserPreferences::SetSoundEffectsEnabled(bool isEnabled, bool saveState) {
    if (saveState) {
        Save(Keys().SoundEffectsEnabledKey, isEnabled);
    }
    AudioManager::Instance().MuteSFX(!isEnabled);
}

void UserPreferences::SetVoiceoversEnabled(bool isEnabled, bool saveState) {
    if (saveState) {
        Save(Keys().VoiceoversEnabledKey, isEnabled);
    }
    // Two managers play voice lines, and both have to be told or one would keep its former state.
    AudioManager::Instance().EnableVO(isEnabled);
    Voiceovers::VoiceoverManager::Instance().SetIsEnabled(isEnabled);
}

void UserPreferences::SetMobileDataEnabled(bool isEnabled) {
    Save(Keys().MobileDataEnabledKey, isEnabled);
}

void UserPreferences::SetAdvertisementsEnabled(bool isEnabled) {
    Save(ADVERTISEMENTS_KEY, isEnabled);
}

void UserPreferences::Load() {
    // Must come before the getters below, which would otherwise miss a choice still held under an
    // older key.
    TransferLegacySettings();
    // Passing false keeps a value that was only just read, possibly a mere default, from being
    // written back.
    SetMusicEnabled(MusicEnabled(), false);
    SetSoundEffectsEnabled(SoundEffectsEnabled(), false);
    SetVoiceoversEnabled(VoiceoversEnabled(), false);
}

void UserPreferences::TransferLegacySettings() {
    TransferValue(LegacyKeys::MOBILE_DATA_ENABLED, Keys().MobileDataEnabledKey, Defaults::MOBILE_DATA_ENABLED);
    TransferValue(LegacyKeys::MUSIC_ENABLED, Keys().MusicEnabledKey, Defaults::MUSIC_ENABLED);
    TransferValue(LegacyKeys::SOUND_EFFECTS_ENABLED, Keys().SoundEffectsEnabledKey, Defaults::SOUND_EFFECTS_ENABLED);
    TransferValue(LegacyKeys::VOICEOVERS_ENABLED, Keys().VoiceoversEnabledKey, Defaults::VOICEOVERS_ENABLED);
}

void UserPreferences::Save(const std::string& key, const Boxed& value) {
    // Both refusals return before the store and the event, so listeners hear nothing of them.
    if (key.empty()) {
        Deorvik::LogError(LOG_TAG, "Key is null or empty.");
        return;
    }
    if (value.IsNull()) {
        Deorvik::LogErrorFormat(LOG_TAG, "Value for key \"{0}\" is null.", key);
        return;
    }
    if (!WithSavableValue(value, [&](const auto& typed) { SaveManager::Instance().Save(key, typed); })) {
        Deorvik::LogErrorFormat(LOG_TAG, "Unable to save object of type \"{0}\".", value.KindName());
    }
    PreferenceSaved().Raise(key, value);
}

void UserPreferences::Delete(const std::string& key) {
    SaveManager::Instance().Remove(key);
    PreferenceDeleted().Raise(key);
}

Boxed UserPreferences::LoadLike(const std::string& key, const Boxed& defaultValue) {
    Boxed value = defaultValue;
    // The type of the default selects what is loaded, so the result fits the As<T> in the public
    // Load. An unsupported type leaves the default in place.
    if (!WithSavableValue(defaultValue, [&](const auto& typed) { value = SaveManager::Instance().Load(key, typed); })) {
        Deorvik::LogErrorFormat(LOG_TAG, "Unable to load object of type \"{0}\".", defaultValue.KindName());
    }
    PreferenceLoaded().Raise(key, value);
    return value;
}

void UserPreferences::TransferValue(const std::string& fromKey, const std::string& toKey, const Boxed& defaultValue) {
    if (Preferences::HasKey(fromKey) && !toKey.empty()) {
        // The old value replaces whatever the new key holds, so the old key has to go afterwards,
        // or the next Load would overwrite a later choice. With isMusicOn false, MusicEnabled
        // becomes false and isMusicOn is removed. The two keys must differ.
        Save(toKey, LoadLike(fromKey, defaultValue));
        Delete(fromKey);
    }
}

} // namespace OrvikStudios::Settings::Configurations
