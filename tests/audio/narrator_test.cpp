/*
 * Drives the two narrator controllers, VOController and BakingVOController, through simulated time
 * with made-up one second clips and checks what is spoken, in which order and when the end
 * callbacks fire. Both controllers report a spoken key through m_OnPlayVO, and the fixture appends
 * it to m_Diary, where the Note callbacks write too, so a single list shows keys and endings in
 * their true order. Time advances in RunFrames and RunSeconds, which makes the numbers passed
 * there part of each expectation. One test leaves the made-up clips aside and loads the resource
 * behind each ready-made line.
 */
#include "audio/narrators/vo_animation.h"
#include "audio/narrators/vo_constants.h"
#include "audio/narrators/voiceover_priorities.h"
#include "audio/user_preferences.h"
#include "audio/voiceovers/voiceover_manager.h"
#include "audio_test.h"
#include "core/pause/pause_manager.h"
#include "core/singletons/core_services.h"
#include "core/startup/module_initializer.h"
#include "engine/animation/clip_player.h"
#include "input_ui/scene_ui/ui_button.h"
#include "localization/i_localization_service.h"
#include "recipe_engine/recipes/recipe_manager.h"

namespace {

using OrvikStudios::Settings::Configurations::UserPreferences;
using OrvikStudios::Voiceovers::VoiceoverManager;
using OrvikStudios::Voiceovers::VoiceoverResource;
using testing::ElementsAre;
using testing::IsEmpty;

class NarratorTest : public AudioTest {
protected:
    // Gives the keys A, B and C a clip of length 1 and a queueable resource, so a line's timing
    // can be worked out by hand: two lines spoken in turn need at least two seconds.
    NarratorTest() {
        for (const std::string key : {"A", "B", "C"}) {
            ProvideClip("Audio/VO/" + key, 1);
            Provide("Voiceovers/" + key + ".xml", "<Voiceover m_IsQueueable='true'/>");
        }
        // Both controllers write to the same diary, so a derived fixture need not subscribe again;
        // a second subscription would enter each key twice.
        VOController::Instance().m_OnPlayVO.Add(this, &NarratorTest::NoteKey);
        BakingVOController::Instance().m_OnPlayVO.Add(this, &NarratorTest::NoteKey);
    }

    void NoteKey(const std::string& key) { m_Diary.push_back(key); }
};

class VOControllerTest : public NarratorTest {
protected:
    static VOController& Narrator() { return VOController::Instance(); }
};

// The braces hold the key, the queue flag and the force flag. A starts at once because nothing is
// speaking; B without the queue flag is refused, A is refused even with it because A is the line
// being spoken, and B is then queued once but not twice.
TEST_F(VOControllerTest, WhileBusyItQueuesEachKeyOnceAndAForcedLineEmptiesTheQueue) {
    EXPECT_TRUE(Narrator().PlayVO({"A", false, false}, Note("first ended")));
    EXPECT_FALSE(Narrator().PlayVO({"B", false, false}));
    EXPECT_FALSE(Narrator().PlayVO({"A", true, false}));
    EXPECT_TRUE(Narrator().PlayVO({"B", true, false}));
    EXPECT_FALSE(Narrator().PlayVO({"B", true, false}));
    // The short form of sVOInfo is accepted while A speaks and cuts it off. The end of A is noted
    // before C, and B never reaches the diary because the queue was emptied.
    EXPECT_TRUE(Narrator().PlayVO(VOController::sVOInfo("C"), Note("last ended")));
    RunSeconds(2);
    EXPECT_THAT(m_Diary, ElementsAre("A", "first ended", "C", "last ended"));
    EXPECT_TRUE(Narrator().CanPlayVO());
}

// With a pace of 0.25 the keys are handed over at 0, 0.25 and 0.5 seconds, so 0.4 seconds shows A
// and B, and 0.7 shows C and the end note. The diary records the hand-over, not the sound: the
// three clips together still need three seconds.
TEST_F(VOControllerTest, ASequenceIsHandedOverAtItsPaceAndHeardInFull) {
    Narrator().PlayVOSequence({"A", "B", "C"}, true, false, 0.25f, 0, {}, Note("ended"));
    RunSeconds(0.4f);
    EXPECT_THAT(TakeDiary(), ElementsAre("A", "B"));
    RunSeconds(0.3f);
    EXPECT_THAT(TakeDiary(), ElementsAre("C", "ended"));

    // Lines already handed over survive this stop. At about 2.7 seconds A and B have been heard
    // and C, which fills the third second, is still on the source.
    Narrator().StopVO(true);
    RunSeconds(2);
    EXPECT_TRUE(VoiceoverManager::Instance().IsPlaying());
    EXPECT_EQ(Audio().NarratorAudioSource()->Clip()->Name(), "C");
}

// The rest time covers the whole group, not just the key that was drawn: after 4 of the 5 seconds
// all three keys are refused. A refused line still runs its end callback, so code waiting for it
// is not left hanging.
TEST_F(VOControllerTest, ARandomGroupRestsForItsDoNotPlayTime) {
    Narrator().PlayRandomVO({"A", "B", "C"}, false, true, 5);
    RunSeconds(4);
    // Throws away the randomly drawn key, which the test can't predict, so that the diary below
    // holds nothing but refusals.
    TakeDiary();
    for (const char* key : {"A", "B", "C"}) {
        EXPECT_FALSE(Narrator().PlayVO({key, false, true, 5}, Note("refused")));
    }
    EXPECT_THAT(m_Diary, ElementsAre("refused", "refused", "refused"));
    // Brings the total to 5.1 seconds, just past the rest time of 5.
    RunSeconds(1.1f);
    EXPECT_TRUE(Narrator().PlayVO({"A", false, true, 5}));
}

// The last argument is a delay of one second. Submitting the same delayed line again does not make
// it spoken twice: nothing is noted at 0.9 seconds, and at 1.1 the diary has one A and the end
// note of the second call.
TEST_F(VOControllerTest, ADelayedLineIsSpokenOnceAndALineIsNotDrawnTwiceInARow) {
    const VOController::sVOInfo delayed("A", false, true, 0, {}, 1);
    Narrator().PlayVO(delayed);
    Narrator().PlayVO(delayed, Note("ended"));
    RunSeconds(0.9f);
    EXPECT_THAT(m_Diary, IsEmpty());
    RunSeconds(0.2f);
    EXPECT_THAT(TakeDiary(), ElementsAre("A", "ended"));

    // Holds the index of the last drawn key and is updated by each call. With two keys, ruling out
    // the last one leaves a single choice, so the random draw becomes predictable: from 0 it goes
    // to 1, 0, 1, 0, which is B, A, B, A.
    int last = 0;
    for (int i = 0; i < 4; ++i) {
        Narrator().PlayRandomVONotSameTwiceInARow({"A", "B"}, last, false, true, 0);
    }
    EXPECT_THAT(m_Diary, ElementsAre("B", "A", "B", "A"));
}

// The key and its resource stay the same while the clip is looked up in the folder of the current
// locale, so the second request must not reuse the French clip found by the first.
TEST_F(VOControllerTest, AKeyIsSpokenInTheCurrentLocaleAndInAnotherOnceTheLocaleChanges) {
    for (const std::string module : {"SaveManager", "Localization"}) {
        Assets::Load<ModuleInitializer>("Initialization/" + module + "Initializer")->Initialize();
    }
    ILocalizationService& localization = *CoreServices::Get<ILocalizationService>();
    const AudioClipPtr french = ProvideClip("Audio/VO/fr/Hello", 1);
    const AudioClipPtr english = ProvideClip("Audio/VO/en/Hello", 1);
    Provide("Voiceovers/Hello.xml", "<Voiceover/>");
    // Two frames let the line reach the audio source before its clip is read; the two seconds
    // after that let the one second clip finish, so the next request starts from silence.
    const auto spoken = [this] {
        RunFrames(2);
        const AudioClipPtr clip = Audio().NarratorAudioSource()->Clip();
        RunSeconds(2);
        return clip;
    };

    localization.SetLocale(Locale::Parse("fr").value());
    Narrator().PlayVO(VOController::sVOInfo("Hello"));
    EXPECT_EQ(spoken(), french);
    localization.SetLocale(Locale::Parse("en").value());
    Narrator().PlayVO(VOController::sVOInfo("Hello"));
    EXPECT_EQ(spoken(), english);
}

// Covers three kinds of silence: an empty key, a key without a resource, and voices switched off.
// Each still runs its end callback, so a caller can wait for the end without checking first. The
// empty key is not reported through m_OnPlayVO, while the other two are, which is why the diary
// has five entries and not six.
TEST_F(VOControllerTest, ALineThatCannotBeHeardStillEnds) {
    Narrator().PlayVO(VOController::sVOInfo(""), Note("empty"));
    // Lets the end callback run before the next line is submitted, which keeps the diary's order
    // tied to the three cases.
    RunFrames(1);
    Narrator().PlayVO(VOController::sVOInfo("Unwritten"), Note("missing"));
    EXPECT_TRUE(TakeError("Voiceovers/Unwritten"));
    RunFrames(1);
    UserPreferences::SetVoiceoversEnabled(false);
    Narrator().PlayVO(VOController::sVOInfo("A"), Note("off"));
    RunFrames(2);
    EXPECT_THAT(m_Diary, ElementsAre("empty", "Unwritten", "missing", "A", "off"));
    EXPECT_FALSE(Audio().NarratorAudioSource()->IsPlaying());
}

// Compares the flags in the constants with those in the loaded resources. The two are stored
// separately, so changing one without the other fails here.
TEST_F(VOControllerTest, EveryReadyMadeLineHasAVoiceWithItsFlagsAndPriority) {
    using namespace VOConstants;
    using enum VoiceoverResource::ePriority;
    using Urgency = VoiceoverPriorities::ePriority;
    // Translates the priority derived from a line's path into the one its resource must carry.
    // Both enums have a DEFAULT, so one side is written with the Urgency alias. A path priority
    // missing from this map makes at() throw below.
    const std::map<Urgency, VoiceoverResource::ePriority> priorities{{Urgency::INACTIVITY, VERY_LOW},
                                                                     {Urgency::FEEDBACK, LOW},
                                                                     {Urgency::DEFAULT, DEFAULT},
                                                                     {Urgency::INSTRUCTION, HIGH}};
    // Written out by hand: a new constant is checked once it is added to this list.
    const Group lines{MainMenu_Inactivity,
                      MainMenu_Intro,
                      FTUX_Intro02,
                      FTUX_Intro03,
                      FTUX_Intro05,
                      FTUX_Intro06,
                      FTUX_Intro07,
                      FTUX_Intro08,
                      FTUX_Intro09,
                      FTUX_Intro10,
                      FTUX_Intro11,
                      FTUX_Intro12,
                      FTUX_Intro13,
                      FTUX_Intro14,
                      FTUX_IntroSequence01,
                      FTUX_IntroSequence02,
                      WorldMap_CakeSlush,
                      WorldMap_Inactivity1,
                      WorldMap_Inactivity3,
                      WorldMap_Inactivity4,
                      WorldMap_Inactivity5,
                      WorldMap_Intro,
                      WorldMap_NewWish1,
                      WorldMap_NewWish2,
                      WorldMap_NewWish3,
                      WorldMap_Location_Balloon,
                      WorldMap_Location_Fashion,
                      WorldMap_Location_Flower,
                      WorldMap_Location_Food,
                      WorldMap_Location_Music,
                      WorldMap_Location_Salon,
                      WorldMap_WrongLocation2_Fashion,
                      WorldMap_WrongLocation2_Flower,
                      WorldMap_WrongLocation2_Food,
                      WorldMap_WrongLocation2_Music,
                      WorldMap_WrongLocation2_Salon,
                      WorldMap_WrongLocation_1A,
                      WorldMap_WrongLocation_1B,
                      WorldMap_WishComplete1a,
                      WorldMap_WishComplete1b,
                      WorldMap_WishComplete2_1,
                      WorldMap_WishComplete2_2,
                      WorldMap_WishComplete2_3,
                      WorldMap_WishComplete_AllRewards,
                      WorldMap_WishComplete_RewardUnlocked1,
                      WorldMap_WishComplete_RewardUnlocked2,
                      WorldMap_WishComplete_RewardUnlocked3,
                      WorldMap_WishComplete_RewardUnlocked_Balloon,
                      WorldMap_WishComplete_RewardUnlocked_Castle,
                      WorldMap_WishComplete_RewardUnlocked_FerrisWheel,
                      WorldMap_WishComplete_RewardUnlocked_KiddieRide,
                      WorldMap_WishComplete_RewardUnlocked_Part3_1,
                      WorldMap_WishComplete_RewardUnlocked_Part3_2,
                      WorldMap_WishComplete_RewardUnlocked_Pinata,
                      WorldMap_WishComplete_RewardUnlocked_Trampoline,
                      Rewards_HotAir,
                      Rewards_KiddieRide,
                      Rewards_Pinata1,
                      Rewards_Pinata2,
                      Rewards_Slide,
                      Rewards_TrampolineCastle,
                      MiniGame_Dressup_Dress,
                      MiniGame_Dressup_Feedback1,
                      MiniGame_Dressup_Feedback2,
                      MiniGame_Dressup_Feedback3,
                      MiniGame_Dressup_Glasses,
                      MiniGame_Dressup_Hat,
                      MiniGame_Dressup_Shoes,
                      MiniGame_Music_Feedback1,
                      MiniGame_Music_Feedback2,
                      MiniGame_Music_Feedback3,
                      MiniGame_WishPopupIntro1,
                      MiniGame_WishPopupIntro2,
                      MiniGame_WishReminder,
                      Minigame_Balloons_Drag};

    for (const Line& line : lines) {
        // Names the line in a failure message, since the assertions are the same for each pass of
        // the loop.
        SCOPED_TRACE(line.m_VOPath);
        const auto resource = Assets::Load<VoiceoverResource>("Voiceovers/" + line.m_VOPath);
        // Leaves the whole test, not just this pass, because the checks below dereference the
        // resource. Lines after a missing one are therefore not checked in that run.
        ASSERT_NE(resource, nullptr);
        EXPECT_GT(resource->PlaybackDuration(), 0.5f);
        EXPECT_EQ(resource->IsQueueable(), line.m_IsQueued);
        EXPECT_EQ(resource->IsForced(), line.m_IsForced);
        EXPECT_EQ(resource->Priority(), priorities.at(VoiceoverPriorities::GetPriorityForPath(line.m_VOPath)));
    }
    // The activities' prompts for their next button and their check mark.
    for (const std::string key : {"TDWLG_Minigames_Next", "TDWLG_Minigames_Checkmark"}) {
        SCOPED_TRACE(key);
        const auto resource = Assets::Load<VoiceoverResource>("Voiceovers/" + key);
        ASSERT_NE(resource, nullptr);
        EXPECT_GT(resource->PlaybackDuration(), 0.5f);
        // These two keys have no constant to compare with, so the expected priority is given
        // directly and the flags are not checked.
        EXPECT_EQ(resource->Priority(), HIGH);
    }
}

class BakingVOControllerTest : public NarratorTest {
protected:
    static BakingVOController& Narrator() { return BakingVOController::Instance(); }
    // Builds a line that waits its turn instead of interrupting: queue flag on, force flag off.
    static BakingVOController::sVOInfo Queued(std::string key) { return {std::move(key), "", true, false}; }
    // Passing true also finds the player while its object is inactive, which the test of a removed
    // window relies on. The result is dereferenced unchecked, so call this after the window has
    // been created.
    static ClipPlayer& Figure() { return *Narrator().Owner().GetComponentInChildren<ClipPlayer>(true); }
};

// The controller sits below the recipe manager's object in the scene, so destroying that object
// takes the narrator with it.
TEST_F(BakingVOControllerTest, TheNarratorLivesAndGoesWithTheRecipeManager) {
    SceneObject& recipes = RecipeManager::Instance().Owner();
    EXPECT_EQ(Narrator().Owner().Parent(), &recipes);
    DestroyNow(&recipes);
    EXPECT_TRUE(BakingVOController::IsInstanceNull());
}

// Three queued lines share one end report: just the callback given with the last line runs, after
// C, and those given with A and B never appear.
TEST_F(BakingVOControllerTest, LinesWaitForOneAnotherAndForThePause) {
    Narrator().PlayVO(Queued("A"), Note("never kept"));
    Narrator().PlayVO(Queued("B"), Note("dropped"));
    Narrator().PlayVO(Queued("C"), Note("ended"));
    RunSeconds(0.5f);
    // The five paused seconds must not count. If they did, B and C would already be in the diary
    // at the next check.
    PauseManager::Instance().Pause();
    RunSeconds(5);
    PauseManager::Instance().Resume();
    // Makes 1.05 seconds of unpaused time. A's one second clip is over, yet B has not begun, so a
    // short gap separates the lines. The 2.3 seconds that follow leave room for B, C and the gaps.
    RunSeconds(0.55f);
    EXPECT_THAT(TakeDiary(), ElementsAre("A"));
    RunSeconds(2.3f);
    EXPECT_THAT(m_Diary, ElementsAre("B", "C", "ended"));
    EXPECT_TRUE(Narrator().CanPlayVO());
}

// Stopping drops B before it is spoken but still runs its callback, so the diary gets "stopped"
// and no B.
TEST_F(BakingVOControllerTest, StoppingAndEmptyLinesBothReleaseWhoeverWaits) {
    Narrator().PlayVO(Queued("A"));
    Narrator().PlayVO(Queued("B"), Note("stopped"));
    Narrator().StopVO();
    EXPECT_FALSE(Audio().IsVOSFXPlaying());

    Narrator().PlayVO(Queued(""));
    // Added after the empty line was submitted and still called, so that line's end is reported on
    // the next frame and not inside PlayVO.
    Narrator().m_OnQueuedVOsEnded.Add(Note("empty"));
    RunFrames(1);
    EXPECT_THAT(m_Diary, ElementsAre("A", "stopped", "empty"));
}

// The figure's y falls by more than 100 while it comes in, and it plays Instruction while
// speaking. B waits for A, so after 0.9 seconds the diary has just A; after 2.4 both lines are
// over and the figure is back to Idle.
TEST_F(BakingVOControllerTest, TheFigureSlidesInAndTalksWithoutCuttingALineShort) {
    Narrator().CreateWindow(true);
    const float hiddenY = Figure().GetTransform().Position().y;
    Narrator().PlayVO(Queued("A"));
    Narrator().PlayVO(Queued("B"));
    RunSeconds(0.9f);
    EXPECT_LT(Figure().GetTransform().Position().y, hiddenY - 100);
    EXPECT_TRUE(Figure().IsPlaying("Instruction"));
    EXPECT_THAT(m_Diary, ElementsAre("A"));
    RunSeconds(1.5f);
    EXPECT_TRUE(Figure().IsPlaying("Idle"));

    // A CreateWindow(false) right after the removal does not bring the figure back: a second later
    // it is inactive. CreateWindow(true) activates it within the call.
    Narrator().RemoveWindow(true, true);
    Narrator().CreateWindow(false);
    RunSeconds(1);
    EXPECT_FALSE(Figure().Owner().IsActiveSelf());
    Narrator().CreateWindow(true);
    EXPECT_TRUE(Figure().Owner().IsActiveSelf());
}

// Each group holds at most one line, so the choice within a group is fixed, and the empty group is
// passed over. The second request arrives while the first is being spoken and is dropped;
// otherwise A and B would appear again within the five seconds.
TEST_F(BakingVOControllerTest, RepeatingSpeaksOneLineOfEachGroupButOnlyWhenIdle) {
    Narrator().SetRepeatableVOSource([] { return BakingVOController::VOGroups{{Queued("A")}, {}, {Queued("B")}}; });
    Narrator().CreateWindow(true);
    RunSeconds(1);
    Narrator().GetVOAnimation()->PlayRepeatableVO();
    Narrator().GetVOAnimation()->PlayRepeatableVO();
    RunSeconds(5);
    EXPECT_THAT(m_Diary, ElementsAre("A", "B"));
}

TEST_F(BakingVOControllerTest, TheFiguresButtonRepeats) {
    Narrator().SetRepeatableVOSource([] { return BakingVOController::VOGroups{{Queued("A")}}; });
    Narrator().CreateWindow(true);
    RunSeconds(1);
    // Fires the button directly, without simulated touch input, so this checks the link from the
    // button to the repeat.
    Ref(Narrator().GetVOAnimation()->Owner().GetComponentInChildren<UIButton>(true))->OnButtonFire();
    RunSeconds(5);
    EXPECT_THAT(m_Diary, ElementsAre("A"));
}

// The switch is turned off before the window is requested, so no figure is created. Unlike
// VOController, this controller does not report the keys of silent lines; just the final callback
// runs, well before two clips could have played.
TEST_F(BakingVOControllerTest, WithVoicesOffThereIsNoWindowAndLinesPassSilently) {
    UserPreferences::SetVoiceoversEnabled(false);
    Narrator().CreateWindow(true);
    Narrator().PlayVO(Queued("A"));
    Narrator().PlayVO(Queued("B"), Note("ended"));
    RunSeconds(0.3f);
    EXPECT_EQ(Narrator().GetVOAnimation(), nullptr);
    EXPECT_THAT(m_Diary, ElementsAre("ended"));
}

} // namespace
