/*
 * Lets libsndfile decode from a SoundBytes instead of a path on disk. The constructor opens the
 * bytes through the callbacks in File, which keeps the read position that libsndfile expects of a
 * file, and records the format once it is in range. Read then hands out interleaved floats for the
 * frames asked for, seeking only when they do not follow on from the last call.
 */
#include "engine/audio/sound_decoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <sndfile.h>

namespace {

constexpr int MAX_CHANNELS = 8;
constexpr int64_t MAX_SECONDS = 3600;

/// A file that lies whole in memory.
class BytesInMemory final : public SoundBytes {
public:
    explicit BytesInMemory(std::shared_ptr<const std::string> data) : m_Data(std::move(data)) {}

    [[nodiscard]] int64_t Size() const override { return std::ssize(*m_Data); }

    size_t ReadAt(int64_t offset, std::span<char> target) override {
        // Near the end this shortens the read: with 100 bytes held, 30 wanted at offset 90 gives
        // 10. The offset must not lie past the end, which File's own clamping ensures.
        const auto count = static_cast<size_t>(std::clamp<int64_t>(std::ssize(target), 0, Size() - offset));
        std::memcpy(target.data(), m_Data->data() + offset, count);
        return count;
    }

private:
    std::shared_ptr<const std::string> m_Data;
};

} // namespace

struct SoundDecoder::File {
    std::unique_ptr<SoundBytes> bytes;
    sf_count_t offset = 0;
    // Declared after `bytes`, so it closes first, while its callbacks can still reach them.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> handle{nullptr, &sf_close};

    static sf_count_t Size(void* self) { return static_cast<File*>(self)->bytes->Size(); }
    static sf_count_t Tell(void* self) { return static_cast<File*>(self)->offset; }

    // Keeps the position between 0 and the size. In 100 bytes, going -60 from position 40 is
    // clamped to -40 and lands on 0.
    static sf_count_t Seek(sf_count_t distance, int whence, void* self) {
        const sf_count_t size = Size(self);
        const sf_count_t origin = whence == SEEK_END ? size : whence == SEEK_CUR ? Tell(self) : 0;
        return static_cast<File*>(self)->offset = origin + std::clamp(distance, -origin, size - origin);
    }

    static sf_count_t Read(void* target, sf_count_t wanted, void* self) {
        File& file = *static_cast<File*>(self);
        const sf_count_t count = std::clamp<sf_count_t>(wanted, 0, Size(self) - file.offset);
        const size_t read =
            file.bytes->ReadAt(file.offset, std::span(static_cast<char*>(target), static_cast<size_t>(count)));
        file.offset += static_cast<sf_count_t>(read);
        return static_cast<sf_count_t>(read);
    }
};

SoundDecoder::SoundDecoder(std::shared_ptr<const std::string> fileData)
    : SoundDecoder(std::make_unique<BytesInMemory>(std::move(fileData))) {}

SoundDecoder::SoundDecoder(std::unique_ptr<SoundBytes> bytes) : m_File(std::make_unique<File>()) {
    m_File->bytes = std::move(bytes);
    SF_VIRTUAL_IO io{&File::Size, &File::Seek, &File::Read, nullptr, &File::Tell};
    SF_INFO info{};
    // libsndfile hands this File pointer back to each callback, so the File lives on the heap,
    // where its address stays the same.
    m_File->handle.reset(sf_open_virtual(&io, SFM_READ, &info, m_File.get()));
    if (!m_File->handle) {
        throw std::runtime_error(std::string("not a sound file: ") + sf_strerror(nullptr));
    }
    // Read divides by the channel count, so zero must not pass. At a rate of 48000 the longest
    // sound is 172,800,000 frames.
    if (info.channels < 1 || info.channels > MAX_CHANNELS || info.samplerate < 1 || info.frames < 0 ||
        info.frames > MAX_SECONDS * info.samplerate) {
        throw std::runtime_error("the sound's length, rate or channel count is out of range");
    }
    m_Format = {info.frames, info.channels, info.samplerate};
}

// Defined here because File is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
SoundDecoder::~SoundDecoder() = default;

void SoundDecoder::Read(int64_t firstFrame, std::span<float> samples) {
    // Silence goes in first, so a failed seek or a short read leaves zeros in whatever was not
    // decoded.
    std::ranges::fill(samples, 0.0f);
    SNDFILE* handle = m_File->handle.get();
    if (firstFrame != m_NextFrame && sf_seek(handle, firstFrame, SEEK_SET) < 0) {
        return;
    }
    // Counts the frames really decoded, so after a short read the next call seeks unless it starts
    // just there. For stereo, 1024 samples from frame 512 are 512 frames, and the next is 1024.
    m_NextFrame = firstFrame + sf_readf_float(handle, samples.data(), std::ssize(samples) / m_Format.channels);

    // A float file can hold anything, and one such sample would poison the filters for good.
    std::ranges::replace_if(samples, [](float sample) { return !std::isfinite(sample); }, 0.0f);
}
