// The club main window and the entry window by touch, over the scripted web interface: which
// window the club button opens, choosing a club, the room rows, joining a room, leaving a club,
// the invalid token, and what the waiting notice does before each request.
#include "lobby_social/clubs/ClubsTestEnv.h"

namespace {

using namespace clubstest;

// The first club is the one chosen when the window opens; the second is there to switch to.
const std::vector<Club> kTwoClubs = {{301001, "一号俱乐部", ""}, {301002, "二号俱乐部", ""}};

std::vector<Room> OpenRooms(int count) {
    std::vector<Room> rooms;
    // Codes count up from 11110, so a room's position can be told from its code. All are game 13
    // with rule value 25.
    for (int i = 0; i < count; ++i) rooms.push_back({11110 + i, 8, "", "", 25, "房间", 13});
    return rooms;
}

class ClubWindowsTest : public ClubsTest {};

// The club list alone decides: at least one club gives the main window, none the entry window.
// Each is found in the room list under its own tag.
TEST_F(ClubWindowsTest, ClubsOpenTheMainWindowAndNoClubsTheEntryWindow) {
    ASSERT_TRUE(EnterClubs(kTwoClubs, OpenRooms(1)));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Rooms()->getChildByTag(QuamRoomListLayer::TAG_CLUB_LAYER), Window());
    EXPECT_EQ(web.Count(TXMSG_LEAGUE_LIST), 1);
    EXPECT_EQ(web.Count(TXMSG_LEAGUE_ROOM_LIST), 1) << "the first club's rooms come with the list";
    EXPECT_EQ(web.Count(TXMSG_CLUB_INVITES), 1);
    ASSERT_EQ(Window()->GetClubList()->GetItemCount(), 2);
    auto* first = dynamic_cast<MJLB_ClubInfoItem*>(Window()->GetClubList()->GetSlideItemByIndex(0));
    auto* second = dynamic_cast<MJLB_ClubInfoItem*>(Window()->GetClubList()->GetSlideItemByIndex(1));
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->IsItemSelected());
    EXPECT_FALSE(second->IsItemSelected());
    EXPECT_TRUE(Shows(first, "ID:301001"));
    EXPECT_TRUE(Shows(Window()->GetBottomInfo(), "邀请码：A1B2"));
    EXPECT_TRUE(Shows(Window()->GetBottomInfo(), "今晚八点开赛"));
    EXPECT_GT(Screenshot("club_main_window"), 8);
    // Calls the close handler directly; the step after it gives the window time to go.
    Window()->OnBtnClose(nullptr);
    Step(0.1f);
    EXPECT_EQ(Window(), nullptr);

    // Scripted before the clubs are opened again. The empty list has to replace the clubs of the
    // first opening, or the main window would come back.
    AnswerClubs({}, {});
    ASSERT_TRUE(OpenClubs());
    ASSERT_NE(Entry(), nullptr);
    EXPECT_EQ(Rooms()->getChildByTag(QuamRoomListLayer::TAG_CLUB_LOGIC_LAYER), Entry());
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Entry()->GetBadge(), nullptr) << "no invitations, no badge";
    EXPECT_GT(Screenshot("club_entry_window"), 8);
}

TEST_F(ClubWindowsTest, ChoosingAnotherClubAsksForItsRoomsAndTheChosenOneAsksNothing) {
    ASSERT_TRUE(EnterClubs(kTwoClubs, OpenRooms(1)));
    LobbyNewSlideLayer* clubs = Window()->GetClubList();
    TapRow(clubs->GetSlideItemByIndex(0));
    Step(0.2f);
    // The count still includes the request made on opening, so 1 means that the tap added none.
    EXPECT_EQ(web.Count(TXMSG_LEAGUE_ROOM_LIST), 1) << "the chosen club again: no request";
    EXPECT_EQ(ShownBox(), nullptr);

    // The rooms come in an answer that names its club, and the chosen club changes with it.
    web.Answer(TXMSG_LEAGUE_ROOM_LIST, LeagueRoomsAnswer(301002, "二号俱乐部", 0, OpenRooms(3)));
    TapRow(clubs->GetSlideItemByIndex(1));
    LobbyWebRequest request;
    ASSERT_NO_FATAL_FAILURE(ExpectWaitingThenRequest(TXMSG_LEAGUE_ROOM_LIST, &request));
    EXPECT_EQ(BodyI32(request, 144), 301002);
    Step(0.1f);
    EXPECT_EQ(ShownBox(), nullptr) << "the notice closes on success";
    EXPECT_EQ(QuamLogicLayer::m_ClubInfo.iClubID, 301002);
    EXPECT_TRUE(dynamic_cast<MJLB_ClubInfoItem*>(clubs->GetSlideItemByIndex(1))->IsItemSelected());
    // Only one club is chosen at a time, so the earlier item must lose its mark.
    EXPECT_FALSE(dynamic_cast<MJLB_ClubInfoItem*>(clubs->GetSlideItemByIndex(0))->IsItemSelected());
    EXPECT_EQ(Window()->GetRoomList()->GetItemCount(), 2) << "three rooms, two rows";
    EXPECT_EQ(Window()->GetBottomInfo()->GetClubInfo().iClubID, 301002);
}

// Rooms fill the rows in pairs: 11110 and 11111, 11112 and 11113, then 11114 alone.
TEST_F(ClubWindowsTest, FiveRoomsMakeThreeRowsTheLastWithAnEmptyRightHalf) {
    ASSERT_TRUE(EnterClubs(kTwoClubs, OpenRooms(5)));
    LobbyNewSlideLayer* rows = Window()->GetRoomList();
    ASSERT_EQ(rows->GetItemCount(), 3);
    auto* last = dynamic_cast<MJLB_ClubRoomItem*>(rows->GetSlideItemByIndex(2));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetRoom(0).iRoomCode, 11114);
    // Room code 0 marks a half without a room.
    EXPECT_EQ(last->GetRoom(1).iRoomCode, 0);
    EXPECT_NE(last->GetHalf(0), nullptr);
    EXPECT_EQ(last->GetHalf(1), nullptr) << "a half without a room draws nothing";
    EXPECT_EQ(last->GetJoinButton(1), nullptr) << "and has no join button";
    auto* first = dynamic_cast<MJLB_ClubRoomItem*>(rows->GetSlideItemByIndex(0));
    EXPECT_EQ(first->GetRoom(1).iRoomCode, 11111);
    // Mahjong rule value 25: the rule bit and four players.
    const std::string rule = MJLB_Text::GetClubRuler(2) + std::string(" ") + MJLB_Text::GetClubRuler(6);
    // 25 is binary 11001: bit 0 picks entry 2, and the player count (25 >> 1) & 7 = 4 picks entry
    // 6.
    EXPECT_TRUE(Shows(first->GetHalf(0), rule));
    EXPECT_TRUE(Shows(first->GetHalf(0), "四人麻将"));
    EXPECT_EQ(first->GetSeats(0).size(), 4u);
}

TEST_F(ClubWindowsTest, JoinLooksTheRoomUpAndEntersTheTableAndAFailedJoinRefreshesTheRooms) {
    // Two rooms make one row, so the join buttons 0 and 1 of that row belong to 24680 and 13579.
    std::vector<Room> rooms = {{24680, 8, "", "", 0, "", 21}, {13579, 8, "", "", 0, "", 21}};
    ASSERT_TRUE(EnterClubs(kTwoClubs, rooms));
    auto* row = dynamic_cast<MJLB_ClubRoomItem*>(Window()->GetRoomList()->GetSlideItemByIndex(0));
    ASSERT_NE(row, nullptr);

    // A lookup that fails: its text, whose confirm refreshes the club's rooms.
    web.Answer(TXMSG_JOIN_ROOM, LobbyAnswer::Fail(5, "房间已解散"));
    // Scripted ahead because confirming the box sends this request. It leaves out 13579, as the
    // server would once that room is dissolved.
    web.Answer(TXMSG_LEAGUE_ROOM_LIST, LeagueRoomsAnswer(301001, "一号俱乐部", 0, {rooms[0]}));
    Tap(row->GetJoinButton(1));
    LobbyWebRequest lookup;
    ASSERT_NO_FATAL_FAILURE(ExpectWaitingThenRequest(TXMSG_JOIN_ROOM, &lookup));
    EXPECT_EQ(BodyI32(lookup, 144), 13579);
    Step(0.1f);
    EXPECT_EQ(BoxText(), "房间已解散");
    // This confirm starts a request, so the waiting notice is expected next, not an empty screen.
    ConfirmBoxIntoWaiting();
    ASSERT_NO_FATAL_FAILURE(ExpectWaitingThenRequest(TXMSG_LEAGUE_ROOM_LIST));
    Step(0.1f);
    ASSERT_EQ(Window()->GetRoomList()->GetItemCount(), 1);
    // The refresh filled the list anew, so the row is fetched again; the old pointer may belong to
    // a removed item.
    row = dynamic_cast<MJLB_ClubRoomItem*>(Window()->GetRoomList()->GetSlideItemByIndex(0));
    EXPECT_EQ(row->GetRoom(1).iRoomCode, 0) << "the dissolved room is gone";

    // A lookup that names the room's server: the table of that room.
    web.Answer(TXMSG_JOIN_ROOM, LobbyJoinRoomAnswer(24680, 21, 7, kServerDdz));
    Tap(row->GetJoinButton(0));
    ASSERT_NO_FATAL_FAILURE(ExpectWaitingThenRequest(TXMSG_JOIN_ROOM, &lookup));
    EXPECT_EQ(BodyI32(lookup, 144), 24680);
    Step(0.1f);
    // The lookup stores the code in a static member of the room list, and the table is then
    // entered with it.
    EXPECT_EQ(QuamRoomListLayer::m_iRoomCode, 24680);
    ASSERT_NO_FATAL_FAILURE(AuthenticateTable(24680));
}

TEST_F(ClubWindowsTest, AnOwnerSeesNoQuitAndLeavingTheOnlyClubOpensTheEntryWindow) {
    // The last argument makes the player the owner; 0 in the second half makes him a plain member.
    ASSERT_TRUE(EnterClubs({kTwoClubs[0]}, OpenRooms(1), 1));
    ZorvButton* quit = Window()->GetBottomInfo()->GetQuitButton();
    // The button exists for an owner too and is only hidden, so it must be checked for visibility
    // and not for null.
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(quit->isVisible()) << "the owner cannot leave";
    Window()->OnBtnClose(nullptr);
    Step(0.1f);

    AnswerClubs({kTwoClubs[0]}, OpenRooms(1), 0);
    ASSERT_TRUE(OpenClubs());
    // Taken from the newly opened window; the earlier pointer belonged to the closed one.
    quit = Window()->GetBottomInfo()->GetQuitButton();
    ASSERT_TRUE(quit && quit->isVisible());
    Tap(quit);
    EXPECT_EQ(BoxText(), ClubText(23)) << "asked first";
    // Nothing is sent before the question is confirmed, so the answer can still be scripted here.
    web.Answer(TXMSG_QUIT_CLUB, lobbytest::OkAnswer());
    ConfirmBoxIntoWaiting();
    LobbyWebRequest request;
    ASSERT_NO_FATAL_FAILURE(ExpectWaitingThenRequest(TXMSG_QUIT_CLUB, &request));
    EXPECT_EQ(BodyI32(request, 144), 301001);
    Step(0.1f);
    EXPECT_EQ(Window(), nullptr) << "no club left: the main window goes";
    ASSERT_NE(Entry(), nullptr);
    // The club also has to leave the static list, since an empty list is what leads to the entry
    // window.
    EXPECT_TRUE(QuamLogicLayer::m_vcLeagueInfo.empty());
}

TEST_F(ClubWindowsTest, InvalidTokenOfARefreshGoesToTheRoomListsHandling) {
    ASSERT_TRUE(EnterClubs(kTwoClubs, OpenRooms(1)));
    web.Answer(TXMSG_LEAGUE_ROOM_LIST, LobbyAnswer::Fail(97, "登录已失效"));
    // Posts the refresh notice directly, without a tap; the request for the chosen club's rooms
    // follows it.
    mjlbclub::Post(mjlbclub::kNoticeRefreshClubInfo);
    ASSERT_NO_FATAL_FAILURE(ExpectWaitingThenRequest(TXMSG_LEAGUE_ROOM_LIST));
    Step(0.1f);
    EXPECT_EQ(BoxText(), "登录已失效");
    GameMsgBox* box = ShownBox();
    ASSERT_NE(box, nullptr);
    // The text alone would not tell this box from an ordinary failure. Its owner and its confirm
    // handler do: confirming leaves the room list, where the box of a failed join refreshes the
    // rooms.
    EXPECT_EQ(box->m_pOperateLayer, Rooms()) << "the room list's invalid-token box";
    EXPECT_EQ(box->m_pfnConfirm, engine::menuSelector(&QuamRoomListLayer::OnQuitRoomList)) << "whose confirm leaves";
}

}  // namespace
