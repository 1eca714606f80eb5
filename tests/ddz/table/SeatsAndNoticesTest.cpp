// Seats and the base view's notices at a table fed over real sockets: messages naming a
// seat without a player, leave notices of every kind, quick talk, the room card balance and
// the kick-out and error texts.
#include "TableTestEnv.h"

#include "ddz/ui/LobbyTopBull.h"
#include "ddz/ui/OtherPlayerInfo.h"
#include "ddz/ui/PlayerGameInfo.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/ui/TalkTip.h"
#include "ddz/view/DdzMsgTestUtil.h"
#include "framework/store/ConfFile.h"

#include <limits>

namespace {

using namespace ddztable_test;
using ddzmsg_test::Patch;

// SeatTwoPlayers() sends real table messages and reads the view's answers, so a test starts with
// two seated players and no request waiting. The own seat is 1 here, which makes seat numbers and
// view positions equal.
class SeatsTest : public TableTest {
protected:
    // A room-card table where only the own player (seat 1) and seat 2 are seated.
    void SeatTwoPlayers() {
        // ASSERT_* returns from the function it stands in, not from the test, so callers wrap this
        // helper in ASSERT_NO_FATAL_FAILURE; otherwise a test would go on at a table that was not
        // seated.
        ASSERT_NO_FATAL_FAILURE(Connect());
        ASSERT_TRUE(ddz.SendGameInfo(1));
        Settle();
        Request<SitReq>();
        ASSERT_TRUE(ddz.SendPlayer(DdzServerScript::Player(kOwnUser, 1, "Own", 100)));
        ASSERT_TRUE(ddz.SendPlayer(DdzServerScript::Player(70002, 2, "Right", 90)));
        ASSERT_TRUE(ddz.SendSitDown(1, 345678, 8));
        Settle();
        // Read here so that a later NoRequest() or Request<T>() sees what the test itself caused,
        // not the ready request that follows sitting down.
        Request<ReadyReq>();
    }
    template <class Rec>
    std::string Msg(const Rec& rec) {
        return BuildTableMsg(rec);
    }
};

// Each message names seat 0, where nobody sits, or a seat outside 0..2: the table is left as
// it was and nothing indexes a record or a widget with it.
TEST_F(SeatsTest, MessageNamingAnEmptyOrBadSeatIsIgnored) {
    ASSERT_NO_FATAL_FAILURE(SeatTwoPlayers());
    PointDemandServer bidTurn;
    bidTurn.cSeatNum = 0;
    PointDemandNotice bid;
    bid.iPoints = 3;
    bid.cSeatNum = 0;
    SendCardsServer playTurn;
    playTurn.cSeatNum = 0;
    SendCardsNotice play;
    play.vcCards = {20};
    play.cSeatNum = 0;
    LandOwnerNotice land;
    land.iBasePoint = 3;
    land.cLandOwnerSeat = 0;
    land.vcBaseCards = {0, 15, 30};
    PlayerReadyNotice ready;
    ready.cSeatNum = 0;
    GameUrgeCardNotice urge;
    urge.cSeatNum = 0;
    ClientPlayerInfo unseated = DdzServerScript::Player(70003, -1, "Nobody");
    // Patch overwrites bytes at a frame offset. The header takes 12 bytes, so a seat that opens
    // the body is at 12, and the bid's seat is at 16, after its points. 3, 7 and 5 are above 2;
    // 0xFF and 0x80 are outside 0..2 whether read as signed (-1, -128) or unsigned (255, 128).
    const std::vector<std::string> messages = {
        Msg(bidTurn), Msg(bid), Msg(playTurn), Msg(play), Msg(land), Msg(ready), Msg(urge), Msg(unseated),
        Patch(Msg(bidTurn), 12, {3}), Patch(Msg(bid), 16, {0xFF}), Patch(Msg(play), 32, {7}),
        Patch(Msg(land), 20, {0x80}), Patch(Msg(unseated), 88, {5}),
    };
    for (const std::string& message : messages) ASSERT_TRUE(table.main->SendFrame(message));
    Settle();
    // The two seated players remain. A message acted on would leave a trace below: a visible
    // clock, a highest bid of 3, a landlord, the played card 20 or a phrase at position 0.
    EXPECT_EQ(view->m_mapPlayerNode.size(), 2u);
    EXPECT_EQ(view->GetPlayerNode(0), nullptr);
    EXPECT_FALSE(view->m_pGameClock->isVisible());
    EXPECT_EQ(view->m_iHighestPoint, 0);
    EXPECT_EQ(view->m_iLandOwnerPos, -1);
    EXPECT_TRUE(view->m_vcLastSendCards.empty());
    EXPECT_EQ(view->m_pTalkTip->m_iPhrase[0], -1);
    EXPECT_FALSE(Held());
}

// A player message that comes before the own one is placed once the own seat is known.
TEST_F(SeatsTest, PlayerBeforeTheOwnSeatJoinsWhenTheOwnSeatArrives) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    // The own seat is not known yet, so seat 0 cannot be turned into a position; the player has to
    // be kept until the next message supplies it.
    ASSERT_TRUE(ddz.SendPlayer(DdzServerScript::Player(70002, 0, "Left", 90)));
    ASSERT_TRUE(ddz.SendPlayer(DdzServerScript::Player(kOwnUser, 2, "Own", 100)));
    Settle();
    // Positions are counted from the own player, who is at position 1: (0 - 2 + 1 + 3) % 3 = 2.
    // With an own seat other than 1, seat and position differ, so a mix-up of the two shows.
    ASSERT_NE(view->GetPlayerNode(2), nullptr) << "seat 0 is the next seat after the own seat 2";
    EXPECT_EQ(view->GetPlayerNode(2)->iUserID, 70002);
    EXPECT_EQ(view->m_pOtherPlayerInfo[2]->getParent(), view);
    EXPECT_EQ(view->m_pOtherPlayerInfo[2]->m_PlayerInfo.iUserID, 70002);
}

struct LeaveCase {
    const char* name;
    // 0 left, 1 offline, 2 changed desk, 10 removed from the table; 7 stands for a kind the view
    // does not know. -1, back online, has its own test below.
    int kind;
    int userId;
    bool seatCleared;     // the player at position 2 left the table
    bool offline;         // position 2 shows offline
    bool sitsAgain;       // the view sends a sit request with code 0
    bool closesSockets;
};

class LeaveTest : public SeatsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, LeaveNoticeActsByItsKindAndUser) {
    const LeaveCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(SeatTwoPlayers());
    PlayerLeaveTableNotice notice;
    notice.iKind = c.kind;
    notice.iUserID = c.userId;
    ASSERT_TRUE(ddz.Send(notice));
    Settle();
    EXPECT_EQ(view->GetPlayerNode(2) == nullptr, c.seatCleared);
    EXPECT_EQ(view->m_pOtherPlayerInfo[2]->getParent() == nullptr, c.seatCleared);
    EXPECT_EQ(view->m_pPlayerGameInfo[2]->IsShown(PlayerGameInfo::MARK_OFFLINE), c.offline);
    // A change of desk by the own player drops the whole table, not just position 2. The sit
    // request is read here, so the NoRequest() check below leaves this case out.
    if (c.sitsAgain) {
        EXPECT_EQ(Request<SitReq>().iRoomCode, 0);
        EXPECT_TRUE(view->m_mapPlayerNode.empty());
    }
    if (c.closesSockets) {
        EXPECT_TRUE(table.main->WaitPeerClosed());
    } else if (!c.sitsAgain) {
        EXPECT_TRUE(NoRequest());
        EXPECT_TRUE(view->IsMainSocketConnect());
    }
}

// Kinds 0 and 1 act on user 70002 but are ignored for the own user; kind 2 clears position 2 for
// both and sits again for the own user. The last argument builds the test names, for which gtest
// accepts letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LeaveTest,
    ::testing::Values(LeaveCase{"OtherLeft", 0, 70002, true, false, false, false},
                      LeaveCase{"OtherOffline", 1, 70002, false, true, false, false},
                      LeaveCase{"OwnOfflineIgnored", 1, kOwnUser, false, false, false, false},
                      LeaveCase{"OwnLeftIgnored", 0, kOwnUser, false, false, false, false},
                      LeaveCase{"OtherChangedDesk", 2, 70002, true, false, false, false},
                      LeaveCase{"OwnChangedDesk", 2, kOwnUser, true, false, true, false},
                      LeaveCase{"OwnRemoved", 10, kOwnUser, false, false, false, true},
                      LeaveCase{"UnknownKind", 7, 70002, false, false, false, false}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(SeatsTest, OfflinePlayerComesBackOnline) {
    ASSERT_NO_FATAL_FAILURE(SeatTwoPlayers());
    PlayerLeaveTableNotice notice;
    notice.iKind = 1;
    notice.iUserID = 70002;
    ASSERT_TRUE(ddz.Send(notice));
    notice.iKind = -1;
    ASSERT_TRUE(ddz.Send(notice));
    Settle();
    EXPECT_FALSE(view->GetPlayerNode(2)->bOffLine);
    EXPECT_FALSE(view->m_pPlayerGameInfo[2]->IsShown(PlayerGameInfo::MARK_OFFLINE));
}

TEST_F(SeatsTest, QuickTalkShowsAtTheSeatAndTheButtonWaitsTenSeconds) {
    ASSERT_NO_FATAL_FAILURE(SeatTwoPlayers());
    GameUrgeCardNotice urge;
    urge.cSeatNum = 2;
    urge.cPhrase = 3;
    ASSERT_TRUE(ddz.Send(urge));
    // Offset 13 is the byte after the seat, the phrase. If the unknown phrase were accepted,
    // position 2 would show 4 instead of 3.
    ASSERT_TRUE(table.main->SendFrame(Patch(BuildTableMsg(urge), 13, {4})));  // no phrase 4
    Settle();
    EXPECT_EQ(view->m_pTalkTip->m_iPhrase[2], 3);
    view->SendGameUrgeCard(1);
    std::string bytes;
    Request<GameUrgeCardReq>(&bytes);
    // 12 header bytes with the message code 0xA042 in little-endian order, then the body, whose
    // second byte is phrase 1.
    EXPECT_EQ(bytes, ddzmsg_test::Hex("03 00 00 00 42 A0 00 00 00 00 00 00 | 00 01 00 00"));
    EXPECT_FALSE(view->m_pBtnTalk->IsButtonEnabled());
    Pump(60 * 10 + 2);
    EXPECT_TRUE(view->m_pBtnTalk->IsButtonEnabled());
}

TEST_F(SeatsTest, RoomCardBalanceAndInvitationTextReachTheirRecords) {
    ASSERT_NO_FATAL_FAILURE(SeatTwoPlayers());
    ClUsedRoomCard cards;
    cards.iRoomCard = 37;
    ASSERT_TRUE(ddz.Send(cards));
    GameInviteText invite;
    std::snprintf(invite.szText, sizeof invite.szText, "join 345678");
    ASSERT_TRUE(ddz.Send(invite));
    ASSERT_TRUE(ddz.Send(GameInviteText()));  // empty: kept
    Settle();
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, 37);
    EXPECT_STREQ(view->m_szInviteText, "join 345678");
}

struct ErrorCase {
    const char* name;
    int code;
    const char* text;  // null: no box
    bool holds;
};

class ErrorTextTest : public SeatsTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorTextTest, ErrorCodeShowsItsText) {
    const ErrorCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(SeatTwoPlayers());
    view->m_bNetTestDone = true;
    view->CallBackKickOutServerNotice(c.code, nullptr);
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    Pump();
    EXPECT_EQ(box->isRunning(), c.text != nullptr);
    if (c.text) {
        EXPECT_EQ(box->m_strMsg, c.text);
    }
    // Compared with 1 rather than tested for non-zero, so a lock taken twice fails as well; one
    // release would not bring such a count back to 0.
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, c.holds ? 1 : 0);
}

// Losing the second socket is silent. 1000 and 1001 have texts of their own; a code without one,
// such as 7, is put into the general text as Code[7].
INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorTextTest,
    ::testing::Values(ErrorCase{"SecondSocketLost", 1002, nullptr, false},
                      ErrorCase{"ConnectFailed", 1000, "服务器连接失败，请稍后再试", true},
                      ErrorCase{"MainSocketLost", 1001, "与服务器的连接已断开，请检查网络后重试", true},
                      ErrorCase{"OtherCode", 7, "网络异常,Code[7]", true}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST_F(SeatsTest, NoServerReachableNamesTheServerTried) {
    ASSERT_NO_FATAL_FAILURE(SeatTwoPlayers());
    char reason[256];
    GetConfValue(reason, "authen_error_125", "base_txt.conf", "game authen error", "", static_cast<int>(sizeof reason));
    view->CallBackKickOutServerNotice(125, nullptr);
    Pump();
    const std::string expected = "[127.0.0.1:" + std::to_string(table.MainPort()) + "]" + reason;
    EXPECT_EQ(GameMsgBox::shareMessageBox()->m_strMsg, expected);
    // Unlike 1000, 1001 and 7 above, this code shows its box without holding the queue.
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
}

}  // namespace

namespace {

using namespace ddztable_test;

// Coordinates that are no number give no distance (an int conversion of NaN is undefined).
TEST_F(SeatsTest, CoordinatesThatAreNoNumberGiveNoDistance) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    ClientPlayerInfo own = DdzServerScript::Player(kOwnUser, 1, "Own");
    std::snprintf(own.szLocation, sizeof own.szLocation, "Street 1");
    own.fLongitude = 120;
    ClientPlayerInfo right = DdzServerScript::Player(70002, 2, "Right");
    std::snprintf(right.szLocation, sizeof right.szLocation, "Street 2");
    // Ordered comparisons with NaN are false, so a range check that rejects "too small" and "too
    // large" would let it through to the conversion.
    right.fLongitude = std::numeric_limits<float>::quiet_NaN();
    ClientPlayerInfo left = DdzServerScript::Player(70003, 0, "Left");
    std::snprintf(left.szLocation, sizeof left.szLocation, "Street 3");
    left.fLongitude = 120.001f;
    for (const ClientPlayerInfo& player : {own, right, left}) ASSERT_TRUE(ddz.SendPlayer(player));
    Settle();
    EXPECT_EQ(view->GetPlayerNode(2)->iDistance, -1);
    // 0.001 degrees of longitude is about 111 m at the equator and 96 m near latitude 30. Floats
    // near 120 are about 0.0000076 degrees apart, less than a metre, so the range 50 to 120 leaves
    // ample room for rounding.
    EXPECT_GT(view->GetPlayerNode(0)->iDistance, 50) << "about 96 m east";
    EXPECT_LT(view->GetPlayerNode(0)->iDistance, 120);
}

}  // namespace

namespace {

using namespace ddztable_test;

TEST_F(SeatsTest, BroadcastTextFromItsOffsetReachesTheNoticeBar) {
    ASSERT_NO_FATAL_FAILURE(SeatTwoPlayers());
    // 43 body bytes come before the text, which with the 12 header bytes puts it at offset 55 of
    // the frame.
    std::string body(43, '\0');
    body += "maintenance at noon";
    ASSERT_TRUE(table.allScript->SendMsg(0xFF30, body));
    // The text would begin exactly where this message ends, so reading it would run past the data.
    // The x filling would appear in the bar if the text were taken from too early an offset.
    ASSERT_TRUE(table.allScript->SendMsg(0xFF30, std::string(43, 'x')));  // no text: ends at +55
    Pump(3);
    EXPECT_EQ(view->m_pBullUI->m_strShowing, "maintenance at noon");
    EXPECT_TRUE(view->m_pBullUI->m_vcNotice.empty()) << "the broadcast without a text is not queued";
}

}  // namespace
