/*
 * Checks that the sound preferences act on the audio managers at once, which of them last through
 * a restart, and how values are stored. The tests write through UserPreferences, then read the
 * managers or the raw Preferences keys to see the effect.
 */
#include "audio/user_preferences.h"

#include "app/game_types.h"
#include "audio/audio_manager.h"
#include "audio/voiceovers/voiceover_manager.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"

namespace {

using OrvikStudios::Settings::Configurations::UserPreferences;
using OrvikStudios::Voiceovers::VoiceoverManager;
using UserPreferencesTest = EngineTest;

// Gives music, effects and the two voice switches in that order, turning the mute flags round so
// that true means audible throughout.
std::array<bool, 4> WhatIsSwitchedOn() {
    const AudioManager& audio = AudioManager::Instance();
    return {!audio.IsMusicMuted(), !audio.IsSFXMuted(), audio.IsVOEnabled(), VoiceoverManager::Instance().IsEnabled()};
}

TEST_F(UserPreferencesTest, TheSoundSwitchesActAtOnceAndThoseSavedSurviveARestart) {
    UserPreferences::SetMusicEnabled(false);
    // The second argument keeps this change out of storage, so after the restart effects are on
    // again while music and voices stay off.
    UserPreferences::SetSoundEffectsEnabled(false, false);
    UserPreferences::SetVoiceoversEnabled(false);
    EXPECT_EQ(WhatIsSwitchedOn(), (std::array{false, false, false, false}));

    Restart();
    App().Launch(FIRST_SCENE);
    ASSERT_TRUE(RunUntil([] { return Scenes::FindLoaded("Splash") != nullptr; }));
    EXPECT_EQ(WhatIsSwitchedOn(), (std::array{false, true, false, false}));
}

// The old key's 0 replaces the saved 1 and is then deleted, so a later load can't overwrite newer
// choices. Without an old music key, no new one is written.
TEST_F(UserPreferencesTest, AnOlderKeyOverwritesItsSuccessorOnce) {
    UserPreferences::SetSoundEffectsEnabled(true);
    Preferences::SetInt("isSFXOn", 0);
    UserPreferences::Load();
    EXPECT_TRUE(AudioManager::Instance().IsSFXMuted());
    EXPECT_EQ(Preferences::GetInt("SoundEffectsEnabled", 1), 0);
    EXPECT_FALSE(Preferences::HasKey("isSFXOn"));
    EXPECT_FALSE(Preferences::HasKey("MusicEnabled"));
}

TEST_F(UserPreferencesTest, OnlyTheFourSavableTypesAreKept) {
    UserPreferences::Save("Name", "Tilly");
    EXPECT_EQ(UserPreferences::Load<std::string>("Name"), "Tilly");

    UserPreferences::Save("", 1);
    EXPECT_TRUE(TakeError("Key is null or empty."));
    // The literal is a double, a type that Save rejects with an error and without writing the key.
    UserPreferences::Save("Height", 1.25);
    EXPECT_TRUE(TakeError("Unable to save object of type"));
    EXPECT_FALSE(Preferences::HasKey("Height"));
}

} // namespace
