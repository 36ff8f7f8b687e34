/*
 * Holds a packet as its raw 48 bytes with typed access on top, so that Bytes can hand it to a
 * socket as it stands and a received one needs no unpacking. Three small fields share byte 0 and
 * go through Read and Write with a mask; the next three take a byte each. The remaining getters
 * join four bytes with ToWord or eight with ToTimestamp, at fixed offsets.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The 48-byte packet of the Network Time Protocol. Timestamps are milliseconds since the start of their era.
class NtpDatagram {
public:
    static constexpr size_t SIZE = 48;

    // The enumerators of all three enums go into the packet as numbers, so their order is part of
    // the format: V4 must stay 4 and CLIENT must stay 3.
    enum class eLeapIndicator { NO_WARNING, PLUS_ONE_SECOND, MINUS_ONE_SECOND, RESERVED };
    enum class eVersion { UNSPECIFIED, V1, V2, V3, V4 };
    enum class eMode {
        RESERVED,
        SYMMETRIC_ACTIVE,
        SYMMETRIC_PASSIVE,
        CLIENT,
        SERVER,
        BROADCAST,
        NTP_CONTROL_MESSAGE,
        RESERVED_FOR_PRIVATE_USE,
    };

    /// Throws std::out_of_range unless all 8 bytes are there.
    static uint64_t ToTimestamp(std::span<const uint8_t> bytes, size_t offset);

    /// Throws std::invalid_argument unless there are exactly 48 bytes.
    explicit NtpDatagram(std::string_view bytes);
    // Bytes 1 to 47 stay zero until a setter fills them, because m_Bytes starts out zeroed.
    NtpDatagram(eMode mode, eVersion version, eLeapIndicator leapIndicator);

    std::string Bytes() const { return {m_Bytes.begin(), m_Bytes.end()}; }

    eLeapIndicator LeapIndicator() const { return static_cast<eLeapIndicator>(Read(LEAP_BITS)); }
    void SetLeapIndicator(eLeapIndicator value) { Write(LEAP_BITS, static_cast<unsigned>(value)); }
    // Three bits can hold 0 to 7, so a received packet may give a value from 5 to 7, which no
    // enumerator names.
    eVersion Version() const { return static_cast<eVersion>(Read(VERSION_BITS)); }
    void SetVersion(eVersion value) { Write(VERSION_BITS, static_cast<unsigned>(value)); }
    eMode Mode() const { return static_cast<eMode>(Read(MODE_BITS)); }
    void SetMode(eMode value) { Write(MODE_BITS, static_cast<unsigned>(value)); }

    uint8_t Stratum() const { return m_Bytes[1]; }
    void SetStratum(uint8_t value) { m_Bytes[1] = value; }
    uint8_t Poll() const { return m_Bytes[2]; }
    void SetPoll(uint8_t value) { m_Bytes[2] = value; }
    uint8_t Precision() const { return m_Bytes[3]; }
    void SetPrecision(uint8_t value) { m_Bytes[3] = value; }

    uint32_t RootDelay() const { return ToWord(m_Bytes, 4); }
    uint32_t RootDispersion() const { return ToWord(m_Bytes, 8); }
    uint32_t ReferenceID() const { return ToWord(m_Bytes, 12); }
    uint64_t ReferenceTimestamp() const { return ToTimestamp(m_Bytes, 16); }
    uint64_t OriginTimestamp() const { return ToTimestamp(m_Bytes, 24); }
    uint64_t ReceiveTimestamp() const { return ToTimestamp(m_Bytes, 32); }
    // The seconds are in bytes 40 to 43 and the fraction in 44 to 47, so this field ends exactly
    // at SIZE.
    uint64_t TransmitTimestamp() const { return ToTimestamp(m_Bytes, 40); }

private:
    // The three fields of the first byte.
    static constexpr unsigned LEAP_BITS = 0b1100'0000;
    // The masks do not overlap and together fill the byte, so setting one field leaves the other
    // two alone.
    static constexpr unsigned VERSION_BITS = 0b0011'1000;
    static constexpr unsigned MODE_BITS = 0b0000'0111;

    static uint32_t ToWord(std::span<const uint8_t> bytes, size_t offset);
    unsigned Read(unsigned mask) const;
    void Write(unsigned mask, unsigned value);

    std::array<uint8_t, SIZE> m_Bytes{};
};
