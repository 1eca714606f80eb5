#pragma once
// Test environment of the lobby tests: the lobby fixtures as resource root ("agent.txt",
// "server.conf", the deployment keys with the shipped test values, the catalogue), a scratch
// writable folder, virtual time, a device service the test scripts, the lobby's singletons
// and static data reset around each test, and the lobby's scripted web interface.
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/testing/FrameStepper.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/platform/OsApiBase.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/StoreTestEnv.h"
#include "lobby/logic/MJLB_GameData.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/replay/MJLB_LocalReplayManager.h"
#include "lobby/screens/QuamLobbyText.h"
#include "services/RollBullLayer.h"
#include "support/LobbyWebServer.h"
#include "support/SteppedTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace lobbytest {

using storetest::LogCapture;
using storetest::readFile;
using storetest::writeFile;

const char kBodySign[] = "TestSignString16";
const char kHeadSign[] = "TestHeadSign0Dev12";
const char kMac[] = "02:00:00:00:00:01";

inline std::string fixtureDir() { return std::string(GC_SOURCE_DIR) + "/tests/lobby/fixtures"; }

// Local time text "%d-%d-%d %d:%d:%d" of `seconds` (the form of the downloaded files' times).
inline std::string LocalTimeText(long long seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    char text[40];
    std::snprintf(text, sizeof text, "%d-%d-%d %d:%d:%d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                  parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

// A device service whose identity, network and folders the test sets.
class LobbyDevice : public OsApiBase {
public:
    std::string mac = kMac;
    std::string version = "1.06";
    std::string sdPath;  // empty: the writable folder
    std::string package = "com.test.lobby";
    int netStatus = 2;
    int agentId = 1000;

    int GetAgentIDInner() override { return agentId; }
    const char* GetMacAddr() override { return mac.c_str(); }
    bool GetSelfVersion(char* out, int outSize) override { return CopyBounded(out, outSize, version); }
    int GetNetStatusID() override { return netStatus; }
    int GetOsTypeID(bool) override { return 6; }
    bool GetSelfPackageName(char* out, int outSize) override { return CopyBounded(out, outSize, package); }
    bool GetSDResPath(char* out, int outSize) override {
        std::string path = sdPath.empty() ? engine::FileUtils::getInstance()->getWritablePath() : sdPath;
        return CopyBounded(out, outSize, path);
    }
};

// What the lobby logic told its listener, in order.
class RecordingListener : public IQuamLogicLayerInterface {
public:
    void CallBackLoginOK() override { calls.push_back("LoginOK"); }
    void CallBackUserLoginProcessRt(bool ok, bool noticeDone) override {
        calls.push_back(std::string("LoginRt(") + (ok ? "1" : "0") + "," + (noticeDone ? "1" : "0") + ")");
    }
    int CallBackGetRoomInfo(char*) override {
        calls.push_back("GetRoomInfo");
        return roomInfoResult;
    }
    void CallBackGetUserSpreadInfoOK() override { calls.push_back("SpreadInfoOK"); }
    void CallBackGetSpreadNextUsers(int count) override { calls.push_back("SpreadNextUsers(" + std::to_string(count) + ")"); }

    std::vector<std::string> calls;
    int roomInfoResult = 0;
};

inline void resetLobbyData() {
    QuamLogicLayer::ClearUserLoginInfo();
    QuamLogicLayer::m_GameConInfo.clear();
    QuamLogicLayer::m_ClubInfo = LobbyClubInfo{};
    QuamLogicLayer::m_ApplyingClubInfo = ClubApplyInfo{};
    QuamLogicLayer::m_vcClubRoomInfo.clear();
    QuamLogicLayer::m_vcLeagueInfo.clear();
    QuamLogicLayer::m_vcUserClubInviteInfo.clear();
    QuamLogicLayer::m_vcUserClubApplyInfo.clear();
    QuamLobbyText::g_szLobbyText.clear();
    RollBullLayer::m_vcNoticeCache.clear();
    MJLB_LocalReplayManager::DestroyInstance();
    MJLB_GameData::DestroyInstance();
}

class LobbyTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        fu->setResourceRoot(fixtureDir());
        OsApiCommon::shareOsApiCommon(&device);
        resetLobbyData();
    }
    void TearDown() override {
        engine::resetEngine();
        if (g_pLogicLayer) g_pLogicLayer->release();
        resetLobbyData();
        ZorvWebClient::shareWebClient()->m_iBlockTimeOut = 6;
        StoreTest::TearDown();
    }

    // The lobby logic object, made now, talking to the scripted web interface at `path`
    // (hex mode unless `plain`), with the recording listener.
    QuamLogicLayer* Logic(bool plain = false) {
        QuamLogicLayer* logic = QuamLogicLayer::shareQuamLogicLayer();
        std::string url = web.Url(plain ? "plain" : "interface");
        CopyBounded(QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl,
                    static_cast<int>(sizeof QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl), url);
        if (!plain) ZorvWebClient::shareWebClient()->AddUrlUseHex(url);
        CopyBounded(QuamLogicLayer::m_LobbyInfo.szDefaultNetErrText,
                    static_cast<int>(sizeof QuamLogicLayer::m_LobbyInfo.szDefaultNetErrText), "network error");
        logic->SetListener(&listener);
        return logic;
    }

    // Runs engine frames (without moving the clock) until `done` holds; a real-time guard of
    // a few seconds keeps a failing test from hanging.
    bool PumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::Director::instance().mainLoop(engine::kDefaultFrameTime);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    SteppedTime time;
    LobbyDevice device;
    RecordingListener listener;
    LobbyWebServer web{kBodySign, kHeadSign};
};

}  // namespace lobbytest
