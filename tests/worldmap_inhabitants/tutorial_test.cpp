/*
 * Drives the first-visit tutorial through the real map and checks where it leaves the wishes, the
 * touch state and the camera. Begin() opens the map and puts the game flow in its intro state,
 * after which the tests watch the static state of FTUXController frame by frame. Some let the
 * sequence run on, others cut it short with Skip(), which is called only once the tutorial reports
 * itself skippable.
 */
#include "audio/audio_manager.h"
#include "audio/narrators/vo_controller.h"
#include "audio/voiceovers/voiceover_manager.h"
#include "cast_test.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "support/test_films.h"
#include "video/sign_language/video_window_manager.h"
#include "worldmap/camera/camera_manager.h"
#include "worldmap/touch/touch_manager.h"
#include "worldmap/tutorial/ftux_controller.h"

namespace {

using FlowId = WorldMap::GameFlow::eStateId;

/// A first visit, with the tutorial begun by the map's intro.
class TutorialTest : public CastTest {
protected:
    // The voice setting is written before the map opens, so the tutorial finds it in place when
    // the intro state is set. The state is set by hand, and two frames let the flow act on it.
    void Begin(bool withVoices) {
        SaveManager::Instance().SetIsVOSFXOn(withVoices);
        OpenMap(true);
        GameFlowManager::Instance()->Context().SetCurrentState(FlowId::INTRO_STATE);
        RunFrames(2);
    }

    static bool IsInteractive() { return FTUXController::IsInteractive(); }
    // The wish name is optional, and an empty one compares unequal to any string, so a child
    // without a wish makes this false just as one with another wish does.
    static bool IsEveryoneWishingForMusic() {
        for (const CharacterEntity* child : CharacterManager::Instance().Characters()) {
            if (child->GetWishActivityName() != "MusicStage") {
                return false;
            }
        }
        return true;
    }
};

TEST_F(TutorialTest, WithVoicesOffItGoesStraightToTheWishAndHandsTheMapOver) {
    Begin(false);
    EXPECT_FALSE(FTUXController::IsSkippable());
    ASSERT_TRUE(RunUntil(IsInteractive, 20));
    EXPECT_TRUE(IsEveryoneWishingForMusic());
    // Interactive has to mean that the child can really touch the map, while the tutorial itself
    // still counts as active until its closing sequence.
    EXPECT_TRUE(WorldMap::Touch::TouchManager::Instance()->Context().IsIn(WorldMap::Touch::eStateId::SELECTION_STATE));
    EXPECT_TRUE(FTUXController::IsActive());
}

TEST_F(TutorialTest, ASkipJumpsFromTheIntroductionToTheWish) {
    Begin(true);
    EXPECT_FALSE(IsInteractive());
    ASSERT_TRUE(RunUntil(FTUXController::IsSkippable, 10));
    // Shows that the introduction is still playing, so the skip below has something to cut short.
    EXPECT_EQ(StateOf(Child("TDW")), eDynamicEntityStateId::INTRO_JOYFULL_REACTION_STATE);

    FTUXController::Skip();
    EXPECT_FALSE(FTUXController::IsSkippable());
    ASSERT_TRUE(RunUntil(IsInteractive, 20));
    EXPECT_TRUE(IsEveryoneWishingForMusic());
}

TEST_F(TutorialTest, ALineThatEndsAfterTheMapWasLeftMovesNoCameraAndLogsNoError) {
    Begin(true);
    ASSERT_TRUE(RunUntil(FTUXController::IsSkippable, 10));
    // The map goes (for the menu, or an activity opened over it) while the heroine's first line still plays.
    Destroy(&WorldMap::Camera::CameraManager::Instance()->Owner());
    RunFrames(1);
    // Asserted, because the long run below proves something only if the camera is really gone
    // while the line plays out.
    ASSERT_TRUE(WorldMap::Camera::CameraManager::IsInstanceNull());
    RunSeconds(20.0f);
    EXPECT_FALSE(IsInteractive());
}

// Completing the wish starts a closing sequence that can be skipped even with voices off, unlike
// the opening. No frame runs between Skip() and the checks, so the skip itself must end the
// tutorial and hand out the new wishes.
TEST_F(TutorialTest, TheClosingSequenceGivesNewWishesAndEndsTheTutorialForGood) {
    Begin(false);
    ASSERT_TRUE(RunUntil(IsInteractive, 20));
    FTUXController::OnWishCompleted();
    EXPECT_TRUE(FTUXController::IsSkippable());
    FTUXController::Skip();
    EXPECT_FALSE(FTUXController::IsActive());
    for (const CharacterEntity* child : CharacterManager::Instance().Characters()) {
        // Must stop the test on an empty wish, since the next line dereferences the optional.
        ASSERT_TRUE(child->GetWishActivityName().has_value());
        EXPECT_NE(*child->GetWishActivityName(), "MusicStage");
    }
}

TEST_F(TutorialTest, WithTheSignLanguageWindowOnTheTourRunsToItsEndWithOrWithoutClips) {
    // The cake stand's clip leads its line; the booths without one have their lines alone.
    for (const bool hasClip : {false, true}) {
        SCOPED_TRACE(hasClip ? "a clip for the cake stand" : "no clips");
        if (hasClip) {
            Provide("Videos/Clips/Food.mp4", Files::ReadBytes(TestFilms::Silent("teal", 1.0)));
            Provide("Videos/TDWLG_Location_Food.xml",
                    R"(<OrvikStudios.Videos.VideoResources.VideoResource m_Clip="Videos/Clips/Food"/>)");
            Restart();
        }
        VideoWindowManager& window = VideoWindowManager::Instance();
        window.SetUseVideoWindow(true);
        int clipsStarted = 0;
        // Declared after clipsStarted and so destroyed before it, as the callback made with this
        // object writes to that local.
        const Referable counter;
        window.OnVideoStart().Add(Callback<>(&counter, [&clipsStarted] { ++clipsStarted; }));
        Begin(true);
        // Nothing is skipped here, so the limit is far above the 20 used where voices are off or
        // the tour is cut short.
        ASSERT_TRUE(RunUntil(IsInteractive, 120));
        EXPECT_EQ(clipsStarted, hasClip ? 1 : 0);
        EXPECT_FALSE(window.IsVideoPlaying());
    }
}

} // namespace
