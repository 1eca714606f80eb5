// ZorvHttpClient against the scripted web server: request texts, every result code, the
// limits of the head and the caller's buffer, keep-alive, hex mode, downloads and proxies.
#include "framework/net/IFileDownloader.h"
#include "framework/net/ZorvHttpClient.h"
#include "HttpTestEnv.h"
#include "support/ScriptedHttpProxy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace {

using httptest::CommonHead;
using httptest::HttpTest;
using httptest::LogCapture;
using Answer = ScriptedWebServer::Answer;

// Keeps what a download reports. The sizes are a list, so a test can tell a size reported once
// from one reported twice or not at all.
struct RecordingDownload : IFileDownloader {
    std::vector<int> sizes;
    std::string data;
    // Counts the data calls, which shows whether the body was handed over as it arrived or in one
    // go.
    int pieces = 0;
    void CallBackFileSize(int size) override { sizes.push_back(size); }
    void CallBackFileData(char* bytes, int length) override {
        data.append(bytes, static_cast<size_t>(length));
        ++pieces;
    }
};

class HttpClient : public HttpTest {
protected:
    // One request into a buffer of `capacity` bytes followed by guard bytes.
    int Fetch(const std::string& url, int capacity, const std::string& body = "", int length = 0) {
        // Refilled for each request, so guard bytes damaged by one case cannot hide in or spoil
        // the next.
        buffer.assign(static_cast<size_t>(capacity) + kGuard, '#');
        std::vector<char> urlText = Text(url);
        std::vector<char> bodyText = Text(body);
        // An impossible length, so that a result left over from the previous request cannot pass
        // for a new one.
        outLen = -1;
        int code = client.GetWebsiteContent(urlText.data(), buffer.data(), outLen, bodyText.data(), length, capacity);
        // Holds whatever the client put into the buffer, also after a failure; a length of 0 or
        // less gives an empty answer.
        answer.assign(buffer.data(), static_cast<size_t>(outLen > 0 ? outLen : 0));
        return code;
    }
    // True while the 16 bytes behind the caller's capacity are untouched, that is, while the
    // client has written nothing past the end.
    bool GuardIntact(int capacity) const {
        return std::string(buffer.begin() + capacity, buffer.end()) == std::string(kGuard, '#');
    }

    static const int kGuard = 16;
    // One client serves all requests of a test, so its kept socket, hex mode and time-out carry
    // over from one Fetch to the next.
    ZorvHttpClient client;
    std::vector<char> buffer;
    std::string answer;
    int outLen = -1;
};

// The scheme may be missing, the port falls back to 80 for https as well, and the path comes
// without its leading slash.
TEST(HttpClientUrl, ParseUrlSplitsHostPortAndPath) {
    struct Case {
        const char* url;
        const char* host;
        int port;
        const char* path;
    } cases[] = {
        {"http://host:8080/a/b", "host", 8080, "a/b"},
        {"http://host", "host", 80, ""},
        {"https://secure.example/x?y=1", "secure.example", 80, "x?y=1"},
        {"10.0.0.1:81/", "10.0.0.1", 81, ""},
    };
    for (const Case& c : cases) {
        std::string host, path;
        // Starts at 0, so an 80 in the result was set by ParseURL.
        int port = 0;
        ZorvHttpClient::ParseURL(c.url, host, path, port);
        EXPECT_EQ(host, c.host) << c.url;
        EXPECT_EQ(port, c.port) << c.url;
        EXPECT_EQ(path, c.path) << c.url;
    }
}

TEST_F(HttpClient, RequestTextsAreExactForEveryForm) {
    // The length is given because the text contains zero bytes. The literal is split because "A"
    // and "B" are hex digits and would otherwise be read as part of the escape before them.
    const std::string record("\x07\x00\x00\x00" "AB\xFF", 7);
    // `length` picks the form of the request: a positive one posts the body, 0 sends a plain GET,
    // QUERY_FORM puts the body behind a "?", and -1 ignores it. In hex mode the record travels in
    // the address instead: 07 00 00 00 41 42 FF becomes v=070000004142FF.
    struct Case {
        const char* name;
        bool hex;
        std::string body;
        int length;
        std::string firstLine;
        int contentLength;
        std::string trailer;
    } cases[] = {
        {"post", false, record, 7, "POST /api/x HTTP/1.0", 7, record},
        {"get", false, "", 0, "GET /api/x HTTP/1.0", 0, ""},
        {"query", false, "dn=abc&id=24", ZorvHttpClient::QUERY_FORM, "GET /api/x?dn=abc&id=24 HTTP/1.0", 0, ""},
        {"plain get", false, "ignored", -1, "GET /api/x HTTP/1.0", 0, ""},
        {"hex get", true, record, 7, "GET /api/x?v=07000000" "4142FF HTTP/1.0", 0, ""},
    };
    for (const Case& c : cases) {
        client.SetUseHexMode(c.hex);
        // In hex mode the answer is hex text too: 4F4B has to come back as "OK".
        server.Push(ScriptedWebServer::Ok(c.hex ? "4F4B" : "OK"));
        EXPECT_EQ(Fetch(server.Url("api/x"), 64, c.body, c.length), HTTP_RT_OK) << c.name;
        EXPECT_EQ(answer, "OK") << c.name;
        std::string request;
        ASSERT_TRUE(server.WaitRequest(&request)) << c.name;
        // The whole request is compared, so any change to the order, spacing or number of header
        // lines fails here.
        EXPECT_EQ(request, c.firstLine + "\r\nHost:127.0.0.1\r\n" + CommonHead(c.contentLength) + c.trailer) << c.name;
    }
}

TEST_F(HttpClient, EveryAnswerGetsItsResultCode) {
    const std::string head200 = ScriptedWebServer::Head("200 OK");
    // More than 512 bytes without a blank line, so the client has to give up on the head instead
    // of reading on.
    const std::string longHeader = "X-Pad: " + std::string(600, 'p');
    // A head of exactly 512 bytes, blank line included, is still accepted.
    const std::string head512 = ScriptedWebServer::Head(
        "200 OK", {"Content-Length: 2", "X-Pad: " + std::string(512 - 17 - 19 - 2 - 7 - 2, 'p')});
    ASSERT_EQ(head512.size(), 512u);
    // `body` is what the buffer holds afterwards, also on failure: a cut or stalled answer still
    // leaves the bytes that came. A body without a length ends when the server closes, so the
    // close counts as success there, but as an error when 10 bytes were announced and 3 came.
    struct Case {
        const char* name;
        Answer answer;
        int code;
        std::string body;
    } cases[] = {
        {"content length", ScriptedWebServer::Ok("hello"), HTTP_RT_OK, "hello"},
        {"partial content", Answer().Send(ScriptedWebServer::Head("206 Partial Content", {"Content-Length: 3"}) + "abc"),
         HTTP_RT_OK, "abc"},
        {"zero content length", ScriptedWebServer::Ok(""), HTTP_RT_EMPTY, ""},
        {"not found", Answer().Send(ScriptedWebServer::Head("404 Not Found", {"Content-Length: 0"})),
         HTTP_RT_BAD_STATUS, ""},
        {"malformed length", Answer().Send(ScriptedWebServer::Head("200 OK", {"Content-Length: 12x"}) + "x"),
         HTTP_RT_BAD_STATUS, ""},
        {"redirect without target", Answer().Send(ScriptedWebServer::Head("301 Moved Permanently")),
         HTTP_RT_BAD_STATUS, ""},
        {"redirect", Answer().Send(ScriptedWebServer::Head("302 Found", {"Location: http://x/y"})), HTTP_RT_REDIRECT,
         ""},
        {"head of 512 bytes", Answer().Send(head512 + "ok"), HTTP_RT_OK, "ok"},
        {"head of 513 bytes", Answer().Send("H" + head512 + "ok"), HTTP_RT_HEAD_ERROR, ""},
        {"long head without blank line", Answer().Send("HTTP/1.0 200 OK\r\n" + longHeader), HTTP_RT_HEAD_ERROR, ""},
        {"close before head end", Answer().Send("HTTP/1.0 200 OK\r\nContent-Le"), HTTP_RT_HEAD_ERROR, ""},
        {"blank line cut across pieces",
         Answer().SendInPieces(ScriptedWebServer::OkText("split"), {35, 37}), HTTP_RT_OK, "split"},
        {"truncated body", Answer().Send(ScriptedWebServer::Head("200 OK", {"Content-Length: 10"}) + "abc"),
         HTTP_RT_BODY_ERROR, "abc"},
        {"no length, body until close", Answer().SendInPieces(head200 + "first-second-third", {head200.size() + 6, head200.size() + 13}),
         HTTP_RT_OK, "first-second-third"},
        {"no length, nothing before close", Answer().Send(head200), HTTP_RT_EMPTY, ""},
        {"closed unanswered", Answer(), HTTP_RT_HEAD_ERROR, ""},
        {"stalled small answer", Answer().Send(ScriptedWebServer::Head("200 OK", {"Content-Length: 10"}) + "ab")
                                     .StallUntilClosed(),
         HTTP_RT_TIMEOUT, "ab"},
        {"stalled large answer", Answer().Send(ScriptedWebServer::Head("200 OK", {"Content-Length: 40000"}) + "ab")
                                     .StallUntilClosed(),
         HTTP_RT_TIMEOUT, "ab"},
        {"stalled head", Answer().Send("HTTP/1.0 200").StallUntilClosed(), HTTP_RT_TIMEOUT, ""},
    };
    for (const Case& c : cases) {
        // Every case on a connection of its own.
        client.SetConnectiongKeepAlive(0);
        // Setting 0 first gives up a socket kept by the case before; the default then restores
        // normal keeping.
        client.SetConnectiongKeepAlive(ZorvHttpClient::DEFAULT_KEEP_ALIVE);
        server.Push(c.answer);
        // The buffer is larger than the 40,000 bytes one case announces, so that case runs into
        // its time-out and not into HTTP_RT_TOO_LONG.
        EXPECT_EQ(Fetch(server.Url("r"), 50000), c.code) << c.name;
        EXPECT_EQ(answer, c.body) << c.name;
        if (c.code == HTTP_RT_REDIRECT) {
            EXPECT_EQ(client.GetRedirectUrl(), "http://x/y");
        }
        // After a failure the stream may hold the rest of an old answer, so its socket must not
        // serve another request.
        if (c.code != HTTP_RT_OK && c.code != HTTP_RT_EMPTY) {
            EXPECT_FALSE(client.HasKeptSocket()) << c.name;
        }
    }
    // One connection for each case also shows that no failure on a new connection was tried again.
    EXPECT_EQ(server.Connections(), static_cast<int>(sizeof cases / sizeof cases[0]));
}

// A server that sends a byte now and then never lets the receive time-out pass between two
// bytes; the request still ends within its time-out plus one receive interval, whatever the
// answer's size (the club and room answers allow 10,240 bytes and run on the engine thread).
TEST_F(HttpClient, DrippingAnswerTimesOutWithinItsTimeOutPlusOneReceiveInterval) {
    const int timeoutMs = 2000;
    const int intervalMs = 250;
    struct Case {
        const char* name;
        std::string head;
    } cases[] = {
        {"small answer", ScriptedWebServer::Head("200 OK", {"Content-Length: 100"})},
        {"answer of 10,240 bytes", ScriptedWebServer::Head("200 OK", {"Content-Length: 10240"})},
        {"answer without a length", ScriptedWebServer::Head("200 OK")},
    };
    // The setter takes seconds, so 2,000 ms becomes 2.
    client.SetRecTimeOut(timeoutMs / 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 250 ms between bytes is far below the 2 s limit. A limit that started afresh with each
        // receive would not fire here, so the client has to measure the request as a whole.
        server.Push(Answer().Send(c.head).Drip(std::string(100, 'd'), intervalMs, 20));
        const int64_t start = time.NowMs();
        EXPECT_EQ(Fetch(server.Url("club"), 10240), HTTP_RT_TIMEOUT);
        const int64_t elapsed = time.NowMs() - start;
        // The time-out must not come early, and 2,250 ms is the upper bound: the limit can pass
        // while one last receive is still waiting.
        EXPECT_GT(elapsed, timeoutMs);
        EXPECT_LE(elapsed, timeoutMs + intervalMs);
        EXPECT_FALSE(client.HasKeptSocket());
    }
}

TEST_F(HttpClient, UnreachableServersGiveResolveAndConnectCodes) {
    // The "invalid" top-level domain is reserved and does not resolve.
    EXPECT_EQ(Fetch("http://no-such-host.invalid/x", 16), HTTP_RT_RESOLVE);
    int closedPort;
    {
        // Started only to obtain a port. The server is destroyed at the end of the block, so
        // nothing listens there when the client connects.
        ScriptedWebServer gone;
        closedPort = gone.Port();
    }
    EXPECT_EQ(Fetch("http://127.0.0.1:" + std::to_string(closedPort) + "/x", 16), HTTP_RT_CONNECT);
    // 70000 is above 65535, the highest port, and is reported as a failed connect, not as a failed
    // lookup.
    EXPECT_EQ(Fetch("http://127.0.0.1:70000/x", 16), HTTP_RT_CONNECT);
}

// The capacity is 8 bytes. In hex mode the limit applies to the decoded bytes: 18 hex digits make
// 9 bytes and fail, while 16 make 8 and fit, although the text itself is longer than the buffer.
TEST_F(HttpClient, AnswerLargerThanTheBufferFailsWithoutOverrun) {
    const std::string head200 = ScriptedWebServer::Head("200 OK");
    struct Case {
        const char* name;
        Answer answer;
        bool hex;
        int code;
    } cases[] = {
        {"announced length", ScriptedWebServer::Ok("0123456789"), false, HTTP_RT_TOO_LONG},
        {"exactly fits", ScriptedWebServer::Ok("01234567"), false, HTTP_RT_OK},
        {"unannounced length", Answer().Send(head200 + "0123456789"), false, HTTP_RT_TOO_LONG},
        {"hex text over the capacity", ScriptedWebServer::Ok("303132333435363738"), true, HTTP_RT_TOO_LONG},
        {"hex text that fits", ScriptedWebServer::Ok("3031323334353637"), true, HTTP_RT_OK},
        {"hex text that is no hex", ScriptedWebServer::Ok("30313G"), true, HTTP_RT_BAD_HEX},
    };
    for (const Case& c : cases) {
        client.SetUseHexMode(c.hex);
        server.Push(c.answer);
        EXPECT_EQ(Fetch(server.Url("big"), 8, "rec", 3), c.code) << c.name;
        // Checked after success too: an answer of exactly 8 bytes leaves no room for a terminating
        // zero, and none may be written behind it.
        EXPECT_TRUE(GuardIntact(8)) << c.name;
        if (c.code == HTTP_RT_OK) {
            EXPECT_EQ(answer, "01234567") << c.name;
        }
    }
}

// The query form returns the answer as it came, even while hex mode is on.
TEST_F(HttpClient, HexAnswerOfAQueryIsNotDecoded) {
    client.SetUseHexMode(true);
    server.Push(ScriptedWebServer::Ok("4142"));
    EXPECT_EQ(Fetch(server.Url("q"), 16, "a=1", ZorvHttpClient::QUERY_FORM), HTTP_RT_OK);
    EXPECT_EQ(answer, "4142");
    client.SetUseHexMode(false);
    EXPECT_FALSE(client.IsUseHexMode());
}

TEST_F(HttpClient, KeptSocketIsReusedWithinItsKeepAlive) {
    server.Push(ScriptedWebServer::Ok("one").KeepOpen());
    server.Push(ScriptedWebServer::Ok("two").KeepOpen());
    server.Push(ScriptedWebServer::Ok("three"));
    EXPECT_EQ(Fetch(server.Url("a"), 16), HTTP_RT_OK);
    // One second below the limit of 15 s, so the second request still uses the first connection.
    time.Clock().advanceMs(14000);
    EXPECT_EQ(Fetch(server.Url("b"), 16), HTTP_RT_OK);
    EXPECT_EQ(answer, "two");
    EXPECT_EQ(server.Connections(), 1);

    // 15 s after the last use the kept socket is given up for a new one.
    time.Clock().advanceMs(15000);
    EXPECT_EQ(Fetch(server.Url("c"), 16), HTTP_RT_OK);
    EXPECT_EQ(answer, "three");
    // The time counts from the last use. The third request comes 29 s after the first, but 15 s
    // after the second, and that is what ends the keeping.
    EXPECT_EQ(server.Connections(), 2);
}

TEST_F(HttpClient, SocketIsNotKeptWhenTheAnswerForbidsIt) {
    // The server leaves the connection open, so it is the header that must make the client give up
    // its socket.
    const std::string closeHead = ScriptedWebServer::Head("200 OK", {"Content-Length: 2", "Connection: close"});
    server.Push(Answer().Send(closeHead + "ab").KeepOpen());
    // The announced length covers "cd" alone. The surplus would be read as the start of the next
    // answer if the socket were used again.
    server.Push(Answer().Send(ScriptedWebServer::OkText("cd") + "extra").KeepOpen());
    server.Push(ScriptedWebServer::Ok("ef"));
    EXPECT_EQ(Fetch(server.Url("a"), 16), HTTP_RT_OK);
    EXPECT_FALSE(client.HasKeptSocket());
    EXPECT_EQ(Fetch(server.Url("b"), 16), HTTP_RT_OK);
    EXPECT_EQ(answer, "cd");
    EXPECT_FALSE(client.HasKeptSocket());  // bytes behind the body spoil the stream
    EXPECT_EQ(Fetch(server.Url("c"), 16), HTTP_RT_OK);
    EXPECT_EQ(server.Connections(), 3);
}

TEST_F(HttpClient, StaleKeptSocketIsRetriedOnceOnANewConnection) {
    // The server closes after its answer although the client keeps the socket.
    server.Push(ScriptedWebServer::Ok("one"));
    server.Push(ScriptedWebServer::Ok("two"));
    EXPECT_EQ(Fetch(server.Url("a"), 16), HTTP_RT_OK);
    // The client has not noticed the server's close yet, so the next request begins on a dead
    // socket.
    ASSERT_TRUE(client.HasKeptSocket());
    EXPECT_EQ(Fetch(server.Url("b"), 16, "body", 4), HTTP_RT_OK);
    EXPECT_EQ(answer, "two");
    EXPECT_EQ(server.Connections(), 2);
    // The server counts two requests in all: the attempt on the dead socket did not reach it, and
    // the repeated one did.
    EXPECT_EQ(server.Requests(), 2);
}

TEST_F(HttpClient, KeptSocketResetByTheServerFailsItsSendAndIsRetried) {
    // The gate holds the reset back until the client has read "one"; otherwise the reset could
    // destroy the first answer.
    server.Push(ScriptedWebServer::Ok("one").WaitGate().Reset());
    server.Push(ScriptedWebServer::Ok("two"));
    EXPECT_EQ(Fetch(server.Url("a"), 16), HTTP_RT_OK);
    server.OpenGate();
    // The reset must have happened before the second request, so that the request meets a socket
    // that is already broken.
    ASSERT_TRUE(server.WaitClosed(1));
    LogCapture log;
    EXPECT_EQ(Fetch(server.Url("b"), 16), HTTP_RT_OK);
    EXPECT_EQ(answer, "two");
    EXPECT_TRUE(log.contains("failed [4]; retrying on a new one"));
    EXPECT_EQ(server.Connections(), 2);
}

// The retry is for kept sockets, which may have gone stale unnoticed. On a new connection the same
// kind of failure is the result.
TEST_F(HttpClient, FailureOnANewConnectionIsNotRetried) {
    server.Push(Answer().Send("HTTP/1.0 200 OK\r\n"));
    EXPECT_EQ(Fetch(server.Url("a"), 16), HTTP_RT_HEAD_ERROR);
    EXPECT_EQ(server.Connections(), 1);
}

TEST_F(HttpClient, RedirectToItselfIsReportedNotFollowed) {
    // The address redirects to itself, so a client that followed it would go round in circles. Two
    // fetches must make exactly two requests, each returning the target to the caller.
    const std::string self = server.Url("loop");
    server.Push(Answer().Send(ScriptedWebServer::Head("301 Moved Permanently", {"Location: " + self})));
    server.Push(Answer().Send(ScriptedWebServer::Head("301 Moved Permanently", {"Location: " + self})));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Fetch(self, 16), HTTP_RT_REDIRECT);
        EXPECT_EQ(client.GetRedirectUrl(), self);
    }
    EXPECT_EQ(server.Requests(), 2);
}

TEST_F(HttpClient, StopEndsAStalledTransfer) {
    server.Push(Answer().Send(ScriptedWebServer::Head("200 OK", {"Content-Length: 10"})).WaitGate());
    // Fetch blocks this thread, so the stop has to come from another one. It waits for the request
    // first, so that the transfer is under way when it is stopped.
    std::thread stopper([this]() {
        server.WaitRequest(nullptr);
        client.StopTransfer();
    });
    EXPECT_EQ(Fetch(server.Url("slow"), 16), HTTP_RT_STOPPED);
    stopper.join();
    // Lets the scripted server finish its answer, which has been waiting at the gate.
    server.OpenGate();
    EXPECT_FALSE(client.HasKeptSocket());
}

TEST_F(HttpClient, DownloadResumesWithARangeAndFeedsTheListener) {
    const std::string rest(5000, 'r');
    // The resumed download starts at byte 1,200 and the server announces the 5,000 bytes that
    // remain. The listener is told 5,000, the size of the rest and not of the whole file.
    server.Push(Answer().SendInPieces(
        ScriptedWebServer::Head("206 Partial Content", {"Content-Length: 5000"}) + rest, {100, 3000}));
    RecordingDownload download;
    std::vector<char> url = Text(server.Url("files/a.zip"));
    EXPECT_EQ(client.GetDownloadFile(url.data(), &download, 1200, nullptr), HTTP_RT_OK);
    EXPECT_EQ(download.sizes, std::vector<int>{5000});
    EXPECT_EQ(download.data, rest);
    EXPECT_GE(download.pieces, 2);
    std::string request;
    ASSERT_TRUE(server.WaitRequest(&request));
    EXPECT_EQ(request, "GET /files/a.zip HTTP/1.0\r\nHost:127.0.0.1\r\n" + CommonHead(0, "Range: bytes=1200-\r\n"));
    // A finished download does not leave its socket for the next request.
    EXPECT_FALSE(client.HasKeptSocket());

    // The next request starts without a range.
    server.Push(ScriptedWebServer::Ok("x"));
    EXPECT_EQ(Fetch(server.Url("b"), 4), HTTP_RT_OK);
    ASSERT_TRUE(server.WaitRequest(&request));
    // The offset belongs to one download; if it stayed set, an ordinary request would ask for part
    // of its answer.
    EXPECT_EQ(request.find("Range:"), std::string::npos);
}

TEST_F(HttpClient, DownloadRedirectKeepsItsTarget) {
    server.Push(Answer().Send(ScriptedWebServer::Head("302 Found", {"Location:   http://127.0.0.1/moved.zip  "})));
    RecordingDownload download;
    std::vector<char> url = Text(server.Url("a.zip"));
    EXPECT_EQ(client.GetDownloadFile(url.data(), &download, 0, nullptr), HTTP_RT_REDIRECT);
    // The spaces around the address in the header are removed.
    EXPECT_EQ(client.GetRedirectUrl(), "http://127.0.0.1/moved.zip");
    // A redirect has no file behind it, so the listener must not be told a size.
    EXPECT_TRUE(download.sizes.empty());
}

TEST_F(HttpClient, DownloadGoesThroughAnHttpConnectProxy) {
    ScriptedHttpProxy proxy(ScriptedHttpProxy::ANSWER_200_IN_PIECES);
    server.Push(ScriptedWebServer::Ok("tunnelled"));
    RecordingDownload download;
    std::vector<char> url = Text(server.Url("p.bin"));
    std::vector<char> proxyUrl = Text("127.0.0.1:" + std::to_string(proxy.Port()));
    EXPECT_EQ(client.GetDownloadFile(url.data(), &download, 0, proxyUrl.data()), HTTP_RT_OK);
    EXPECT_EQ(download.data, "tunnelled");
    std::string head;
    ASSERT_TRUE(proxy.WaitRequest(&head));
    // Position 0 means that the request begins with this line. It names the web server, which the
    // proxy then connects to.
    EXPECT_EQ(head.find("CONNECT 127.0.0.1:" + std::to_string(server.Port()) + " HTTP/1.1\r\n"), 0u);

    ScriptedHttpProxy refusing(ScriptedHttpProxy::ANSWER_407);
    proxyUrl = Text("http://127.0.0.1:" + std::to_string(refusing.Port()));
    EXPECT_EQ(client.GetDownloadFile(url.data(), &download, 0, proxyUrl.data()), HTTP_RT_PROXY);

    ScriptedHttpProxy silent(ScriptedHttpProxy::ANSWER_NOTHING);
    proxyUrl = Text("127.0.0.1:" + std::to_string(silent.Port()));
    int64_t start = time.NowMs();
    EXPECT_EQ(client.GetDownloadFile(url.data(), &download, 0, proxyUrl.data()), HTTP_RT_PROXY);
    // The proxy never answers. The client gives up by itself, after at least 11 s on the test's
    // clock, with the same code as for a refusal.
    EXPECT_GE(time.NowMs() - start, 11000);
}

}  // namespace
