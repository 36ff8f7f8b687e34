/*
 * Sends step events by hand to a music stage listener, on a bare view and step, and checks which
 * track choices make the narrator speak. The fixture initializes audio and turns the tutorial off,
 * then notes in m_Lines the keys that VOController reports. Tests read those keys together with
 * the listener's count per instrument, and switch the tutorial back on to see it fall silent.
 */
#include "activities_party/music_stage/music_stage_step.h"
#include "activities_party/music_stage/music_stage_step_listener.h"
#include "audio/audio_manager_initializer.h"
#include "audio/narrators/vo_controller.h"
#include "engine/assets/assets.h"
#include "flow/views/view.h"
#include "support/engine_test.h"
#include "worldmap/tutorial/ftux_controller.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::StartsWith;

namespace {

class MusicStageTest : public EngineTest, public Referable {
protected:
    MusicStageTest() {
        // The narrator speaks only with a mixer.
        Assets::Create<AudioManagerInitializer>()->Initialize();
        FTUXController::SetIsActive(false);
        VOController::Instance().m_OnPlayVO.Add(this, &MusicStageTest::NoteLine);
    }

    void NoteLine(const std::string& key) { m_Lines.push_back(key); }

    void Send(std::string_view event, const Boxed& parameter = {}) {
        m_Listener.OnStepEvent(m_View, m_Step, event, parameter);
    }

    // Member initializers run before the constructor's body, so the view and listener are spawned
    // before audio is initialized and the tutorial is turned off.
    View& m_View = SpawnWith<View>("Stage");
    MusicStageStepListener& m_Listener = SpawnWith<MusicStageStepListener>("Listener");
    MusicStageStep m_Step;
    std::vector<std::string> m_Lines;
};

TEST_F(MusicStageTest, TheStepOffersTheFourInstrumentsAndNoPausePanelInTheTutorial) {
    EXPECT_EQ(m_Step.ComponentTypes(), (std::vector<std::string>{"Drum", "Bass", "Guitar", "Piano"}));
    EXPECT_TRUE(m_Step.ShowPausePanel());
    FTUXController::SetIsActive(true);
    EXPECT_FALSE(m_Step.ShowPausePanel());
}

TEST_F(MusicStageTest, EveryThirdTrackOfAnInstrumentIsCheeredStartingWithTheFirst) {
    // Until an instrument is announced, the choices count as the drum's.
    EXPECT_EQ(m_Listener.SelectedInstrument(), "Drum");
    Send(MusicStageStepListener::TRACK_SELECTED_KEY);
    RunSeconds(0.5f);
    ASSERT_THAT(m_Lines, ElementsAre(StartsWith("TDWLG_Minigame_Music_Feedback")));
    Send(MusicStageStepListener::TRACK_SELECTED_KEY);
    Send(MusicStageStepListener::TRACK_SELECTED_KEY);
    // The count wraps at three: choices two and three bring it back to 0, and the fourth makes it
    // 1 again.
    EXPECT_EQ(m_Listener.SelectionCount("Drum"), 0);
    Send(MusicStageStepListener::TRACK_SELECTED_KEY);
    EXPECT_EQ(m_Listener.SelectionCount("Drum"), 1);

    Send(MusicStageStepListener::INSTRUMENT_SELECTED_KEY, Boxed(std::string("Bass")));
    EXPECT_EQ(m_Listener.SelectedInstrument(), "Bass");
    // Each instrument keeps its own count, so Bass starts at 0 although Drum stands at 1.
    EXPECT_EQ(m_Listener.SelectionCount("Bass"), 0);
    Send(MusicStageStepListener::TRACK_SELECTED_KEY);
    EXPECT_EQ(m_Listener.SelectionCount("Bass"), 1);
}

TEST_F(MusicStageTest, TheTutorialChoosesTracksInSilence) {
    FTUXController::SetIsActive(true);
    Send(MusicStageStepListener::TRACK_SELECTED_KEY);
    // Without this wait, an empty m_Lines could only mean that the line had not started yet.
    RunSeconds(0.5f);
    EXPECT_TRUE(m_Lines.empty());
    EXPECT_EQ(m_Listener.SelectionCount("Drum"), 0);
}

} // namespace
