#pragma once
// Test environment of the local server: the scene environment of the framework's tests
// (scratch writable folder, shipped assets, stepped clock) with a running scene and a room
// list, and a local server in the process on free ports whose seat-mates act on the same
// stepped clock. Frame() serves the server once and runs one frame, so a table view and the
// server take turns like the two ends of a real connection, without sleeping.
#include "ddz/cards/SanRenDealCard.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/testing/FrameStepper.h"
#include "framework/scene/GameViewBase.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/ZorvButton.h"
#include "framework/viewbase/ViewBaseTestEnv.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/replay/MJLB_LocalReplayManager.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "support/FrameworkServerScript.h"
#include "support/Loopback.h"
#include "support/localserver/LocalServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace localservertest {

// The shipped test values of the web interface's signing texts (assets/deploy_keys.conf).
const char kBodySign[] = "TestSignString16";
const char kHeadSign[] = "TestHeadSign0Dev12";

// The authorisation code of the desktop device service's configuration, which the server
// accepts as the program does.
inline std::string ShippedAuthCode() {
    char code[64] = {};
    GetConfValue(code, "auth_code", "desktop_device.conf", "wx_auth", "", sizeof code);
    return code;
}

// The game-info answer every table sends a player who enters (0xA001 in all three games).
constexpr unsigned short kGameInfoRes = 0xA001;

// Whether `node` and every node above it are visible.
inline bool Shown(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// A tap through the touch dispatcher on the middle of a button.
inline void Tap(ZorvButton* button) {
    const engine::Node* item = button->m_pMenuItem;
    const engine::Size& size = item->getContentSize();
    engine::tapAtDesignPoint(item->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}

// A client of raw frames on the test's thread, which serves the server while it waits and
// moves the stepped clock `stepMs` on between its reads (0: time stands still).
class RawClient {
public:
    RawClient(LocalServer& server, int port, int stepMs = 0)
        : m_Server(server), m_iSocket(loopback::Connect(port)), m_iStepMs(stepMs) {}
    ~RawClient() { loopback::Close(m_iSocket); }

    bool SendBytes(const std::string& bytes) { return loopback::SendAll(m_iSocket, bytes); }
    bool SendMsg(const std::string& msg) { return SendBytes(loopback::Frame(msg)); }
    bool Authenticate(const LocalAccount& account) {
        std::string auth = FrameworkServerScript::Msg(0xFFA0, 68);
        FrameworkServerScript::PutI32(auth, 12, account.iUserID);
        account.strToken.copy(&auth[20], account.strToken.size());
        std::string answer;
        return SendMsg(auth) && Next(&answer) && FrameworkServerScript::GetId(answer) == 0xFFA1 && answer[12] == 0;
    }
    // The next message, serving the server between reads; false when none came or the
    // connection ended.
    bool Next(std::string* msg) {
        for (int i = 0; i < 200; ++i) {
            if (m_strInput.size() >= 4) {
                size_t length = (static_cast<unsigned char>(m_strInput[2]) << 8) | static_cast<unsigned char>(m_strInput[3]);
                if (m_strInput.size() >= length) {
                    *msg = m_strInput.substr(4, length - 4);
                    m_strInput.erase(0, length);
                    return true;
                }
            }
            Serve();
            if (loopback::ReadSome(m_iSocket, &m_strInput, 1) == 0) return false;
        }
        return false;
    }
    // The next message that is not the game-info answer of the entry.
    bool NextAnswer(std::string* msg) {
        while (Next(msg)) {
            if (FrameworkServerScript::GetId(*msg) != kGameInfoRes) return true;
        }
        return false;
    }
    // Whether the server closed the connection (serving it meanwhile).
    bool Closed() {
        for (int i = 0; i < 200; ++i) {
            Serve();
            std::string dropped;
            int got = loopback::ReadSome(m_iSocket, &dropped, 1);
            if (got == 0 || got == -1) return true;
        }
        return false;
    }

private:
    void Serve() {
        m_Server.Poll();
        if (m_iStepMs > 0 && engine::steppedClock()) engine::steppedClock()->advanceMs(m_iStepMs);
    }

    LocalServer& m_Server;
    int m_iSocket;
    int m_iStepMs;
    std::string m_strInput;
};

// The application scene's part the mahjong and partner views reach (they hold it from their
// construction); the test's own scene is the running one.
class TableScene : public GameSceneBase {
public:
    ZorvLoadingBase* CreateInstanceLoading() override { return nullptr; }
    RoomListLayer* CreateInstanceRoomListLayer(int) override { return nullptr; }
    GameViewBase* CreateInstanceGameView(ZorvLoadingBase*, int) override { return nullptr; }
    int CallBackLoadResource(ZorvGameLayer*, int, int step) override { return step; }
    void CallBackResetGameAuthenVersion(int, int) override {}
    void QuitGameView(bool) override {}
};

// The table scene of the running test (a view's default constructor reads it).
inline TableScene* g_pTableScene = nullptr;

class LocalServerTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        GameViewBase::m_iLockMainMsgCount = 0;
        GameViewBase::m_iLockMainMsgTime = 0;
        std::memset(&QuamLogicLayer::m_UserInfo, 0, sizeof QuamLogicLayer::m_UserInfo);
        std::memset(&QuamLogicLayer::m_GPSInfo, 0, sizeof QuamLogicLayer::m_GPSInfo);
        QuamRoomListLayer::m_iIfCreateRoom = 0;
        QuamRoomListLayer::m_iCreatRuleType = 0;
        QuamRoomListLayer::m_iCreatPlayerType = 0;
        QuamRoomListLayer::m_iCreatClubID = 0;
        QuamRoomListLayer::m_iRoomCode = 0;
        ns_ddz_Zuqhimvelo::SanRenDealCard::SetRandSeed(7);
        MJLB_LocalReplayManager::DestroyInstance();
        scene = RunHookedScene();
        roomList = new viewbasetest::TestRoomList();
        RoomListLayer::shareRoomListLayer(roomList);
        g_pTableScene = new TableScene();
        LocalServerOptions options;
        options.iPort = 0;
        options.iPaceMs = 400;
        options.uSeed = 11;
        options.iRoomCards = 5;
        options.strAuthCode = ShippedAuthCode();
        ASSERT_FALSE(options.strAuthCode.empty());
        options.strBodySign = kBodySign;
        options.strHeadSign = kHeadSign;
        server = std::make_unique<LocalServer>(options);
        ASSERT_TRUE(server->IsListening());
    }
    void TearDown() override {
        if (view) {
            view->removeFromParentAndCleanup(true);
            view->release();
            view = nullptr;
        }
        roomList->release();
        server.reset();
        MJLB_LocalReplayManager::DestroyInstance();
        g_pTableScene->release();
        g_pTableScene = nullptr;
        SpineTest::TearDown();
    }

    // The server serves once, then one frame runs.
    void Frame() {
        server->Poll();
        engine::stepFrames(1);
    }
    // Frames until `done` holds, at most `maxSeconds` of engine time; whether it held.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        for (int frames = static_cast<int>(maxSeconds * 60); frames > 0; --frames) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // A view of `game` aimed at the server's table for `account`, put on the stage and
    // authenticated on both sockets.
    template <class View>
    View* Enter(const LocalAccount& account, int gameId) {
        GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
        g.iUserID = account.iUserID;
        g.iNoLoginMode = 0;
        g.iGameID = gameId;
        std::snprintf(g.szUserString, sizeof g.szUserString, "%s", account.strToken.c_str());
        std::snprintf(g.szServerIP, sizeof g.szServerIP, "127.0.0.1");
        g.wServerPort = static_cast<uint16_t>(server->GamePort(gameId));
        View* table = new View();
        view = table;
        table->IniMainSocketAuthen();
        scene->addChild(table);
        EXPECT_TRUE(RunUntil([] { return GameViewBase::m_GlobalInfo.bAuthenOK != 0; }, 5)) << "authenticated";
        return table;
    }

    engine::Scene* scene = nullptr;
    viewbasetest::TestRoomList* roomList = nullptr;
    GameViewBase* view = nullptr;
    std::unique_ptr<LocalServer> server;
};

}  // namespace localservertest
