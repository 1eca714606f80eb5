// What the room list does besides the two dialogs: the return to the foreground by the time
// away (engine clock), the room-card refresh (web type 49, short and refused answers
// included), the pending room and invitations of the current-room check (web type 36), the
// texts a lobby web page returns (hostile ones included) and the club entry.
#include "lobby/rooms/RoomsTestEnv.h"

#include "engine/KeypadDispatcher.h"

namespace {

using namespace roomstest;

// The application's windows with the game shares recorded.
class RecordingWindows : public AppWindowFactory {
public:
    // Keeps the arguments instead of opening a share window, so a test can compare the whole call
    // as one list.
    void RunGameShare(int gameId, int confPos, int extra) override { gameShares.push_back({gameId, confPos, extra}); }
    std::vector<std::vector<int>> gameShares;
};

class RoomLobbyEventsTest : public RoomsTest {
protected:
    void SetUp() override {
        RoomsTest::SetUp();
        // The pointer does not own the windows; they are a member of the fixture and live as long
        // as the test. It is set before any test enters the lobby.
        factory = &windows;
        // The current-room check answers "no pending room" unless a test queues another.
        web.SetDefault(TXMSG_CHECK_ROOM_CODE, LobbyCheckRoomAnswer(0, "", 0, 0, 0));
        web.SetDefault(TXMSG_CHECK_INFULL, LobbyInfullAnswer(500, 30, 0));
    }
    // The application goes to the background for `seconds` of the engine's clock and comes
    // back; the room list's next task tick runs.
    void AwayFor(int seconds) {
        scene->GameEnterBackGround();
        // The clock moves between the two calls, so the room list measures exactly this time away.
        // The cast comes before the multiplication, since an int would overflow above 2147483
        // seconds.
        engine::steppedClock()->advanceMs(int64_t(seconds) * 1000);
        scene->GameEnterForeGround();
        Step(0.1f);
    }
    // Gives -1 when no box is shown, so a comparison fails with a readable value instead of
    // reading through a null pointer.
    static int BoxType() { return ShownBox() ? ShownBox()->m_iMsgBoxType : -1; }
    int UserInfoRequests() { return web.Count(TXMSG_USER_INFO); }

    RecordingWindows windows;
};

struct Away {
    const char* name;
    int seconds;
    bool checksRoom;   // web types 49 and 36
    bool logsInAgain;  // web type 7, quietly
    bool logsOut;
};

class ForegroundTest : public RoomLobbyEventsTest, public ::testing::WithParamInterface<Away> {};

TEST_P(ForegroundTest, TimeAwayDecidesBetweenRoomCheckQuietLoginAndLogout) {
    const Away& c = GetParam();
    ASSERT_TRUE(EnterLobby());
    // Entering the lobby already sends a login request, so only the difference from this count
    // tells whether the return sent another.
    const int logins = UserInfoRequests();
    Lobby()->setTag(77);
    // After a logout the new lobby's login is refused, so it ends on the login screen.
    if (c.logsOut) web.Answer(TXMSG_USER_INFO, LobbyAnswer::Fail(97, "登录已失效"));
    AwayFor(c.seconds);
    Step(0.3f);
    EXPECT_EQ(web.Count(TXMSG_CHECK_ROOM_CODE), c.checksRoom ? 1 : 0);
    // When no request is expected the wait is cut to 100, so these cases do not sit out the full
    // 1000.
    EXPECT_EQ(web.WaitRequest(TXMSG_CHECK_INFULL, nullptr, c.checksRoom ? 1000 : 100), c.checksRoom);
    // Has to be read before the loading steps below: after a logout the new lobby logs in too, and
    // that request would raise the count.
    EXPECT_EQ(UserInfoRequests() - logins, c.logsInAgain ? 1 : 0);
    if (c.checksRoom || c.logsInAgain) {
        EXPECT_EQ(ShownBox(), nullptr) << "the waiting box closed";
        EXPECT_TRUE(InLobby());
        EXPECT_EQ(Lobby()->getTag(), 77) << "the same lobby";
        EXPECT_FALSE(QuamLogicLayer::m_UserInfo.bSkipLoginNotice) << "the quiet login used up its flag";
    }
    if (c.logsOut) {
        EXPECT_EQ(QuamLogicLayer::m_UserInfo.iUserID, 0);
        ASSERT_TRUE(StepUntil([] { return Lobby() && Lobby()->getTag() != 77; }, 0.5f)) << "the lobby view is rebuilt";
        ASSERT_TRUE(LoadToLogin());
    }
}

// The values sit on both sides of each limit, and each limit belongs to the milder case: up to 600
// s the room is checked, from 601 to 3600 s the player is logged in again, and from 3601 s the
// player is logged out. The names become part of the test names, so they may hold no spaces.
INSTANTIATE_TEST_SUITE_P(Times, ForegroundTest,
                         ::testing::Values(Away{"TenMinutes", 600, true, false, false},
                                           Away{"TenMinutesAndASecond", 601, false, true, false},
                                           Away{"AnHour", 3600, false, true, false},
                                           Away{"AnHourAndASecond", 3601, false, false, true}),
                         [](const ::testing::TestParamInfo<Away>& info) { return std::string(info.param.name); });

TEST_F(RoomLobbyEventsTest, NothingIsCheckedWhileTheShopIsOpen) {
    ASSERT_TRUE(EnterLobby());
    QuamRoomListLayer::m_iIfIntoChge = 1;
    // 5000 s is past the hour that would otherwise log the player out, so the user ID that is
    // still set shows that the open shop holds back the logout as well as the checks.
    AwayFor(5000);
    Step(0.3f);
    EXPECT_EQ(web.Count(TXMSG_CHECK_ROOM_CODE), 0);
    EXPECT_EQ(web.Count(TXMSG_CHECK_INFULL), 0);
    EXPECT_NE(QuamLogicLayer::m_UserInfo.iUserID, 0);
    EXPECT_EQ(ShownBox(), nullptr);
}

TEST_F(RoomLobbyEventsTest, RoomCardAnswerTakesTheCountAtEightOnlyWhenItIsThere) {
    // Each answer is followed by a good one with a count of its own; answers reach the room
    // list in order, so the first change seen must be the good one's.
    struct Case {
        const char* name;
        std::string answer;
    };
    // The count takes bytes 8 to 11. The first answer has 4 + 4 + 1 = 9 bytes, so it reaches the
    // count's place but ends three bytes early.
    const Case cases[] = {
        {"too short for the count", LobbyAnswer().I32(0).I32(500).Raw("\x09").Bytes()},
        {"refused", LobbyAnswer::Fail(5, "busy")},
        {"empty", std::string()},
        {"the same count", LobbyInfullAnswer(500, 30, 0)},
    };
    ASSERT_TRUE(EnterLobby());
    int marker = 40;
    for (const Case& c : cases) {
        QuamLogicLayer::m_UserInfo.iRoomCardNum = 30;
        // Brings the number in the lobby's corner back to 30 as well; otherwise it would still
        // show the marker of the case before.
        Lobby()->CallBackRoomCardChanged();
        web.Answer(TXMSG_CHECK_INFULL, c.answer);
        // Ten seconds is within the ten minutes that lead to the room check, and that return also
        // asks for the room cards.
        AwayFor(10);
        GameMsgBox::shareMessageBox()->CloseDialog(0);
        // The markers run from 41 to 44, one for each case, so a count that arrives late from an
        // earlier case cannot pass for this one.
        web.Answer(TXMSG_CHECK_INFULL, LobbyInfullAnswer(500, ++marker, 0));
        AwayFor(10);
        ASSERT_TRUE(StepUntil([] { return QuamLogicLayer::m_UserInfo.iRoomCardNum != 30; }, 5.0f)) << c.name;
        EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, marker) << c.name << " changed nothing";
        EXPECT_EQ(Lobby()->m_pUserInfoLayer->m_pRoomCardNum->m_iNum, marker) << c.name << ": the lobby's corner";
        GameMsgBox::shareMessageBox()->CloseDialog(0);
    }
}

TEST_F(RoomLobbyEventsTest, PendingRoomOfTheCheckIsEnteredAgain) {
    ASSERT_TRUE(EnterLobby());
    // For kind 1 the text field holds the room code itself, which is why the table is entered with
    // 24680 although no key was tapped.
    web.Answer(TXMSG_CHECK_ROOM_CODE, LobbyCheckRoomAnswer(1, "24680", 21, kServerDdz, 0));
    AwayFor(30);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iInviteType, 0) << "the invite kind is used up";
    ASSERT_NO_FATAL_FAILURE(AuthenticateTable(24680));
    EXPECT_EQ(QuamRoomListLayer::m_iRoomCode, 24680);
}

TEST_F(RoomLobbyEventsTest, InvitationOfKindThreeAsksAndGoesOnWithTheLobbysPopUps) {
    ASSERT_TRUE(EnterLobby());
    // For kind 3 the same text field holds the question to show. Confirming it closes the box and
    // enters nothing, even though the answer names a game and a server.
    web.Answer(TXMSG_CHECK_ROOM_CODE, LobbyCheckRoomAnswer(3, "好友邀请你一起玩", 21, kServerDdz, 0));
    AwayFor(30);
    EXPECT_EQ(BoxText(), "好友邀请你一起玩");
    EXPECT_EQ(BoxType(), MSG_BOX_CONFIRM_COUNTDOWN);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iInviteType, 0);
    ConfirmBox();
    EXPECT_EQ(ShownBox(), nullptr);
    EXPECT_EQ(View(), nullptr) << "no table is entered";
}

TEST_F(RoomLobbyEventsTest, InvitationOfKindFourCountsDownAndEntersTheLockedRoom) {
    ASSERT_TRUE(EnterLobby());
    // For kind 4 the text field is taken by the message, so the room code has to come from the
    // player's record.
    QuamLogicLayer::m_UserInfo.iRoomCode = 97531;
    web.Answer(TXMSG_CHECK_ROOM_CODE, LobbyCheckRoomAnswer(4, "即将进入房间", 21, kServerDdz, 0));
    AwayFor(30);
    EXPECT_EQ(BoxText(), "即将进入房间");
    EXPECT_EQ(BoxType(), MSG_BOX_TIP_COUNTDOWN_LARGE);
    EXPECT_EQ(View(), nullptr);
    // No view exists while the box counts down; this step runs past its end, and only then is the
    // table entered.
    Step(3.5f);
    ASSERT_NO_FATAL_FAILURE(AuthenticateTable(97531));
}

TEST_F(RoomLobbyEventsTest, WebPageTextsChangeRoomCardsOpenTheDialogAndCopyText) {
    ASSERT_TRUE(EnterLobby());
    device.CallbackWebReturnParam("update_secondMoney_0");
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, 30) << "0 changes nothing";
    // 99999999999 does not fit an int. It is treated like a missing number and not cut to some
    // other count.
    device.CallbackWebReturnParam("update_secondMoney_99999999999");
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, 30) << "out of range counts as missing";
    device.CallbackWebReturnParam("update_secondMoney_88");
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, 88);
    EXPECT_EQ(Lobby()->m_pUserInfoLayer->m_pRoomCardNum->m_iNum, 88);

    device.CallbackWebReturnParam("copy_text_");
    EXPECT_TRUE(device.vcClipboard.empty()) << "nothing to copy";
    const std::string longText(100000, 'Z');
    LogCapture log;
    device.CallbackWebReturnParam(("copy_text_" + longText).c_str());
    ASSERT_EQ(device.vcClipboard.size(), 1u);
    EXPECT_EQ(device.vcClipboard[0], longText);
    // Looks only for the start of the logged text, while the clipboard above must hold all 100000
    // characters.
    EXPECT_TRUE(log.contains("QuamRoomListLayer::CallbackWebReturnParam param=copy_text_ZZZ"));

    device.CallbackWebReturnParam("wx_share_1_21_3");
    ASSERT_EQ(windows.gameShares.size(), 1u);
    // The web text names the position first and the game second, the window call the other way
    // round: 1_21_3 arrives as 21, 1, 3.
    EXPECT_EQ(windows.gameShares[0], (std::vector<int>{21, 1, 3}));

    // Set to a club first, so the 0 checked at the end shows that the web text opens the dialog
    // for a personal room.
    QuamRoomListLayer::m_iCreatClubID = 5;
    device.CallbackWebReturnParam("auto_game_30");
    Step(0.2f);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Page()->m_iGameID, 30);
    EXPECT_EQ(QuamRoomListLayer::m_iCreatClubID, 0);
}

TEST_F(RoomLobbyEventsTest, InvitationShareFormatsLobbyText98OnlyWithExactlyTwoTexts) {
    ASSERT_TRUE(EnterLobby());
    CopyBounded(QuamLogicLayer::m_LobbyInfo.szShareContent, 90, "快来玩");
    device.CallbackWebReturnParam("wx_share");
    ASSERT_EQ(device.vcShares.size(), 1u);
    // Refers into the list of shares, which can move its elements when another share is added, so
    // it is read only before the loop below.
    const LobbyDeviceStandIn::Share& share = device.vcShares[0];
    EXPECT_EQ(share.iPlatform, 2);
    EXPECT_EQ(share.strText, "Nick邀请你加入牌局：快来玩");
    EXPECT_EQ(share.strUrl, web.Url("invite_url") + "?spreadId=" + std::to_string(userId));
    EXPECT_EQ(share.strImage, "EMPTY");
    EXPECT_EQ(share.strKeyUrl, "emptyKeyUrl");
    EXPECT_EQ(share.strTag, "normal_lobby_web_view_wx_share");

    // A replaced text file whose line 98 is no format of two texts is shared as it stands.
    for (const char* text : {"%s%s%s邀请", "%s邀请%d", "%n%s", "没有格式"}) {
        QuamLobbyText::g_szLobbyText[98] = text;
        device.CallbackWebReturnParam("wx_share");
        EXPECT_EQ(device.vcShares.back().strText, text);
    }
    // The invitation address of the activity configuration wins over the server's.
    writeFile(writable() + "actDynConf.conf", "[GAME_CONFIG]\nhttp_yaoqing_url2 = http://share.example/i\n");
    device.CallbackWebReturnParam("wx_share");
    EXPECT_EQ(device.vcShares.back().strUrl, "http://share.example/i?spreadId=" + std::to_string(userId));
}

TEST_F(RoomLobbyEventsTest, ClubButtonOpensTheEntryWindowWithoutClubsAndTheBackKeyClosesIt) {
    web.SetDefault(TXMSG_USER_INFO, [] {
        LobbyUserInfoRecord user;
        user.uFlags = 1u << 5;  // a player past the novice: the club button
        return user.Bytes();
    }());
    // Both lists succeed with no entries, so the button leads to the entry window and not to the
    // club layer, which the two tag checks below tell apart.
    web.Answer(TXMSG_LEAGUE_LIST, LobbyAnswer().I32(0).I32(0).Bytes());
    web.Answer(TXMSG_CLUB_INVITES, LobbyAnswer().I32(0).I32(0).I32(0).Bytes());
    ASSERT_TRUE(EnterLobby());
    TapButton(Lobby()->m_pMainLayer.get(), "quam_lob_club.png");
    Step(0.2f);
    EXPECT_EQ(ShownBox(), nullptr);
    ASSERT_NE(Rooms()->getChildByTag(QuamRoomListLayer::TAG_CLUB_LOGIC_LAYER), nullptr);
    EXPECT_EQ(Rooms()->getChildByTag(QuamRoomListLayer::TAG_CLUB_LAYER), nullptr);
    // The key is only injected here; the frames after it deliver it and let the window be removed
    // before the check.
    engine::injectKey(engine::KeyCode::Back);
    engine::stepFrames(2);
    EXPECT_EQ(Rooms()->getChildByTag(QuamRoomListLayer::TAG_CLUB_LOGIC_LAYER), nullptr);

    // The second press asks for the list again, and a refusal shows its text where the first press
    // opened the window.
    web.Answer(TXMSG_LEAGUE_LIST, LobbyAnswer::Fail(97, "登录已失效"));
    TapButton(Lobby()->m_pMainLayer.get(), "quam_lob_club.png");
    Step(0.2f);
    EXPECT_EQ(BoxText(), "登录已失效");
}

}  // namespace
