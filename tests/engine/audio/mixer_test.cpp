#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound.h"

#include "audio/microphone/wav_file.h"
#include "engine/assets/assets.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <numbers>

namespace {

using testing::Each;
using testing::FloatNear;

AudioClipPtr Tone(float seconds, float hertz, float level = 0.5f, int rate = Mixer::RATE) {
    std::vector<float> samples(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = level * static_cast<float>(std::cos(2 * std::numbers::pi * hertz * static_cast<double>(i) / rate));
    }
    AudioClipPtr clip = AudioClip::CreateSilent("Tone", static_cast<int>(samples.size()), 1, rate);
    clip->WriteSamples(0, samples);
    return clip;
}

AudioClipPtr AsFile(const AudioClipPtr& clip) {
    return AudioClip::FromFileData("File", EncodeWav(*clip));
}

class AudioSourceTest : public EngineTest {
protected:
    static Mixer& GetMixer() { return *AudioOutput::Current().GetMixer(); }

    /// The left channel of the next stretch of sound.
    static std::vector<float> Listen(double seconds) {
        std::vector<float> block(static_cast<size_t>(seconds * Mixer::RATE) * Mixer::CHANNELS);
        GetMixer().Render(block);
        std::vector<float> left;
        for (size_t i = 0; i < block.size(); i += Mixer::CHANNELS) {
            left.push_back(block[i]);
        }
        return left;
    }

    AudioSource& m_Source = SpawnWith<AudioSource>();
};

TEST_F(AudioSourceTest, PlayContinuesRestartsOrStartsWhereItWasPut) {
    m_Source.SetClip(Tone(2, 0));
    m_Source.SetPositionSeconds(1);
    m_Source.Play();
    RunFrames(15);
    EXPECT_NEAR(m_Source.PositionSeconds(), 1.25, 0.001);

    m_Source.Pause();
    RunSeconds(5);
    EXPECT_FALSE(m_Source.IsPlaying());
    m_Source.Play();
    EXPECT_NEAR(m_Source.PositionSeconds(), 1.25, 0.001);

    m_Source.Play();
    EXPECT_EQ(m_Source.PositionSamples(), 0);
    RunSeconds(2.1f);
    EXPECT_FALSE(m_Source.IsPlaying());
    EXPECT_EQ(m_Source.PositionSamples(), 0);

    m_Source.Play();
    m_Source.SetClip(Tone(1, 0));
    EXPECT_FALSE(m_Source.IsPlaying());
}

TEST_F(AudioSourceTest, HeadlessPlaybackKeepsTimeWithoutDecoding) {
    const AudioClipPtr clip = AsFile(Tone(1, 440));
    m_Source.SetClip(clip);
    m_Source.SetLooping(true);
    m_Source.SetPitch(2);
    m_Source.Play();
    RunFrames(45);
    EXPECT_NEAR(m_Source.PositionSeconds(), 0.5, 0.001);
    EXPECT_NEAR(AudioOutput::Current().Clock(), 0.75, 0.001);
    EXPECT_FALSE(clip->GetSound()->IsDecoded());

    m_Source.Owner().SetActive(false);
    m_Source.Play();
    EXPECT_FALSE(m_Source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndScheduledTimesAreExact) {
    GetMixer().SetAudible(true);
    m_Source.SetVolume(0.5f);
    m_Source.PlayOneShot(Tone(0.1f, 0, 0.2f));
    m_Source.PlayOneShot(Tone(0.2f, 0, 0.4f));
    m_Source.SetClip(Tone(1, 0, 1));
    m_Source.PlayAt(0.3);
    m_Source.StopAt(0.4);

    EXPECT_THAT(Listen(0.1), Each(FloatNear(0.3f, 0.001f)));
    EXPECT_THAT(Listen(0.1), Each(FloatNear(0.2f, 0.001f)));
    EXPECT_TRUE(m_Source.IsPlaying());
    EXPECT_EQ(std::ranges::count(Listen(0.3), 0.5f), Mixer::RATE / 10);
    EXPECT_FALSE(m_Source.IsPlaying());
}

TEST_F(AudioSourceTest, AStreamedLoopAtAnotherRateHasNoSeam) {
    GetMixer().SetAudible(true);
    const AudioClipPtr clip = AsFile(Tone(5, 100, 0.5f, 22050));
    m_Source.SetClip(clip);
    m_Source.SetLooping(true);
    m_Source.SetPositionSeconds(4.5f);
    m_Source.Play();

    const std::vector<float> heard = Listen(1);
    std::vector<float> expected(heard.size());
    Tone(1, 100)->ReadSamples(0, expected);
    EXPECT_THAT(heard, testing::Pointwise(FloatNear(0.001f), expected));
    EXPECT_FALSE(clip->GetSound()->IsDecoded());
}

TEST_F(AudioSourceTest, TheLowPassDullsOnlyWhatLiesAboveItsCutoff) {
    GetMixer().SetAudible(true);
    m_Source.Owner().AddComponent<LowPassFilter>().SetCutoff(800);
    const auto peakOf = [&](float hertz) {
        m_Source.SetClip(Tone(1, hertz));
        m_Source.Play();
        Listen(0.1);
        return std::ranges::max(Listen(0.1));
    };
    EXPECT_NEAR(peakOf(100), 0.5f, 0.01f);
    EXPECT_LT(peakOf(8000), 0.01f);
}

TEST_F(AudioSourceTest, AMalformedFileIsAnErrorThatNamesIt) {
    Provide("Audio/Broken.wav", "RIFF but nothing more");
    EXPECT_EQ(Assets::Load<AudioClip>("Audio/Broken"), nullptr);
    EXPECT_TRUE(TakeError("Audio/Broken"));
}

using MicrophoneTest = EngineTest;

TEST_F(MicrophoneTest, IsAbsentUntilSimulatedAndThenFillsItsRing) {
    Microphone& microphone = Microphone::Current();
    EXPECT_FALSE(microphone.IsPresent());
    EXPECT_EQ(microphone.Start("", true, 0, 6000), nullptr);

    microphone.SimulateSound(*Tone(1, 0, 0.25f));
    ASSERT_NE(microphone.Start("", false, 0, 6000), nullptr);
    RunFrames(61);
    EXPECT_EQ(microphone.Position(), 100);
    std::vector<float> latest(150);
    microphone.ReadLatest(latest);
    EXPECT_NEAR(latest.front(), 0.25f, 0.001f);
    EXPECT_EQ(latest.back(), 0.0f);

    microphone.Start("", false, 1, 6000);
    RunFrames(61);
    EXPECT_FALSE(microphone.IsCapturing());
}

} // namespace
