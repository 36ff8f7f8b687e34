/*
 * Carries a request from host look-up to reported outcome, driven by Update in each frame while it
 * is active. An attempt starts the timer, then asks a known address or starts a look-up, whose
 * result sends the packet. A timeout, a socket error or an unusable reply ends the attempt and
 * begins the next until the limit is reached. Answers and the final failure merely set m_Outcome;
 * Update does the reporting, after everything has been torn down.
 */
#include "core/clock/ntp_client_request.h"

#include "core/clock/ntp_datagram.h"
#include "core/timing/update_runner.h"
#include "engine/base/log.h"

#include <system_error>

namespace {

constexpr int EPOCH_YEAR = 1900;
// Two to the power of 32, the range of the packet's 32-bit seconds field.
constexpr double ERA_SECONDS = 4294967296.0;

DateTime ToDateTime(uint64_t milliseconds) {
    const double seconds = static_cast<double>(milliseconds) / 1000.0;
    // The count wraps in February 2036. Its lower half would lie before 1968, so it belongs to the next era.
    const double eraStart = seconds < ERA_SECONDS / 2.0 ? ERA_SECONDS : 0.0;
    // For example, 3913056000 seconds lie in the upper half and give 1 January 2024, while a count
    // of 0 gives 7 February 2036, 06:28:16.
    return DateTime(EPOCH_YEAR, 1, 1).AddSeconds(eraStart + seconds);
}

} // namespace

NtpClientRequest::NtpClientRequest(std::string hostName, uint16_t port)
    : m_HostName(std::move(hostName)), m_Port(port) {
    m_Timer.m_OnDone = {this, &NtpClientRequest::OnAttemptFailed};
}

void NtpClientRequest::Send() {
    if (!std::exchange(m_IsRequestActive, true)) {
        UpdateRunner::UpdateCallback().Add(this, &NtpClientRequest::Update);
        BeginAttempt();
    }
}

void NtpClientRequest::Stop() {
    UpdateRunner::UpdateCallback().Remove(this, &NtpClientRequest::Update);
    m_IsRequestActive = false;
    m_Outcome = eOutcome::PENDING;
    m_Timer.Stop();
    m_Lookup.reset();
    m_Socket.reset();
}

void NtpClientRequest::Update() {
    // The result is held in a local, because OnHostEntryReceived destroys the look-up it came
    // from.
    if (const auto entry = m_Lookup ? m_Lookup->Poll() : std::nullopt) {
        OnHostEntryReceived(*entry);
    }
    PollSocket();
    // Once an outcome is set the timer must not run: its end would count as one more failed
    // attempt and could replace an answer.
    if (m_Outcome == eOutcome::PENDING) {
        m_Timer.Update();
    }
    if (m_Outcome != eOutcome::PENDING) {
        // The order matters. Stop resets m_Outcome, so the handler is chosen first, and the
        // handler may destroy this request, so it is called from a local and no member is touched
        // afterwards.
        const auto report = std::exchange(m_Outcome == eOutcome::ANSWERED ? ResponseReceived : TimeoutElapsed, nullptr);
        Stop();
        report(*this);
    }
}

void NtpClientRequest::BeginAttempt() {
    m_Timer.Start(TimeoutDuration);
    if (!m_IpAddresses.empty()) {
        SendRequest();
    } else if (!m_Lookup) {
        // A look-up that outlasts its attempt is kept, and the next attempt goes on waiting for
        // it.
        Guarded("Looking up the time server", [this] { m_Lookup.emplace(m_HostName); });
    }
}

void NtpClientRequest::OnHostEntryReceived(const HostLookup::Result& entry) {
    m_Lookup.reset();
    // The packet gets a full timeout of its own, whatever the look-up has used up.
    m_Timer.Restart();
    m_IpAddresses = entry.addresses;
    // The attempt is not failed here. The timer runs out first, which spaces out the look-ups, and
    // the next attempt starts a new one.
    if (m_IpAddresses.empty()) {
        Log::Error("The time server \"{}\" has no address: {}", m_HostName, entry.error);
        return;
    }
    SendRequest();
}

void NtpClientRequest::SendRequest() {
    const NtpDatagram packet(NtpDatagram::eMode::CLIENT, NtpDatagram::eVersion::V4,
                             NtpDatagram::eLeapIndicator::NO_WARNING);
    // With two addresses, attempts 0, 1 and 2 ask the first, the second and the first again. The
    // list must not be empty, which both callers check.
    const std::string& address = m_IpAddresses[static_cast<size_t>(m_AttemptCount) % m_IpAddresses.size()];
    Guarded("Asking the time server", [&] { m_Socket.emplace(address, m_Port).Send(packet.Bytes()); });
}

void NtpClientRequest::PollSocket() {
    try {
        if (const auto reply = m_Socket ? m_Socket->Receive() : std::nullopt) {
            OnSocketReceive(*reply);
        }
    } catch (const std::system_error&) {
        // A socket error ends the attempt at once, without waiting for the timer.
        OnAttemptFailed();
    }
}

void NtpClientRequest::OnSocketReceive(std::string_view reply) {
    // A longer reply is cut to its first 48 bytes, since the packet's constructor throws on any
    // other size. A short one shares the path of a zero timestamp.
    const bool isWhole = reply.size() >= NtpDatagram::SIZE;
    const uint64_t timestamp = isWhole ? NtpDatagram(reply.substr(0, NtpDatagram::SIZE)).TransmitTimestamp() : 0;
    if (timestamp == 0) {
        OnAttemptFailed();
        return;
    }
    m_Result = ToDateTime(timestamp);
    m_Outcome = eOutcome::ANSWERED;
}

void NtpClientRequest::OnAttemptFailed() {
    // With the socket goes any late reply to this attempt.
    m_Socket.reset();
    // With a limit of 5, failures one to four each begin another attempt and the fifth gives up.
    // With the default of 1 there is no second attempt.
    if (++m_AttemptCount < AttemptCountMax) {
        BeginAttempt();
    } else {
        m_Outcome = eOutcome::GAVE_UP;
    }
}
