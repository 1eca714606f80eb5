/*
 * Drives the Proxy handshake by hand, with no socket. Initialize sets the target, a first
 * MakePacket(nullptr, 0) builds the CONNECT request, and later MakePacket calls take the proxy's
 * answer piece by piece until it can be judged. For an answer, 0 means the tunnel is open, and a
 * negative value means that more bytes are needed or that the handshake has failed. The tests also
 * check how many bytes behind the answer are left over.
 */
#include "framework/net/Proxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A machine that has sent its request for 10.0.0.5:9000.
Proxy Started() {
    Proxy proxy;
    proxy.Initialize(PROXY_TYPE_HTTP, true, "10.0.0.5", 9000, nullptr, nullptr);
    proxy.MakePacket(nullptr, 0);
    return proxy;
}

int Feed(Proxy& proxy, const std::string& piece) {
    return proxy.MakePacket(piece.data(), static_cast<long>(piece.size()));
}

TEST(Proxy, RequestNamesTheTargetInLineAndHost) {
    Proxy proxy;
    proxy.Initialize(PROXY_TYPE_HTTP, true, "10.0.0.5", 9000, "", "");
    const std::string expected = "CONNECT 10.0.0.5:9000 HTTP/1.1\r\nHost: 10.0.0.5:9000\r\n\r\n";
    EXPECT_EQ(proxy.MakePacket(nullptr, 0), static_cast<int>(expected.size()));
    EXPECT_EQ(std::string(proxy.GetPacketBuff()), expected);
}

struct AnswerCase {
    const char* name;
    std::vector<std::string> pieces;
    std::vector<int> results;  // one per piece
};

class ProxyAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ProxyAnswerTest, AnswerIsJudgedOnlyOnceComplete) {
    Proxy proxy = Started();
    std::vector<int> results;
    // One Proxy takes all the pieces of a case, so an answer cut anywhere has to be joined with
    // what the earlier calls kept.
    for (const std::string& piece : GetParam().pieces) results.push_back(Feed(proxy, piece));
    EXPECT_EQ(results, GetParam().results);
}

// An answer of 2,047 bytes still passes: 13 for the start of the status line, 2,030 of padding and
// 4 for the line ends. In the last case 2,047 bytes without a blank line ask for more (-3), and 4
// further bytes give -2.
INSTANTIATE_TEST_SUITE_P(
    Answers, ProxyAnswerTest,
    ::testing::Values(
        AnswerCase{"OkWhole", {"HTTP/1.1 200 Connection established\r\n\r\n"}, {0}},
        AnswerCase{"OkInTwoPieces", {"HTTP/1.1 200 Connec", "tion established\r\n\r\n"}, {-3, 0}},
        AnswerCase{"BlankLineCutAcrossPieces", {"HTTP/1.1 200 OK\r\n\r", "\n"}, {-3, 0}},
        AnswerCase{"AuthRequired", {"HTTP/1.0 407 Proxy Authentication Required\r\n\r\n"}, {-4}},
        AnswerCase{"OtherStatus", {"HTTP/1.1 503 x\r\n\r\n"}, {-1}},
        AnswerCase{"NoSpace", {"garbage\r\n\r\n"}, {-1}},
        AnswerCase{"StatusCutShort", {"HTTP/1.1 20\r\n\r\n"}, {-1}},
        AnswerCase{"MoreNeeded", {"HTTP/1.1 200 OK\r\n"}, {-3}},
        AnswerCase{"AnswerFillsTheBufferExactly",
                   {"HTTP/1.1 200 " + std::string(2047 - 17, 'x') + "\r\n\r\n"}, {0}},
        AnswerCase{"AnswerReachingTheBufferSize", {std::string(2047, 'x'), "\r\n\r\n"}, {-3, -2}}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST(Proxy, AnswerStepWithoutDataAsksForData) {
    Proxy proxy = Started();
    EXPECT_EQ(proxy.MakePacket(nullptr, 10), Proxy::PROXY_NO_DATA);
    EXPECT_EQ(proxy.MakePacket("x", 0), Proxy::PROXY_NO_DATA);
}

TEST(Proxy, NoTargetHostBuildsNothing) {
    for (const char* host : {static_cast<const char*>(nullptr), ""}) {
        Proxy proxy;
        proxy.Initialize(PROXY_TYPE_HTTP, true, host, 9000, nullptr, nullptr);
        EXPECT_EQ(proxy.MakePacket(nullptr, 0), Proxy::PROXY_NO_HOST);
    }
}

TEST(Proxy, SocksHandshakeIsNotPretendedWithHttp) {
    Proxy proxy;
    proxy.Initialize(PROXY_TYPE_SOCKS5, true, "10.0.0.5", 9000, nullptr, nullptr);
    EXPECT_EQ(proxy.MakePacket(nullptr, 0), Proxy::PROXY_FAILED);
}

TEST(Proxy, BytesBehindTheAnswerAreLeftForTheTunnel) {
    Proxy whole = Started();
    EXPECT_EQ(Feed(whole, "HTTP/1.1 200 OK\r\n\r\nXYZ"), 0);
    EXPECT_EQ(whole.GetTunnelDataLen(), 3);

    // The "\n" of the second piece completes the blank line, so only 2 of its 3 bytes count as
    // tunnel data.
    Proxy cut = Started();
    EXPECT_EQ(Feed(cut, "HTTP/1.1 200 OK\r\n\r"), -3);
    EXPECT_EQ(Feed(cut, "\nAB"), 0);
    EXPECT_EQ(cut.GetTunnelDataLen(), 2);
}

}  // namespace
