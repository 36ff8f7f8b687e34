/*
 * Shares one time request among all callers: each call adds its handlers to two events, and the
 * first response or timeout answers everyone waiting and clears the state for a new request.
 */
#include "core/clock/ntp_client.h"

namespace {
constexpr int ATTEMPT_COUNT = 5;
}

void NtpClient::SetServer(std::string hostName, uint16_t port) {
    m_HostName = std::move(hostName);
    m_Port = port;
}

void NtpClient::RequestInternetTime(const Callback<DateTime>& onResponse, const Callback<>& onTimeout, float timeout) {
    // Without a host neither handler is stored or called, so SetServer must come first.
    if (m_HostName.empty()) {
        return;
    }
    m_ResponseReceived.Add(onResponse);
    m_TimeoutElapsed.Add(onTimeout);
    // A later caller joins the running request and its own timeout is ignored: after a first call
    // with 5 s, a second with 10 s still ends at the first one's limit.
    if (m_ActiveRequest) {
        return;
    }
    m_ActiveRequest = std::make_unique<NtpClientRequest>(m_HostName, m_Port);
    m_ActiveRequest->AttemptCountMax = ATTEMPT_COUNT;
    m_ActiveRequest->TimeoutDuration = timeout;
    m_ActiveRequest->ResponseReceived = {this, &NtpClient::OnRequestResponseReceived};
    m_ActiveRequest->TimeoutElapsed = {this, &NtpClient::OnRequestTimeoutElapsed};
    m_ActiveRequest->Send();
}

void NtpClient::ClearRequest() {
    m_ResponseReceived.Clear();
    m_TimeoutElapsed.Clear();
    m_ActiveRequest = nullptr;
}

// Both clear the request before they call anyone, so that a handler can ask again.

void NtpClient::OnRequestResponseReceived(NtpClientRequest& request) {
    // The time and the handlers are copied out first, because ClearRequest destroys the request
    // and empties the event.
    const DateTime time = request.Result();
    const Event<DateTime> handlers = m_ResponseReceived;
    ClearRequest();
    handlers.Raise(time);
}

void NtpClient::OnRequestTimeoutElapsed(NtpClientRequest&) {
    const Event<> handlers = m_TimeoutElapsed;
    ClearRequest();
    handlers.Raise();
}
