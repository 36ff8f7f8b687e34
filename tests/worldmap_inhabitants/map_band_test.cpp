/*
 * Plays the map's band from its saved tune and checks when it starts, stops and stays silent. Load
 * reads the record: a changed one sounds the jingle and starts the band, while an unchanged one
 * leaves the band as it was. Whether the band waits for the jingle depends on the current id in
 * MinigameManager. Taps and the static pause and play calls switch the same band, and the Pipsling
 * prop changes its clip with it.
 */
#include "activities_party/music_stage/world_map_band_controller.h"
#include "audio/audio_test.h"
#include "engine/animation/clip_player.h"
#include "flow/minigames/minigame_manager.h"
#include "persistence/records/data_manager.h"
#include "worldmap/entities/components/touchable.h"
#include "worldmap/entities/entity_manager.h"
#include "worldmap_inhabitants/band/music_band_entity.h"
#include "worldmap_inhabitants/band/music_band_entity_data.h"
#include "worldmap_inhabitants/band/music_payoff.h"
#include "worldmap_inhabitants/band/tappable_prop.h"

namespace {

// Gives both the length of the jingle clip and the base of the waits, so the two cannot drift
// apart.
constexpr float JINGLE_SECONDS = 1.0f;

// The controller sits on the same object as the entity, hence the "." path. The name of a track
// object is also the name under which its looping sound is looked up.
constexpr const char* BAND = R"(<object name="MusicBand">
    <MusicBandEntity m_EntityID="MusicBand" m_BandController="."/>
    <WorldMapBandController m_Band="Bass, Drum" m_StartingSFX="Audio/SFX/Jingle"/>
    <Touchable/>
    <object name="Bass"><Instrument m_ID="Bass" m_Track="StageBassTrack" m_VisibleOnStart="true"/>
      <object name="StageBassTrack"><AudioSource/></object></object>
    <object name="Drum"><Instrument m_ID="Drum" m_Track="StageDrumTrack" m_VisibleOnStart="true"/>
      <object name="StageDrumTrack"><AudioSource/></object></object>
  </object>)";

// The tracks go from 0 to 0 and move nothing; the clips are there for their names and lengths. Tap
// lasts half a second, which sets the timing of the taps in the test.
constexpr const char* PIPSLING = R"(<object name="Pipsling">
    <PipslingTappableProp m_EntityID="Pipsling" m_Animation="." m_SFXs="Audio/SFX/Chirp"/>
    <Touchable/>
    <ClipPlayer>
      <clip name="Idle" wrap="Loop" length="1"><track field="y" keys="0: 0; 1: 0"/></clip>
      <clip name="Tap" length="0.5"><track field="y" keys="0: 0; 0.5: 0"/></clip>
      <clip name="IdleSmallDance1" length="0.8"><track field="y" keys="0: 0; 0.8: 0"/></clip>
      <clip name="IdleSmallDance2" length="0.8"><track field="y" keys="0: 0; 0.8: 0"/></clip>
    </ClipPlayer>
  </object>)";

/// The map's band with two instruments, its record, and the sounds it plays.
class MapBandTest : public AudioTest {
protected:
    MapBandTest() {
        DataManager::Instance().Initialize();
        ProvideClip("Audio/SFX/Tracks/BassPop", 4.0f);
        ProvideClip("Audio/SFX/Tracks/DrumRock", 4.0f);
        ProvideClip("Audio/SFX/Chirp", 0.2f);
        m_Jingle = ProvideClip("Audio/SFX/Jingle", JINGLE_SECONDS);
    }

    MusicBandEntity& SpawnBand() {
        MusicBandEntity& band = Spawn<MusicBandEntity>(BAND);
        RunFrames(1);
        return band;
    }

    /// What the music stage leaves behind: a changed record with the child's tune.
    static void StoreTune() {
        auto record = DataManager::Instance().CreatePersistentData<MusicBandEntityData>("MusicBand");
        record->SetInstrumentTrack("Bass", "BassPop");
        record->SetInstrumentTrack("Drum", "DrumRock");
    }

    static std::shared_ptr<MusicBandEntityData> Record() {
        return DataManager::Instance().GetPersistentData<MusicBandEntityData>("MusicBand");
    }

    static void Tap(MusicBandEntity& band) {
        Touchable& touchable = *band.GetFirstEntityComponent<Touchable>();
        touchable.OnFired.Raise(touchable, {});
    }

    AudioClipPtr m_Jingle;
};

TEST_F(MapBandTest, BackFromTheMusicStageTheBandPlaysTheNewTuneAfterItsJingle) {
    StoreTune();
    // This id is what makes Load hold the band back until the jingle ends; the next test does not
    // set it, and there the band starts at once.
    MinigameManager::Instance().SetCurrentMiniGameId(WorldMap::eMiniGameId::MUSIC_STAGE);
    MusicBandEntity& entity = SpawnBand();
    entity.Load();
    BandController& band = *entity.Band();
    EXPECT_TRUE(Audio().IsSFXPlaying(m_Jingle));
    EXPECT_FALSE(band.IsActivate());
    EXPECT_FALSE(Record()->IsDirty());
    RunSeconds(JINGLE_SECONDS + 0.2f);
    EXPECT_TRUE(band.IsActivate());
    EXPECT_TRUE(band.IsPlaying("Bass"));
    // The two loops have to run in step, here to within a millisecond.
    EXPECT_NEAR(band.GetTime("Bass"), band.GetTime("Drum"), 0.001f);
    EXPECT_TRUE(band.IgnorePause());

    // A second load with nothing new keeps the band as it is, and plays no jingle.
    entity.Load();
    EXPECT_TRUE(band.IsActivate());
}

TEST_F(MapBandTest, ATuneStoredByAQuitStageStartsAtOnceAndAnOldOneStaysSilent) {
    StoreTune();
    MusicBandEntity& entity = SpawnBand();
    entity.Load();
    // The jingle still sounds, but the band does not wait for it.
    EXPECT_TRUE(entity.Band()->IsActivate());

    // The first Load has dealt with the changed record, so the second one leaves the stopped band
    // stopped, with its tune still set.
    entity.Band()->StopBand();
    entity.Load();
    EXPECT_FALSE(entity.Band()->IsActivate());
    EXPECT_EQ(entity.Band()->GetTrackName("Drum"), "DrumRock");
}

TEST_F(MapBandTest, ATapSwitchesTheBandAndSavesTheChildsChoice) {
    StoreTune();
    MusicBandEntity& entity = SpawnBand();
    entity.Load();
    ASSERT_TRUE(entity.Band()->IsActivate());
    // Lets the jingle run out first; otherwise the later check that a tap does not replay it would
    // hear the first one.
    RunSeconds(JINGLE_SECONDS + 0.1f);
    Tap(entity);
    EXPECT_FALSE(entity.Band()->IsPlaying());
    EXPECT_FALSE(Record()->IsEnabledByUser());
    Tap(entity);
    EXPECT_TRUE(entity.Band()->IsPlaying("Bass"));
    EXPECT_FALSE(Audio().IsSFXPlaying(m_Jingle));
    EXPECT_TRUE(Record()->IsEnabledByUser());
}

TEST_F(MapBandTest, AnAdOverTheMapStopsThePlayingBandAndTheMapsReturnStrikesItUp) {
    StoreTune();
    MusicBandEntity& entity = SpawnBand();
    // The static calls below take no band, so the entity is registered for Find to reach it.
    SpawnWith<EntityManager>("Entities").AddEntity(entity);
    ASSERT_EQ(MusicBandEntity::Find(), &entity);
    entity.Load();
    RunSeconds(JINGLE_SECONDS + 0.1f);
    ASSERT_TRUE(entity.Band()->IsPlaying());
    MusicBandEntity::PauseBandIfPlaying();
    EXPECT_FALSE(entity.Band()->IsPlaying());
    EXPECT_FALSE(entity.Band()->IsActivate());
    MusicBandEntity::PlayBandUnlessActive();
    RunSeconds(JINGLE_SECONDS + 0.1f);
    EXPECT_TRUE(entity.Band()->IsPlaying("Bass"));
    EXPECT_TRUE(entity.Band()->IsPlaying("Drum"));
}

TEST_F(MapBandTest, ABandThatGoesSilencesItsLoops) {
    StoreTune();
    MusicBandEntity& entity = SpawnBand();
    entity.Load();
    ASSERT_TRUE(Audio().IsLoopingSFXPlaying("StageBassTrack"));
    Destroy(&entity.Owner());
    RunFrames(1);
    EXPECT_FALSE(Audio().IsLoopingSFXPlaying("StageBassTrack"));
}

TEST_F(MapBandTest, APipslingTakesOneTapAtATimeAndDancesWhileTheBandPlays) {
    PipslingTappableProp& prop = Spawn<PipslingTappableProp>(PIPSLING);
    RunSeconds(0.6f);
    EXPECT_EQ(prop.CurrentAnimation(), "Idle");
    Touchable& touchable = *prop.GetFirstEntityComponent<Touchable>();
    touchable.OnFired.Raise(touchable, {});
    EXPECT_FALSE(prop.IsTappable());
    RunSeconds(0.3f);
    // This tap comes 0.3 seconds into the half-second Tap clip. Had it restarted the clip, that
    // would run until 0.8 seconds and the prop would still be busy at the 0.6-second check.
    touchable.OnFired.Raise(touchable, {});
    EXPECT_FALSE(prop.IsTappable());
    RunSeconds(0.3f);
    EXPECT_TRUE(prop.IsTappable());

    StoreTune();
    MusicBandEntity& entity = SpawnBand();
    entity.Load();
    // The prop was spawned before the band and has changed its clip by the time Load returns;
    // either dance will do.
    EXPECT_THAT(prop.CurrentAnimation(), testing::AnyOf("IdleSmallDance1", "IdleSmallDance2"));
    entity.Band()->StopBand();
    EXPECT_EQ(prop.CurrentAnimation(), "Idle");
}

TEST_F(MapBandTest, AMusicPayoffWithoutAnEndOfActivityCompletesAtOnceRatherThanHoldTheMap) {
    MusicPayoff& payoff =
        Spawn<MusicPayoff>(R"(<object name="Stage"><MusicPayoff m_MiniGameId="MUSIC_STAGE"/></object>)");
    int completions = 0;
    payoff.OnProgressionCompleted.Add(
        Callback<ProgressionComponent&>::Unowned([&](ProgressionComponent&) { ++completions; }));
    RunFrames(1);
    EXPECT_TRUE(payoff.HasRequirementBeenFilled());
    // No frame runs between this call and the count, so completion has to come from inside it. A
    // payoff that waited for an absent end of activity would keep its listeners waiting too.
    payoff.PlayProgressionSequence();
    EXPECT_EQ(completions, 1);
}

} // namespace
