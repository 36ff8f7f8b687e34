/*
 * Resolves host names on a detached thread and exchanges datagrams over a non-blocking socket. The
 * owner polls a `HostLookup` until it yields addresses, then gives one to a `UdpSocket`, sends,
 * and calls `Receive` until something arrives. Both set a due frame when the work begins and give
 * nothing before it; if that frame is fixed, the call made then may block for the answer.
 */
#include "engine/platform/udp.h"

#include "engine/scene/frame_times.h"

#include <array>
#include <cerrno>
#include <memory>
#include <system_error>
#include <thread>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// UDP's length field has 16 bits, so no datagram is cut short by a buffer of this size.
constexpr std::size_t LARGEST_DATAGRAM = 65'535;
/// Headless, a look-up's answer is taken, and a datagram's answer looked for, this many frames after it began: a time
/// server nearby answers within a frame or two.
constexpr int64_t FRAMES_UNTIL_ANSWERED = 2;
/// Headless, how long an answer not come by its frame is waited for on the wall clock.
constexpr int LONGEST_WAIT_MILLISECONDS = 5'000;

struct AddressList {
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> first{nullptr, &freeaddrinfo};
    int status = 0;
};

AddressList FindAddresses(const std::string& host, const char* port, int flags) {
    addrinfo hints{};
    // Without a socket type, `getaddrinfo` may list the same address once for each type.
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_flags = flags;
    addrinfo* first = nullptr;
    AddressList list;
    list.status = getaddrinfo(host.c_str(), port, &hints, &first);
    list.first.reset(first);
    return list;
}

HostLookup::Result LookUp(const std::string& hostName) {
    HostLookup::Result result;
    const AddressList list = FindAddresses(hostName, nullptr, 0);
    if (list.status != 0) {
        result.error = gai_strerror(list.status);
    }
    for (const addrinfo* entry = list.first.get(); entry != nullptr; entry = entry->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
            result.addresses.emplace_back(text.data());
        }
    }
    return result;
}

} // namespace

HostLookup::HostLookup(std::string hostName) {
    // The system call cannot be cancelled, so the thread is let go rather than joined.
    std::packaged_task<Result(const std::string&)> task(LookUp);
    // The future has to be taken before the task is moved into the thread. It is shared because
    // `get` on a plain future empties it, while a shared one can be read by repeated `Poll` calls.
    m_Result = task.get_future().share();
    std::thread(std::move(task), std::move(hostName)).detach();
    m_Due = DueFrame::In(FRAMES_UNTIL_ANSWERED);
}

std::optional<HostLookup::Result> HostLookup::Poll() const {
    if (!m_Due.HasCome()) {
        return std::nullopt;
    }
    // With a fixed frame the readiness check is skipped, and `get` below blocks until the look-up
    // ends.
    if (!m_Due.IsFixed() && m_Result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return std::nullopt;
    }
    const FrameTimes::Counted counted(eFrameSpent::DUE_WORK_WAITED);
    return m_Result.get();
}

UdpSocket::UdpSocket(const std::string& address, std::uint16_t port) {
    const AddressList list = FindAddresses(address, std::to_string(port).c_str(), AI_NUMERICHOST | AI_NUMERICSERV);
    if (!list.first) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), "Not an address: " + address);
    }
    m_Socket = socket(list.first->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_Socket < 0) {
        throw std::system_error(errno, std::generic_category(), "Could not open a socket");
    }
    if (connect(m_Socket, list.first->ai_addr, list.first->ai_addrlen) != 0) {
        // Kept before `close`, which may overwrite `errno`. The destructor does not run for a
        // constructor that throws, so the socket is closed here.
        const int error = errno;
        close(m_Socket);
        throw std::system_error(error, std::generic_category(), "Could not connect to " + address);
    }
}

UdpSocket::~UdpSocket() {
    close(m_Socket);
}

void UdpSocket::Send(std::string_view datagram) const {
    if (send(m_Socket, datagram.data(), datagram.size(), 0) < 0) {
        throw std::system_error(errno, std::generic_category(), "Could not send a datagram");
    }
    m_AnswerDue = DueFrame::In(FRAMES_UNTIL_ANSWERED);
    m_HasWaited = !m_AnswerDue.IsFixed();
}

std::optional<std::string> UdpSocket::Receive() const {
    if (!m_AnswerDue.HasCome()) {
        return std::nullopt;
    }
    // Waits at most once for each send: the flag is set before polling, so later calls go straight
    // to the non-blocking read.
    if (!std::exchange(m_HasWaited, true)) {
        const FrameTimes::Counted counted(eFrameSpent::DUE_WORK_WAITED);
        pollfd readable{.fd = m_Socket, .events = POLLIN, .revents = 0};
        poll(&readable, 1, LONGEST_WAIT_MILLISECONDS);
    }
    std::string datagram(LARGEST_DATAGRAM, '\0');
    const ssize_t count = recv(m_Socket, datagram.data(), datagram.size(), 0);
    // A datagram may be empty, so a count of 0 gives an empty string rather than none.
    if (count >= 0) {
        datagram.resize(count);
        return datagram;
    }
    if (errno == EAGAIN || errno == EINTR) {
        return std::nullopt;
    }
    throw std::system_error(errno, std::generic_category(), "Could not receive a datagram");
}
