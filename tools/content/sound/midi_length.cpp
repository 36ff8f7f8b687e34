/*
 * Works out how long a MIDI file lasts on paper from its events, without playing it. MidiSeconds
 * cuts the bytes into chunks with Reader, a cursor that drops from its front what it hands out.
 * ReadTrack turns a track into its end tick and notes tempo changes in a map shared by the tracks.
 * Ticks become seconds after the last track is read, since a tempo found in one track holds for
 * the others too.
 */
#include "sound/midi_length.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace {

constexpr uint32_t META_EVENT = 0xff;
constexpr uint32_t SET_TEMPO = 0x51;
constexpr uint32_t SYSTEM_EXCLUSIVE = 0xf0;
constexpr uint32_t PROGRAM_CHANGE = 0xc0;
constexpr uint32_t PITCH_BEND = 0xe0;
constexpr uint32_t HIGH_BIT = 0x80;
constexpr double DEFAULT_QUARTER_SECONDS = 0.5;

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_Bytes(bytes) {}

    bool AtEnd() const { return m_Bytes.empty(); }

    Reader Take(size_t count) {
        if (count > m_Bytes.size()) {
            throw std::runtime_error("the MIDI file is cut short");
        }
        const Reader taken(m_Bytes.substr(0, count));
        m_Bytes.remove_prefix(count);
        return taken;
    }

    uint32_t Number(size_t byteCount) {
        uint32_t number = 0;
        for (const char byte : Take(byteCount).m_Bytes) {
            number = number << 8 | static_cast<uint8_t>(byte);
        }
        return number;
    }

    // Seven bits to a byte, with the high bit set while more follow: 0x81 0x48 gives 1 * 128 + 72
    // = 200.
    uint32_t VariableNumber() {
        uint32_t number = 0;
        for (uint32_t byte = HIGH_BIT; byte & HIGH_BIT;) {
            byte = Number(1);
            number = number << 7 | (byte & ~HIGH_BIT);
        }
        return number;
    }

    Reader Chunk() {
        Take(4);
        return Take(Number(4));
    }

private:
    std::string_view m_Bytes;
};

/// The length of a quarter note from each tick on.
using TempoMap = std::map<uint32_t, double>;

uint32_t ReadTrack(Reader track, TempoMap& tempos) {
    uint32_t tick = 0;
    uint32_t status = 0;
    while (!track.AtEnd()) {
        tick += track.VariableNumber();
        const uint32_t first = track.Number(1);
        const bool hasStatus = (first & HIGH_BIT) != 0;
        // A byte without the high bit is already the first data byte of an event that repeats the
        // last status, so one byte less is skipped below.
        status = hasStatus ? first : status;
        if (status == META_EVENT) {
            const uint32_t kind = track.Number(1);
            Reader data = track.Take(track.VariableNumber());
            if (kind == SET_TEMPO) {
                // abc2midi sends a change of tempo one tick after its beat.
                tempos[tick - tick % 2] = data.Number(3) / 1e6;
            }
        } else if (status >= SYSTEM_EXCLUSIVE) {
            track.Take(track.VariableNumber());
        } else {
            const size_t dataBytes = status >= PROGRAM_CHANGE && status < PITCH_BEND ? 1 : 2;
            track.Take(hasStatus ? dataBytes : dataBytes - 1);
        }
    }
    return tick;
}

} // namespace

double MidiSeconds(std::string_view bytes) {
    Reader file(bytes);
    Reader header = file.Chunk();
    header.Take(4);
    const uint32_t quarter = header.Number(2);
    // Covers the start of a tune that sets no tempo at tick 0; one that does replaces this entry.
    TempoMap tempos{{0, DEFAULT_QUARTER_SECONDS}};
    uint32_t end = 0;
    while (!file.AtEnd()) {
        end = std::max(end, ReadTrack(file.Chunk(), tempos));
    }
    // abc2midi ends each track a few ticks late.
    const uint32_t eighth = quarter / 2;
    // With 480 ticks to a quarter, an end of 1925 becomes (1925 + 120) / 240 * 240 = 1920.
    end = (end + eighth / 2) / eighth * eighth;

    double seconds = 0;
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        // Going backwards, each tempo lasts from its own tick up to the start of the one after it.
        // The minimum gives a change beyond the rounded end no time, where the unsigned
        // subtraction would wrap.
        const uint32_t start = std::min(tempo->first, end);
        seconds += tempo->second * (end - start) / quarter;
        end = start;
    }
    return seconds;
}
