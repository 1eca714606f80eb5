#pragma once
// Test environment of the three-seat table view: the scene environment of the framework's
// tests (scratch writable folder, shipped assets, stepped clock), a running scene and a room
// list that records the view's reports, and a table view connected over real sockets to a
// pair of scripted table servers (main and second socket on 127.0.0.1). The engine's clock is
// stepped frame by frame; nothing sleeps.
#include "ddz/cards/SanRenDealCard.h"
#include "ddz/cards/SanRenSelfHandCard.h"
#include "ddz/ui/GameClock.h"
#include "ddz/ui/SanRenTopUI.h"
#include "ddz/view/SanRenGameView.h"
#include "engine/DumpTree.h"
#include "engine/GLView.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "framework/ui/GameMsgBox.h"
#include "engine/MenuItem.h"
#include "framework/ui/ZorvButton.h"
#include "framework/viewbase/ViewBaseTestEnv.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "support/ChildrenDump.h"
#include "support/TableDrawn.h"
#include "support/TableViewTestEnv.h"
#include "support/DdzServerScript.h"
#include "widgets/LobbyThirdUserImg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ddztable_test {

using namespace ns_ddz_Zuqhimvelo;

constexpr int kOwnUser = 70001;

// A reconnect snapshot of room 345678 (8 games, 5 left), multiplier 1.
inline GameAgainLoginRes RoomSnapshot(int gameType, int state) {
    GameAgainLoginRes s;
    s.iGameType = gameType;
    s.iTableState = state;
    s.iMultiple = 1;
    s.iRoomID = 345678;
    s.iGamesLeft = 5;
    s.iGamesTotal = 8;
    return s;
}

// The view with its queue and sockets visible to the tests.
class TestTableView : public SanRenGameView {
public:
    TestTableView() : SanRenGameView(nullptr, nullptr, 0) {}
    int QueueSize() const { return static_cast<int>(m_vcMsgQueue.size()); }
    bool AllSocketConnected() const { return m_pAllSocket && m_pAllSocket->IsSocketConnectOK(); }
    AniManage* Animations() const { return m_pAniManage; }
    // Counts the returns to the lobby (without a scene there is nowhere to go).
    void QuitGameToLobby(engine::Ref* sender) override {
        ++quits;
        SanRenGameView::QuitGameToLobby(sender);
    }
    int quits = 0;
};

class TableTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        tableviewtest::ResetTableGlobals();
        SanRenDealCard::SetRandSeed(7);
        scene = RunHookedScene();  // deferred removals happen at the end of the frame
        roomList = new viewbasetest::TestRoomList();
        RoomListLayer::shareRoomListLayer(roomList);
    }
    void TearDown() override {
        if (view) {
            view->removeFromParentAndCleanup(true);  // the view is on the stage from Connect on
            view->release();
        }
        roomList->release();
        // The head-picture cache made by the head icons belongs to this test's folder.
        LobbyThirdUserImg::shareLobbyThirdUserImg()->release();
        SpineTest::TearDown();
    }

    // Frames of engine time (the view is on the stage: the director updates it).
    void Pump(int frames = 1) { engine::stepFrames(frames); }
    static bool Held() { return tableviewtest::MessagesHeld(); }
    // Frames until every queued message was handled and nothing holds the queue (at most
    // `maxSeconds` of engine time); the frames it took.
    int Settle(float maxSeconds = 30) {
        return tableviewtest::SettleView(view, maxSeconds);
    }

    // A view aimed at the table servers, connected and authenticated on both sockets and on
    // the stage; the table is built.
    void Connect() {
        view = new TestTableView();
        tableviewtest::ConnectView(table, scene, view, kOwnUser, 21);
    }

    // The next request of the view (heartbeats skipped), its bytes into *bytes.
    template <class Rec>
    Rec Request(std::string* bytes = nullptr) {
        std::string msg;
        Rec rec;
        EXPECT_TRUE(table.mainScript->Expect(Rec::kMsgId, &msg)) << "request " << TableMsgName(Rec::kMsgId);
        EXPECT_TRUE(ParseTableMsg(msg.data(), static_cast<int>(msg.size()), &rec));
        if (bytes) *bytes = msg;
        return rec;
    }
    // Whether the view sent nothing but heartbeats for a short real-time while.
    bool NoRequest() { return table.mainScript->OnlyHeartbeats(50); }

    // A room-card table with the own player at seat 1, others at seats 0 and 2 (their seat
    // numbers are their positions), seated and past the sit result.
    void SeatRoomCardTable(int roomId = 345678, int games = 8, int cap = 0) {
        ASSERT_NO_FATAL_FAILURE(Connect());
        QuamRoomListLayer::m_iRoomCode = roomId;
        ASSERT_TRUE(ddz.SendGameInfo(1));
        Settle();
        EXPECT_EQ(Request<SitReq>().iRoomCode, roomId);
        SendPlayers();
        ASSERT_TRUE(ddz.SendSitDown(1, roomId, games, cap));
        Settle();
        Request<ReadyReq>();
    }
    // The three players, not ready yet; the two opponents share an IP address.
    void SendPlayers() {
        const int users[3] = {70003, kOwnUser, 70002};
        const char* names[3] = {"Left", "Own", "Right"};
        const char* ips[3] = {"10.0.0.7", "10.0.0.1", "10.0.0.7"};
        for (int seat : {1, 2, 0}) {
            ClientPlayerInfo player = DdzServerScript::Player(users[seat], seat, names[seat], 100 - 10 * seat);
            player.cReady = 0;
            std::snprintf(player.szIP, sizeof player.szIP, "%s", ips[seat]);
            ASSERT_TRUE(ddz.SendPlayer(player));
        }
        Settle();
    }

    // The running scene drawn and checked as a table (support/TableDrawn.h).
    void ExpectTableDrawn(const char* name) { ::ExpectTableDrawn(scene, name); }

    SanRenSelfHandCard* Hand() const { return view->SelfHand(); }
    // The centre of a node in design space.
    static engine::Vec2 CentreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // Taps a point through the engine's touch dispatcher.
    static void Tap(const engine::Vec2& at) { engine::tapAtDesignPoint(at); }
    // Taps a point given in a node's space.
    static void TapIn(const engine::Node* node, const engine::Vec2& local) { Tap(node->convertToWorldSpace(local)); }
    // Taps a button where it stands.
    static void TapButton(const ZorvButton* button) {
        ASSERT_NE(button, nullptr);
        TapIn(button, engine::Vec2(0, 0));
    }
    // Taps one of the own hand's buttons where it stands (a hidden or disabled button takes
    // no tap: the touch goes to what lies below).
    void Press(int button) { TapButton(Hand()->GetButton(button)); }
    // Where a touch hits the card at `index` of the own hand: the middle of the strip of it
    // that the next card leaves open.
    engine::Vec2 CardPoint(int index) const {
        const std::vector<SpriteCard*>& cards = Hand()->m_vcCardList;
        const engine::Rect box = cards[static_cast<std::size_t>(index)]->pCardSprite->boundingBox();
        float open = box.size.width;
        if (index + 1 < static_cast<int>(cards.size())) {
            open = std::min(open, cards[static_cast<std::size_t>(index) + 1]->pCardSprite->boundingBox().origin.x -
                                      box.origin.x);
        }
        return Hand()->convertToWorldSpace(engine::Vec2(box.origin.x + open / 2, box.origin.y + box.size.height / 2));
    }
    // Selects exactly these cards of the own hand by touch: a tap beside the cards clears the
    // selection, then one slide over each run of neighbouring cards (in hand order) toggles
    // them. The selection the hand ends with is checked.
    void Select(const std::vector<int>& wanted) {
        Tap(engine::Vec2(640, 470));  // the empty middle of the table
        const std::vector<SpriteCard*>& cards = Hand()->m_vcCardList;
        std::vector<int> left = wanted;
        const int n = static_cast<int>(cards.size());
        for (int i = 0; i < n;) {
            auto found = std::find(left.begin(), left.end(), cards[static_cast<std::size_t>(i)]->iCardNum);
            if (found == left.end()) {
                ++i;
                continue;
            }
            left.erase(found);
            int last = i;
            while (last + 1 < n) {
                auto next = std::find(left.begin(), left.end(), cards[static_cast<std::size_t>(last) + 1]->iCardNum);
                if (next == left.end()) break;
                left.erase(next);
                ++last;
            }
            const engine::GLView& glView = engine::Director::instance().activeView();
            const engine::Vec2 from = glView.designToFrame(CardPoint(i));
            const engine::Vec2 to = glView.designToFrame(CardPoint(last));
            engine::injectTouchBegan(1, from.x, from.y);
            if (last != i) engine::injectTouchMoved(1, to.x, to.y);
            engine::injectTouchEnded(1, to.x, to.y);
            i = last + 1;
        }
        EXPECT_TRUE(left.empty()) << "cards not in the hand";
        std::vector<int> selected;
        for (const SpriteCard* card : cards) {
            if (card->bSelected) selected.push_back(card->iCardNum);
        }
        EXPECT_EQ(Sorted(selected), Sorted(wanted)) << "the hand's selection after the touches";
    }
    static std::vector<int> Sorted(std::vector<int> cards) {
        std::sort(cards.begin(), cards.end());
        return cards;
    }
    std::vector<int> HandCards() const { return Sorted(Hand()->GetCardNums()); }

    // The view's scene dump reduced to its direct children of the named types, in child
    // order, without the namespace and the node geometry: "Type visible=1 <description>".
    std::string TableDump(const std::vector<std::string>& types) const { return ChildrenDump(view, types, "ns_ddz_Zuqhimvelo::"); }

    engine::Scene* scene = nullptr;
    viewbasetest::TestRoomList* roomList = nullptr;
    TestTableView* view = nullptr;
    TableServers table;
    DdzServerScript ddz{*table.main};
};

}  // namespace ddztable_test
