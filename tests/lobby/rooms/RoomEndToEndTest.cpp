// From the main lobby to a seat at the three-seat table, by touch, over real sockets: a room
// created in the create dialog (game 21, "32B", the second round option) and a room joined by
// its code on the keypad, without and with a locked room in the lookup's answer.
#include "lobby/rooms/RoomsTestEnv.h"

#include "framework/ui/ZorvRemoveChildManage.h"

namespace {

using namespace roomstest;
using namespace ns_ddz_Zuqhimvelo;

// Each test goes through the same stages: touches on the lobby's windows leave the choice in
// static fields of QuamRoomListLayer, the table connection is authenticated, the table view
// replaces the room list, and the game info brings out a create or sit request that carries the
// choice. The helpers use fatal assertions, which end only the helper itself, so the tests wrap
// them in ASSERT_NO_FATAL_FAILURE to stop as well.
class RoomEndToEndTest : public RoomsTest {
protected:
    // The next table request with the id of Rec (other requests skipped), parsed.
    template <class Rec>
    bool Request(Rec* out) {
        std::string msg;
        // Parsing is tried only after a message was found, so false means either that no such
        // request came or that it did not parse as Rec.
        return table.mainScript->Expect(Rec::kMsgId, &msg) &&
               ParseTableMsg(msg.data(), static_cast<int>(msg.size()), out);
    }
    // The table view shown and the room list on its way out.
    void ExpectTableShownAndRoomListGone() {
        // View() may still be null while the connection is being set up, hence the null test ahead
        // of isRunning().
        ASSERT_TRUE(StepUntil([] { return View() && View()->isRunning(); }, 2.0f));
        Step(0.1f);
        EXPECT_FALSE(Rooms()->isRunning()) << "the room list went to the deferred removal";
    }
    // The own player seated at seat 1 of room `roomId`.
    void ExpectSeated(int roomId, int games) {
        ASSERT_NO_FATAL_FAILURE(SeatThree(roomId, games));
        SanRenGameView* view = View();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_iSelfSeatNum, 1);
        for (int seat : {0, 1, 2}) EXPECT_TRUE(view->m_PlayerNode[seat].IsSeated()) << seat;
        EXPECT_EQ(view->m_PlayerNode[1].iUserID, userId);
    }
};

TEST_F(RoomEndToEndTest, RoomCreatedInTheDialogIsEnteredWithTheChosenRoundsAndCap) {
    ASSERT_TRUE(EnterLobby());
    TapCreate();
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_EQ(Dialog()->m_vcCreateRoomDef.size(), 3u);
    EXPECT_EQ(Page()->m_iGameID, 13) << "the first game is chosen at first";
    ASSERT_NO_FATAL_FAILURE(TapGame(21));
    ASSERT_EQ(Page()->m_iGameID, 21);
    // Rule indexes run against the caps: index 1 is 16B and index 0 is 32B, so choosing 32B has to
    // move the index from 1 to 0.
    EXPECT_EQ(Page()->m_iRuleIndex, 1) << "16B at first";
    Tap(Page()->m_pRuleBtn[0]);  // beside "32B"
    EXPECT_EQ(Page()->m_iRuleIndex, 0);
    Tap(Page()->m_pRoundBtn[1]);
    EXPECT_EQ(Page()->m_iRoundIndex, 1);
    Tap(Page()->m_pCreateBtn);

    EXPECT_TRUE(WaitStateReport(1, 4)) << "game state 241 (1, 4)";
    // The round option is kept 1-based, index 1 becoming 2, which leaves 0 to mean that no room is
    // to be created.
    EXPECT_EQ(QuamRoomListLayer::m_iIfCreateRoom, 2);
    EXPECT_EQ(QuamRoomListLayer::m_iCreatRuleType, 0);
    EXPECT_EQ(QuamRoomListLayer::m_iCreatPlayerType, 0);
    EXPECT_EQ(QuamRoomListLayer::m_iCreatClubID, 0);
    EXPECT_EQ(GameSceneBase::m_pGameScene->m_stUserLoginData.iGameID, 21);
    char tip[256];
    GetConfValue(tip, "http_enter_tip", "base_txt.conf", "game coution info", "", sizeof tip);
    EXPECT_EQ(BoxText(), tip) << "the entering tip";
    EXPECT_NE(Dialog(), nullptr) << "the dialog stays open";

    ASSERT_NO_FATAL_FAILURE(AuthenticateTable());
    ASSERT_NO_FATAL_FAILURE(ExpectTableShownAndRoomListGone());
    ASSERT_TRUE(ddz.SendGameInfo(1));
    Step(0.2f);
    CreateRoomReq create;
    // The create request is expected only after the game info has been sent and frames have run;
    // it takes its values from the static fields checked above.
    ASSERT_TRUE(Request(&create));
    EXPECT_EQ(create.iCreateValue, 2);
    EXPECT_EQ(create.iRuleTypeZero, 1) << "rule index 0 (32B) is sent as 1";
    EXPECT_EQ(create.iClubID, 0);
    // The pending choice is used up by the request: both fields are back to 0 once it is out.
    EXPECT_EQ(QuamRoomListLayer::m_iIfCreateRoom, 0);
    EXPECT_EQ(QuamRoomListLayer::m_iCreatClubID, 0);
    ASSERT_NO_FATAL_FAILURE(ExpectSeated(345678, 4));
}

TEST_F(RoomEndToEndTest, CodeTypedOnTheKeypadIsLookedUpOnceAndTheTableSeatsAtIt) {
    ASSERT_TRUE(EnterLobby());
    web.Answer(TXMSG_JOIN_ROOM, LobbyJoinRoomAnswer(1234, 21, 0, 0));
    TapJoin();
    ASSERT_NE(Keypad(), nullptr);
    EXPECT_EQ(DisplayedCode(), "");
    // The code is held as text and as a number: the keys 0, 1, 2, 3, 4 show "01234" but add up to
    // 1234, and the number is what the lookup and the sit request carry.
    ASSERT_NO_FATAL_FAILURE(TapKeys({0, 1, 2, 3, 4}));
    EXPECT_EQ(DisplayedCode(), "01234") << "shown with its zero";
    EXPECT_EQ(Keypad()->m_iRoomCode, 1234);
    Step(0.2f);
    EXPECT_EQ(web.Count(TXMSG_JOIN_ROOM), 0) << "the lookup waits 0.3 s";
    // Together the two steps make 0.4 s, past the 0.3 s delay, while the first alone ends before
    // it. No confirming tap is needed after the fifth digit.
    Step(0.2f);
    LobbyWebRequest lookup;
    ASSERT_TRUE(web.WaitRequest(TXMSG_JOIN_ROOM, &lookup, 1000));
    ByteReader body(lookup.strRecord.data(), static_cast<int>(lookup.strRecord.size()));
    EXPECT_EQ(body.ReadI32(144), 1234);
    Step(0.1f);
    EXPECT_EQ(Keypad(), nullptr) << "closed after the lookup";
    EXPECT_EQ(QuamRoomListLayer::m_iRoomCode, 1234);
    // With no creation pending, the table is sent a sit request with the kept room code instead of
    // a create request.
    EXPECT_EQ(QuamRoomListLayer::m_iIfCreateRoom, 0);

    ASSERT_NO_FATAL_FAILURE(AuthenticateTable());
    ASSERT_NO_FATAL_FAILURE(ExpectTableShownAndRoomListGone());
    ASSERT_TRUE(ddz.SendGameInfo(1));
    Step(0.2f);
    SitReq sit;
    ASSERT_TRUE(Request(&sit));
    EXPECT_EQ(sit.iRoomCode, 1234);
    ASSERT_NO_FATAL_FAILURE(ExpectSeated(1234, 8));
    // Counted again at the end, so that a second lookup during entering or seating would show.
    EXPECT_EQ(web.Count(TXMSG_JOIN_ROOM), 1);
}

TEST_F(RoomEndToEndTest, LookupNamingALockedRoomEntersThatServerWithTheRoomAsKey) {
    ASSERT_TRUE(EnterLobby());
    // The last two arguments, both 0 in the test before, are set here and make the answer name a
    // locked room.
    web.Answer(TXMSG_JOIN_ROOM, LobbyJoinRoomAnswer(55555, 21, 7, kServerDdz));
    TapJoin();
    ASSERT_NO_FATAL_FAILURE(TapKeys({5, 5, 5, 5, 5}));
    Step(0.4f);
    ASSERT_TRUE(web.WaitRequest(TXMSG_JOIN_ROOM, nullptr, 1000));
    Step(0.1f);
    EXPECT_EQ(QuamRoomListLayer::m_iRoomCode, 55555);
    // Server and room of the lock are cleared once entering has begun, while m_iRoomCode keeps
    // 55555 for the sit request below.
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iServerID, 0) << "the lock is used up";
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCode, 0);
    EXPECT_EQ(GameSceneBase::m_pGameScene->m_stUserLoginData.iGameID, 21) << "the game of the server's room";
    ASSERT_NO_FATAL_FAILURE(AuthenticateTable(55555));
    ASSERT_NO_FATAL_FAILURE(ExpectTableShownAndRoomListGone());
    ASSERT_TRUE(ddz.SendGameInfo(1));
    Step(0.2f);
    SitReq sit;
    ASSERT_TRUE(Request(&sit));
    EXPECT_EQ(sit.iRoomCode, 55555);
}

}  // namespace
