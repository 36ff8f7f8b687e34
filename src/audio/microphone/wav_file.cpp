/*
 * Builds a WAV file in memory: a 44-byte header, then the samples as 16-bit integers. The sizes
 * are worked out first because the header states them ahead of the data.
 */
#include "audio/microphone/wav_file.h"

#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr uint32_t HEADER_SIZE = 44;
constexpr uint32_t CHUNK_HEADER_SIZE = 8;
constexpr uint32_t FORMAT_CHUNK_SIZE = 16;
constexpr uint16_t PCM_FORMAT = 1;
constexpr uint32_t BYTES_PER_SAMPLE = 2;
constexpr uint32_t BITS_PER_BYTE = 8;

// Integer sets only how many low bytes are written: 300 as uint16_t gives 0x2C, 0x01.
template <class Integer>
void AppendLittleEndian(std::string& bytes, uint32_t value) {
    for (size_t i = 0; i < sizeof(Integer); ++i) {
        bytes.push_back(static_cast<char>(value >> (i * BITS_PER_BYTE)));
    }
}

} // namespace

std::string EncodeWav(const AudioClip& clip) {
    const uint32_t frameSize = clip.Channels() * BYTES_PER_SAMPLE;
    const uint32_t dataSize = frameSize * clip.SampleCount();

    std::string bytes = "RIFF";
    // Counts what follows this field, so 36 bytes of header plus the data.
    AppendLittleEndian<uint32_t>(bytes, HEADER_SIZE - CHUNK_HEADER_SIZE + dataSize);
    bytes += "WAVEfmt ";
    AppendLittleEndian<uint32_t>(bytes, FORMAT_CHUNK_SIZE);
    AppendLittleEndian<uint16_t>(bytes, PCM_FORMAT);
    AppendLittleEndian<uint16_t>(bytes, clip.Channels());
    AppendLittleEndian<uint32_t>(bytes, clip.Rate());
    AppendLittleEndian<uint32_t>(bytes, frameSize * clip.Rate());
    AppendLittleEndian<uint16_t>(bytes, frameSize);
    AppendLittleEndian<uint16_t>(bytes, BYTES_PER_SAMPLE * BITS_PER_BYTE);
    bytes += "data";
    AppendLittleEndian<uint32_t>(bytes, dataSize);

    // One entry per channel and frame.
    std::vector<float> samples(dataSize / BYTES_PER_SAMPLE);
    clip.ReadSamples(0, samples);
    for (const float sample : samples) {
        // Clamped first, because a louder sample would not fit the integer; 1 becomes 32767 and -1
        // becomes -32767.
        const auto level = static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * std::numeric_limits<int16_t>::max());
        AppendLittleEndian<uint16_t>(bytes, static_cast<uint16_t>(level));
    }
    return bytes;
}
