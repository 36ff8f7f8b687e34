#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finds a host's addresses off the main thread. Its owner polls it, and may drop it at any time without waiting.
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
};

/// A datagram socket connected to one peer. No call blocks; failures throw `std::system_error`.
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
};
