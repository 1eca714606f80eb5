#pragma once
// Test environment of the mahjong table view: the scene environment of the framework's tests
// (scratch writable folder, shipped assets, stepped clock), a running scene, a room list that
// records the view's reports, a scene object that records the view's returns to the lobby,
// and a table view connected over real sockets to a pair of scripted table servers (main and
// second socket on 127.0.0.1) that speak the mahjong protocol through MJServerScript. The
// engine's clock is stepped frame by frame; nothing sleeps.
#include "engine/Director.h"
#include "engine/DumpTree.h"
#include "engine/GLView.h"
#include "engine/Input.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/viewbase/ViewBaseTestEnv.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "mahjong/hand/DREBMJ_SelfHandCard.h"
#include "mahjong/hand/MJ_HuCard.h"
#include "mahjong/hand/MJ_ListenCard.h"
#include "mahjong/hand/MJ_OtherHandCard.h"
#include "mahjong/hand/MJ_SendCard.h"
#include "mahjong/hand/YULKMJ_SpecialActLayer.h"
#include "mahjong/ui/MJ_OtherDetailInfo.h"
#include "mahjong/ui/MJ_OtherPlayerInfo.h"
#include "mahjong/ui/MJ_PlayerGameInfo.h"
#include "mahjong/voice/DREBMJ_VoiceTalkLayer.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "support/ChildrenDump.h"
#include "support/MJServerScript.h"
#include "support/TableViewTestEnv.h"

#include "engine/UserDefault.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace mjtable_test {

using namespace fourmj_Zuqhimvelo;

constexpr int kOwnUser = 70001;

// The application scene's part the table view reaches: its returns to the lobby.
using QuitScene = tableviewtest::QuitRecordingScene;

// The view with its queue and sockets visible to the tests.
class TestTableView : public DREBMJ_GameView {
public:
    explicit TestTableView(GameSceneBase* scene) : DREBMJ_GameView(scene, nullptr) {}
    int QueueSize() const { return static_cast<int>(m_vcMsgQueue.size()); }
    bool AllSocketConnected() const { return m_pAllSocket && m_pAllSocket->IsSocketConnectOK(); }
};

class MJTableTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        tableviewtest::ResetTableGlobals();
        // The first-time view choice covers the table for 10 s; its own test asks for it.
        engine::UserDefault::getInstance()->setBoolForKey("yulkmj_view_select", true);
        scene = RunHookedScene();  // deferred removals happen at the end of the frame
        roomList = new viewbasetest::TestRoomList();
        RoomListLayer::shareRoomListLayer(roomList);
        quitScene = new QuitScene();
    }
    void TearDown() override {
        DropView();
        roomList->release();
        quitScene->release();
        SpineTest::TearDown();
    }
    void DropView() {
        if (!view) return;
        if (view->getParent()) view->removeFromParentAndCleanup(true);
        view->release();
        view = nullptr;
    }

    // Frames of engine time (the view is on the stage: the director updates it).
    void Pump(int frames = 1) { engine::stepFrames(frames); }
    static bool Held() { return tableviewtest::MessagesHeld(); }
    // Frames until every queued message was handled (at most `maxSeconds` of engine time).
    void Settle(float maxSeconds = 5) {
        tableviewtest::SettleView(view, maxSeconds);
    }
    // Sends a message and lets the view take it: the bytes reach the socket on another thread,
    // so frames run until the queue saw it and emptied again (or the time runs out).
    template <class Send>
    void Deliver(Send send) {
        ASSERT_TRUE(send());
        Pump(3);
        Settle();
    }

    // The view a test runs (a test may record the view's callbacks in a subclass).
    virtual TestTableView* MakeView() { return new TestTableView(quitScene); }
    // A view aimed at the table servers, connected and authenticated on both sockets and on
    // the stage.
    void Connect() {
        view = MakeView();
        tableviewtest::ConnectView(table, scene, view, kOwnUser, 13);
    }
    // The next request of the view (heartbeats skipped; it must be `Rec`), its bytes into
    // *bytes.
    template <class Rec>
    Rec Request(std::string* bytes = nullptr) {
        std::string msg;
        Rec rec;
        EXPECT_TRUE(mj.Next(&msg)) << "no request " << TableMsgName(Rec::kMsgId);
        EXPECT_EQ(MJServerScript::IdOf(msg), Rec::kMsgId) << "wanted " << TableMsgName(Rec::kMsgId) << ", got "
                                                          << TableMsgName(MJServerScript::IdOf(msg));
        EXPECT_TRUE(ParseTableMsg(msg.data(), static_cast<int>(msg.size()), &rec));
        if (bytes) *bytes = msg;
        return rec;
    }
    // Whether the view sent nothing but heartbeats for a short real-time while.
    bool NoRequest() { return mj.NothingBut(50); }

    // A room-card room of four seats (room 345678, 8 games), the own player at seat 1 and two
    // others at seats 2 and 3, seated: the game info, the sit request, the table information,
    // the four player records (seat 0's empty) and the sit result with its ready request.
    void SeatRoomCardTable(int maxPlayer = 4) {
        ASSERT_NO_FATAL_FAILURE(Connect());
        QuamRoomListLayer::m_iRoomCode = 345678;
        Deliver([&] { return mj.SendGameInfo(1); });
        EXPECT_EQ(Request<SitReq>().iRoomCode, 345678);
        Deliver([&] { return mj.SendTableInfo(MJServerScript::Room(345678, 8, maxPlayer)); });
        Deliver([&] { return mj.SendPlayer(MJServerScript::Player(kOwnUser, 1, "自己", 10)); });
        Deliver([&] { return mj.SendPlayer(MJServerScript::Player(70002, 2, "南风", -5)); });
        Deliver([&] { return mj.SendPlayer(MJServerScript::Player(70003, 3, "西风", 0)); });
        Deliver([&] { return mj.SendPlayer(MJServerScript::Player(0, 0, "")); });
        Deliver([&] { return mj.SendSitDown(0, 1); });
        Request<ReadyReq>();
    }

    // --- the player's touches (engine's touch dispatcher) ------------------------------------
    static engine::Vec2 Frame(const engine::Point& p) { return engine::Director::instance().activeView().designToFrame(p); }
    void Began(const engine::Point& p) { engine::injectTouchBegan(0, Frame(p).x, Frame(p).y); }
    void Moved(const engine::Point& p) { engine::injectTouchMoved(0, Frame(p).x, Frame(p).y); }
    void Ended(const engine::Point& p) { engine::injectTouchEnded(0, Frame(p).x, Frame(p).y); }
    // By value: the point may be a tile's own position, and the tap may play the tile.
    void Tap(engine::Point p) {
        Began(p);
        Ended(p);
    }
    // Taps a shown claim-bar button of the own hand `hand` (the bar slides in first).
    void PressBar(int code) {
        Pump(12);
        ASSERT_TRUE(hand->IsClaimBarShown());
        engine::Node* button = hand->m_pSpecialActLayer->getChildByTag(code);
        ASSERT_NE(button, nullptr) << "no button " << code;
        engine::tapAtDesignPoint(button->convertToWorldSpace(engine::Point(0, 0)));
    }
    std::vector<int> BarButtons() const {
        std::vector<int> codes;
        if (!hand->IsClaimBarShown()) return codes;
        for (int code : {0, 1, 2, 4, 5}) {
            if (hand->m_pSpecialActLayer->getChildByTag(code)) codes.push_back(code);
        }
        return codes;
    }
    // The next claim request: its 20 bytes.
    std::string Claim() {
        std::string bytes;
        Request<MJSpecialCardsReq>(&bytes);
        EXPECT_EQ(bytes.size(), 20u);
        return bytes;
    }
    // A claim request's body from +12: kind, three tile bytes, 0, the added-gang flag.
    static std::string ClaimBytes(int kind, int a, int b, int c, int addGang) {
        std::string body(8, '\0');
        body[0] = static_cast<char>(kind);
        body[1] = static_cast<char>(a);
        body[2] = static_cast<char>(b);
        body[3] = static_cast<char>(c);
        body[5] = static_cast<char>(addGang);
        return body;
    }

    // The view's direct children of the named types, in child order: "Type visible=1 <text>".
    std::string TableDump(const std::vector<std::string>& types) const { return ChildrenDump(view, types, "fourmj_Zuqhimvelo::"); }
    // Whether `node` is on the view.
    bool OnView(const engine::Node* node) const { return node && node->getParent() == view; }

    engine::Scene* scene = nullptr;
    viewbasetest::TestRoomList* roomList = nullptr;
    QuitScene* quitScene = nullptr;
    TestTableView* view = nullptr;
    DREBMJ_SelfHandCard* hand = nullptr;  // the own hand, set by the tests that play it
    TableServers table;
    MJServerScript mj{*table.main};
};

// A view on the stage without a connection, its records set directly.
class MJTableStateTest : public MJTableTest {
protected:
    void SetUp() override {
        MJTableTest::SetUp();
        GameViewBase::m_GlobalInfo.iUserID = kOwnUser;
        view = new TestTableView(quitScene);
        scene->addChild(view);
        Pump();
    }
    void Seat(int seat, int userId, const char* nickName = "") {
        MJPlayerNode& node = view->m_PlayerNode[seat];
        node.Reset();
        node.iUserID = userId;
        node.cSeat = static_cast<signed char>(seat);
        std::snprintf(node.szNickName, sizeof node.szNickName, "%s", nickName);
    }
};

}  // namespace mjtable_test
