/*
 * Checks web downloads from text encoding and header rules up to whole transfers. The first two
 * tests need no server. The others start a request and wait for isDone before they expect an
 * answer or an error.
 */
#include "core/web/www.h"
#include "core/web/www_transcoder.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

using OrvikStudios::Core::Compatibility::LegacyWrappers::WWW;
using Downloads = EngineTest;

TEST(Transcoding, EscapesAndUnescapes) {
    using namespace WWWTranscoder;
    EXPECT_EQ(URLEncode("a b&cé"), "a+b%26c%c3%a9");
    EXPECT_EQ(WWW::EscapeURL("é", "ISO-8859-1"), "%e9");
    EXPECT_EQ(QPEncode("a b=c"), "a_b=3Dc");
    EXPECT_EQ(QPDecode("a_b=3Dc"), "a b=c");
    // "%zz" is no hex pair and becomes one "?", while "%4", cut short by the end, stays as
    // written.
    EXPECT_EQ(URLDecode("a+b%26c%zz%4"), "a b&c?%4");
    EXPECT_EQ(WWW::UnEscapeURL("%c3%a9é"), "é?");
    EXPECT_FALSE(SevenBitClean("a\tb"));
}

TEST(RequestHeaders, AreCheckedAndParsed) {
    using namespace WWWHeaders;
    // Host is dropped whatever its case, and the later of two equal names wins.
    EXPECT_EQ(Sendable({{"hOst", "evil"}, {"X-A", "1"}, {"X-A", "2"}}), (HttpHeaders{{"X-A", "2"}}));
    EXPECT_THROW(Sendable({{"X-A", "1\r\nHost: evil"}}), std::invalid_argument);
    EXPECT_THROW(CheckSecurityOnHeaders({{"Proxy-Login", "me"}}), std::invalid_argument);

    // Only the first colon splits a line, so the value keeps "a: b"; "noise" has none and is left
    // out.
    const Table parsed = ParseHTTPHeaderString("HTTP/1.1 200 OK\r\nKind: a: b\r\nnoise");
    EXPECT_EQ(parsed, (Table{{"STATUS", "HTTP/1.1 200 OK"}, {"KIND", "a: b"}}));
}

TEST_F(Downloads, PostAndDecodeTheAnswer) {
    // Byte E9 is é only in ISO-8859-1, so the text below comes out right only if the quoted
    // charset is found.
    LoopbackServer server({.body = "caf\xE9", .headers = {{"Content-Type", "text/plain; Charset='ISO-8859-1'; x=y"}}});
    WWW download(server.Url(), "order", {{"X-Table", "7"}, {"cookie", "crumbs"}});
    EXPECT_THROW(download.text(), std::logic_error);
    EXPECT_EQ(download.bytes(), std::nullopt);

    ASSERT_TRUE(WaitFor([&] { return download.isDone(); }));
    EXPECT_EQ(download.text(), "café");
    EXPECT_TRUE(download.responseHeaders().contains("CONTENT-TYPE"));
    const LoopbackServer::Request request = server.Requests().at(0);
    EXPECT_EQ(request.method + " " + request.body, "POST order");
    EXPECT_TRUE(request.headers.contains("X-Table"));
    EXPECT_FALSE(request.headers.contains("cookie"));

    download.Dispose();
    EXPECT_EQ(download.url(), "");
}

TEST_F(Downloads, AFailedOneIsDoneWithItsError) {
    const WWW download(LoopbackServer::DeadUrl());
    ASSERT_TRUE(WaitFor([&] { return download.isDone(); }));
    EXPECT_NE(download.error(), "");
    EXPECT_EQ(download.texture(), nullptr);
}

} // namespace
