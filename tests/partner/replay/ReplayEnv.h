#pragma once
// Test environment of the partner replay player: the scene environment of the framework's
// tests (scratch writable folder, shipped assets, stepped clock), a running scene with a room
// list layer, a lobby text table of its own, and a fixture replay built record by record as
// the web answer carries them. The player is opened as the lobby opens it: through the
// application's upper-window factory, handed the replay and added to the room list at z 105
// with the creation reference released. The scene is the table tests' application scene, so
// the frame's deferred removals run. Time is stepped; buttons are touched through the
// engine's touch dispatcher.
#include "app/AppWindowFactory.h"
#include "engine/Director.h"
#include "engine/DumpTree.h"
#include "engine/Scene.h"
#include "engine/testing/FrameStepper.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/replay/OneReplay.h"
#include "lobby/screens/QuamLobbyText.h"
#include "partner/PartnerTaps.h"
#include "partner/table/PartnerTableEnv.h"
#include "partner/cards/GameClock.h"
#include "partner/cards/ReplayCards.h"
#include "partner/cards/SRShowCard.h"
#include "partner/cards/SendCard.h"
#include "partner/replay/YULKTS_ReplayResultLayer.h"
#include "partner/replay/YULKTS_ReplayView.h"
#include "partner/ui/BottomUI.h"
#include "partner/ui/OtherPlayerInfo.h"
#include "partner/ui/PlayerGameInfo.h"
#include "partner/ui/SRTopUI.h"
#include "partner/ui/YULKTS_GameText.h"
#include "services/IReplayPlayer.h"
#include "support/PartnerServerScript.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace partnerreplay_test {

using namespace ns_yulkts_Zuqhimvelo;

constexpr int kViewer = 70002;
constexpr int kUserOfSeat[4] = {70000, 70001, kViewer, 70003};
const char* const kNameOfSeat[4] = {"甲", "乙", "丙", "丁"};
constexpr int kTable = 654321;

// The records of a replay, byte by byte as the recording side writes them.
struct Rec {
    static std::string Start(int version = 0, int hands = 8, int number = 3, int owner = 1, int mark = 1) {
        std::string r(24, '\0');
        r[0] = 16;
        r[1] = static_cast<char>(hands);
        r[2] = static_cast<char>(number);
        r[3] = static_cast<char>(owner);
        r[4] = static_cast<char>(version);
        r[5] = static_cast<char>(mark);
        PutI32(r, 8, kTable);
        for (int seat = 0; seat < 4; ++seat) PutI16(r, 16 + 2 * seat, 100 - 10 * seat);
        return r;
    }
    static std::string Deal(int banker, const std::vector<int> (&hands)[4]) {
        std::string r(110, '\0');
        r[0] = 32;
        r[1] = static_cast<char>(banker);
        for (int seat = 0; seat < 4; ++seat) {
            for (std::size_t i = 0; i < 27 && i < hands[seat].size(); ++i) {
                r[2 + 27 * seat + i] = static_cast<char>(PartnerServerScript::CardByte(hands[seat][i]));
            }
        }
        return r;
    }
    static std::string Declare(int seat, int value) {
        std::string r(8, '\0');
        r[0] = 33;
        r[1] = static_cast<char>(seat);
        PutI32(r, 4, value);
        return r;
    }
    static std::string Play(int seat, const std::vector<int>& cards, int rank = 0, bool newTrick = false, int ts = 0) {
        std::string r(6, '\0');
        r[0] = 34;
        r[1] = static_cast<char>(seat);
        r[2] = static_cast<char>(rank);
        r[3] = newTrick ? 1 : 0;
        r[4] = static_cast<char>(ts);
        r[5] = static_cast<char>(cards.size());
        for (int card : cards) r.push_back(static_cast<char>(PartnerServerScript::CardByte(card)));
        return r;
    }
    static std::string Pass(int seat) { return std::string{37, static_cast<char>(seat)}; }
    static std::string Offline(int seat, int flag) { return std::string{18, static_cast<char>(seat), static_cast<char>(flag)}; }
    static std::string Extra(int cardByte, int position) {
        return std::string{38, static_cast<char>(cardByte), static_cast<char>(position)};
    }
    // Side flags, multipliers, ranks, hand scores, running scores by seat; the end time.
    static std::string Result(const int side[4], const int multiple[4], const int rank[4], const int score[4],
                              const int running[4], int endTime) {
        std::string r(36, '\0');
        r[0] = 35;
        for (int seat = 0; seat < 4; ++seat) {
            r[1 + seat] = static_cast<char>(side[seat]);
            r[5 + seat] = static_cast<char>(multiple[seat]);
            r[9 + seat] = static_cast<char>(rank[seat]);
            PutI16(r, 14 + 2 * seat, score[seat]);
            PutI16(r, 22 + 2 * seat, running[seat]);
        }
        PutI32(r, 32, endTime);
        return r;
    }
    static void PutI16(std::string& r, std::size_t at, int v) {
        r[at] = static_cast<char>(v & 0xFF);
        r[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    }
    static void PutI32(std::string& r, std::size_t at, int v) {
        for (int i = 0; i < 4; ++i) r[at + static_cast<std::size_t>(i)] = static_cast<char>((static_cast<unsigned>(v) >> (8 * i)) & 0xFF);
    }
};

// The hands of the fixture deal, by seat: rows 0 and 1 twice, rows 2 and 3 twice; seat 3
// holds no king of row 3 (card 57), so seat 2 alone holds it.
inline void FixtureHands(std::vector<int> (&hands)[4]) {
    for (int seat = 0; seat < 4; ++seat) {
        hands[seat].clear();
        const int first = seat < 2 ? 0 : 2;
        for (int row = first; row < first + 2; ++row) {
            for (int face = 0; face < 13; ++face) {
                if (seat == 3 && row == 3 && face == 12) continue;
                hands[seat].push_back(row * 15 + face);
            }
        }
        hands[seat].push_back(seat % 2 == 0 ? 13 : 14);
        if (seat == 3) hands[seat].push_back(14);
    }
}

constexpr int kCalledCard = 57;            // the king of row 3, held by seat 2 only
constexpr int kCalledByte = 3 << 5 | 13;

class ReplayTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        // The lobby logic first: it reads the package's configuration when it is made.
        QuamLogicLayer::shareQuamLogicLayer();
        QuamLogicLayer::ClearUserLoginInfo();
        QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl[0] = '\0';  // no web interface unless a test has one
        QuamLogicLayer::m_UserInfo.iUserID = kViewer;
        YULKTS_GameText::Clear();
        QuamLobbyText::g_szLobbyText.assign(120, "");
        QuamLobbyText::g_szLobbyText[100] = "确定退出回放吗？";
        QuamLobbyText::g_szLobbyText[103] = "进度：%d/%d";
        QuamLobbyText::g_szLobbyText[104] = "速度：x%d";
        QuamLobbyText::g_szLobbyText[108] = "回放版本过新，请升级";
        scene = engine::createNode<partnertable_test::PartnerTestScene>();  // with the end-of-frame removals
        engine::Director::instance().runWithScene(scene);
        engine::stepFrames(1);
        roomList = new ZorvGameLayer(nullptr);
        scene->addChild(roomList);
        roomList->release();
        for (int seat = 0; seat < 4; ++seat) {
            replay.iUserID[seat] = kUserOfSeat[seat];
            std::snprintf(replay.szNickName[seat], sizeof replay.szNickName[seat], "%s", kNameOfSeat[seat]);
        }
        replay.iGameID = 30;
        replay.iTableID = kTable;
    }
    void TearDown() override {
        if (player && PlayerOnStage()) player->removeFromParentAndCleanup(true);
        player = nullptr;
        engine::stepFrames(1);
        QuamLobbyText::g_szLobbyText.clear();
        if (g_pLogicLayer) g_pLogicLayer->release();
        QuamLogicLayer::ClearUserLoginInfo();
        SpineTest::TearDown();
    }

    void Add(const std::string& record) {
        replay.m_vcReplayMsg.push_back(record);
        replay.m_vcMsgLen.push_back(static_cast<int>(record.size() * 2));
    }
    // The start and the deal of the fixture (banker seat 2, the viewer's).
    void AddStartAndDeal(int version = 0) {
        Add(Rec::Start(version));
        std::vector<int> hands[4];
        FixtureHands(hands);
        Add(Rec::Deal(2, hands));
    }
    // Opens the player as the lobby does.
    void Open() {
        IReplayPlayer* shared = AppWindowFactory::Instance().ShareReplayView(30);
        ASSERT_NE(shared, nullptr);
        ASSERT_FALSE(shared->GetReplayLayer()->isRunning());
        shared->InitReplayData(&replay);
        roomList->addChild(shared->GetReplayLayer(), 105);
        shared->GetReplayLayer()->release();
        player = dynamic_cast<YULKTS_ReplayView*>(shared);
        ASSERT_NE(player, nullptr);
    }
    // Runs until `records` more records were played (at most 60 s of engine time).
    void PlayRecords(int records) {
        const int target = player->m_iCursor + records;
        for (int i = 0; i < 1200 && player->m_iCursor < target; ++i) engine::stepFrames(1);
        ASSERT_EQ(player->m_iCursor, target);
    }
    // Seconds until the next record plays (frames of 1/60 s), at most 10 s.
    float SecondsToNextRecord() {
        const int cursor = player->m_iCursor;
        int frames = 0;
        while (player->m_iCursor == cursor && frames < 600) {
            engine::stepFrames(1);
            ++frames;
        }
        return frames / 60.0f;
    }
    bool Tap(ZorvButton* button) { return partnertaps::Tap(button); }
    // Whether a replay player is in the room list (a removed one is destroyed: the room list
    // held its only reference).
    bool PlayerOnStage() const {
        for (engine::Node* child : roomList->getChildren()) {
            if (dynamic_cast<YULKTS_ReplayView*>(child)) return true;
        }
        return false;
    }
    // The banker marks the seat panels show, by position: "-" none, "b" banker, "a" alone.
    std::string BankerMarks() const {
        std::string out;
        for (OtherPlayerInfo* panel : player->m_pPlayerInfo) out += !panel->m_bBanker ? '-' : panel->m_bAlone ? 'a' : 'b';
        return out;
    }

    engine::Scene* scene = nullptr;
    ZorvGameLayer* roomList = nullptr;
    OneReplay replay;
    YULKTS_ReplayView* player = nullptr;
};

}  // namespace partnerreplay_test
