#pragma once

#include "engine/scene/due_frame.h"

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finds a host's addresses off the main thread. Its owner polls it, and may drop it at any time without waiting.
/// Headless, the answer comes at a frame fixed when the look-up began, the frame waiting for it.
class HostLookup {
public:
    struct Result {
        /// Numeric, IPv4 or IPv6; empty when the look-up failed.
        std::vector<std::string> addresses;
        std::string error;
    };

    explicit HostLookup(std::string hostName);

    /// None until the answer has come.
    std::optional<Result> Poll() const;

private:
    std::shared_future<Result> m_Result;
    DueFrame m_Due;
};

/// A datagram socket connected to one peer. No call blocks in the game; failures throw `std::system_error`. Headless,
/// an answer is looked for at a frame fixed when the datagram was sent, not before, and waited for there a while.
class UdpSocket {
public:
    /// `address` is numeric, as `HostLookup` gives it.
    UdpSocket(const std::string& address, std::uint16_t port);
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    void Send(std::string_view datagram) const;
    /// None while nothing has arrived. Throws when the peer refused what was sent.
    std::optional<std::string> Receive() const;

private:
    int m_Socket = -1;
    mutable DueFrame m_AnswerDue;
    /// Headless, whether the answer to what was last sent has been waited for.
    mutable bool m_HasWaited = true;
};
