/*
 * Records from a simulated microphone and checks the level shown, the music that is paused
 * meanwhile, and the recording that is kept, trimmed or deleted. Blow sets a steady input level,
 * while SimulateSound plays a clip into the device. The level read from the microphone is twice
 * the input, so a breath of 0.3 shows as 0.6. The last test checks the sound file format by
 * itself.
 */
#include "audio/microphone/generic_microphone.h"
#include "audio/microphone/generic_volume_meter.h"
#include "audio_test.h"
#include "engine/audio/microphone.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

namespace {

class TestMeter : public GenericVolumeMeter {
public:
    void UpdateMeter(float volume) override { shown = volume; }

    float shown = -1.0f;
};

class GenericMicrophoneTest : public AudioTest {
protected:
    // The type must be registered before SpawnMicrophone names it in its markup.
    GenericMicrophoneTest() { TypeRegistry::Current().Add<TestMeter>(); }

    GenericMicrophone& SpawnMicrophone(const std::string& attributes) {
        auto& microphone = Spawn<GenericMicrophone>("<object name='Microphone'><TestMeter/>"
                                                    "<GenericMicrophone volumeMeter='.' " +
                                                    attributes + "/></object>");
        // One frame lets the new object start before a test calls Record or Play.
        RunFrames(1);
        return microphone;
    }

    static void Blow(float level) { Microphone::Current().SimulateLevel(level); }
    static Files::Path File() { return Folders::PersistentData() / "Microphone/microphone.wav"; }
};

// No level or sound is simulated here, so there is no device. Record must then leave the music
// playing, as no recording would follow to resume it.
TEST_F(GenericMicrophoneTest, WithNoDeviceNothingIsRecordedAndTheMusicGoesOn) {
    GenericMicrophone& microphone = SpawnMicrophone("");
    microphone.Record();
    EXPECT_FALSE(microphone.IsRecording());
    EXPECT_FALSE(Audio().MusicPaused());
}

TEST_F(GenericMicrophoneTest, BlowingRaisesTheLevelAtOnceAndItFallsSlowly) {
    GenericMicrophone& microphone = SpawnMicrophone("_GenerateFile='false'");
    Blow(0.2f);
    microphone.Record();
    RunSeconds(3);
    EXPECT_TRUE(Audio().MusicPaused());
    EXPECT_NEAR(microphone.GetComponent<TestMeter>()->shown, 0.4f, 0.001f);

    Blow(0);
    RunFrames(1);
    // In each frame the level loses the share FRAME_SECONDS / 0.3 of itself, so a silence does not
    // drop it to 0 at once.
    EXPECT_NEAR(microphone.LowPassFilteredVolume(), 0.4f * (1 - FRAME_SECONDS / 0.3f), 0.001f);

    Blow(0.6f);
    RunFrames(5);
    // Nobody called Stop: the level of 1.2 ended the recording by itself, and the music goes on.
    EXPECT_FALSE(microphone.IsRecording());
    EXPECT_FALSE(Audio().MusicPaused());
    EXPECT_NEAR(microphone.LowPassFilteredVolume(), 1.2f, 0.001f);
    DestroyNow(&microphone);
    EXPECT_FALSE(Files::Exists(File()));
}

TEST_F(GenericMicrophoneTest, ASoundFileStandsInForTheDeviceAndABreathInItRaisesTheLevel) {
    // Half a second of quiet, half a second of breath, and quiet again, heard as the game's candles hear it.
    constexpr int RATE = 8000;
    const AudioClipPtr breath = AudioClip::CreateSilent("Breath", RATE * 3 / 2, 1, RATE);
    std::vector<float> puff(RATE / 2);
    for (size_t i = 0; i < puff.size(); ++i) {
        // The sign flips every 40 samples, a 100 Hz square wave. Each sample is 0.3 in size, so
        // the level is steady at 0.6 when doubled.
        puff[i] = (i / 40) % 2 == 0 ? 0.3f : -0.3f;
    }
    breath->WriteSamples(RATE / 2, puff);
    const Files::Path file = Folders::PersistentData() / "breath.wav";
    Files::Write(file, EncodeWav(*breath));
    Microphone::Current().SimulateSound(*AudioClip::FromFileData("Breath", Files::ReadBytes(file)));

    GenericMicrophone& microphone = SpawnMicrophone("loop='true' _GenerateFile='false'");
    microphone.Record();
    RunSeconds(0.6f);
    // The reading lags behind the sound: the breath begins at 0.5 seconds, yet at 0.6 the level is
    // still 0.
    EXPECT_NEAR(microphone.LowPassFilteredVolume(), 0.0f, 0.001f);
    RunSeconds(0.3f);
    EXPECT_NEAR(microphone.LowPassFilteredVolume(), 0.6f, 0.01f);
    RunSeconds(1.0f);
    EXPECT_LT(microphone.LowPassFilteredVolume(), 0.1f);
    EXPECT_TRUE(microphone.IsRecording());

    // The next capture hears the file from its start.
    microphone.Stop();
    microphone.Record();
    RunSeconds(0.9f);
    EXPECT_NEAR(microphone.LowPassFilteredVolume(), 0.6f, 0.01f);
}

TEST_F(GenericMicrophoneTest, LeavingWhileItRecordsClosesTheDeviceAndResumesTheGame) {
    GenericMicrophone& microphone = SpawnMicrophone("_GenerateFile='false'");
    Blow(0.1f);
    microphone.Record();
    RunSeconds(1);
    // Stop is not called, so destroying the object has to close the device and resume the music.
    DestroyNow(&microphone.Owner());
    EXPECT_FALSE(Microphone::Current().IsCapturing());
    EXPECT_FALSE(Audio().MusicPaused());
}

TEST_F(GenericMicrophoneTest, AFullRecordingIsTrimmedSavedLoadedAndPlayed) {
    // The old file is far longer than the new recording. The size check below would fail if any of
    // it remained behind the new data.
    Files::Write(File(), EncodeWav(*Silence(500)));
    GenericMicrophone& recorder = SpawnMicrophone("suggestedClipLength='5' trimTime='2'");
    Blow(0.1f);
    recorder.Record();
    RunSeconds(2.5f);
    Blow(0.3f);
    RunSeconds(2.6f);
    EXPECT_FALSE(recorder.IsRecording());
    DestroyNow(&recorder.Owner());
    // 44 bytes of header, and 88200 for the two seconds that trimTime keeps of the five recorded.
    EXPECT_EQ(Files::ReadBytes(File()).size(), 44U + 88200U);

    GenericMicrophone& player = SpawnMicrophone("");
    player.Play();
    RunSeconds(0.5f);
    // The louder breath began 2.5 seconds into the recording. Playback has the quiet one at 0.5
    // seconds and the loud one at 1.5, so the part kept is neither the first two seconds nor the
    // last two.
    EXPECT_NEAR(player.CurrentVolume(), 0.2f, 0.01f);
    RunSeconds(1);
    EXPECT_NEAR(player.CurrentVolume(), 0.6f, 0.01f);
    RunSeconds(0.6f);
    EXPECT_FALSE(player.IsPlaying());
}

// Two seconds at 8000 samples a second make 16000 samples, or sixteen blocks of 1000. The block at
// 14000 still holds sound; the last one, at 15000, is all zeros.
TEST_F(GenericMicrophoneTest, ATrimKeepsWholeBlocksAndLeavesTheRestSilent) {
    GenericMicrophone& microphone =
        SpawnMicrophone("suggestedClipLength='5' trimTime='2' frequency='8000' numberOfSamples='1000'");
    Blow(0.3f);
    microphone.Record();
    RunSeconds(5.1f);
    const AudioClipPtr trimmed = microphone.GetCurrentAudioClip();
    ASSERT_NE(trimmed, nullptr);
    ASSERT_EQ(trimmed->SampleCount(), 16000);
    const auto isSilent = [&](int first) {
        std::vector<float> block(1000);
        trimmed->ReadSamples(first, block);
        return std::ranges::all_of(block, [](float sample) { return sample == 0.0f; });
    };
    EXPECT_FALSE(isSilent(14000));
    EXPECT_TRUE(isSilent(15000));
}

TEST_F(GenericMicrophoneTest, ARecordingUnderASecondIsDeletedWithItsFile) {
    // This file stands for an earlier recording, which goes too when the new one is stopped after
    // only 0.8 seconds.
    Files::Write(File(), EncodeWav(*Silence(2)));
    GenericMicrophone& microphone = SpawnMicrophone("suggestedClipLength='5'");
    Blow(0.1f);
    microphone.Record();
    RunSeconds(0.8f);
    microphone.Stop();
    EXPECT_EQ(microphone.GetCurrentAudioClip(), nullptr);
    EXPECT_FALSE(Files::Exists(File()));
}

TEST(WavFileTest, HoldsEveryChannelAndClampsWhatIsTooLoud) {
    const AudioClipPtr clip = AudioClip::CreateSilent("Stereo", 2, 2, 8000);
    // Two samples for each of two channels, alternating. The values of 3 and -3 lie outside the
    // range of the file and come back as 1 and -1.
    clip->WriteSamples(0, std::array{0.5f, -0.5f, 3.0f, -3.0f});
    const AudioClipPtr loaded = AudioClip::FromFileData("Loaded", EncodeWav(*clip));

    std::array<float, 4> samples{};
    loaded->ReadSamples(0, samples);
    EXPECT_EQ(loaded->Rate(), 8000);
    EXPECT_THAT(samples, testing::Pointwise(testing::FloatNear(0.001f), {0.5f, -0.5f, 1.0f, -1.0f}));
}

} // namespace
