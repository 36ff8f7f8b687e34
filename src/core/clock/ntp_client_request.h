#pragma once

#include "core/timing/timer.h"
#include "engine/platform/date_time.h"
#include "engine/platform/udp.h"

/// Asks one server for the time, over several attempts that rotate through its addresses. It polls the look-up and the
/// socket in every frame, so all of it runs on the main thread.
class NtpClientRequest : public Referable {
public:
    NtpClientRequest(std::string hostName, uint16_t port);

    /// Starts an attempt, unless one is under way.
    void Send();
    void Stop();

    /// In UTC.
    DateTime Result() const { return m_Result; }

    int AttemptCountMax = 1;
    /// Seconds of game time that an attempt may go without progress.
    float TimeoutDuration = 1.0f;
    // One of the two is called, once; it may destroy the request.
    Callback<NtpClientRequest&> ResponseReceived;
    Callback<NtpClientRequest&> TimeoutElapsed;

private:
    enum class eOutcome { PENDING, ANSWERED, GAVE_UP };

    void Update();
    void BeginAttempt();
    void OnHostEntryReceived(const HostLookup::Result& entry);
    void SendRequest();
    void PollSocket();
    void OnSocketReceive(std::string_view reply);
    void OnAttemptFailed();

    std::string m_HostName;
    uint16_t m_Port;
    Timer m_Timer;
    std::optional<HostLookup> m_Lookup;
    std::vector<std::string> m_IpAddresses;
    std::optional<UdpSocket> m_Socket;
    int m_AttemptCount = 0;
    bool m_IsRequestActive = false;
    eOutcome m_Outcome = eOutcome::PENDING;
    DateTime m_Result;
};
