// HTTP-DNS: the DES texts against vectors made with an independent DES implementation, and
// name resolution through the scripted resolver, its cache and the fallbacks.
#include "framework/net/ZorvHttpClient.h"
#include "framework/net/ZorvHttpDnsCodec.h"
#include "framework/store/ConfFile.h"
#include "framework/store/DeployKeys.h"
#include "HttpTestEnv.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using httptest::CommonHead;
using httptest::HttpTest;
using httptest::LogCapture;

// Checks HTTP-DNS in two layers. The codec tests call the DES text functions directly with fixed
// vectors; the fixture tests send requests through a client, which asks one scripted server for
// the encrypted address of a host and then fetches a page from a second one. Answers are pushed
// before the request that consumes them, and the cache hour runs on virtual time. The resolver
// address and the HTTP-DNS switch are shared settings, so the order in which a test changes them
// matters.
const unsigned char kKey[8] = {'T', 's', 't', 'D', 'e', 's', '0', '8'};  // the shipped test key
// "127.0.0.1" encrypted under the test key, PKCS#5 padded.
const char kLoopbackAnswer[] = "15e4d3f1ddc837807affa57583fa5e5e";

TEST(HttpDnsCodec, HostNamesEncryptToTheServiceVectors) {
    // 12 characters: four bytes of padding; 8 characters: a whole block of padding.
    EXPECT_EQ(ZorvHttpDnsCodec::EncryptHostName("game.invalid", kKey), "19412a08ec385f36e4111dba1f03241d");
    EXPECT_EQ(ZorvHttpDnsCodec::EncryptHostName("host.inv", kKey), "ca8675a3eb58ef76e20d7b84b2328f39");
}

TEST(HttpDnsCodec, AnswersDecryptOnlyWithWholeBlocksAndValidPadding) {
    struct Case {
        const char* hex;
        bool ok;
        const char* text;
    } cases[] = {
        {kLoopbackAnswer, true, "127.0.0.1"},
        {"15E4D3F1DDC837807AFFA57583FA5E5E", true, "127.0.0.1"},
        {"15e4d3f1ddc83780d3d7b4048b46e6923fd08cd42d0e4a5d", true, "127.0.0.1;10.0.0.7"},
        {"9d1a11e84702c49e", false, ""},                   // "nopad123" without padding
        {"15e4d3f1ddc837807affa57583fa5e", false, ""},     // cut inside a block
        {"15e4d3f1ddc837807affa57583fa5e5", false, ""},    // odd digit count
        {"15e4d3f1ddc837807affa57583fa5eZZ", false, ""},   // no hex
        {"", false, ""},
    };
    // The third row's 18 characters pad to 24 bytes, hence 48 digits; its first 16 digits equal
    // the first row's because both texts start with "127.0.0.".
    for (const Case& c : cases) {
        std::string text = "untouched";
        EXPECT_EQ(ZorvHttpDnsCodec::DecryptAnswer(c.hex, static_cast<int>(std::strlen(c.hex)), kKey, &text), c.ok)
            << c.hex;
        // Rows that must fail fix the return value alone; the output text is compared for
        // successful rows.
        if (c.ok) {
            EXPECT_EQ(text, c.text);
        }
    }
}

TEST(HttpDnsCodec, OnlyDottedAddressesAreKept) {
    std::vector<std::string> list;
    EXPECT_EQ(ZorvHttpDnsCodec::SplitAddresses("1.2.3.4;;300.1.1.1; 5.6.7.8\r\n;host.name;01.2.3.4;1.2.3", list), 4);
    EXPECT_EQ(list, (std::vector<std::string>{"1.2.3.4", "5.6.7.8"}));
}

class HttpDns : public HttpTest {
protected:
    void SetUp() override {
        // The base SetUp has to run first: it turns HTTP-DNS off and would undo the state set
        // below.
        HttpTest::SetUp();
        client.SetConnectiongKeepAlive(0);  // every request resolves its host again
        ZorvHttpClient::m_iDPlusState = 1;
        UseResolver("http://127.0.0.1:" + std::to_string(resolver.Port()));
    }
    static void UseResolver(const std::string& address) {
        SetConfValue(address.c_str(), "http_dns_url", "server.conf", "release");
    }
    int Fetch(const std::string& host) {
        std::vector<char> url = Text("http://" + host + ":" + std::to_string(server.Port()) + "/page");
        char out[64];
        int length = 0;
        return client.GetWebsiteContent(url.data(), out, length, nullptr, 0);
    }
    // Takes the next request the page server received, so a test that calls it once per fetch
    // stays in step. The 7 skips the line break and "Host:".
    std::string HostHeaderSeen() {
        std::string request;
        if (!server.WaitRequest(&request)) return "(none)";
        size_t at = request.find("\r\nHost:") + 7;
        return request.substr(at, request.find("\r\n", at) - at);
    }

    ScriptedWebServer resolver;
    // Destroyed before both scripted servers, since members go in reverse order and the page
    // server belongs to the base class.
    ZorvHttpClient client;
};

TEST_F(HttpDns, HostIsResolvedThroughTheServiceAndKeptAnHour) {
    resolver.Push(ScriptedWebServer::Ok(kLoopbackAnswer));
    resolver.Push(ScriptedWebServer::Ok("15e4d3f1ddc83780327afe6a2fd0184aab444e11dc0b0824631fb7d423c0c5c0"));
    for (int i = 0; i < 4; ++i) server.Push(ScriptedWebServer::Ok("page"));

    LogCapture log;
    EXPECT_EQ(Fetch("game.invalid"), HTTP_RT_OK);
    // The connection goes to the resolved address, yet the header still carries the name.
    EXPECT_EQ(HostHeaderSeen(), "game.invalid");
    std::string query;
    ASSERT_TRUE(resolver.WaitRequest(&query));
    EXPECT_EQ(query, "GET /d?dn=19412a08ec385f36e4111dba1f03241d&id=24 HTTP/1.0\r\nHost:127.0.0.1\r\n" + CommonHead(0));
    EXPECT_TRUE(log.contains("----ConnectServer D+ strIP=[127.0.0.1]------"));
    EXPECT_TRUE(log.contains("szUrl=game.invalid,dec=127.0.0.1"));
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("TstDes08"), std::string::npos) << line;

    // One second short of the hour: the second fetch must be served from the cache, leaving the
    // query count at 1.
    time.Clock().advanceMs(3599 * 1000);
    EXPECT_EQ(Fetch("game.invalid"), HTTP_RT_OK);
    EXPECT_EQ(resolver.Requests(), 1);

    // An hour after the last answer the service is asked again; the answer's invalid pieces
    // are dropped and its valid address used.
    time.Clock().advanceMs(1000);
    EXPECT_EQ(Fetch("game.invalid"), HTTP_RT_OK);
    EXPECT_EQ(resolver.Requests(), 2);
    EXPECT_EQ(server.Requests(), 3);
}

TEST_F(HttpDns, FailedLookupsFallBackToTheHostTable) {
    ZorvHttpClient::AddDNSInfo("table.invalid", "10.255.255.1");
    ZorvHttpClient::AddDNSInfo("table.invalid", "127.0.0.1");  // replaces the first address
    EXPECT_EQ(ZorvHttpClient::GetDNSInfo("table.invalid"), "127.0.0.1");
    struct Case {
        const char* name;
        int dplusState;
        std::string resolverAddress;
        std::string answer;
        int queries;
    } cases[] = {
        {"undecryptable answer", 1, "", "9d1a11e84702c49e", 1},
        {"answer without valid address", 1, "", "ca8675a3eb58ef76e20d7b84b2328f39", 1},
        {"service failure", 1, "", "", 1},
        {"resolver given by name", 1, "http://resolver.invalid", kLoopbackAnswer, 0},
        {"http-dns off", 0, "", kLoopbackAnswer, 0},
    };
    for (const Case& c : cases) {
        ZorvHttpClient::m_iDPlusState = c.dplusState;
        // A changed address stays for the following rows, so rows that need the scripted resolver
        // must come before the one that names a host.
        if (!c.resolverAddress.empty()) UseResolver(c.resolverAddress);
        // The request count runs on over all rows, so each row compares the difference. A failed
        // lookup is not kept: the second and third rows query again.
        int before = resolver.Requests();
        resolver.Push(c.answer.empty() ? ScriptedWebServer::Raw(ScriptedWebServer::Head("500 Internal Server Error"))
                                       : ScriptedWebServer::Ok(c.answer));
        server.Push(ScriptedWebServer::Ok("page"));
        EXPECT_EQ(Fetch("table.invalid"), HTTP_RT_OK) << c.name;
        EXPECT_EQ(HostHeaderSeen(), "table.invalid") << c.name;
        EXPECT_EQ(resolver.Requests() - before, c.queries) << c.name;
    }
    // The last row left HTTP-DNS off. Even switched on, the resolver is still given by name and
    // the host has no table entry, so no address is found.
    ZorvHttpClient::m_iDPlusState = 1;
    EXPECT_EQ(Fetch("unknown.invalid"), HTTP_RT_RESOLVE);
}

TEST_F(HttpDns, ShippedSettingsHoldTheKeysAndADottedResolver) {
    // SetUp stored a loopback resolver address, which would itself pass the dotted check below.
    ClearConfInfo(nullptr);
    char sign[32], key[16], resolverUrl[128];
    ASSERT_TRUE(DeployKeys::GetWebBodySignString(sign, sizeof sign));
    EXPECT_EQ(std::strlen(sign), 16u);
    ASSERT_TRUE(DeployKeys::GetHttpDnsDesKey(key, sizeof key));
    EXPECT_EQ(std::memcmp(key, kKey, 8), 0);
    ASSERT_EQ(GetConfValue(resolverUrl, "http_dns_url", "server.conf", "release", "", sizeof resolverUrl), CONF_OK);
    std::string host, path;
    int port = 0;
    ZorvHttpClient::ParseURL(resolverUrl, host, path, port);
    // A resolver given by name is never queried, as the fallback test shows, so the shipped one
    // must be a dotted address.
    EXPECT_TRUE(ZorvHttpDnsCodec::IsDottedIPv4(host)) << resolverUrl;
}

}  // namespace
