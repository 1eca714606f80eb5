// The mahjong replay's records as web data, and its seat mapping: hostile records are skipped
// and change nothing, playback goes on; seats are mapped as the table maps them.
#include "MJReplayEnv.h"

#include "mahjong/ui/DREBMJ_BaoPai.h"
#include "mahjong/ui/MJ_GameInfo.h"
#include "mahjong/ui/MJ_OtherPlayerInfo.h"

#include <cctype>

namespace {

using namespace mjreplay_test;

// Positions run 0 left, 1 bottom, 2 right, 3 top. An expected -1 means that the seat has no
// position at all, which is the answer for an empty seat.
struct SeatCase {
    const char* szName;
    int iViewerSeat;  // -1: the viewer did not play
    int iPlayers;
    int iEmptySeat;   // -1 none
    int iPosition[4];  // by seat
};

// With four players a viewer's own seat lands at 1 and the others follow in seat order, (seat -
// viewer + 5) % 4: for viewer seat 2, seat 0 gives 3, seat 1 gives 0 and seat 3 gives 2. With
// three players the same turn runs modulo 3 and leaves the top free. With two, whichever seat is
// not the viewer's maps to 3. A viewer who did not play leaves seat numbers as they are.
TEST_F(MJReplayTest, SeatsMapToPositionsAsOnTheTable) {
    const SeatCase cases[] = {
        {"viewer seat 2 of four", 2, 4, -1, {3, 0, 1, 2}},
        {"viewer seat 0 of four", 0, 4, -1, {1, 2, 3, 0}},
        {"not a player", -1, 4, -1, {0, 1, 2, 3}},
        {"viewer seat 0 of three", 0, 3, 3, {1, 2, 0, -1}},
        {"viewer seat 1 of three", 1, 3, 3, {0, 1, 2, -1}},
        {"viewer seat 2 of three", 2, 3, 3, {2, 0, 1, -1}},
        {"not a player of three", -1, 3, 3, {0, 1, 2, -1}},
        {"viewer seat 0 of two", 0, 2, -1, {1, 3, 3, 3}},
        {"viewer seat 1 of two", 1, 2, -1, {3, 1, 3, 3}},
        {"empty seat 1", 2, 4, 1, {3, -1, 1, 2}},
    };
    // The mapping needs only the fields set below, so the player is never opened or put on the
    // stage, and the test gives up its reference itself at the end.
    YULKMJ_ReplayView* view = YULKMJ_ReplayView::shareReplayView();
    for (const SeatCase& c : cases) {
        SCOPED_TRACE(c.szName);
        for (int seat = 0; seat < 4; ++seat) {
            view->m_PlayerNode[seat].Reset();
            // A user id of 0 is what marks a seat as empty. Resetting all four nodes first keeps
            // one case's players out of the next.
            view->m_PlayerNode[seat].iUserID = seat == c.iEmptySeat ? 0 : kUserOfSeat[seat];
        }
        view->m_iOwnSeat = c.iViewerSeat;
        view->m_TableItem.iMaxPlayer = c.iPlayers;
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(view->GetTablePosByTableNumExtra(seat), c.iPosition[seat]) << "seat " << seat;
            // The way back is compared for four players only. With two players several seats share
            // position 3, so a position there no longer names a single seat.
            if (c.iPosition[seat] >= 0 && c.iPlayers == 4) {
                EXPECT_EQ(view->GetTableExtraByTablePos(c.iPosition[seat]), seat);
            }
        }
        // The first numbers beyond either end of the four seats must give -1, since seat numbers
        // come straight from record bytes.
        EXPECT_EQ(view->GetTablePosByTableNumExtra(4), -1);
        EXPECT_EQ(view->GetTablePosByTableNumExtra(-1), -1);
    }
    view->release();
}

// The viewer is moved to seat 0, so the three seats turn by one: seat 0 to the bottom, seat 1 to
// the right, seat 2 to the left.
TEST_F(MJReplayTest, AVersionOneRecordOfThreePlayersSeatsThemLeftBottomAndRight) {
    QuamLogicLayer::m_UserInfo.iUserID = kUserOfSeat[0];
    replay.iUserID[3] = 0;
    std::vector<int> hands[4];
    FixtureHands(hands);
    // The empty fourth seat is dealt no tiles, so its hand must still count 0 at the end.
    hands[3].clear();
    Add(Rec::Version(1, 3));
    Add(Rec::Deal(0, 0, hands));
    Add(Rec::Draw(2, 0x22, 70));
    ASSERT_NO_FATAL_FAILURE(Open());
    // The cursor counts records already played, so 3 means version, deal and draw.
    ASSERT_NO_FATAL_FAILURE(PlayTo(3));
    EXPECT_TRUE(player->m_pOtherPlayerInfo[0]->isVisible());
    EXPECT_TRUE(player->m_pOtherPlayerInfo[1]->isVisible());
    EXPECT_TRUE(player->m_pOtherPlayerInfo[2]->isVisible());
    EXPECT_FALSE(player->m_pOtherPlayerInfo[3]->isVisible()) << "nobody at the top";
    EXPECT_EQ(HandCount(1), 13);
    EXPECT_EQ(HandCount(2), 13);
    EXPECT_EQ(HandCount(0), 14) << "seat 2 (left) drew";
    EXPECT_EQ(HandCount(3), 0);
}

// Replays are web data. Each hostile record stands between the deal and a draw of seat 2; it
// is skipped, and what the table shows afterwards is what the draw alone shows.
struct HostileCase {
    // One faulty record, with the length to list for it when that should differ from the real one.
    const char* szName;
    std::string strRecord;
    int iListedLength;  // -1: the record's own length
};

// Leaves a record one byte short of its layout with its kind byte intact, so only the length can
// give it away.
std::string Cut(const std::string& record) { return record.substr(0, record.size() - 1); }

// Works on its own copy, so the one deal can be spoiled in several ways. The offset counts from
// the kind byte at 0 and must lie inside the record; 0xFF is stored as the byte of a signed -1.
std::string WithByte(std::string record, std::size_t at, int value) {
    record[at] = static_cast<char>(value);
    return record;
}

// Each record is well formed apart from the one thing its name tells, so a failing case points at
// a single check. In the deal, byte 2 is the banker's seat, byte 4 the bao tile and byte 30 one of
// the dealt tiles.
std::vector<HostileCase> HostileCases() {
    std::vector<int> hands[4];
    FixtureHands(hands);
    const std::string deal = Rec::Deal(0, 2, hands);
    const int kind[4] = {1, 3, 0, 0};
    const int fan[5][4] = {};
    const int score[4] = {10, -10, 0, 0};
    const int cap[4] = {};
    return {
        {"version of 10 bytes", Cut(Rec::Version()), -1},
        {"deal of 59 bytes", Cut(deal), -1},
        {"deal with banker seat 4", WithByte(deal, 2, 4), -1},
        {"deal with banker seat -1", WithByte(deal, 2, 0xFF), -1},
        {"deal with a tile byte of no tile", WithByte(deal, 30, 0x0A), -1},
        {"deal with a bao byte of no tile", WithByte(deal, 4, 0x44), -1},
        {"draw of 5 bytes", Cut(Rec::Draw(2, 0x22, 70)), -1},
        {"draw of seat 5", Rec::Draw(5, 0x22, 70), -1},
        {"draw of a tile byte of no tile", Rec::Draw(2, 0x35, 70), -1},
        {"discard of 2 bytes", Cut(Rec::Discard(2, 0x07)), -1},
        {"discard of seat -2", Rec::Discard(0xFE, 0x07), -1},
        {"discard of no tile", Rec::Discard(2, 0x00), -1},
        {"discard of a tile byte of no tile", Rec::Discard(2, 0x50), -1},
        {"options of 2 bytes", Cut(Rec::Options(2, 0x0F)), -1},
        {"options of seat 9", Rec::Options(9, 0x0F), -1},
        {"request of 2 bytes", Cut(Rec::Request(2, 1)), -1},
        {"request of seat 0x80", Rec::Request(0x80, 1), -1},
        {"notice of 7 bytes", Cut(Rec::Notice(2, 2, 0, 0x07)), -1},
        {"notice of seat 4", Rec::Notice(4, 2, 0, 0x07), -1},
        {"peng from seat 6", Rec::Notice(2, 2, 6, 0x07), -1},
        {"peng of no tile", Rec::Notice(2, 2, 0, 0x3F), -1},
        {"chi of no tile", Rec::Notice(2, 1, 0, 0x07, 0x08, 0x0F), -1},
        {"result of 51 bytes", Cut(Rec::Result(kind, fan, score, cap)), -1},
        {"kind without a layout", std::string{99, 1, 2, 3}, -1},
        {"empty record", std::string(), -1},
        {"listed shorter than it is", Rec::Discard(2, 0x07), 2 * 2},
        {"listed as longer than it is", std::string{3, 2}, 100},
    };
}

// Every case runs as a test of its own with a new fixture, so one failure does not hide the
// others.
class HostileReplayTest : public MJReplayTest, public ::testing::WithParamInterface<HostileCase> {};

// What the table shows: hands, rows, panels, the centre, the bao box, the act layer, scores.
std::string TableState(YULKMJ_ReplayView* player) {
    // One text for the whole table lets a single comparison cover it and print both states when
    // they differ. The lock count belongs to it because a skipped record must not leave a hold
    // behind.
    std::string out = player->m_pGameInfo->describe() + " " + player->m_pBaoPai->describe() + " " + player->m_pActLayer->describe();
    for (int pos = 0; pos < 4; ++pos) {
        out += "|" + player->m_pHandCard[pos]->describe() + " row " + std::to_string(player->m_pSendCard[pos]->GetCount()) + " " +
               player->m_pOtherPlayerInfo[pos]->describe();
    }
    return out + " lock " + std::to_string(player->m_iLockCount) + (player->m_pResult->isRunning() ? " result" : "");
}

// The expected state is taken from a run in the same test rather than written out, so it stays
// right when a describe() text changes.
TEST_P(HostileReplayTest, AHostileRecordIsSkippedAndPlaybackGoesOn) {
    const HostileCase& c = GetParam();
    std::vector<int> hands[4];
    FixtureHands(hands);
    // The reference run: version, deal, draw.
    Add(Rec::Version());
    Add(Rec::Deal(0, 2, hands));
    Add(Rec::Draw(2, 0x22, 70));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(PlayTo(3));
    const std::string expected = TableState(player);
    // The factory hands out a player that is still running, so the first one has to go before the
    // second Open can start with a new one.
    player->removeFromParentAndCleanup(true);
    engine::stepFrames(1);

    // Messages and lengths are parallel lists matched by index, so both are emptied together.
    replay.m_vcReplayMsg.clear();
    replay.m_vcMsgLen.clear();
    Add(Rec::Version());
    Add(Rec::Deal(0, 2, hands));
    Add(c.strRecord);
    // Overwrites the length of the record just added, so it has to come before the next Add.
    if (c.iListedLength >= 0) replay.m_vcMsgLen.back() = c.iListedLength;
    Add(Rec::Draw(2, 0x22, 70));
    ASSERT_NO_FATAL_FAILURE(Open());
    // A skipped record still moves the cursor: version, deal, the hostile one and the draw make 4.
    ASSERT_NO_FATAL_FAILURE(PlayTo(4));
    EXPECT_EQ(TableState(player), expected);
    // A damaged version record is passed over like the others; it must not end the replay as an
    // unsupported version does.
    EXPECT_FALSE(player->m_bRefused);
}

// Test names may hold only letters, digits and underscores, so "draw of seat 5" becomes
// draw_of_seat_5. Case names that differ only in punctuation would collide. The cast is needed
// because isalnum is undefined for negative values.
INSTANTIATE_TEST_SUITE_P(Records, HostileReplayTest, ::testing::ValuesIn(HostileCases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             std::string name;
                             for (const char* c = info.param.szName; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(MJReplayTest, RecordsOfASeatWithNoPositionAreSkipped) {
    replay.iUserID[0] = 0;  // seat 0 is empty
    std::vector<int> hands[4];
    FixtureHands(hands);
    Add(Rec::Version());
    // A deal whose banker cannot be placed is dropped whole, not dealt without a banker, so a
    // second deal with banker seat 2 follows to fill the hands.
    Add(Rec::Deal(0, 0, hands));  // the banker's seat is empty
    Add(Rec::Deal(0, 2, hands));
    // Five of these act for the empty seat itself. The last is a notice of seat 2, which is
    // seated, but names seat 0 as the seat the tile came from.
    for (const std::string& record : {Rec::Draw(0, 0x22, 70), Rec::Discard(0, 0x01), Rec::Options(0, 0x0F), Rec::Request(0, 2),
                                      Rec::Notice(0, 2, 2, 0x07), Rec::Notice(2, 4, 0, 0x07)}) {
        Add(record);
    }
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(PlayTo(2));
    EXPECT_EQ(HandCount(1), 0) << "the deal with the empty banker seat is skipped";
    EXPECT_EQ(player->m_TableItem.iOwnerUserID, 0);
    // Version, two deals and the six records make 9, so all of them have been passed by now.
    ASSERT_NO_FATAL_FAILURE(PlayTo(9));
    EXPECT_EQ(HandCount(1), 13);
    EXPECT_EQ(HandCount(3), 0) << "nobody sits at seat 0's position";
    // The claim from the empty seat must not leave a meld in the hand of seat 2, at the bottom.
    EXPECT_EQ(MeldCount(1), 0);
    EXPECT_EQ(player->m_iLockCount, 0);
    EXPECT_FALSE(player->m_pActLayer->isVisible());
}

}  // namespace
