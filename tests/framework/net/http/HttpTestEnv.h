#pragma once
// Test environment of the HTTP and web client tests: the shipped assets as resource root (the
// deployment keys, "agent.txt", "server.conf"), a scratch writable folder, the store state
// reset around each test, virtual time, and a scripted web server.
#include "framework/net/ZorvHttpClient.h"
#include "framework/store/StoreTestEnv.h"
#include "support/ScriptedWebServer.h"
#include "support/SteppedTime.h"

#include <string>
#include <vector>

namespace httptest {

using storetest::LogCapture;

class HttpTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        fu->setResourceRoot(std::string(GC_SOURCE_DIR) + "/assets");
        ZorvHttpClient::m_iDPlusState = 0;
    }
    void TearDown() override {
        ZorvHttpClient::m_iDPlusState = 0;
        StoreTest::TearDown();
    }
    // A mutable copy of a text, for the char* parameters of the clients.
    static std::vector<char> Text(const std::string& text) {
        std::vector<char> bytes(text.begin(), text.end());
        bytes.push_back('\0');
        return bytes;
    }

    SteppedTime time;
    ScriptedWebServer server;
};

// The request head every request of the client carries after its first line and "Host:".
inline std::string CommonHead(int contentLength, const std::string& range = "") {
    return "Content-Length:" + std::to_string(contentLength) +
           "\r\n"
           "Content-type:application/octet-stream\r\n"
           "Accept:*/*\r\n"
           "User-Agent:Mozilla/5.0 (compatible; MSIE 7.0; Windows NT 5.1)\r\n"
           "Connection:Keep-Alive\r\n" +
           range + "Cache-Control:no-cache\r\n\r\n";
}

}  // namespace httptest
