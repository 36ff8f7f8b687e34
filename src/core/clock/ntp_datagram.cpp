/*
 * Converts between the packet's raw bytes and numbers. Multi-byte fields are read with the most
 * significant byte first, and the fields of the first byte are reached by mask, with the shift
 * derived from the mask itself.
 */
#include "core/clock/ntp_datagram.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace {

constexpr size_t WORD_BYTES = 4;
constexpr int FRACTION_BITS = 32;
constexpr uint64_t MILLISECONDS_PER_SECOND = 1000;

} // namespace

uint64_t NtpDatagram::ToTimestamp(std::span<const uint8_t> bytes, size_t offset) {
    const uint64_t seconds = ToWord(bytes, offset);
    const uint64_t fraction = ToWord(bytes, offset + WORD_BYTES);
    // The fraction counts in units of 1/2^32 second: 0x80000000 becomes 500 milliseconds. The
    // product stays below 2^42, so it cannot overflow, and the shift rounds down.
    return seconds * MILLISECONDS_PER_SECOND + (fraction * MILLISECONDS_PER_SECOND >> FRACTION_BITS);
}

NtpDatagram::NtpDatagram(std::string_view bytes) {
    if (bytes.size() != SIZE) {
        throw std::invalid_argument("A time packet has exactly 48 bytes.");
    }
    std::ranges::copy(bytes, m_Bytes.begin());
}

NtpDatagram::NtpDatagram(eMode mode, eVersion version, eLeapIndicator leapIndicator) {
    SetLeapIndicator(leapIndicator);
    SetMode(mode);
    SetVersion(version);
}

uint32_t NtpDatagram::ToWord(std::span<const uint8_t> bytes, size_t offset) {
    // The subtraction is unsigned and would wrap for an offset beyond the end, so that case is
    // tested first.
    if (offset > bytes.size() || bytes.size() - offset < WORD_BYTES) {
        throw std::out_of_range("The field passes the end of the packet.");
    }
    uint32_t word = 0;
    for (const uint8_t byte : bytes.subspan(offset, WORD_BYTES)) {
        // The bytes 00 00 01 02 give 258.
        word = word << 8U | byte;
    }
    return word;
}

unsigned NtpDatagram::Read(unsigned mask) const {
    return (m_Bytes[0] & mask) >> std::countr_zero(mask);
}

void NtpDatagram::Write(unsigned mask, unsigned value) {
    // With the mask 0b0011'1000 the shift is 3, so version 4 is stored as 0b0010'0000. Bits
    // outside the mask keep their value, and excess bits of the value are cut off.
    m_Bytes[0] = static_cast<uint8_t>((m_Bytes[0] & ~mask) | (value << std::countr_zero(mask) & mask));
}
