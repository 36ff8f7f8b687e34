/*
 * Plays generated tones through an AudioSource and checks either its position over simulated
 * frames or the samples the mixer renders. Listen pulls sound from the mixer directly, so time in
 * those tests advances by what is rendered, not by frames, and the mixer has to be made audible
 * first. Tones have known levels, so volume, pitch, filtering and timing can be calculated and
 * compared. The last test feeds a tone to a simulated microphone and checks how its ring fills.
 */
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

#include <fmt/format.h>

#include <numbers>
#include <numeric>

namespace {

using testing::Each;
using testing::FloatNear;

// A cosine rather than a sine, so that 0 Hz gives a constant `level` instead of silence. Several
// tests use this to read volume and timing from single samples.
AudioClipPtr Tone(float seconds, float hertz, float level = 0.5f, int rate = Mixer::RATE) {
    std::vector<float> samples(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = level * static_cast<float>(std::cos(2 * std::numbers::pi * hertz * static_cast<double>(i) / rate));
    }
    AudioClipPtr clip = AudioClip::CreateSilent("Tone", static_cast<int>(samples.size()), 1, rate);
    clip->WriteSamples(0, samples);
    return clip;
}

// Sends the clip through WAV bytes, so that it has a file to decode from instead of ready samples.
AudioClipPtr AsFile(const AudioClipPtr& clip) {
    return AudioClip::FromFileData("File", EncodeWav(*clip));
}

class AudioSourceTest : public EngineTest {
protected:
    static Mixer& GetMixer() { return *AudioOutput::Current().GetMixer(); }

    /// The left channel of the next stretch of sound.
    static std::vector<float> Listen(double seconds) {
        // Whole frames are counted before multiplying by the channels, so the block never ends
        // within a frame.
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
    // After a pause, Play goes on from the same place. Called while playing, as next, it starts
    // again from zero.
    EXPECT_NEAR(m_Source.PositionSeconds(), 1.25, 0.001);

    m_Source.Play();
    EXPECT_EQ(m_Source.PositionSamples(), 0);
    RunSeconds(2.1f);
    EXPECT_FALSE(m_Source.IsPlaying());
    EXPECT_EQ(m_Source.PositionSamples(), 0);

    m_Source.Play();
    // Changing the clip stops the source, even in the middle of playing.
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
    // 45 frames are 0.75 s, which at pitch 2 is 1.5 s of the clip and wraps to 0.5. The output's
    // clock ignores pitch and shows 0.75.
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

    // Both one-shots sound at first: 0.2 and 0.4 make 0.6, halved by the volume to 0.3. Then the
    // longer one is left with 0.2.
    EXPECT_THAT(Listen(0.1), Each(FloatNear(0.3f, 0.001f)));
    EXPECT_THAT(Listen(0.1), Each(FloatNear(0.2f, 0.001f)));
    // Waiting for its scheduled start already counts as playing.
    EXPECT_TRUE(m_Source.IsPlaying());
    // From 0.3 to 0.4 s the clip sounds at 1 times 0.5. An exact number of such samples means that
    // neither edge is off by one.
    EXPECT_EQ(std::ranges::count(Listen(0.3), 0.5f), Mixer::RATE / 10);
    EXPECT_FALSE(m_Source.IsPlaying());
}

TEST_F(AudioSourceTest, AStreamedLoopAtAnotherRateHasNoSeam) {
    GetMixer().SetAudible(true);
    const AudioClipPtr clip = AsFile(Tone(5, 100, 0.5f, 22050));
    m_Source.SetClip(clip);
    m_Source.SetLooping(true);
    // Half a second before the end, so that the second heard below crosses the loop. At 100 Hz
    // both this point and the clip's end fall on whole periods, so an unbroken tone from phase
    // zero is what to expect.
    m_Source.SetPositionSeconds(4.5f);
    m_Source.Play();

    const std::vector<float> heard = Listen(1);
    std::vector<float> expected(heard.size());
    Tone(1, 100)->ReadSamples(0, expected);
    EXPECT_THAT(heard, testing::Pointwise(FloatNear(0.001f), expected));
    // Still not decoded as a whole, although half of it has been heard and the loop crossed.
    EXPECT_FALSE(clip->GetSound()->IsDecoded());
}

/// The level of a tone of `hertz` in `heard`, which holds a whole number of its periods.
float LevelAt(std::span<const float> heard, double hertz) {
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / Mixer::RATE);
    double previous = 0.0;
    double beforeThat = 0.0;
    for (const float sample : heard) {
        // The new value is worked out from both old ones before exchange stores it, so the two
        // steps cannot get mixed up.
        beforeThat = std::exchange(previous, sample + coefficient * previous - beforeThat);
    }
    const double power = previous * previous + beforeThat * beforeThat - coefficient * previous * beforeThat;
    // A tone of level A over N samples adds up to A times N / 2, so doubling and dividing by N
    // gives A back.
    return static_cast<float>(2 * std::sqrt(power) / static_cast<double>(heard.size()));
}

/// The root mean square of what is heard besides a tone of `hertz`.
float LevelBesides(std::span<const float> heard, double hertz) {
    const double all = std::transform_reduce(heard.begin(), heard.end(), 0.0, std::plus(),
                                             [](float sample) { return double{sample} * sample; });
    // The mean square of a sinusoid is half its squared level: 0.5 gives 0.125. Rounding may push
    // the difference slightly below zero, hence the max before the root.
    const double tone = std::pow(LevelAt(heard, hertz), 2) / 2;
    return static_cast<float>(std::sqrt(std::max(all / static_cast<double>(heard.size()) - tone, 0.0)));
}

TEST_F(AudioSourceTest, APitchedToneFoldsNothingBackIntoTheBand) {
    struct Case {
        int rate;
        float hertz;
        float pitch;
    };
    // Every other frame of the first would be a tone of 14,100 Hz at full level.
    for (const Case& played : {Case{Mixer::RATE, 15000, 2}, Case{Mixer::RATE, 5000, 1.5f}, Case{22050, 3000, 3},
                               Case{22050, 882, 0.5f}, Case{48000, 9000, 1.25f}}) {
        GetMixer().SetAudible(true);
        m_Source.SetClip(Tone(1, played.hertz, 0.5f, played.rate));
        m_Source.SetLooping(true);
        m_Source.SetPitch(played.pitch);
        m_Source.Play();
        // Thrown away, so that what is measured does not include the start of the sound.
        Listen(0.1);

        const std::vector<float> heard = Listen(1);
        const double hertz = double{played.hertz} * played.pitch;
        // Above half the output rate a tone cannot be represented and has to vanish: 15,000 Hz at
        // pitch 2 would be 30,000. The other cases fit, such as 3,000 at pitch 3, and must keep
        // their level.
        const bool fits = hertz < Mixer::RATE / 2.0;
        const std::string name = fmt::format("{} Hz at {} Hz, pitch {}", played.hertz, played.rate, played.pitch);
        EXPECT_NEAR(LevelAt(heard, hertz), fits ? 0.5f : 0.0f, 0.01f) << name;
        EXPECT_LT(LevelBesides(heard, fits ? hertz : 0.0), 0.003f) << name;
    }
}

TEST_F(AudioSourceTest, APitchChangedMidPlayGoesOnFromWhereItWas) {
    GetMixer().SetAudible(true);
    constexpr float HERTZ = 441;
    m_Source.SetClip(Tone(2, HERTZ));
    m_Source.Play();
    Listen(0.5);
    m_Source.SetPitch(2);
    const std::vector<float> heard = Listen(0.5);
    float largest = 0.0f;
    for (size_t i = 0; i < heard.size(); ++i) {
        // Half a second has been played at pitch 1, and from there each output frame moves two
        // clip frames on. A jump or restart at the change would show as a large difference.
        const double frame = Mixer::RATE / 2.0 + 2.0 * static_cast<double>(i);
        const double expected = 0.5 * std::cos(2 * std::numbers::pi * HERTZ * frame / Mixer::RATE);
        largest = std::max(largest, std::abs(heard[i] - static_cast<float>(expected)));
    }
    EXPECT_LT(largest, 0.002f);
    // 0.5 s at pitch 1 and 0.5 s at pitch 2 make 1.5 s of the clip.
    EXPECT_NEAR(m_Source.PositionSeconds(), 1.5, 0.001);

    // Moved while it plays, it is heard at once from there.
    m_Source.SetPitch(1);
    m_Source.SetPositionSeconds(0.25f);
    EXPECT_NEAR(Listen(0.01).front(), 0.5f * std::cos(2 * std::numbers::pi * HERTZ * 0.25), 0.002f);
}

TEST_F(AudioSourceTest, APitchedSoundLastsAsLongAsItsPitchSays) {
    GetMixer().SetAudible(true);
    m_Source.SetClip(Tone(1, 0, 0.5f, 22050));
    m_Source.SetPitch(2);
    m_Source.Play();
    const std::vector<float> heard = Listen(0.6);
    EXPECT_NEAR(heard[Mixer::RATE / 4], 0.5f, 0.001f);
    // The clip lasts half a second at pitch 2, so the rest of the 0.6 s must be exactly zero, and
    // nothing within the sound may be.
    EXPECT_EQ(std::ranges::count(heard, 0.0f), heard.size() - Mixer::RATE / 2);
    EXPECT_FALSE(m_Source.IsPlaying());
}

TEST_F(AudioSourceTest, TheLowPassDullsOnlyWhatLiesAboveItsCutoff) {
    GetMixer().SetAudible(true);
    m_Source.Owner().AddComponent<LowPassFilter>().SetCutoff(800);
    const auto peakOf = [&](float hertz) {
        m_Source.SetClip(Tone(1, hertz));
        m_Source.Play();
        // Lets the filter settle, so that its onset does not count towards the peak.
        Listen(0.1);
        return std::ranges::max(Listen(0.1));
    };
    EXPECT_NEAR(peakOf(100), 0.5f, 0.01f);
    EXPECT_LT(peakOf(8000), 0.01f);
}

TEST_F(AudioSourceTest, AMalformedFileIsAnErrorThatNamesIt) {
    Provide("Audio/Broken.wav", "RIFF but nothing more");
    // Bad data gives no clip and a reported error instead of an exception.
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
    // 61 frames at 6,000 samples a second are 6,100 samples, and the ring wraps after 6,000.
    EXPECT_EQ(microphone.Position(), 100);
    std::vector<float> latest(150);
    microphone.ReadLatest(latest);
    // The simulated tone lasts one second, so the last 100 samples are silence. Of the latest 150,
    // the first 50 still hold the tone.
    EXPECT_NEAR(latest.front(), 0.25f, 0.001f);
    EXPECT_EQ(latest.back(), 0.0f);

    // With a length of one second and no looping, capturing ends by itself once that second is
    // full.
    microphone.Start("", false, 1, 6000);
    RunFrames(61);
    EXPECT_FALSE(microphone.IsCapturing());
}

} // namespace
