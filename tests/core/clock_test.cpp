/*
 * Tests the network time client, and the validated clock built on it, against a real UDP socket on
 * the loopback address. TimeServer collects requests and replies when told to, which lets a test
 * send late, short or outdated answers. NetworkTime asks through an NtpClient of its own, while
 * TrustedClock starts ValidatedTime with a configuration that points at the same server. A reply
 * goes to the sender of the last request taken, so a request must be taken before replying.
 */
#include "core/clock/ntp_client.h"
#include "core/clock/ntp_datagram.h"
#include "core/clock/validated_time.h"
#include "engine/platform/wall_clock.h"
#include "native/device/orvik_internet_reachability.h"
#include "persistence/save/save_manager.h"
#include "support/engine_test.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;

const DateTime NEW_YEAR(2024, 1, 1);
// Forty zero bytes and an eight-byte transmit timestamp make the 48 bytes of an NTP packet. The s
// suffix matters: without it the literal would end at its first zero byte.
const std::string NEW_YEAR_REPLY = std::string(40, '\0') + "\xE9\x3C\x7F\x00\x80\x00\x00\x00"s;

/// A time server on a loopback port, which answers when the test tells it to.
class TimeServer {
public:
    // The port is left at zero, so the system picks a free one; getsockname then reads back which,
    // in network byte order.
    TimeServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    ~TimeServer() { close(m_Socket); }

    // Returns false at once when no request is waiting, so it can be polled. It also notes the
    // sender's address, which Reply uses.
    bool TakeRequest() {
        char packet[64];
        socklen_t size = sizeof(m_Client);
        const ssize_t length = recvfrom(m_Socket, packet, sizeof(packet), MSG_DONTWAIT, &m_Client, &size);
        if (length >= 0) {
            requests.emplace_back(packet, length);
        }
        return length >= 0;
    }

    void Reply(const std::string& packet) const {
        sendto(m_Socket, packet.data(), packet.size(), 0, &m_Client, sizeof(m_Client));
    }

    uint16_t port = 0;
    std::vector<std::string> requests;

private:
    int m_Socket = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr m_Client{};
};

// Referable is a base because the callbacks given to the client are bound to this object.
class NetworkTime : public EngineTest, public Referable {
protected:
    void Serve(const std::string& reply) {
        ASSERT_TRUE(WaitFor([this] { return server.TakeRequest(); }));
        server.Reply(reply);
    }

    void Ask() {
        client.SetServer("127.0.0.1", server.port);
        client.RequestInternetTime({this, &NetworkTime::OnTime}, {this, [this] { hasGivenUp = true; }}, 1.0f);
    }

    void OnTime(DateTime time) { answers.push_back(time.ToString("yyyy-MM-dd HH:mm:ss.fff")); }

    TimeServer server;
    NtpClient client;
    std::vector<std::string> answers;
    bool hasGivenUp = false;
};

TEST_F(NetworkTime, TwoAsksShareOneExchange) {
    Ask();
    Ask();
    Serve(NEW_YEAR_REPLY);
    ASSERT_TRUE(WaitFor([this] { return !answers.empty(); }));
    // Both asks were answered by a single datagram, so no second request may be waiting.
    EXPECT_FALSE(server.TakeRequest());
    EXPECT_EQ(server.requests, std::vector{"\x23" + std::string(47, '\0')});
    EXPECT_EQ(answers, std::vector{"2024-01-01 00:00:00.500"s});
}

TEST_F(NetworkTime, ShortAndEmptyRepliesAreRetriedAndTheNextEraIsUnderstood) {
    Ask();
    // Each Serve waits for a new request, so getting through all three proves that the first two
    // replies were rejected and asked for again. The first is cut to 44 bytes, inside the
    // timestamp.
    Serve(NEW_YEAR_REPLY.substr(0, 44));
    Serve(std::string(NtpDatagram::SIZE, '\0'));
    // The timestamp's seconds are 1. The 32-bit count wraps at 2036-02-07 06:28:16, so this is
    // read as one second into the next era, not as 1900.
    Serve(std::string(43, '\0') + "\x01\0\0\0\0"s);
    ASSERT_TRUE(WaitFor([this] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector{"2036-02-07 06:28:17.000"s});
}

TEST_F(NetworkTime, GivesUpAfterFiveAttemptsAndIgnoresLateReplies) {
    Ask();
    ASSERT_TRUE(WaitFor([this] { return server.TakeRequest(); }));
    // Ask allows 1 second, so the reply sent after 1.5 s is too late and must not count as an
    // answer.
    RunSeconds(1.5f);
    server.Reply(NEW_YEAR_REPLY);
    ASSERT_TRUE(RunUntil([this] { return hasGivenUp; }, 4.0f));
    // Requests from the later attempts are still queued in the socket; draining them makes the
    // total complete.
    while (server.TakeRequest()) {
    }
    EXPECT_EQ(server.requests.size(), 5U);
    EXPECT_TRUE(answers.empty());
}

class TrustedClock : public NetworkTime {
protected:
    /// The clock starts before the save manager, as it does in the game.
    void StartClock(std::string_view host) {
        // The configuration must be in place before the clock starts. Doubled braces are how fmt
        // writes a literal brace.
        Provide("Configs/ValidatedTime.json", fmt::format(R"({{"TimeServerHost":"{}", "TimeServerPort":{},
            "ErrorMargin":{{"Seconds":20}}, "RefreshInterval":5}})",
                                                          host, server.port));
        ValidatedTime::InitializeOnLoad();
        SaveManager::PrewarmInstance();
        RunFrames(2);
    }

    // Feeds the reachability callback directly, so the tests do not depend on a real connection.
    static void GoOnline() { OrvikInternetReachability::Instance().InternetIsReachableCallback("true"); }

    void BecomeTrusted() {
        StartClock("127.0.0.1");
        // Listens before going online, so that the first change to trusted is recorded.
        ValidatedTime::TrustChanged().Add(this, [this](bool isTrusted) { trustChanges.push_back(isTrusted); });
        GoOnline();
        Serve(NEW_YEAR_REPLY);
        ASSERT_TRUE(WaitFor(&ValidatedTime::IsTrusted));
    }

    std::vector<bool> trustChanges;
};

TEST_F(TrustedClock, RunsFromTheDeviceTimeWhenNoServerIsSet) {
    WallClock::SetUtcNow(NEW_YEAR);
    // The time can be read before the clock has been started, and is then the device's.
    EXPECT_EQ(ValidatedTime::UtcTime(), NEW_YEAR);

    StartClock("");
    GoOnline();
    RunSeconds(3.0f);
    EXPECT_NEAR(ValidatedTime::UtcTime().SecondsSince(NEW_YEAR), 3.0, 0.1);
    EXPECT_FALSE(ValidatedTime::IsTrusted());
    EXPECT_FALSE(server.TakeRequest());
}

TEST_F(TrustedClock, AnAnswerAnchorsItAndIsSavedSecurely) {
    BecomeTrusted();
    WallClock::SetUtcNow(DateTime(1999, 1, 1));
    ValidatedTime::Refresh();
    RunSeconds(1.0f);
    // The answer was half a second past the new year and one second has run, hence 1.5. Setting
    // the device to 1999 must not move a clock anchored to the server.
    EXPECT_NEAR(ValidatedTime::UtcTime().SecondsSince(NEW_YEAR), 1.5, 0.1);
    EXPECT_EQ(trustChanges, std::vector{true});
    EXPECT_TRUE(SaveManager::Instance().ContainsEncryptedKey("UtcServerTime"));

    Restart();
    // After a restart the saved server time is weighed against the device's. About 10 seconds
    // apart is within the ErrorMargin of 20, while 60 is not.
    WallClock::SetUtcNow(NEW_YEAR.AddSeconds(10));
    StartClock("");
    EXPECT_TRUE(ValidatedTime::IsTrusted());
    WallClock::SetUtcNow(NEW_YEAR.AddSeconds(60));
    ValidatedTime::Refresh();
    EXPECT_FALSE(ValidatedTime::IsTrusted());
}

TEST_F(TrustedClock, TrustRunsOutQuietlyAndAnOlderAnswerDoesNotRenewIt) {
    BecomeTrusted();
    RunSeconds(14.0f);
    EXPECT_TRUE(ValidatedTime::IsTrusted());
    Serve(std::string(40, '\0') + "\xE9\x00\x00\x00\x00\x00\x00\x00"s);
    RunFrames(5);
    // The logged month shows that the November answer did arrive, so the lost trust is not due to
    // a missing reply. The listener has still heard one change: losing trust was not announced.
    EXPECT_TRUE(WasLogged("NTP Time Received: 11/"));
    EXPECT_FALSE(ValidatedTime::IsTrusted());
    EXPECT_EQ(trustChanges, std::vector{true});
}

} // namespace
