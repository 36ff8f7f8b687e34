#pragma once

#include "core/clock/ntp_client_request.h"
#include "engine/base/event.h"

/// Fetches the time from the network, one request at a time: whoever asks meanwhile shares its answer.
class NtpClient : public Referable {
public:
    static constexpr uint16_t DEFAULT_PORT = 123;

    /// For later requests. While the host is empty, nothing is asked and no handler is called.
    void SetServer(std::string hostName, uint16_t port = DEFAULT_PORT);

    /// `timeout` is for each of the five attempts, in seconds. The time is in UTC.
    void RequestInternetTime(const Callback<DateTime>& onResponse, const Callback<>& onTimeout, float timeout);
    void ClearRequest();

private:
    void OnRequestResponseReceived(NtpClientRequest& request);
    void OnRequestTimeoutElapsed(NtpClientRequest& request);

    std::string m_HostName;
    uint16_t m_Port = DEFAULT_PORT;
    Event<DateTime> m_ResponseReceived;
    Event<> m_TimeoutElapsed;
    std::unique_ptr<NtpClientRequest> m_ActiveRequest;
};
