/*
 * Checks a band of instruments from the sound that plays to the record that is saved. A test gives
 * instruments their track ids, starts them one by one or together, lets time run, and compares
 * playback times, pictures and mixer state. Tracks are found by joining an instrument's name and a
 * style, so an id with an unknown style has no sound. Further tests save the band into a
 * DataManager record, load one from a loose table, and follow the map's band, which can play a
 * jingle before its music starts.
 */
#include "activities_party/music_stage/band_controller.h"
#include "activities_party/music_stage/instrument.h"
#include "activities_party/music_stage/world_map_band_controller.h"
#include "audio/audio_test.h"
#include "core/pause/pause_manager.h"
#include "core/state/game_events.h"
#include "core/values/loose_table.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "persistence/records/data_manager.h"
#include "worldmap_inhabitants/band/music_band_entity_data.h"

namespace {

// The tracks are longer than any stretch a test lets them play before reading the time, so a
// reading never wraps round to the start.
constexpr float TRACK_SECONDS = 8.0f;
constexpr float JINGLE_SECONDS = 1.5f;

/// A band of four instruments, each a track source and a picture, with all sixteen tracks and the jingle on disk.
class BandTest : public AudioTest {
protected:
    // The data manager is initialised first because saving and reading the record go through it.
    // Four instruments times four styles give the sixteen clips, and a clip's file name equals its
    // track id, as in "BassPop".
    BandTest() {
        DataManager::Instance().Initialize();
        for (const char* instrument : {"Drum", "Bass", "Guitar", "Piano"}) {
            for (const char* style : Instrument::STYLES) {
                ProvideClip(std::string("Audio/SFX/Tracks/") + instrument + style, TRACK_SECONDS);
            }
        }
        m_Jingle = ProvideClip("Audio/SFX/Jingle", JINGLE_SECONDS);
    }

    // Builds the instruments with the band's element behind them in one object, then calls Init by
    // hand. A test for another band class must pass an element that creates that class, as the
    // default one makes a plain BandController.
    template <class Band = BandController>
    Band& SpawnBand(const std::string& bandElement = "<BandController m_Band='Drum, Bass, Guitar, Piano'/>") {
        std::string xml = "<object name='Band'>";
        for (const char* instrument : {"Drum", "Bass", "Guitar", "Piano"}) {
            // Each instrument has a child named "Pictures", while the track sources get names of
            // their own, such as "DrumTrack".
            xml += fmt::format(R"(<object name="{0}"><Instrument m_ID="{0}" m_Track="{0}Track" m_Sprites="Pictures"
                                       m_InstrumentSprite="Pictures"/>
                                   <object name="{0}Track"><AudioSource/></object>
                                   <object name="Pictures"><OrvikSprite/></object></object>)",
                               instrument);
        }
        xml += bandElement + "</object>";
        Band& band = Spawn<Band>(xml);
        band.Init();
        return band;
    }

    // The key is "MusicBand", not the scene object's name "Band". The pointer is empty when there
    // is no such record, so callers check it first.
    static std::shared_ptr<MusicBandEntityData> Record() {
        return DataManager::Instance().GetPersistentData<MusicBandEntityData>("MusicBand");
    }

    // Kept so that the map band test can ask the mixer whether this very clip is sounding.
    AudioClipPtr m_Jingle;
};

TEST_F(BandTest, ATrackJoinsAtTheTimeOfThePlayingInstrumentsAndAStartingBandStartsTogether) {
    BandController& band = SpawnBand();
    band.SetTrack("Bass", "BassPop");
    band.Play("Bass");
    EXPECT_NEAR(band.GetTime("Bass"), 0.0f, 0.05f);
    RunSeconds(3.2f);
    band.SetTrack("Drum", "DrumReggae");
    // The bass has been playing for 3.2 seconds, so the drum must enter at about 3.2 and not at 0.
    band.Play("Drum");
    EXPECT_TRUE(band.IsPlaying("Drum"));
    EXPECT_NEAR(band.GetTime("Drum"), band.GetTime("Bass"), 0.05f);
    EXPECT_NEAR(band.GetTime("Drum"), 3.2f, 0.1f);

    // Starting the whole band winds every track back: the bass goes from about 3.2 to 0 together
    // with the drum.
    band.PlayBand();
    EXPECT_TRUE(band.IsActivate());
    EXPECT_NEAR(band.GetTime("Bass"), 0.0f, 0.05f);
    EXPECT_NEAR(band.GetTime("Drum"), 0.0f, 0.05f);
    // Instruments the band does not have, and those without a track, are silent and ignored.
    EXPECT_FALSE(band.IsPlaying("Piano"));
    EXPECT_FALSE(band.IsPlaying("Tuba"));
    EXPECT_EQ(band.GetTime("Tuba"), 0.0f);
    EXPECT_EQ(band.GetTrackName("Tuba"), "");
    band.SetTrack("Tuba", "BassPop");
    // Only the bass and the drum count. The track given to the unknown "Tuba" has added no
    // instrument.
    EXPECT_EQ(band.GetNbInstrumentPlaying(), 2);

    band.StopBand();
    EXPECT_FALSE(band.IsPlaying());
    EXPECT_FALSE(band.IsActivate());
}

TEST_F(BandTest, ATrackWithoutASoundIsKeptButSilentAndItsPicturesStayHidden) {
    BandController& band = SpawnBand();
    Instrument& piano = *band.FindInstrument("Piano");
    SceneObject& pictures = *piano.Owner().FindChild("Pictures");
    // "Jazz" is not among the styles, so no clip exists for this id. The name is remembered, but
    // the instrument counts as having no track, and a band with nothing else to play is not
    // playable.
    band.SetTrack("Piano", "PianoJazz");
    EXPECT_EQ(band.GetTrackName("Piano"), "PianoJazz");
    EXPECT_FALSE(piano.HasTrack());
    EXPECT_FALSE(pictures.IsActiveSelf());
    EXPECT_FALSE(band.IsBandPlayable());

    band.SetTrack("Piano", "PianoRock");
    EXPECT_TRUE(pictures.IsActiveSelf());
    // The picture takes the track id as its sprite name.
    EXPECT_EQ(pictures.GetComponent<OrvikSprite>()->CurrentSprite(), "PianoRock");
    band.Play("Piano");
    ASSERT_TRUE(Audio().IsLoopingSFXSounding(piano.TrackTag()));
    // The mixer's loop is the track: taking the track away silences it.
    band.RemoveTrack("Piano");
    EXPECT_FALSE(Audio().IsLoopingSFXSounding(piano.TrackTag()));
    EXPECT_FALSE(pictures.IsActiveSelf());
    EXPECT_EQ(band.GetTrackName("Piano"), "");
    // The style is the part of the id after the instrument's name, and it is returned only if it
    // is a known one.
    EXPECT_EQ(piano.GetStyleInTrackId("PianoReggae"), "Reggae");
    EXPECT_EQ(piano.GetStyleInTrackId("PianoJazz"), "");
}

TEST_F(BandTest, WithMusicMutedAnInstrumentStopsInsteadOfPlaying) {
    BandController& band = SpawnBand();
    band.SetTrack("Guitar", "GuitarFolks");
    // The sound is muted before Play, so the instrument is refused at its start and does not
    // become active.
    Audio().MuteMusic(true);
    band.Play("Guitar");
    EXPECT_FALSE(band.IsPlaying("Guitar"));
    EXPECT_FALSE(band.FindInstrument("Guitar")->IsActived());
}

TEST_F(BandTest, TheStepBandHoldsDuringTheGlobalPauseAndThenStartsOverInStep) {
    BandController& band = SpawnBand();
    band.SetTrack("Bass", "BassRock");
    band.SetTrack("Piano", "PianoPop");
    band.PlayBand();
    // Two seconds in, carrying on and starting over can be told apart: after the pause a resumed
    // track would read about 2, a restarted one less than 0.2.
    RunSeconds(2.0f);
    PauseManager::Instance().Pause();
    // The band notices the pause while frames run, so its state is read only after them.
    RunFrames(2);
    EXPECT_FALSE(band.IsPlaying());
    EXPECT_TRUE(band.FindInstrument("Bass")->IsPaused());
    PauseManager::Instance().Resume();
    RunFrames(1);
    EXPECT_TRUE(band.IsPlaying("Bass"));
    // The tolerance is far tighter than elsewhere because both tracks must restart in the same
    // step, not merely close together.
    EXPECT_NEAR(band.GetTime("Bass"), band.GetTime("Piano"), 0.001f);
    EXPECT_LT(band.GetTime("Bass"), 0.2f);
}

TEST_F(BandTest, SavingWritesEveryInstrumentUnderTheMapBandsOwnIdAndMarksTheRecordChanged) {
    BandController& band = SpawnBand();
    band.SetTrack("Drum", "DrumRock");
    band.SetTrack("Piano", "PianoFolks");
    band.Save();
    const auto record = Record();
    ASSERT_TRUE(record);
    EXPECT_EQ(DataManager::Instance().GetPersistentDataKeysOfType<MusicBandEntityData>(),
              std::vector<std::string>{"MusicBand"});
    EXPECT_TRUE(record->IsDirty());
    // All four instruments are written, although only two have a track. The other two are stored
    // with an empty text.
    EXPECT_EQ(record->GetAllTracks().size(), 4u);
    EXPECT_EQ(record->GetInstrumentTrack("Drum"), "DrumRock");
    EXPECT_EQ(record->GetInstrumentTrack("Bass"), "");

    LooseTable saved;
    record->SaveAttributes(saved);
    EXPECT_EQ(saved.Get("Piano").ToString(), "PianoFolks");
    EXPECT_EQ(saved.Get("Guitar").ToString(), "");
    EXPECT_EQ(saved.Get("EnabledByUser"), Boxed(true));
}

TEST_F(BandTest, ARecordReadsOnlyWhatItHoldsAndTakesNoTrackThatIsNotText) {
    LooseTable attributes;
    attributes.Set("Drum", "DrumPop");
    // A number in place of a track name is not converted to text, and the bass reads as having no
    // track.
    attributes.Set("Bass", 12);
    MusicBandEntityData record;
    record.LoadAttributes(attributes);
    // The table has no "EnabledByUser" yet, and a missing entry counts as enabled.
    EXPECT_TRUE(record.IsEnabledByUser());
    EXPECT_EQ(record.GetInstrumentTrack("Drum"), "DrumPop");
    EXPECT_EQ(record.GetInstrumentTrack("Bass"), "");
    // An instrument the table does not mention gets no entry at all, unlike in a record that a
    // band has saved.
    EXPECT_FALSE(record.GetAllTracks().contains("Guitar"));
    // Loading is not a change, so the record does not ask to be saved again.
    EXPECT_FALSE(record.IsDirty());
    attributes.Set("EnabledByUser", false);
    record.LoadAttributes(attributes);
    EXPECT_FALSE(record.IsEnabledByUser());
    // An empty track changes nothing worth replaying.
    record.SetInstrumentTrack("Guitar", "");
    EXPECT_FALSE(record.IsDirty());
}

TEST_F(BandTest, TheMapBandStartsAfterItsJingleOrAtOnceAndNotWithoutATune) {
    WorldMapBandController& band = SpawnBand<WorldMapBandController>(
        "<WorldMapBandController m_Band='Drum, Bass, Guitar, Piano' m_StartingSFX='Audio/SFX/Jingle'/>");
    // No instrument has a track yet, so even the jingle must not sound.
    band.PlayBand(true);
    EXPECT_FALSE(Audio().IsSFXPlaying(m_Jingle));

    band.SetTrack("Bass", "BassFolks");
    int started = 0;
    struct Listener : Referable, INamedMethods {
        int* count;
        // The event reaches the listener by method name, so the name added here has to be that of
        // the event.
        void DescribeMethods(MethodTable& methods) override { methods.Add("OnMusicStagePlay", this, &Listener::Heard); }
        void Heard(const Boxed&, const ListPtr&) { ++*count; }
    } listener;
    listener.count = &started;
    GameEvents::Register(GameEvent::OnMusicStagePlay, &listener);
    band.PlayBand(true);
    EXPECT_TRUE(Audio().IsSFXPlaying(m_Jingle));
    EXPECT_EQ(started, 0);
    // A second start while the jingle plays is not a second jingle.
    band.PlayBand(true);
    // The first check comes at 1.2 seconds, before the 1.5 second jingle ends, and the next at
    // 1.8. The bass has then played for about 0.3 seconds.
    RunSeconds(JINGLE_SECONDS - 0.3f);
    EXPECT_EQ(started, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(band.IsPlaying("Bass"));
    EXPECT_NEAR(band.GetTime("Bass"), 0.3f, 0.15f);

    band.StopBand();
    // Without the jingle the music starts, and is announced, within the call itself.
    band.PlayBand(false);
    EXPECT_EQ(started, 2);
    band.StopBand();
    // The wait is longer than a whole jingle. A late start left over from the stopped band would
    // show up as one too many in the next count.
    RunSeconds(JINGLE_SECONDS + 0.1f);
    // With effects muted there is no jingle to wait for, so the band starts at once although one
    // was asked for.
    Audio().MuteSFX(true);
    band.PlayBand(true);
    EXPECT_EQ(started, 3);
    // The listener lives on this test's stack and must be unregistered before the test returns.
    // The checks above are all EXPECTs, which do not leave the function, so a failed one still
    // leads here.
    GameEvents::Unregister(GameEvent::OnMusicStagePlay, &listener);
}

} // namespace
