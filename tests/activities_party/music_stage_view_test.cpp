/*
 * Launches the real flow, opens the music stage minigame and plays it by tapping tray items and
 * the Next button. The helpers look up the current view, its step and the band afresh on each
 * call, since Next brings in the view of another instrument. Results are read from the step's
 * added items, from the band's playback and, after the last Next, from the saved band record.
 */
#include "activities_party/music_stage/band_controller.h"
#include "activities_party/music_stage/music_stage_step.h"
#include "activities_party/music_stage/music_stage_step_view.h"
#include "audio/audio_manager_initializer.h"
#include "engine/assets/assets.h"
#include "flow/minigames/game_tables.h"
#include "flow/minigames/minigame_manager.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/scene_ui/ui_button.h"
#include "persistence/records/data_manager.h"
#include "recipe_engine/step_flows/step_manager.h"
#include "support/engine_test.h"
#include "support/flow_steps.h"
#include "trays/scroller/item_container.h"
#include "worldmap/tutorial/ftux_controller.h"
#include "worldmap_inhabitants/band/music_band_entity_data.h"

namespace {

/// The game's own music stage, opened as its booth opens it, outside the first-time tutorial.
class MusicStageViewTest : public EngineTest {
protected:
    MusicStageViewTest() {
        Assets::Create<AudioManagerInitializer>()->Initialize();
        FTUXController::SetIsActive(false);
        FlowManager::Instance().Launch("XML/Flow", "SPLASH");
        // The splash flow must come to rest before the minigame is started on top of it.
        Settle();
        MinigameManager::Instance().SetMiniGameDatas(GameEnums::MinigameData());
        MinigameManager::Instance().StartMinigame(WorldMap::eMiniGameId::MUSIC_STAGE);
        // GoogleTest's ASSERT macros cannot be used in a constructor, so this failure does not
        // stop the test; the tests check View() again themselves before they use it.
        EXPECT_TRUE(RunUntil([] { return View() != nullptr; }));
        Settle();
    }

    void Settle() { FlowSteps::Settle(*this); }

    // Gives null while any other kind of view is current, which is what the constructor waits on.
    // Stage() and the helpers that search the view dereference the result unchecked, so call them
    // only once the stage is open.
    static MusicStageStepView* View() {
        return dynamic_cast<MusicStageStepView*>(FlowManager::Instance().CurrentView());
    }
    static MusicStageStep& Stage() { return *View()->GetStep(); }
    static BandController& Band() {
        return *dynamic_cast<BandController*>(StepManager::Instance().GetMainActivePersistentObject());
    }
    static bool IsNextShown() { return View()->Owner().FindChild("NextButton")->IsActiveInHierarchy(); }

    /// A tap on the tray's item of that track.
    static void Choose(const std::string& trackId) {
        for (ItemContainer* container : View()->Owner().GetComponentsInChildren<ItemContainer>()) {
            if (container->m_ItemId == trackId) {
                View()->OnItemTouchTap(StepView::SELECTION_TRAY_KEY, *container);
                return;
            }
        }
        ADD_FAILURE() << "the tray shows no " << trackId;
    }
    static void Next() { View()->Owner().FindChild("NextButton")->GetComponent<UIButton>()->OnButtonFire(); }

    // A missing instrument and a missing track both read as 0, so a replaced track passes whether
    // its entry was erased or set to zero.
    static float AddedOf(const std::string& type, const std::string& trackId) {
        const auto items = Stage().AddedItems().find(type);
        if (items == Stage().AddedItems().end()) {
            return 0.0f;
        }
        const auto item = items->second.find(trackId);
        return item != items->second.end() ? item->second : 0.0f;
    }
};

TEST_F(MusicStageViewTest, ATrackJoinsTheBandAndASecondForTheSameInstrumentReplacesIt) {
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->CurrentInstrument(), "Bass");
    EXPECT_FALSE(IsNextShown());
    Choose("BassPop");
    EXPECT_TRUE(IsNextShown());
    EXPECT_EQ(Band().GetTrackName("Bass"), "BassPop");
    EXPECT_TRUE(Band().IsPlaying("Bass"));
    EXPECT_EQ(AddedOf("Bass", "BassPop"), 1.0f);

    Choose("BassRock");
    EXPECT_EQ(Band().GetTrackName("Bass"), "BassRock");
    EXPECT_EQ(AddedOf("Bass", "BassPop"), 0.0f);
    EXPECT_EQ(AddedOf("Bass", "BassRock"), 1.0f);
    // The same track again changes nothing.
    Choose("BassRock");
    EXPECT_EQ(AddedOf("Bass", "BassRock"), 1.0f);
}

TEST_F(MusicStageViewTest, TheActivityCountsAsOnItsLastStepOnceThreeInstrumentsPlay) {
    const MinigameManager& minigames = MinigameManager::Instance();
    for (const char* instrument : {"Bass", "Piano", "Drum"}) {
        ASSERT_NE(View(), nullptr);
        // Checked before each choice, so it must be false with no, one and two instruments done.
        // It turns true after the third Next, while Guitar is still to come.
        EXPECT_FALSE(minigames.IsLastStep()) << instrument;
        Choose(std::string(instrument) + "Pop");
        Next();
        RunFrames(2);
    }
    EXPECT_TRUE(minigames.IsLastStep());
}

TEST_F(MusicStageViewTest, NextWalksTheBandFromBassToGuitarAndTheLastSavesTheTuneForTheMap) {
    for (const char* instrument : {"Bass", "Piano", "Drum", "Guitar"}) {
        ASSERT_NE(View(), nullptr);
        EXPECT_EQ(View()->CurrentInstrument(), instrument);
        Choose(std::string(instrument) + "Folks");
        // The pauses start the instruments about half a second apart. A guitar that began at zero
        // would trail the bass by some 1.5 seconds, far beyond the 0.02 allowed below.
        RunSeconds(0.5f);
        // The guitar's Next is held back until after the loop, because it ends the activity and
        // the band has to be read while it is still playing.
        if (std::string_view(instrument) != "Guitar") {
            Next();
            RunFrames(2);
        }
    }
    // Every instrument that has had its turn plays on, in time with the first.
    for (const char* instrument : {"Piano", "Drum", "Guitar"}) {
        EXPECT_TRUE(Band().IsPlaying(instrument));
        EXPECT_NEAR(Band().GetTime(instrument), Band().GetTime("Bass"), 0.02f);
    }
    Next();
    const auto record = DataManager::Instance().GetPersistentData<MusicBandEntityData>("MusicBand");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->IsDirty());
    EXPECT_EQ(record->GetInstrumentTrack("Drum"), "DrumFolks");
    EXPECT_EQ(record->GetInstrumentTrack("Guitar"), "GuitarFolks");
}

} // namespace
