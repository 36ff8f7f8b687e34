/*
 * Holds a sound as an encoded source, as decoded samples, or as both. Reading goes through a newly
 * opened stream while the sound is long or has a stream source and is not decoded; otherwise the
 * samples are decoded once and kept. Writing decodes first and then drops the source, which leaves
 * the samples as the sound's only data. Sounds made while an application runs also enter a shared
 * set, guarded by its own mutex, from which `Holdings` adds up their memory.
 */
#include "engine/audio/sound.h"

#include "engine/audio/sound_decoder.h"
#include "engine/base/per_app.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <unordered_set>

namespace {

/// Every sound alive, for what they hold of memory.
struct LiveSounds {
    std::mutex guard;
    std::unordered_set<const Sound*> sounds;
};

} // namespace

Sound::Sound(std::string fileData) : Sound(std::make_shared<const std::string>(std::move(fileData))) {}

Sound::Sound(std::shared_ptr<const std::string> fileData) : m_FileData(std::move(fileData)) {
    Register();
    m_Format = SoundDecoder(m_FileData).Format();
}

Sound::Sound(std::shared_ptr<const SoundStreamSource> source)
    : m_Format(source->Format()), m_StreamSource(std::move(source)) {
    Register();
}

Sound::Sound(const SoundFormat& format) : m_Format(format) {
    // A length of 0 is allowed, but a rate of 0 is not, since `Seconds` divides by it.
    if (format.frames < 0 || format.channels < 1 || format.rate < 1) {
        throw std::invalid_argument("a sound needs a length, a rate and at least one channel");
    }
    Register();
    Decode();
}

Sound::~Sound() {
    if (LiveSounds* live = PerApp<LiveSounds>::Find()) {
        const std::scoped_lock lock(live->guard);
        // Erasing a sound that was never registered does nothing.
        live->sounds.erase(this);
    }
}

// A sound made outside an Application, as a tool or a test may, is counted by no one.
void Sound::Register() {
    if (!AppSlots::IsRunning()) {
        return;
    }
    LiveSounds& live = PerApp<LiveSounds>::Get();
    const std::scoped_lock lock(live.guard);
    live.sounds.insert(this);
}

std::vector<SoundHolding> Sound::Holdings() {
    LiveSounds& live = PerApp<LiveSounds>::Get();
    const std::scoped_lock lock(live.guard);
    std::vector<SoundHolding> holdings;
    holdings.reserve(live.sounds.size());
    for (const Sound* sound : live.sounds) {
        // File bytes shared by several sounds are counted in full for each of them.
        holdings.push_back({sound->m_FileData ? sound->m_FileData->size() : 0,
                            sound->m_Samples ? sound->m_Samples->size() * sizeof(float) : 0});
    }
    return holdings;
}

double Sound::Seconds() const {
    return static_cast<double>(m_Format.frames) / m_Format.rate;
}

void Sound::Read(int64_t firstFrame, std::span<float> samples) {
    if (IsStreamed()) {
        OpenStream()->Read(firstFrame, samples);
        return;
    }
    Decode();
    // `From` is cut off at the end, so the silence has to be laid down first. Reading 10 samples
    // at frame 95 of a mono sound of 100 copies 5 and leaves 5 at zero.
    std::ranges::fill(samples, 0.0f);
    std::ranges::copy(From(firstFrame, samples.size()), samples.begin());
}

void Sound::Write(int64_t firstFrame, std::span<const float> samples) {
    Decode();
    // The source no longer matches once samples are written, and keeping it would let `Release`
    // throw the changes away. `Decode` still needs it, so it goes only afterwards.
    m_FileData = nullptr;
    m_StreamSource = nullptr;
    // A reader on the audio thread keeps the samples it started with.
    if (m_Samples.use_count() > 1) {
        m_Samples = std::make_shared<std::vector<float>>(*m_Samples);
    }
    const std::span<float> target = From(firstFrame, samples.size());
    std::ranges::copy(samples.first(target.size()), target.begin());
}

void Sound::Release() {
    if (m_FileData || m_StreamSource) {
        // This gives up the sound's own share; anyone else holding the samples keeps them alive.
        m_Samples = nullptr;
    }
}

bool Sound::IsStreamed() const {
    // Decoded samples take precedence over streaming. A file of exactly 4 seconds is decoded
    // whole, and one of 5 is streamed.
    return !IsDecoded() && (m_StreamSource || Seconds() > STREAMING_SECONDS);
}

std::unique_ptr<SoundStream> Sound::OpenStream() const {
    if (m_StreamSource) {
        return m_StreamSource->Open();
    }
    return std::make_unique<SoundDecoder>(m_FileData);
}

void Sound::Decode() {
    if (IsDecoded()) {
        return;
    }
    // The samples start at zero, so a sound without a source is silence.
    m_Samples = std::make_shared<std::vector<float>>(m_Format.frames * m_Format.channels);
    if (m_FileData || m_StreamSource) {
        OpenStream()->Read(0, *m_Samples);
    }
}

std::span<float> Sound::From(int64_t firstFrame, size_t maxSamples) {
    if (firstFrame < 0 || firstFrame >= m_Format.frames) {
        return {};
    }
    // Samples are interleaved, so frame 10 of a stereo sound starts at sample 20. The samples must
    // be decoded by now.
    const std::span<float> rest = std::span(*m_Samples).subspan(firstFrame * m_Format.channels);
    return rest.first(std::min(rest.size(), maxSamples));
}
