/*
 * Puts the HTTP client, the name lookup and the datagram socket through their paces against peers
 * on the loopback interface. A test starts a LoopbackServer with a prepared reply, hands a request
 * to Fetch, and reads both the response and what the server noted of the request. Answers reach
 * the caller through the frames that are run, so each wait has to keep running them. The longest
 * of those frames is kept in the fixture, where the tests with large or hostile answers compare it
 * with a bound.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <chrono>
#include <ctime>

#include "engine/platform/http.h"
#include "engine/platform/udp.h"
#include "support/engine_test.h"
#include "support/hostile_answer.h"
#include "support/loopback_server.h"
#include "support/test_key.h"

using namespace std::string_literals;

/// The processor time this thread has had: on a busy machine a frame's wall-clock time says more of the other work.
std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

class NetworkTest : public EngineTest {
protected:
    /// Of processor time: what the frame itself spent on the answers.
    static constexpr auto LONGEST_FRAME = std::chrono::milliseconds(100);
    static constexpr float LARGE_ANSWER_SECONDS = 30.0f;

    // Sends the request and runs frames until the callback has stored the answer. The check
    // straight after Send holds the client to answering later, not from within the call. If the
    // wait gives up, a default response is returned, so the test goes on to its other
    // expectations.
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> result;
        Http::Send(std::move(request),
                   Callback<const HttpResponse&>::Unowned([&](const HttpResponse& response) { result = response; }));
        EXPECT_FALSE(result) << "completed within the call";
        EXPECT_TRUE(WaitFor([&] {
            const auto start = ThreadTime();
            RunFrames();
            m_LongestFrame = std::max(m_LongestFrame, ThreadTime() - start);
            return result.has_value();
        }));
        return result.value_or(HttpResponse());
    }

    // The maximum over all frames since it was last zeroed. Fetch does not reset it, so a test
    // that judges several answers one by one has to.
    std::chrono::nanoseconds m_LongestFrame{};
};

TEST_F(NetworkTest, BinaryBodiesAndHeadersTravelBothWays) {
    // The s suffix keeps the whole literal, four bytes here. As a plain C string it would end at
    // the zero byte, after "in".
    const LoopbackServer server({.body = "in\0\xFF"s, .headers = {{"X-Flavour", "lime"}}});
    const HttpResponse response = Fetch(
        {.url = server.Url("/cakes?n=1"), .method = "PUT", .headers = {{"Content-Type", "x/y"}}, .body = "out\0\xFE"s});

    EXPECT_FALSE(response.Failed());
    EXPECT_EQ(response.body, "in\0\xFF"s);
    // Asked for in lower case though sent as X-Flavour: the lookup ignores case.
    EXPECT_EQ(response.Header("x-flavour"), "lime");
    const LoopbackServer::Request sent = server.Requests().at(0);
    EXPECT_EQ(sent.method + " " + sent.target, "PUT /cakes?n=1");
    EXPECT_EQ(sent.headers.at("Content-Type"), "x/y");
    EXPECT_EQ(sent.body, "out\0\xFE"s);
}

TEST_F(NetworkTest, AnErrorStatusIsToldFromNoAnswer) {
    LoopbackServer server({.status = 503});
    const HttpResponse busy = Fetch({.url = server.Url()});
    EXPECT_TRUE(busy.IsHttpError());
    EXPECT_EQ(busy.status, 503);

    server.Hold();
    // Each of these ends without an answer for a reason of its own: a time-out, a dead address, no
    // address, a scheme other than HTTP, and a header value whose line break would begin a second
    // header.
    const HttpRequest hopeless[] = {{.url = server.Url(), .timeoutSeconds = 0.05f},
                                    {.url = LoopbackServer::DeadUrl()},
                                    {.url = ""},
                                    {.url = "file:///etc/hostname"},
                                    {.url = server.Url(), .headers = {{"A", "b\r\nInjected: c"}}}};
    for (const HttpRequest& request : hopeless) {
        const HttpResponse response = Fetch(request);
        EXPECT_TRUE(response.isNetworkError) << request.url;
        EXPECT_NE(response.error, "");
    }
}

TEST_F(NetworkTest, AServerThatMisbehavesCostsItsRequestAloneAndNeverAFrame) {
    LoopbackServer server(LoopbackServer::Reply{});
    const HttpLimits limits = {.mostSilentSeconds = 1.0f, .mostSeconds = 2.0f};
    // The slow answer would take 6 seconds, against limits of 1 silent second and 2 in all. An
    // elapsed time under 5.5 seconds therefore shows that a limit cut it short.
    const HostileSizes sizes = {.slowSeconds = 6.0f};
    for (const eHostileAnswer kind : HostileAnswer::ALL) {
        SCOPED_TRACE(HostileAnswer::Name(kind));
        server.SetHandler(
            [&](const LoopbackServer::Request&) { return HostileAnswer::Make(kind, server.Url(), sizes); });
        // Zeroed for each kind, or one slow frame would fail every kind after it.
        m_LongestFrame = {};
        const auto start = std::chrono::steady_clock::now();
        // The large answers are judged by their size alone: on a busy machine the whole-answer time-out could
        // otherwise end them first.
        const bool isLarge = kind == eHostileAnswer::HUGE || kind == eHostileAnswer::BOMB;
        HttpLimits kindLimits = limits;
        if (isLarge) {
            kindLimits.mostSeconds = LARGE_ANSWER_SECONDS;
        }
        const HttpResponse response = Fetch({.url = server.Url("/?id=secret"), .limits = kindLimits});

        EXPECT_LT(m_LongestFrame, LONGEST_FRAME);
        // Well short of the slow answer's own end: the time-out ended it.
        if (!isLarge) {
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(5500));
        }
        EXPECT_LE(response.body.size(), limits.mostInflatedBytes);
        // Garbage is the one kind that still counts as an answer; the others have to fail.
        EXPECT_EQ(response.Failed(), kind != eHostileAnswer::GARBAGE) << response.error;
    }
    // The query is left out of the logged address: the request went to "/?id=secret", yet the line
    // reads "/: it ". Two kinds of the loop end in such a refusal.
    EXPECT_EQ(CountLogged("Refused the answer from " + server.Url("/: it ")), 2);
    EXPECT_FALSE(WasLogged("secret"));
}

TEST_F(NetworkTest, EachLimitIsItsOwnAndALargeAnswerWithinThemArrivesWholeOverFrames) {
    // 40 << 20 is 41,943,040 bytes once inflated, and all of them are zero, as the comparison
    // below expects.
    const std::string& packed = HostileAnswer::Bomb(40u << 20u);
    const LoopbackServer server({.body = packed, .headers = {{"Content-Encoding", "gzip"}}});
    const auto fetch = [&](HttpLimits limits) { return Fetch({.url = server.Url(), .limits = limits}); };

    const HttpResponse whole = fetch({.mostInflatedBytes = 40u << 20u});
    EXPECT_FALSE(whole.Failed()) << whole.error;
    EXPECT_EQ(whole.body, std::string(40u << 20u, '\0'));
    EXPECT_LT(m_LongestFrame, LONGEST_FRAME);

    // One byte under the inflated size, so the bound itself is tested: exactly 40 MB passes above,
    // one byte too many is refused here.
    const HttpResponse inflated = fetch({.mostInflatedBytes = (40u << 20u) - 1});
    EXPECT_EQ(inflated.error, fmt::format("Refused the answer: it inflates to more than {} bytes", (40u << 20u) - 1));
    const HttpResponse told = fetch({.mostBodyBytes = packed.size() - 1});
    EXPECT_EQ(told.error, fmt::format("Refused the answer: it is larger than {} bytes", packed.size() - 1));
    EXPECT_TRUE(told.body.empty()) << "its length was given first";
}

TEST_F(NetworkTest, NeitherAnAbortedRequestNorADestroyedOwnerHearsBack) {
    const LoopbackServer server({.body = "late"});
    SceneObject& owner = SceneObject::Create("Owner");
    // Bound to an owner, unlike the next request. Destroying the owner silences the callback, but
    // the request runs on, and its response still holds "late" at the end.
    const auto orphan = Http::Send({.url = server.Url()}, {&owner, [](const HttpResponse&) { FAIL(); }});
    const auto aborted = Http::Send({.url = server.Url()}, [](const HttpResponse&) { FAIL(); });
    // Both are cut off before a frame has run, so neither callback has had a chance to be called.
    aborted->Abort();
    DestroyNow(&owner);

    EXPECT_TRUE(WaitFor([] { return Http::PendingCount() == 0; }));
    EXPECT_TRUE(aborted->Response().isNetworkError);
    EXPECT_EQ(orphan->Response().body, "late");
}

TEST_F(NetworkTest, AnUnknownCertificateIsRefusedUnlessTheRequestItselfAcceptsIt) {
    const TestKey key;
    const LoopbackServer server({.body = "hello"}, &key);
    const auto isOurs = [&](std::string_view der) { return Crypto::CertificatePublicKey(der) == key.BarePublicKey(); };

    EXPECT_EQ(Fetch({.url = server.Url(), .acceptCertificate = isOurs}).body, "hello");
    EXPECT_TRUE(Fetch({.url = server.Url()}).isNetworkError);
    EXPECT_TRUE(Fetch({.url = server.Url(), .acceptCertificate = std::not_fn(isOurs)}).isNetworkError);
    // Of three fetches one arrived: a refused certificate ends the connection before the request
    // is sent.
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(NetworkTest, ADatagramGoesToALookedUpAddressAndItsAnswerComesBack) {
    const int peer = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    // The port was left at zero, so the system picks a free one. getsockname then writes it into
    // the address, which the client below needs.
    ASSERT_EQ(bind(peer, generic, size), 0);
    getsockname(peer, generic, &size);

    const HostLookup lookup("127.0.0.1");
    ASSERT_TRUE(WaitFor([&] { return lookup.Poll().has_value(); }));
    const UdpSocket client(lookup.Poll()->addresses.at(0), ntohs(address.sin_port));
    // Receive does not wait: with nothing sent yet it returns empty.
    EXPECT_FALSE(client.Receive());
    client.Send("ping");

    std::array<char, 8> received{};
    // This overwrites the address with the sender's, so the sendto below answers the client.
    EXPECT_EQ(recvfrom(peer, received.data(), received.size(), 0, generic, &size), 4);
    sendto(peer, "po\0g", 4, 0, generic, size);
    std::optional<std::string> answer;
    // The assignment inside the condition keeps the first datagram; once there is one, Receive is
    // not called again.
    EXPECT_TRUE(WaitFor([&] { return answer || (answer = client.Receive()); }));
    EXPECT_EQ(answer, "po\0g"s);
    close(peer);
}
