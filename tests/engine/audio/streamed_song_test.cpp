/*
 * Plays a long FLAC song straight from its file and checks that it sounds exactly like the same
 * bytes held in memory. The tests encode a song, write it under the fixture's own folder, then
 * read it either as a clip through the mounted assets, an AudioSource and the mixer, or directly
 * through a SoundReader over a FileSoundSource. The in-memory copy is the reference in each
 * comparison. Two tests harm the file during playback: a cut file must turn silent and be logged,
 * and a removed one must play on.
 */
#include "engine/assets/asset_source.h"
#include "engine/assets/assets.h"
#include "engine/assets/read_ahead_source.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/file_sound_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound.h"
#include "engine/audio/sound_reader.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>

namespace {

namespace fs = std::filesystem;

constexpr int RATE = 44100;
constexpr int CHANNELS = 2;

/// A FLAC file of noise under a tone, which barely compresses: a few seconds make a file as large as a song's.
std::string EncodeFlac(double seconds, unsigned seed = 7) {
    // 4.5 seconds make 198450 frames, or 396900 samples over both channels.
    const auto frames = static_cast<size_t>(seconds * RATE);
    std::vector<float> samples(frames * CHANNELS);
    // A fixed seed gives the same samples on each call of one build, so a failure can be repeated.
    std::mt19937 noise(seed);
    std::uniform_real_distribution<float> level(-0.4f, 0.4f);
    for (size_t i = 0; i < samples.size(); ++i) {
        // The integer division gives both channels of a frame the same tone, while each sample
        // draws its own noise. The sum stays within 0.7, so nothing clips.
        samples[i] = level(noise) + 0.3f * static_cast<float>(std::sin(static_cast<double>(i / CHANNELS) * 0.05));
    }
    // The process id keeps test processes running side by side off each other's file. Calls within
    // one process share the name, so they must not overlap.
    const fs::path path = fs::temp_directory_path() / ("song-" + std::to_string(::getpid()) + ".flac");
    SF_INFO info{.frames = 0, .samplerate = RATE, .channels = CHANNELS, .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_24};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(frames));
    sf_close(file);
    // The bytes are read only after sf_close, which finishes writing the file.
    std::string bytes = Files::ReadBytes(path);
    fs::remove(path);
    return bytes;
}

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete when Write
    // returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

size_t FileBytesHeld() {
    // The holdings cover whatever sounds exist at the moment, not just one test's, so callers
    // compare the sum with one taken earlier.
    const std::vector<SoundHolding> holdings = Sound::Holdings();
    return std::transform_reduce(holdings.begin(), holdings.end(), size_t{0}, std::plus(),
                                 [](const SoundHolding& holding) { return holding.fileBytes; });
}

/// Every frame of one playback of the sound from its start, left and right.
std::vector<float> ReadWhole(Sound& sound, int64_t frames) {
    SoundReader reader(sound);
    std::vector<float> samples;
    for (int64_t i = 0; i < frames; ++i) {
        const StereoFrame frame = reader.Frame(i);
        samples.insert(samples.end(), {frame.left, frame.right});
    }
    return samples;
}

class StreamedSongTest : public EngineTest {
protected:
    ~StreamedSongTest() override {
        // With an error code remove_all reports failure instead of throwing, which would end the
        // program from a destructor. A folder that was never made is no error.
        std::error_code ignored;
        fs::remove_all(m_Folder, ignored);
    }

    /// The folder's files, as the game's resources are mounted.
    void Mount() const {
        Assets::Library().Mount(std::make_shared<ReadAheadSource>(std::make_shared<FolderSource>(m_Folder),
                                                                  Texture::EXTENSIONS, AudioClip::EXTENSIONS));
    }

    static Mixer& GetMixer() { return *AudioOutput::Current().GetMixer(); }

    /// What a looping source plays of the clip from `fromSeconds` on, both channels.
    std::vector<float> ListenLooping(const AudioClipPtr& clip, float fromSeconds, double seconds) {
        AudioSource& source = SpawnWith<AudioSource>();
        source.SetClip(clip);
        source.SetLooping(true);
        source.SetPositionSeconds(fromSeconds);
        source.Play();
        // The cast comes before the multiplication by the channels, so the buffer always holds
        // whole frames.
        std::vector<float> heard(static_cast<size_t>(seconds * Mixer::RATE) * Mixer::CHANNELS);
        GetMixer().Render(heard);
        // Stopped so that the next call's render hears its own source alone.
        source.Stop();
        return heard;
    }

    fs::path m_Folder = DataFolder().parent_path() / (DataFolder().filename().string() + "-songs");
};

TEST_F(StreamedSongTest, ASongPlaysFromItsFileAsFromMemoryAcrossItsLoop) {
    const std::string bytes = EncodeFlac(4.5);
    // The song must reach the streaming size, or the comparison below would not test streaming at
    // all.
    ASSERT_GE(bytes.size(), FileSoundSource::STREAMED_BYTES);
    Write(m_Folder / "Audio/Music/Song.flac", bytes);
    // A ninth of the song's length. The file stays small enough to be held whole, as the count
    // after its loading shows.
    const std::string effect = EncodeFlac(0.5);
    Write(m_Folder / "Audio/SFX/Effect.flac", effect);
    Mount();

    const size_t heldBefore = FileBytesHeld();
    const AudioClipPtr song = Assets::Load<AudioClip>("Audio/Music/Song");
    ASSERT_NE(song, nullptr);
    // Loading the song adds no file bytes, while the effect below adds exactly its file's size.
    EXPECT_EQ(FileBytesHeld(), heldBefore);
    const AudioClipPtr effectClip = Assets::Load<AudioClip>("Audio/SFX/Effect");
    ASSERT_NE(effectClip, nullptr);
    EXPECT_EQ(FileBytesHeld(), heldBefore + effect.size());

    // Made after both counts, so that nothing it holds can enter them.
    const AudioClipPtr inMemory = AudioClip::FromFileData("Song", bytes);
    EXPECT_EQ(song->SampleCount(), inMemory->SampleCount());
    EXPECT_EQ(song->Channels(), CHANNELS);

    // Twice round the loop, at the mixer's rate: the seam and the seek back to the start are sample for sample alike.
    GetMixer().SetAudible(true);
    // From 3.5 seconds in a song of 4.5, the end comes after 1 second and again after 5.5, so 6
    // seconds cross the seam twice.
    const std::vector<float> fromMemory = ListenLooping(inMemory, 3.5f, 6);
    const std::vector<float> fromFile = ListenLooping(song, 3.5f, 6);
    // Asked before the whole read further down, so that it speaks for playback alone.
    EXPECT_FALSE(song->GetSound()->IsDecoded());
    ASSERT_EQ(fromFile.size(), fromMemory.size());
    EXPECT_TRUE(fromFile == fromMemory);
    // Two silent buffers would be equal as well, so most of the samples must be non-zero.
    EXPECT_GT(std::ranges::count_if(fromFile, [](float sample) { return sample != 0.0f; }), fromFile.size() * 9 / 10);

    // Read whole, as a tool may, it gives the same samples too.
    std::vector<float> whole(static_cast<size_t>(song->SampleCount()) * CHANNELS);
    std::vector<float> wholeInMemory(whole.size());
    song->ReadSamples(0, whole);
    inMemory->ReadSamples(0, wholeInMemory);
    EXPECT_TRUE(whole == wholeInMemory);
}

TEST_F(StreamedSongTest, ASongCutShortWhileItPlaysGoesSilentAndIsLogged) {
    const std::string bytes = EncodeFlac(4.5);
    const fs::path path = m_Folder / "Song.flac";
    Write(path, bytes);
    Sound original(std::make_shared<const std::string>(bytes));
    const int64_t frames = original.Format().frames;
    const std::vector<float> expected = ReadWhole(original, frames);

    Sound song(std::make_shared<FileSoundSource>(path));
    SoundReader reader(song);
    std::vector<float> heard;
    for (int64_t i = 0; i < frames; ++i) {
        // The cut falls at frame 49612 of 198450, with the reader already under way, and leaves
        // half of the bytes.
        if (i == frames / 4) {
            fs::resize_file(path, bytes.size() / 2);
        }
        const StereoFrame frame = reader.Frame(i);
        heard.insert(heard.end(), {frame.left, frame.right});
    }
    const auto quarter = static_cast<ptrdiff_t>(frames / 4 * CHANNELS);
    // Only the first quarter and the last four tenths are checked. Where between them the sound
    // gives out depends on how far the decoder had read and on where its blocks end.
    EXPECT_TRUE(std::equal(heard.begin(), heard.begin() + quarter, expected.begin()));
    EXPECT_THAT(std::span(heard).subspan(heard.size() * 6 / 10), testing::Each(0.0f));
    EXPECT_TRUE(WasLogged("Song.flac was cut short"));

    // Played again, it is silent from the cut on at once.
    EXPECT_EQ(ReadWhole(song, frames).back(), 0.0f);
}

TEST_F(StreamedSongTest, ASongRemovedWhileItPlaysPlaysOnWhole) {
    const std::string bytes = EncodeFlac(4.5);
    const fs::path path = m_Folder / "Song.flac";
    Write(path, bytes);
    Sound original(std::make_shared<const std::string>(bytes));
    const std::vector<float> expected = ReadWhole(original, original.Format().frames);

    Sound song(std::make_shared<FileSoundSource>(path));
    SoundReader reader(song);
    EXPECT_EQ(reader.Frame(0).left, expected[0]);
    // On POSIX systems a removed file stays readable through a handle that is still open.
    // ReadWhole makes a second reader after the removal, so the source must not need the path
    // again.
    fs::remove(path);
    EXPECT_TRUE(ReadWhole(song, song.Format().frames) == expected);
    EXPECT_FALSE(WasLogged("cut short"));
}

TEST_F(StreamedSongTest, AFileThatIsNoSoundOrIsMissingIsRefused) {
    // Large enough to be streamed, so it is the content that gets it refused, not the size.
    Write(m_Folder / "Noise.flac", std::string(FileSoundSource::STREAMED_BYTES, 'x'));
    EXPECT_THROW(FileSoundSource{m_Folder / "Noise.flac"}, std::runtime_error);
    EXPECT_THROW(FileSoundSource{m_Folder / "Missing.flac"}, std::runtime_error);
    // The folder exists, since Write made it: a path that can be found but is no sound file.
    EXPECT_THROW(FileSoundSource{m_Folder}, std::runtime_error);
}

} // namespace
