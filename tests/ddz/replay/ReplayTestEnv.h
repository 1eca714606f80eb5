#pragma once
// Test environment of the Dou Di Zhu replay player: the shipped assets, a running scene with
// a room list on it (the player's parent) in the lobby's 1136 x 640 layout, the stepped
// clock, the application's window factory, the lobby record aimed at the scripted web
// interface on 127.0.0.1 (types 43 and 46), and the records of one hand written from their
// layout.
#include "app/AppWindowFactory.h"
#include "ddz/cards/SpriteCardManage.h"
#include "ddz/replay/SanRen_ReplayView.h"
#include "engine/DumpTree.h"
#include "engine/GLView.h"
#include "engine/Input.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/store/BoundedCopy.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/replay/LobbyReplayData.h"
#include "support/FindNode.h"
#include "support/LobbyReplayAnswers.h"
#include "support/LobbyWebServer.h"
#include "support/TableDrawn.h"
#include "widgets/LobbyThirdUserImg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace replaytest {

using namespace ns_ddz_Zuqhimvelo;

constexpr int kOwnUser = 70001;
constexpr int kLeftUser = 70003;   // seat 0: position 0
constexpr int kRightUser = 70002;  // seat 2: position 2
constexpr int kReplayCode = 123456;

// The wire byte of a card number (suit row x 15 + index; index 0 ace, 1 two, 2..12 three to
// king, 13 and 14 the jokers of row 0): the row shifted left 5 or-ed with the face (ace 1, two
// 2, three 3 .. king 13, jokers 16 and 17).
inline char CardByte(int number) {
    const int row = number / 15, index = number % 15;
    const int face = index <= 12 ? index + 1 : index + 3;
    return static_cast<char>(row << 5 | face);
}
inline std::string CardBytes(const std::vector<int>& numbers) {
    std::string bytes;
    for (int n : numbers) bytes += CardByte(n);
    return bytes;
}
// The four cards of one index, rows 0..3.
inline std::vector<int> Four(int index) { return {index, 15 + index, 30 + index, 45 + index}; }
inline std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const std::vector<int>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The records of a hand, byte by byte as their layout has them.
inline std::string GameStart(int total, int left, int ownerSeat, int capBytes = -1) {
    std::string r = {'7', static_cast<char>(total), static_cast<char>(left), static_cast<char>(ownerSeat)};
    if (capBytes >= 0) r += std::string{static_cast<char>(capBytes & 0xFF), static_cast<char>(capBytes >> 8)};
    return r;
}
inline std::string Deal(int firstBidder, const std::vector<int> hands[3]) {
    std::string r = {'1', static_cast<char>(firstBidder), 0};
    for (int seat = 0; seat < 3; ++seat) r += CardBytes(hands[seat]);
    return r;
}
inline std::string Bid(int seat, int points) { return {'3', static_cast<char>(seat), static_cast<char>(points)}; }
inline std::string LandOwner(int seat, int basePoint, const std::vector<int>& baseCards) {
    return std::string{'2', static_cast<char>(seat), static_cast<char>(basePoint)} + CardBytes(baseCards);
}
inline std::string Play(int seat, const std::vector<int>& cards) {
    return std::string{'4', static_cast<char>(seat), static_cast<char>(cards.size()), 0} + CardBytes(cards);
}
inline std::string Offline(int seat, bool offline) { return {'6', static_cast<char>(seat), offline ? '\1' : '\0'}; }
inline std::string Result(int bombs, int spring, bool rocket, const int changes[3], bool cap) {
    std::string r(17, '\0');
    r[0] = '5';
    r[1] = static_cast<char>(bombs);
    r[2] = static_cast<char>(spring);
    r[3] = rocket ? 1 : 0;
    for (int i = 0; i < 3; ++i) std::memcpy(&r[4 + 4 * i], &changes[i], 4);
    r[16] = cap ? 1 : 0;
    return r;
}

// The hand every test starts from. Seat 1 (the own player) holds four threes, fours, fives
// and sixes and a seven; seat 0 both jokers, three sevens, the eights, nines and tens; seat
// 2 the jacks, queens, kings, aces and a two; the base cards are the other three twos.
inline std::vector<int> HandOfSeat(int seat) {
    if (seat == 1) return Join({Four(2), Four(3), Four(4), Four(5), {6}});
    if (seat == 0) return Join({{13, 14}, {21, 36, 51}, Four(7), Four(8), Four(9)});
    return Join({Four(10), Four(11), Four(12), Four(0), {1}});
}
inline std::vector<int> BaseCards() { return {16, 31, 46}; }

inline replayanswers::ReplayHead Head(int gameId = 21) {
    replayanswers::ReplayHead head;
    head.iTableID = 345678;
    head.iGameID = gameId;
    head.iStartTime = 1700000000;
    const int users[4] = {kLeftUser, kOwnUser, kRightUser, 0};
    const int scores[4] = {100, 90, 80, 0};
    const char* names[4] = {"Left", "Own", "Right", ""};
    for (int i = 0; i < 4; ++i) {
        head.iUserID[i] = users[i];
        head.iScore[i] = scores[i];
        head.strName[i] = names[i];
    }
    return head;
}

// The whole hand of the tests: start, deal, three bids, the landlord (the own seat), the
// own bomb, a pass, the rocket, an offline notice, the result.
inline std::vector<std::string> HandRecords() {
    const std::vector<int> hands[3] = {HandOfSeat(0), HandOfSeat(1), HandOfSeat(2)};
    const int changes[3] = {8, -16, 8};
    return {GameStart(8, 5, 1, 32), Deal(0, hands),         Bid(0, 1),      Bid(1, 2),
            Bid(2, 0),              LandOwner(1, 2, BaseCards()), Play(1, Four(2)), Play(2, {}),
            Play(0, {13, 14}),      Offline(2, true),       Result(2, 0, true, changes, false)};
}

// A OneReplay of `records` as the lobby's cache keeps it (hex lengths twice the bytes).
inline OneReplay MakeReplay(const std::vector<std::string>& records, int gameId = 21) {
    OneReplay replay;
    replay.iReplayCode = kReplayCode;
    replay.iTableID = 345678;
    replay.iGameID = gameId;
    replay.iStartTime = 1700000000;
    const replayanswers::ReplayHead head = Head(gameId);
    for (int i = 0; i < 4; ++i) {
        replay.iUserID[i] = head.iUserID[i];
        replay.iScore[i] = head.iScore[i];
        std::snprintf(replay.szNickName[i], 32, "%s", head.strName[i].c_str());
    }
    for (const std::string& r : records) {
        replay.m_vcReplayMsg.push_back(r);
        replay.m_vcMsgLen.push_back(static_cast<int>(2 * r.size()));
    }
    return replay;
}

using testsupport::Find;

class ReplayTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        // The lobby's layout, which the player takes over and gives back.
        BasePT::GetPositionInfo("pt_base_ip5.conf");
        std::swap(BasePT::g_iWindowWidth, BasePT::g_iWindowHeight);
        engine::Director::instance().activeView().setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::ShowAll);
        QuamLogicLayer::m_LobbyInfo = QuamLobbyInfo{};
        // The lobby's logic object (made before the user and the address are set: making it
        // reads the shipped configuration) answers the player's head-picture request.
        QuamLogicLayer::shareQuamLogicLayer();
        std::memset(&QuamLogicLayer::m_UserInfo, 0, sizeof QuamLogicLayer::m_UserInfo);
        QuamLogicLayer::m_UserInfo.iUserID = kOwnUser;
        const std::string url = web.Url("interface");
        CopyBounded(QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl,
                    static_cast<int>(sizeof QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl), url);
        ZorvWebClient::shareWebClient()->AddUrlUseHex(url);
        LobbyReplayData::ClearAll();
        IUpperWindowFactory::Register(&AppWindowFactory::Instance());
        scene = RunHookedScene();
        roomList = new RoomListLayer();
        scene->addChild(roomList);
        RoomListLayer::shareRoomListLayer(roomList);
        web.SetDefault(replayanswers::kHeadUrls,
                       replayanswers::HeadUrlsAnswer({{kLeftUser, "http://127.0.0.1:9/left.png"},
                                                      {kOwnUser, "http://127.0.0.1:9/own.png"},
                                                      {kRightUser, "http://127.0.0.1:9/right.png"}}));
    }
    void TearDown() override {
        roomList->removeFromParentAndCleanup(true);
        roomList->release();
        engine::stepFrames(1);
        EXPECT_EQ(SanRen_ReplayView::Existing(), nullptr) << "the player goes with its parent";
        LobbyReplayData::ClearAll();
        if (g_pLogicLayer) g_pLogicLayer->release();
        LobbyThirdUserImg::shareLobbyThirdUserImg()->release();
        SpineTest::TearDown();
    }

    // The player on the room list with `replay` (kept by the test), entered.
    SanRen_ReplayView* Open(OneReplay* replay) {
        SanRen_ReplayView* view = SanRen_ReplayView::ShareReplayView();
        view->autorelease();
        view->InitReplayData(replay);
        roomList->addChild(view, LobbyReplayData::kPlayerZOrder);
        return view;
    }
    static SanRen_ReplayView* View() { return SanRen_ReplayView::Existing(); }
    // 0.05 s frames (one playback tick each) until the played count changes, at most
    // `limit`; the frames it took (limit + 1 when it did not change).
    static int FramesToNextRecord(int limit = 80) {
        const int before = View()->m_iPlayedNum;
        for (int frames = 1; frames <= limit; ++frames) {
            engine::stepFrames(1, SanRen_ReplayView::kTick);
            if (View()->m_iPlayedNum != before) return frames;
        }
        return limit + 1;
    }
    // Plays records (0.05 s frames) until `count` have been played.
    static void PlayUntil(int count) {
        for (int i = 0; i < 2000 && View()->m_iPlayedNum < count; ++i) engine::stepFrames(1, SanRen_ReplayView::kTick);
        ASSERT_EQ(View()->m_iPlayedNum, count);
    }
    // Taps a button where it stands, through the touch dispatcher (no time passes).
    static void TapNow(const ZorvButton* button) {
        ASSERT_NE(button, nullptr);
        engine::tapAtDesignPoint(button->getParent()->convertToWorldSpace(button->getPosition()));
    }
    // The same, then one 0.05 s frame.
    static void TapButton(const ZorvButton* button) {
        TapNow(button);
        engine::stepFrames(1, SanRen_ReplayView::kTick);
    }
    static GameMsgBox* ShownBox() {
        GameMsgBox* box = GameMsgBox::shareMessageBox();
        return box->isRunning() ? box : nullptr;
    }
    static std::string BoxText() { return ShownBox() ? ShownBox()->m_strMsg : std::string(); }
    // The confirm button of the shown box (its first button).
    static void ConfirmBox() {
        ASSERT_NE(ShownBox(), nullptr);
        TapButton(Find<ZorvButton>(ShownBox()));
        engine::stepFrames(3, SanRen_ReplayView::kTick);
    }
    // The card numbers of a row, sorted.
    static std::vector<int> Cards(const SpriteCardManage* row) {
        std::vector<int> cards = row ? row->GetCardNums() : std::vector<int>();
        std::sort(cards.begin(), cards.end());
        return cards;
    }
    static std::vector<int> Sorted(std::vector<int> cards) {
        std::sort(cards.begin(), cards.end());
        return cards;
    }

    engine::Scene* scene = nullptr;
    RoomListLayer* roomList = nullptr;
    LobbyWebServer web{"TestSignString16", "TestHeadSign0Dev12"};
};

}  // namespace replaytest
