/*
 * Plays clips through the shared mixer, lets simulated time pass and checks which clip is heard
 * and how loudly. RunSeconds and RunFrames move the time on, so a check that directly follows a
 * call shows what the call did at once. Many waits are set just short of or just past the end of a
 * fade, a delay or a clip. The last test needs no mixer and feeds blocks straight to the stereo
 * filter.
 */
#include "audio/mixer/simulated_stereo_audio.h"
#include "audio_test.h"
#include "core/pause/pause_manager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What Heard returns for a clip that is not playing; a muted clip that still runs gives 0 instead.
constexpr float SILENT = -1.0f;
// The tolerance for values read in mid-fade or in mid-play, where the last frame may fall a little
// early or late.
constexpr float ONE_FRAME_OF_FADE = 0.04f;

class AudioManagerTest : public AudioTest {
protected:
    // Thirty seconds outlast the waits of these tests, so such a clip falls silent because the
    // mixer stopped it and not because it ran out.
    AudioClipPtr m_First = Silence(30);
    AudioClipPtr m_Second = Silence(30);
    AudioClipPtr m_Loop = Silence(1);
};

TEST_F(AudioManagerTest, MusicCrossfadesAndTheSameMusicIsLeftAlone) {
    Audio().PlayMusic(m_First, false);
    Audio().PlayMusic(m_Second, 0.5f);
    RunSeconds(0.5f);
    // Half of the one-second crossfade is over: the old music has come down from 1 to 0.5, the new
    // one is half way to its 0.5.
    EXPECT_NEAR(Heard(m_First), 0.5f, ONE_FRAME_OF_FADE);
    EXPECT_NEAR(Heard(m_Second), 0.25f, ONE_FRAME_OF_FADE);

    RunSeconds(1);
    Audio().PlayMusic(m_Second, 0.5f);
    EXPECT_EQ(SourceOf(m_First), nullptr);
    EXPECT_EQ(Heard(m_Second), 0.5f);
    // 0.5 and 1 second of play add up to 1.5, so asking for the same music again did not start it
    // over.
    EXPECT_NEAR(Audio().PlayingMusicAudioSource().PositionSeconds(), 1.5f, ONE_FRAME_OF_FADE);
}

// Both fade-outs are half done when new music starts. The two seconds that follow outlast them, so
// a fade left running would have silenced the new music by then.
TEST_F(AudioManagerTest, MusicStartedDuringAFadeOutSurvivesIt) {
    const AudioClipPtr menu = ProvideClip("Audio/Music/Menu", 30);
    Audio().PlayMusic(m_First, false);
    Audio().PlayUIMusic("Menu", false);
    Audio().StopMusic();
    Audio().StopUIMusic();
    RunSeconds(0.5f);
    Audio().PlayMusic(m_Second, false);
    Audio().PlayUIMusic("Menu");
    RunSeconds(2);
    EXPECT_EQ(Heard(m_Second), 1.0f);
    EXPECT_EQ(Heard(menu), 1.0f);

    Audio().StopMusic();
    RunSeconds(0.5f);
    // Here the clip asked for is the very one that is fading out: it must return to full volume,
    // not be left alone as music already playing.
    Audio().PlayMusic(m_Second);
    RunSeconds(2);
    EXPECT_EQ(Heard(m_Second), 1.0f);
}

// The mute comes while the loop still fades in, and one effect starts under it. Neither may lift
// the volume above 0, and the second MuteMusic call adds no entry to the diary.
TEST_F(AudioManagerTest, MutingHoldsThroughRunningFadesAndIsAnnouncedOnce) {
    Audio().OnMusicStatusChanged.Add(Note<bool>("music"));
    Audio().PlayMusic(m_First, 0.6f);
    Audio().PlayLoopingSFX("Whisk", m_Loop, 0.8f, true);
    Audio().MuteMusic(true);
    Audio().MuteMusic(true);
    Audio().MuteSFX(true);
    Audio().PlaySFX(m_Second);
    RunSeconds(2);
    EXPECT_THAT((std::array{Heard(m_First), Heard(m_Loop), Heard(m_Second)}), ElementsAre(0, 0, 0));
    EXPECT_THAT(TakeDiary(), ElementsAre("music"));

    Audio().MuteMusic(false);
    Audio().MuteSFX(false);
    // No time passes after unmuting, so the clips are back at their own volumes at once, without a
    // fade.
    EXPECT_THAT((std::array{Heard(m_First), Heard(m_Loop), Heard(m_Second)}), ElementsAre(0.6f, 0.8f, 1));
}

// Five frames leave the crossfade unfinished, so both pieces of music are still playing when the
// pause comes.
TEST_F(AudioManagerTest, TheGlobalPauseSparesMusicButLosingFocusDoesNot) {
    const AudioClipPtr effect = Silence(30);
    const AudioClipPtr voice = Silence(30);
    const auto playing = [&] {
        return std::array{Heard(m_First) >= 0, Heard(m_Second) >= 0, Heard(effect) >= 0, Heard(voice) >= 0,
                          Heard(m_Loop) >= 0};
    };
    Audio().PlayMusic(m_First, false);
    Audio().PlayMusic(m_Second);
    Audio().PlaySFX(effect);
    Audio().PlayVOSFX(voice);
    Audio().PlayLoopingSFX("Whisk", m_Loop, 1, false);
    RunFrames(5);

    PauseManager::Instance().Pause();
    // An effect asked for during the pause does not become the current one, as the check after
    // Resume shows.
    Audio().PlaySFX(Silence(1));
    EXPECT_THAT(playing(), ElementsAre(true, true, false, false, false));
    PauseManager::Instance().Resume();
    EXPECT_THAT(playing(), testing::Each(true));
    EXPECT_EQ(Audio().GetCurrentSFXAudioSource()->Clip(), effect);

    App().SetFocus(false);
    EXPECT_THAT(playing(), testing::Each(false));
    App().SetFocus(true);
    EXPECT_THAT(playing(), testing::Each(true));
    // No frame has run since the focus came back, so a position above 0 means that the effect goes
    // on from where it was.
    EXPECT_GT(SourceOf(effect)->PositionSamples(), 0);
}

// The third argument is a speed in volume per second: after 0.25 seconds at 1.6 the volume has
// dropped by 0.4, from 1 to 0.6. With a speed of 0 the change is immediate.
TEST_F(AudioManagerTest, DuckingReturnsToTheOriginalVolumeEvenWhenRepeated) {
    Audio().PlayMusic(m_First, false);
    Audio().DuckMusic(0.2f, 3, 1.6f);
    RunSeconds(0.25f);
    EXPECT_NEAR(Heard(m_First), 0.6f, 2 * ONE_FRAME_OF_FADE);
    RunSeconds(1);
    EXPECT_EQ(Heard(m_First), 0.2f);

    // The first duck is still holding the music at 0.2. The second must remember 1.0 as the volume
    // to return to, not the 0.2 it finds.
    Audio().DuckMusic(0.4f, 1, 0);
    EXPECT_EQ(Heard(m_First), 0.4f);
    RunSeconds(1.1f);
    EXPECT_EQ(Heard(m_First), 1.0f);
}

// The in-game music follows one second after the jingle ends: at 0.9 seconds no music plays yet,
// at 1.1 it does, and it loops.
TEST_F(AudioManagerTest, ThePayoffJingleHandsBackToTheInGameMusic) {
    const auto jingle = Assets::Load<AudioClip>("Audio/Music/Music_PayOff");
    Audio().PlayMusic(m_First, false);
    Audio().PlayPayoffSFX(false);
    EXPECT_TRUE(Audio().IsSFXPlaying(jingle));
    RunSeconds(jingle->Length() + 0.9f);
    EXPECT_FALSE(Audio().IsPlayingMusic());
    RunSeconds(0.2f);
    EXPECT_EQ(Audio().PlayingMusicClipName(), "Music_IG_Music");
    EXPECT_TRUE(Audio().PlayingMusicAudioSource().IsLooping());
}

TEST_F(AudioManagerTest, TwoPartBackgroundMusicFollowsItsOpeningWithItsLoop) {
    const AudioClipPtr opening = ProvideClip("Audio/Music/Opening", 2);
    const AudioClipPtr loop = ProvideClip("Audio/Music/Loop", 30);
    // The volumes come as text. One that is not a number throws, while the empty one below stands
    // for full volume.
    EXPECT_THROW(Audio().PlayTwoBackgroundMusic("Opening", "Loop", "loud", "1"), std::invalid_argument);
    Audio().PlayTwoBackgroundMusicPercentAdjust("Opening", "Loop", "", "0.5");
    RunSeconds(1.5f);
    EXPECT_EQ(Heard(opening), 1.0f);
    // At 3.5 seconds the two-second opening is over and the loop plays at its own volume.
    RunSeconds(2);
    EXPECT_EQ(Heard(loop), 0.5f);
}

TEST_F(AudioManagerTest, OpeningMusicIsLookedForInTheMusicFolderOnly) {
    const AudioClipPtr fanfare = ProvideClip("Audio/Music/Fanfare", 2);
    // This clip exists, but outside the music folder. The name is looked up as Audio/Music/Jingle,
    // so the call logs an error and starts nothing.
    ProvideClip("Jingle", 2);
    Audio().PlayBackgroundMusicOnce("Jingle");
    EXPECT_TRUE(TakeError("Audio/Music/Jingle"));
    EXPECT_FALSE(Audio().IsPlayingMusic());
    Audio().PlayBackgroundMusicOnce("Fanfare");
    RunSeconds(1.5f);
    EXPECT_EQ(Audio().PlayingMusicClip(), fanfare);
}

TEST_F(AudioManagerTest, ThePoolReusesAnIdleSourceAndCutsTheOldestOfTen) {
    Audio().PlaySFX(m_Loop);
    const AudioSource* firstSource = Audio().GetCurrentSFXAudioSource();
    // The one-second clip has ended by now, which makes its source idle and free for the next
    // effect.
    RunSeconds(1.1f);
    Audio().PlaySFX(m_First);
    EXPECT_EQ(Audio().GetCurrentSFXAudioSource(), firstSource);

    // With m_First these nine fill the ten sources, and nothing has been cut yet. One more effect
    // takes the source of m_First, the oldest.
    for (int i = 0; i < 9; ++i) {
        Audio().PlaySFX(m_Second);
    }
    EXPECT_TRUE(Audio().IsSFXPlaying(m_First));
    Audio().PlaySFX(m_Second);
    EXPECT_FALSE(Audio().IsSFXPlaying(m_First));
}

// The second effect replaces the first before its delay is over, and starts at 1.5 seconds. The
// first voice would have reported at 3 seconds; the second reports at 0.5 + 3 = 3.5, even though
// StopVOSFX was called. The checks at 3.4 and 3.6 seconds lie on either side of that.
TEST_F(AudioManagerTest, OnlyTheNewestDelayedEffectAndVoiceCallbackCount) {
    Audio().PlaySFX(m_First, 1.0f);
    Audio().PlayVOSFX(Silence(3), Note("first"));
    RunSeconds(0.5f);
    Audio().PlaySFX(m_Second, 1.0f);
    Audio().PlayVOSFX(Silence(3), Note("second"));
    Audio().StopVOSFX();
    RunSeconds(2.9f);
    EXPECT_FALSE(Audio().IsSFXPlaying(m_First));
    EXPECT_TRUE(Audio().IsSFXPlaying(m_Second));
    EXPECT_THAT(m_Diary, IsEmpty());
    RunSeconds(0.2f);
    EXPECT_THAT(m_Diary, ElementsAre("second"));
}

TEST_F(AudioManagerTest, ARestartedRandomChainIsStillOneChain) {
    Audio().PlayRandomSFX({m_Loop}, Note("next"));
    RunSeconds(0.5f);
    Audio().StopRandomSFX();
    Audio().PlayRandomSFX({m_Loop}, Note("next"));
    // Long enough for the clips of both chains to end, so a wait left over from the stopped chain
    // would write a second entry.
    RunSeconds(3);
    EXPECT_THAT(m_Diary, ElementsAre("next"));
}

TEST_F(AudioManagerTest, AMissingSoundIsAnErrorButItsCallbackStillRuns) {
    Audio().PlaySFX("");
    Audio().PlayUISFX("NoSuchClick");
    EXPECT_TRUE(TakeError("NoSuchClick"));
    // The callback must come even without a sound, or whatever waits for the line to end would
    // wait forever. It has run by the time the diary is read, with no frame in between.
    Audio().PlayBakingVOSFX("NoSuchLine", Note("done"));
    EXPECT_TRUE(TakeError("NoSuchLine"));
    EXPECT_THAT(m_Diary, ElementsAre("done"));
}

TEST_F(AudioManagerTest, ALoopRunsThroughItsThreeClipsAndIsThenReleased) {
    const AudioClipPtr begin = Silence(0.5f);
    const AudioClipPtr end = Silence(0.5f);
    Audio().PlayLoopingSFX("Blender", begin, m_Loop, end, 0.7f, false);
    RunSeconds(0.25f);
    EXPECT_EQ(Heard(begin), 0.7f);
    // The loop's source already holds its clip while the opening clip plays, but has not begun to
    // move.
    EXPECT_EQ(SourceOf(m_Loop)->PositionSamples(), 0);
    RunSeconds(3);
    EXPECT_EQ(Heard(m_Loop), 0.7f);

    Audio().StopLoopingSFX("Blender", false);
    RunSeconds(0.25f);
    EXPECT_EQ(Heard(m_Loop), SILENT);
    EXPECT_EQ(Heard(end), 0.7f);
    // The tag counts as playing until its end clip is over; only then is the source of the loop
    // let go.
    EXPECT_TRUE(Audio().IsLoopingSFXPlaying("Blender"));
    RunSeconds(0.5f);
    EXPECT_FALSE(Audio().IsLoopingSFXPlaying("Blender"));
    EXPECT_EQ(SourceOf(m_Loop), nullptr);
}

// The restart comes half way through the one-second fade-out, which must neither end the new loop
// nor keep the tag from being stopped a second time.
TEST_F(AudioManagerTest, ALoopRestartedDuringItsFadeOutCanBeStoppedAgain) {
    Audio().PlayLoopingSFX("Whisk", m_Loop, 0.8f, false);
    Audio().StopLoopingSFX("Whisk", true);
    RunSeconds(0.5f);
    Audio().PlayLoopingSFX("Whisk", m_Loop, 0.8f, false);
    RunSeconds(2);
    EXPECT_EQ(Heard(m_Loop), 0.8f);

    Audio().StopLoopingSFX("Whisk", true);
    RunSeconds(1.1f);
    EXPECT_FALSE(Audio().IsLoopingSFXPlaying("Whisk"));
}

// Resume starts paused sources again, so a loop stopped in the meantime must not be among them.
TEST_F(AudioManagerTest, ALoopStoppedDuringThePauseDoesNotComeBack) {
    Audio().PlayLoopingSFX("Whisk", m_Loop, 1, false);
    RunFrames(5);
    PauseManager::Instance().Pause();
    Audio().StopLoopingSFX("Whisk", false);
    PauseManager::Instance().Resume();
    RunFrames(2);
    EXPECT_FALSE(Audio().IsLoopingSFXPlaying("Whisk"));
}

// The map closes behind the grown-ups' corner under the pause, and the next map asks for its ambience again
// before the pause ends: the old stop must not end the new loop once the pause lifts.
TEST_F(AudioManagerTest, ALoopAskedForAgainWhileItStopsUnderThePausePlaysOnceAfterIt) {
    const AudioClipPtr end = Silence(0.5f);
    for (const bool fadeOut : {true, false}) {
        SCOPED_TRACE(fadeOut ? "faded out" : "with its end clip");
        // The two rounds cover both ways to stop: a fade-out, or a cut to the end clip, which is
        // given in the second round only.
        Audio().PlayLoopingSFX("Ambiance", AudioClipPtr(), m_Loop, fadeOut ? AudioClipPtr() : end, 0.9f, false);
        RunSeconds(0.5f);
        PauseManager::Instance().Pause();
        Audio().StopLoopingSFX("Ambiance", fadeOut);
        RunSeconds(0.5f);
        Audio().PlayLoopingSFX("Ambiance", m_Loop, 0.9f, fadeOut);
        RunSeconds(0.5f);
        EXPECT_EQ(Heard(m_Loop), SILENT);

        PauseManager::Instance().Resume();
        RunSeconds(3);
        EXPECT_TRUE(Audio().IsLoopingSFXPlaying("Ambiance"));
        EXPECT_EQ(Heard(m_Loop), 0.9f);
        EXPECT_EQ(Heard(end), SILENT);
        const auto sources = Audio().Owner().GetComponentsInChildren<AudioSource>();
        // Exactly one source may hold the clip; a second one would mean that the old loop was left
        // beside the new one.
        EXPECT_EQ(std::ranges::count(sources, m_Loop, &AudioSource::Clip), 1);

        Audio().StopLoopingSFX("Ambiance", true);
        RunSeconds(1.1f);
        EXPECT_FALSE(Audio().IsLoopingSFXPlaying("Ambiance"));
    }
}

// One loop is still in its opening clip and the other in its fade-out. Both are released within a
// frame, with no wait for an end clip or for the fade.
TEST_F(AudioManagerTest, StoppingEveryLoopAtOnceSilencesAndReleasesThem) {
    const AudioClipPtr begin = Silence(0.5f);
    Audio().PlayLoopingSFX("Blender", begin, m_Loop, Silence(0.5f), 1, false);
    Audio().PlayLoopingSFX("Whisk", m_Second, 1, true);
    Audio().StopLoopingSFX("Whisk", true);
    RunFrames(5);
    Audio().StopAllLoopingSFX();
    RunFrames(1);
    EXPECT_FALSE(Audio().IsLoopingSFXPlaying("Blender"));
    EXPECT_EQ(SourceOf(begin), nullptr);
    EXPECT_EQ(SourceOf(m_Second), nullptr);

    // The tag that was fading out starts afresh and can be stopped again.
    Audio().PlayLoopingSFX("Whisk", m_Loop, 0.5f, false);
    EXPECT_EQ(Heard(m_Loop), 0.5f);
    Audio().StopLoopingSFX("Whisk", true);
    RunSeconds(1.1f);
    EXPECT_FALSE(Audio().IsLoopingSFXPlaying("Whisk"));
}

TEST_F(AudioManagerTest, ASecondMixerStaysInertAndADestroyedOneIsNotRemade) {
    const AudioManager* first = &Audio();
    // Destroying the second mixer must leave the first one registered as the instance.
    DestroyNow(&SpawnWith<AudioManager>());
    EXPECT_EQ(&Audio(), first);

    DestroyNow(&Audio().Owner());
    EXPECT_TRUE(AudioManager::IsInstanceNull());
    // Once the mixer is destroyed, asking for it throws and does not create another.
    EXPECT_THROW(Audio(), std::logic_error);
}

// Samples alternate between the two channels. A block of a new length passes unchanged and is not
// remembered, so the next block gets zeros in its second channel; the one after it gets the 2 and
// 4 of the block before.
TEST(SimulatedStereoAudioTest, TheSecondChannelLagsOneBlockAndANewLengthPassesUnchanged) {
    SimulatedStereoAudio::Filter filter;
    const auto process = [&](std::vector<float> block) {
        filter.Process(block, 2);
        return block;
    };
    EXPECT_THAT(process({7, 7, 7, 7}), ElementsAre(7, 7, 7, 7));
    EXPECT_THAT(process({1, 2, 3, 4}), ElementsAre(1, 0, 3, 0));
    EXPECT_THAT(process({5, 6, 7, 8}), ElementsAre(5, 2, 7, 4));
    EXPECT_THAT(process({1, 2, 3, 4, 5, 6}), ElementsAre(1, 2, 3, 4, 5, 6));
}

} // namespace
