#pragma once

#include "core/values/boxed.h"
#include "engine/base/event.h"

namespace OrvikStudios::Settings::Configurations {

/// The grown-up's saved choices. Each is saved as it is set, and those about sound are applied at once.
class UserPreferences {
public:
    struct Defaults {
        static constexpr bool ADVERTISEMENTS_ENABLED = true;
        static constexpr bool MOBILE_DATA_ENABLED = false;
        static constexpr bool MUSIC_ENABLED = true;
        static constexpr bool SOUND_EFFECTS_ENABLED = true;
        static constexpr bool VOICEOVERS_ENABLED = true;
    };

    /// What older versions saved them under.
    struct LegacyKeys {
        static constexpr const char* MOBILE_DATA_ENABLED = "isCellDataEnabled";
        static constexpr const char* MUSIC_ENABLED = "isMusicOn";
        static constexpr const char* SOUND_EFFECTS_ENABLED = "isSFXOn";
        static constexpr const char* VOICEOVERS_ENABLED = "isVOSFXOn";
    };

    /// What they are saved under; the settings configuration may name other keys.
    struct KeyNames {
        std::string MobileDataEnabledKey = "MobileDataEnabled";
        std::string MusicEnabledKey = "MusicEnabled";
        std::string SoundEffectsEnabledKey = "SoundEffectsEnabled";
        std::string VoiceoversEnabledKey = "VoiceoversEnabled";
    };

    static KeyNames& Keys();

    static Event<const std::string&, const Boxed&>& PreferenceSaved();
    static Event<const std::string&, const Boxed&>& PreferenceLoaded();
    static Event<const std::string&>& PreferenceDeleted();

    static bool MusicEnabled();
    static bool SoundEffectsEnabled();
    static bool VoiceoversEnabled();
    static bool MobileDataEnabled();
    static bool AdvertisementsEnabled();
    static bool AreAdvertisementsEnabled() { return AdvertisementsEnabled(); }
    static void SetMusicEnabled(bool isEnabled, bool saveState = true);
    static void SetSoundEffectsEnabled(bool isEnabled, bool saveState = true);
    static void SetVoiceoversEnabled(bool isEnabled, bool saveState = true);
    static void SetMobileDataEnabled(bool isEnabled);
    static void SetAdvertisementsEnabled(bool isEnabled);

    /// Moves the values of older keys, then applies the saved state to the sound.
    static void Load();
    static void TransferLegacySettings();

    // A value is a bool, a float, an int or a text.
    static void Save(const std::string& key, const Boxed& value);
    static void Delete(const std::string& key);

    template <class T>
    static T Load(const std::string& key, const T& defaultValue = {}) {
        return LoadLike(key, Boxed(defaultValue)).template As<T>();
    }

private:
    static Boxed LoadLike(const std::string& key, const Boxed& defaultValue);
    static void TransferValue(const std::string& fromKey, const std::string& toKey, const Boxed& defaultValue);
};

} // namespace OrvikStudios::Settings::Configurations
