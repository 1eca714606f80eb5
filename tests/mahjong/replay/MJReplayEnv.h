#pragma once
// Test environment of the mahjong replay player: the scene environment of the framework's
// tests (scratch writable folder, shipped assets, stepped clock), a running scene with the
// application's end-of-frame removals, a room list layer, lobby texts of its own, and a
// fixture replay built record by record as the web answer carries them. The player is opened
// as the lobby opens it: through the application's upper-window factory, handed the replay
// and added to the room list at z 105 with the creation reference released. Time is stepped;
// buttons are touched through the engine's touch dispatcher.
#include "app/AppWindowFactory.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/testing/FrameStepper.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/replay/OneReplay.h"
#include "lobby/screens/QuamLobbyText.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/replay/YULKMJ_ReplayActLayer.h"
#include "mahjong/replay/YULKMJ_ReplayCard.h"
#include "mahjong/replay/YULKMJ_ReplayClock.h"
#include "mahjong/replay/YULKMJ_ReplayResult.h"
#include "mahjong/replay/YULKMJ_ReplaySend.h"
#include "mahjong/replay/YULKMJ_ReplaySending.h"
#include "mahjong/replay/YULKMJ_ReplayView.h"
#include "mahjong/tiles/MJ_JudgeResult.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/YULKMJ_GameData.h"
#include "partner/PartnerTaps.h"
#include "services/IReplayPlayer.h"
#include "support/ReplayPlayerOpen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace mjreplay_test {

using namespace fourmj_Zuqhimvelo;

constexpr int kViewer = 80002;  // seat 2
constexpr int kUserOfSeat[4] = {80000, 80001, kViewer, 80003};
const char* const kNameOfSeat[4] = {"东家", "南家", "西家", "北家"};
constexpr int kStartScore[4] = {100, 90, 80, 70};
constexpr int kTable = 246810;
constexpr int kBao = 0x19;   // the bao tile byte (index 17)
constexpr int kShown = 0x18;  // the tile the bao panel shows

inline int Tile(int byte) { return MJ_JudgeResult::MakeCharToCardNum(static_cast<char>(byte)); }

// The records of a replay, byte by byte as the recording side writes them.
struct Rec {
    static std::string Version(int version = 1, int players = 4, int number = 1, int hands = 8, int free = 0) {
        std::string r(11, '\0');
        r[0] = 8;
        r[1] = static_cast<char>(version);
        r[2] = 1;  // game type
        r[3] = static_cast<char>(number);
        r[4] = static_cast<char>(hands);
        const int sex[4] = {0, 1, 0xFF, 1};
        for (int seat = 0; seat < 4; ++seat) r[5 + seat] = static_cast<char>(sex[seat]);
        r[9] = static_cast<char>(players);
        r[10] = static_cast<char>(free);
        return r;
    }
    static std::string Deal(int owner, int banker, const std::vector<int> (&hands)[4], int show = kShown, int bao = kBao) {
        std::string r(60, '\0');
        r[0] = 1;
        r[1] = static_cast<char>(owner);
        r[2] = static_cast<char>(banker);
        r[3] = static_cast<char>(show);
        r[4] = static_cast<char>(bao);
        for (int seat = 0; seat < 4; ++seat) {
            for (std::size_t i = 0; i < hands[seat].size() && i < 13; ++i) r[8 + 13 * seat + i] = static_cast<char>(hands[seat][i]);
        }
        return r;
    }
    static std::string Draw(int seat, int tile, int left, bool hu = false, bool gang = false) {
        return std::string{2, static_cast<char>(seat), static_cast<char>(tile), static_cast<char>(left), static_cast<char>(hu ? 1 : 0),
                           static_cast<char>(gang ? 1 : 0)};
    }
    static std::string Discard(int seat, int tile) { return std::string{3, static_cast<char>(seat), static_cast<char>(tile)}; }
    static std::string Options(int seat, int flags) { return std::string{4, static_cast<char>(seat), static_cast<char>(flags)}; }
    static std::string Request(int seat, int answer) { return std::string{5, static_cast<char>(seat), static_cast<char>(answer)}; }
    static std::string Notice(int seat, int claim, int from, int tile, int second = 0, int claimed = 0, int added = 0) {
        return std::string{6,
                           static_cast<char>(seat),
                           static_cast<char>(claim),
                           static_cast<char>(from),
                           static_cast<char>(tile),
                           static_cast<char>(second),
                           static_cast<char>(claimed),
                           static_cast<char>(added)};
    }
    // Result kind, the five fan values and the score change by seat; cap marks.
    static std::string Result(const int kind[4], const int fan[5][4], const int score[4], const int cap[4]) {
        std::string r(52, '\0');
        r[0] = 7;
        for (int seat = 0; seat < 4; ++seat) {
            r[7 + seat] = static_cast<char>(kind[seat]);
            for (int f = 0; f < 5; ++f) r[11 + 4 * f + seat] = static_cast<char>(fan[f][seat]);
            for (int i = 0; i < 4; ++i) {
                r[32 + 4 * seat + i] = static_cast<char>((static_cast<unsigned>(score[seat]) >> (8 * i)) & 0xFF);
            }
            r[48 + seat] = static_cast<char>(cap[seat]);
        }
        return r;
    }
};

// The dealt hands, by seat: seat 0 can chi 0x03 with 0x01 0x02 and holds 0x17 to give away;
// seat 1 holds four 0x05 (a concealed gang); seat 2, the viewer and banker, three 0x17 (an
// exposed gang on a discard) and one bao tile; seat 3 two bao tiles (a peng, later an added
// gang) and 0x03 0x04 to give away.
inline void FixtureHands(std::vector<int> (&hands)[4]) {
    hands[0] = {0x01, 0x02, 0x17, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x31, 0x41, 0x42, 0x43};
    hands[1] = {0x05, 0x05, 0x05, 0x05, 0x14, 0x15, 0x16, 0x24, 0x25, 0x26, 0x32, 0x32, 0x33};
    hands[2] = {0x07, 0x08, 0x09, 0x17, 0x17, 0x17, 0x27, 0x28, 0x29, 0x34, 0x34, kBao, 0x06};
    hands[3] = {kBao, kBao, 0x03, 0x04, 0x06, 0x18, 0x18, 0x11, 0x34, 0x28, 0x29, 0x42, 0x43};
}

// Indices of the fixture hand's records.
enum FixtureRecord {
    R_VERSION = 0,
    R_DEAL,
    R_DRAW_GANG_OFFER,   // seat 2 draws, offered gang
    R_PASS_REQUEST,      // seat 2 passes
    R_DISCARD_BAO,       // seat 2 discards the bao tile
    R_PENG_OPTIONS,      // seat 3 offered peng
    R_PENG_REQUEST,
    R_PENG,              // seat 3 pengs the bao tile from seat 2
    R_DISCARD_03,        // seat 3
    R_CHI,               // seat 0 chis 0x03 with 0x01 0x02
    R_DISCARD_17,        // seat 0
    R_EXPOSED_GANG,      // seat 2 gangs 0x17 from seat 0
    R_DRAW_AFTER_GANG,   // seat 2
    R_DISCARD_06,        // seat 2
    R_DRAW_CONCEALED,    // seat 1, offered gang
    R_CONCEALED_GANG,    // seat 1 gangs four 0x05
    R_DRAW_AFTER_GANG_1, // seat 1
    R_DISCARD_27,        // seat 1
    R_DRAW_BAO,          // seat 3 draws the fourth bao tile
    R_ADDED_GANG,        // seat 3 adds it to its peng
    R_DRAW_AFTER_GANG_3, // seat 3, offered hu
    R_DISCARD_04,        // seat 3
    R_HU_REQUEST,        // seat 1 answers hu
    R_HU_FROM_SEAT,      // seat 1 wins on seat 3's 0x04
    R_ZIMO,              // seat 0 wins by self-draw
    R_RESULT,
    R_COUNT
};

inline std::vector<std::string> FixtureRecords(int version = 1) {
    std::vector<int> hands[4];
    FixtureHands(hands);
    const int kind[4] = {2, 1, 0, 3};
    const int fan[5][4] = {{1, 0, 0, 0}, {2, 1, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}};
    const int score[4] = {30, 20, -10, -40};
    const int cap[4] = {0, 1, 0, 0};
    return {
        Rec::Version(version),
        Rec::Deal(0, 2, hands),
        Rec::Draw(2, 0x22, 83, false, true),
        Rec::Request(2, 0),
        Rec::Discard(2, kBao),
        Rec::Options(3, 0x02),
        Rec::Request(3, 2),
        Rec::Notice(3, 2, 2, kBao),
        Rec::Discard(3, 0x03),
        Rec::Notice(0, 1, 3, 0x01, 0x02, 0x03),
        Rec::Discard(0, 0x17),
        Rec::Notice(2, 3, 0, 0x17),
        Rec::Draw(2, 0x26, 82),
        Rec::Discard(2, 0x06),
        Rec::Draw(1, 0x27, 81, false, true),
        Rec::Notice(1, 3, -1, 0x05),
        Rec::Draw(1, 0x33, 80),
        Rec::Discard(1, 0x27),
        Rec::Draw(3, kBao, 79, false, true),
        Rec::Notice(3, 3, -1, kBao, 0, 0, 1),
        Rec::Draw(3, 0x29, 78, true, false),
        Rec::Discard(3, 0x04),
        Rec::Request(1, 4),
        Rec::Notice(1, 4, 3, 0x04),
        Rec::Notice(0, 4, -1, 0x13),
        Rec::Result(kind, fan, score, cap),
    };
}

class MJReplayTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        scene = RunHookedScene();  // with the end-of-frame removals
        roomList = SetUpReplayLobby(scene, kViewer);
        for (int seat = 0; seat < 4; ++seat) {
            replay.iUserID[seat] = kUserOfSeat[seat];
            replay.iScore[seat] = kStartScore[seat];
            std::snprintf(replay.szNickName[seat], sizeof replay.szNickName[seat], "%s", kNameOfSeat[seat]);
        }
        replay.iGameID = 13;
        replay.iTableID = kTable;
    }
    void TearDown() override {
        TearDownReplayLobby(player, player && PlayerOnStage());
        player = nullptr;
        MJSpriteInterface::ClearConf();
        ClearConfInfo(nullptr);
        engine::Director::instance().getScheduler().setTimeScale(1);
        SpineTest::TearDown();
    }

    void Add(const std::string& record) { AddReplayRecord(&replay, record); }
    void AddAll(const std::vector<std::string>& records) {
        for (const std::string& record : records) Add(record);
    }
    // Opens the player as the lobby does.
    void Open() {
        player = OpenReplayPlayer<YULKMJ_ReplayView>(13, &replay, roomList);
        ASSERT_NE(player, nullptr);
    }
    // Runs until the cursor stands at `cursor` (at most 30 s of engine time).
    void PlayTo(int cursor) {
        for (int i = 0; i < 1800 && player->m_iCursor < cursor; ++i) engine::stepFrames(1);
        ASSERT_EQ(player->m_iCursor, cursor);
    }
    // Runs until nothing holds the playback (at most 10 s).
    void RunUntilFree() {
        for (int i = 0; i < 600 && player->m_iLockCount > 0; ++i) engine::stepFrames(1);
        ASSERT_EQ(player->m_iLockCount, 0);
    }
    // Seconds until the next record plays, at most 10 s.
    float SecondsToNextRecord() { return SecondsUntilChange(player->m_iCursor); }
    bool Tap(ZorvButton* button) { return partnertaps::Tap(button); }
    bool PlayerOnStage() const { return ReplayPlayerOnStage<YULKMJ_ReplayView>(roomList); }
    float TimeScale() const { return engine::Director::instance().getScheduler().getTimeScale(); }
    // The loose tiles of the face-up hand at a position.
    int HandCount(int position) const { return player->m_pHandCard[position]->GetCount(); }
    int MeldCount(int position) const { return static_cast<int>(player->m_pHandCard[position]->m_vcCPG.size()); }
    int RowCount(int position) const { return player->m_pSendCard[position]->GetCount(); }

    engine::Scene* scene = nullptr;
    ZorvGameLayer* roomList = nullptr;
    OneReplay replay;
    YULKMJ_ReplayView* player = nullptr;
};

}  // namespace mjreplay_test
