#pragma once
// Test environment of the partner table view: the scene environment of the framework's tests
// (scratch writable folder, shipped assets, stepped clock), a running scene and a room list,
// and a partner table view connected over real sockets to a pair of scripted table servers on
// 127.0.0.1; the script plays the table server and the three other seats. Time is stepped
// frame by frame; buttons and cards are touched through the engine's touch dispatcher.
#include "engine/DumpTree.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Renderer.h"
#include "engine/Input.h"
#include "engine/Sprite.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "framework/viewbase/ViewBaseTestEnv.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/replay/MJLB_LocalReplayManager.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "partner/cards/GameClock.h"
#include "partner/cards/OtherHandCard.h"
#include "partner/cards/SRSelfHandCard.h"
#include "partner/cards/SendCard.h"
#include "partner/ui/PT.h"
#include "partner/ui/BottomUI.h"
#include "partner/ui/KletJieSanLayer.h"
#include "partner/ui/OtherPlayerInfo.h"
#include "partner/ui/PlayerGameInfo.h"
#include "partner/ui/SRResultLayer.h"
#include "partner/ui/SRTopUI.h"
#include "partner/cards/ReplayCards.h"
#include "partner/cards/SRShowCard.h"
#include "partner/ui/YULKTS_GameText.h"
#include "partner/view/SRGameView.h"
#include "support/ChildrenDump.h"
#include "support/TableDrawn.h"
#include "support/TableViewTestEnv.h"
#include "support/PartnerServerScript.h"
#include "partner/PartnerTaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace partnertable_test {

using namespace ns_yulkts_Zuqhimvelo;
using Player = PartnerServerScript::Player;

constexpr int kOwnUser = 80002;
constexpr int kOwnSeat = 2;
constexpr int kRoomCode = 456789;
constexpr int kGames = 8;
// The other players by seat number (the own seat 2 holds kOwnUser).
constexpr int kUserOfSeat[4] = {80000, 80001, kOwnUser, 80003};
const char* const kNameOfSeat[4] = {"东家", "南家", "自己", "北家"};

// The running application scene: it records the view's ways out.
using PartnerTestScene = tableviewtest::QuitRecordingScene;

// The view with its queue and sockets visible to the tests.
class TestPartnerView : public SRGameView {
public:
    explicit TestPartnerView(GameSceneBase* scene) : SRGameView(scene, nullptr) {}
    int QueueSize() const { return static_cast<int>(m_vcMsgQueue.size()); }
    bool AllSocketConnected() const { return m_pAllSocket && m_pAllSocket->IsSocketConnectOK(); }
    AniManage* Animations() const { return m_pAniManage; }
};

class PartnerTableTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        tableviewtest::ResetTableGlobals();
        QuamLogicLayer::m_GameConInfo.clear();
        MJLB_LocalReplayManager::DestroyInstance();
        YULKTS_GameText::Clear();
        scene = engine::createNode<PartnerTestScene>();
        engine::Director::instance().runWithScene(scene);
        engine::stepFrames(1);
        roomList = new viewbasetest::TestRoomList();
        RoomListLayer::shareRoomListLayer(roomList);
    }
    void TearDown() override {
        if (view) {
            if (view->getParent()) view->removeFromParentAndCleanup(true);
            view->release();
        }
        roomList->release();
        MJLB_LocalReplayManager::DestroyInstance();
        SpineTest::TearDown();
    }

    void Pump(int frames = 1) { engine::stepFrames(frames); }
    static bool Held() { return tableviewtest::MessagesHeld(); }
    // Frames until every queued message was handled and nothing holds the queue (at most
    // `maxSeconds` of engine time); the frames it took.
    int Settle(float maxSeconds = 30) {
        return tableviewtest::SettleView(view, maxSeconds);
    }
    // Frames until every queued message is handled, holds or not.
    void Drain(int maxFrames = 600) {
        for (int i = 0; i < maxFrames && view->QueueSize() > 0; ++i) Pump();
    }

    // A view aimed at the table servers, connected and authenticated on both sockets and on
    // the stage; the table is built.
    void Connect(int userId = kOwnUser) {
        view = new TestPartnerView(scene);
        tableviewtest::ConnectView(table, scene, view, userId, SRGameView::kGameID);
    }

    static Player MakePlayer(int seat, int ready = 1) {
        Player p;
        p.iUserID = kUserOfSeat[seat];
        p.strAccount = "acc" + std::to_string(seat);
        p.strNickName = kNameOfSeat[seat];
        p.iScore = 100 + seat;
        p.iSeat = seat;
        p.iReady = ready;
        p.strIP = "10.0.0." + std::to_string(seat + 1);
        return p;
    }

    // A room-card table: game type 1, the sit request answered with own seat 2, the four
    // players (not yet ready) and their ready notices.
    void SeatRoomCardTable() {
        ASSERT_NO_FATAL_FAILURE(Connect());
        QuamRoomListLayer::m_iRoomCode = kRoomCode;
        ASSERT_TRUE(partner.SendGameInfo(1));
        Settle();
        int room = 0;
        ASSERT_TRUE(partner.ExpectSit(&room));
        EXPECT_EQ(room, kRoomCode);
        ASSERT_TRUE(partner.SendSitDown(0, kOwnSeat, kRoomCode, kGames));
        Settle();
        ASSERT_TRUE(partner.ExpectReady());
        for (int seat : {kOwnSeat, 3, 0, 1}) ASSERT_TRUE(partner.SendPlayer(MakePlayer(seat, 0)));
        for (int seat : {3, 0, 1, kOwnSeat}) ASSERT_TRUE(partner.SendReady(seat));
        Settle();
    }

    // --- touches through the dispatcher ---
    static engine::Vec2 WorldCentre(engine::Node* node) { return partnertaps::WorldCentre(node); }
    // Taps a button at its centre; false when it is not on the stage.
    bool Tap(ZorvButton* button) { return partnertaps::Tap(button); }
    // The point of the own hand's card `index` that no later card covers.
    engine::Vec2 CardPoint(int index) const {
        SRSelfHandCard* hand = view->SelfHand();
        SpriteCard* card = hand->GetCard(index);
        const engine::Rect box = card->pCardSprite->boundingBox();
        const float visible = std::min(box.size.width, hand->m_fCardGap);
        return hand->convertToWorldSpace(engine::Vec2(box.getMinX() + visible / 2, box.getMidY()));
    }
    // Taps a card of the own hand.
    void TapCard(int index) {
        engine::tapAtDesignPoint(CardPoint(index));
        Pump();
    }
    // Drags over the own hand from card `from` to card `to`.
    void DragCards(int from, int to) {
        engine::GLView& glView = engine::Director::instance().activeView();
        const engine::Vec2 a = glView.designToFrame(CardPoint(from));
        const engine::Vec2 b = glView.designToFrame(CardPoint(to));
        engine::injectTouchBegan(5, a.x, a.y);
        engine::injectTouchMoved(5, (a.x + b.x) / 2, (a.y + b.y) / 2);
        engine::injectTouchMoved(5, b.x, b.y);
        engine::injectTouchEnded(5, b.x, b.y);
        Pump();
    }
    // The index of the first own card with that number, -1 none.
    int IndexOf(int card) const {
        SRSelfHandCard* hand = view->SelfHand();
        for (int i = 0; i < hand->GetCardCount(); ++i) {
            if (hand->GetCard(i)->iCardNum == card) return i;
        }
        return -1;
    }
    // Taps the first own card of each number (the second of a repeated number for its second
    // copy), selecting them one by one.
    void TapCards(const std::vector<int>& cards) {
        std::vector<int> done;
        for (int card : cards) {
            SRSelfHandCard* hand = view->SelfHand();
            int skip = static_cast<int>(std::count(done.begin(), done.end(), card));
            for (int i = 0; i < hand->GetCardCount(); ++i) {
                if (hand->GetCard(i)->iCardNum != card || hand->GetCard(i)->bSelected) continue;
                if (skip-- > 0) continue;
                TapCard(i);
                break;
            }
            done.push_back(card);
        }
    }
    ZorvButton* HandButton(int index) const { return view->SelfHand()->GetButton(index); }
    // Taps the message box's first (confirm) button.
    bool TapBoxConfirm() { return partnertaps::TapBoxConfirm(); }
    static ZorvButton* FindButton(engine::Node* node) { return partnertaps::FindButton(node); }

    // The running scene drawn and checked as a table (support/TableDrawn.h).
    void ExpectTableDrawn(const char* name) { ::ExpectTableDrawn(scene, name); }

    // --- state ---
    std::vector<int> OwnCards() const {
        std::vector<int> cards = view->SelfHand()->GetCardNums();
        std::sort(cards.begin(), cards.end());
        return cards;
    }
    static std::vector<int> Sorted(std::vector<int> cards) {
        std::sort(cards.begin(), cards.end());
        return cards;
    }
    int HandCount(int pos) const { return view->m_pHandCard[pos] ? view->m_pHandCard[pos]->GetCardCount() : -1; }
    std::vector<int> RowCards(int pos) const { return Sorted(view->m_pSendCard[pos]->GetCardNums()); }
    PlayerGameInfo* Marks(int pos) const { return view->m_pPlayerGameInfo[pos]; }

    // The view's direct children of the named types as the table shows them.
    std::string TableDump(const std::vector<std::string>& types) const {
        return ChildrenDump(view, types, "ns_yulkts_Zuqhimvelo::");
    }

    PartnerTestScene* scene = nullptr;
    viewbasetest::TestRoomList* roomList = nullptr;
    TestPartnerView* view = nullptr;
    TableServers table;
    PartnerServerScript partner{*table.mainScript, *table.main};
};

}  // namespace partnertable_test
