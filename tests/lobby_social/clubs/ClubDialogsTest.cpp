// The club dialogs by touch, over the scripted web interface: the join keypad and its one
// lookup, the club preview and the application, the applications window with its read marks,
// accepting and refusing invitations, and the create dialog with the agent-application page.
#include "lobby_social/clubs/ClubsTestEnv.h"

namespace {

using namespace clubstest;

// The player's own club in tests that start in the main window; the keypad test types its id
// 301001 digit by digit.
const Club kClub = {301001, "一号俱乐部", ""};

// The same dialogs open from the entry window and from the main window, so the helpers take the
// window that was tapped as opener or parent.
class ClubDialogsTest : public ClubsTest {
protected:
    // Searches again at each call, and a null result is how the tests see that the keypad has
    // closed. Fetch it anew after a lookup instead of keeping the old pointer.
    MJLB_ClubJoinLayer* Keypad(engine::Node* opener) { return Dialog<MJLB_ClubJoinLayer>(opener, MJLB_ClubLogicLayer::TAG_JOIN); }
    // Keys are the digits 0 to 9 or the KEY_ constants. The sixth digit starts the lookup by
    // itself, so a test that expects a request scripts its answer before that tap.
    void TapKeys(MJLB_ClubJoinLayer* keypad, std::initializer_list<int> keys) {
        for (int key : keys) Tap(keypad->GetKey(key));
    }
    static MJLB_ClubJoinPopLayer* Preview(engine::Node* parent) { return Find<MJLB_ClubJoinPopLayer>(parent); }
    std::string InviteFile() const { return MJLB_ClubLogic::GetInviteFilePath(); }
};

TEST_F(ClubDialogsTest, TheKeypadLooksUpOnceAtTheSixthDigitWithDeleteAndClear) {
    ASSERT_TRUE(EnterClubs({}, {}));
    ASSERT_NE(Entry(), nullptr);
    Tap(FindButton(Entry(), "mjlb_club_join_club.png"));
    MJLB_ClubJoinLayer* keypad = Keypad(Entry());
    ASSERT_NE(keypad, nullptr);
    EXPECT_FALSE(keypad->GetCodeLabel()->isVisible());
    Tap(keypad->GetKey(MJLB_ClubJoinLayer::KEY_DELETE));
    EXPECT_STREQ(keypad->GetCodeText(), "") << "delete with no digit does nothing";
    // Clear drops both digits at once and hides the label again, as before the first digit.
    TapKeys(keypad, {4, 5, MJLB_ClubJoinLayer::KEY_CLEAR});
    EXPECT_STREQ(keypad->GetCodeText(), "");
    EXPECT_FALSE(keypad->GetCodeLabel()->isVisible());
    TapKeys(keypad, {7});
    EXPECT_STREQ(keypad->GetCodeText(), "7") << "clear then a digit shows just that digit";
    EXPECT_STREQ(keypad->GetCodeLabel()->m_szPending, "7");
    // 7, 8, 9, then delete leaves 78, and 1, 2, 3 make 78123. That is five digits, one short of a
    // lookup.
    TapKeys(keypad, {8, 9, MJLB_ClubJoinLayer::KEY_DELETE, 1, 2, 3});
    EXPECT_STREQ(keypad->GetCodeText(), "78123");
    Step(0.2f);
    EXPECT_GT(Screenshot("club_join_keypad"), 8);

    // Scripted before the sixth digit goes in. The last argument is the apply flag: 1 leads to the
    // preview, while 0 and 2 do not.
    web.Answer(TXMSG_CLUB_INFO, ClubInfoAnswer(781234, "新俱乐部", 1));
    TapKeys(keypad, {4});
    EXPECT_EQ(keypad->GetClubID(), 781234);
    // The keypad is still open here because the waiting notice comes before the request. A digit
    // accepted now could change the id that is about to be asked.
    Tap(keypad->GetKey(5));  // a seventh digit, before the lookup
    EXPECT_STREQ(keypad->GetCodeText(), "781234") << "the seventh digit is ignored";
    LobbyWebRequest lookup;
    // A fatal failure inside the helper only returns from the helper. The wrapper ends the test
    // too, so the lines below never read an unfilled request.
    ASSERT_NO_FATAL_FAILURE(ExpectWaitingThenRequest(TXMSG_CLUB_INFO, &lookup));
    // The request's own fields start at offset 144: the club id first and, in a join request, the
    // mode at 148.
    EXPECT_EQ(BodyI32(lookup, 144), 781234);
    Step(0.2f);
    EXPECT_EQ(web.Count(TXMSG_CLUB_INFO), 1) << "one lookup";
    EXPECT_EQ(Keypad(Entry()), nullptr) << "the keypad closes after the lookup";
    MJLB_ClubJoinPopLayer* preview = Preview(Entry());
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(Shows(preview, "新俱乐部"));
    Step(0.2f);
    EXPECT_GT(Screenshot("club_preview"), 8);

    // Applying: web type 107 mode 1, then club text 20; the application is pending.
    web.Answer(TXMSG_JOIN_CLUB, lobbytest::OkAnswer());
    Tap(FindButton(preview, "btn_msg_bg_normal_0.png"));
    LobbyWebRequest apply;
    ASSERT_NO_FATAL_FAILURE(ExpectWaitingThenRequest(TXMSG_JOIN_CLUB, &apply));
    EXPECT_EQ(BodyI32(apply, 144), 781234);
    EXPECT_EQ(BodyI32(apply, 148), 1);
    Step(0.1f);
    EXPECT_EQ(BoxText(), ClubText(20));
    EXPECT_EQ(Preview(Entry()), nullptr);
    // The application is kept in a static list, so it outlives the preview. The second attempt
    // below starts from this state.
    ASSERT_EQ(QuamLogicLayer::m_vcUserClubApplyInfo.size(), 1u);
    // The second attempt shows the same club text 20. With this box left open, the last check
    // could read the old box and pass without a new one.
    ConfirmBox();

    // The same club again is not looked up.
    Tap(FindButton(Entry(), "mjlb_club_join_club.png"));
    // All six digits go in with no answer scripted, since this attempt must not reach the web
    // interface; the lookup count stays at 1.
    TapKeys(Keypad(Entry()), {7, 8, 1, 2, 3, 4});
    Step(0.2f);
    EXPECT_EQ(web.Count(TXMSG_CLUB_INFO), 1);
    EXPECT_EQ(BoxText(), ClubText(20)) << "already applied";
}

// Three ways a completed code ends without a preview: the player's own club, a club whose apply
// flag is not 1, and a lookup the server refuses.
TEST_F(ClubDialogsTest, AClubOfTheKeypadThatOffersNoApplicationClosesWithoutAPreview) {
    ASSERT_TRUE(EnterClubs({kClub}, {}));
    Tap(FindButton(Window(), "mjlb_club_btn_join_club.png"));
    MJLB_ClubJoinLayer* keypad = Keypad(Window());
    ASSERT_NE(keypad, nullptr);
    // One of the player's own clubs: not looked up.
    TapKeys(keypad, {3, 0, 1, 0, 0, 1});
    Step(0.2f);
    EXPECT_EQ(BoxText(), ClubText(33));
    EXPECT_EQ(web.Count(TXMSG_CLUB_INFO), 0);
    EXPECT_EQ(Keypad(Window()), nullptr);
    ConfirmBox();

    // The keypad closes after each lookup, so each round scripts one answer and opens it again.
    for (int flag : {0, 2}) {
        web.Answer(TXMSG_CLUB_INFO, ClubInfoAnswer(123456, "不收人", flag));
        Tap(FindButton(Window(), "mjlb_club_btn_join_club.png"));
        TapKeys(Keypad(Window()), {1, 2, 3, 4, 5, 6});
        Step(0.2f);
        EXPECT_EQ(Keypad(Window()), nullptr) << flag;
        EXPECT_EQ(Preview(Window()), nullptr) << "apply flag " << flag << " offers no preview";
        // No box either: the keypad just closes and the player gets no message.
        EXPECT_EQ(ShownBox(), nullptr);
    }
    // A lookup the server refuses shows its text.
    web.Answer(TXMSG_CLUB_INFO, LobbyAnswer::Fail(3, "俱乐部不存在"));
    Tap(FindButton(Window(), "mjlb_club_btn_join_club.png"));
    // Any id that is not the player's own will do, because the scripted refusal decides the
    // result.
    TapKeys(Keypad(Window()), {9, 9, 9, 9, 9, 9});
    Step(0.2f);
    EXPECT_EQ(BoxText(), "俱乐部不存在");
}

TEST_F(ClubDialogsTest, OpeningTheApplicationsMarksInvitationsSeenAndAcceptingLeadsToTheMainWindow) {
    // The order matters: the list items and the lines of the read-invite file are both expected in
    // this order.
    const std::vector<Club> invites = {{401001, "甲俱乐部", ""}, {401002, "乙俱乐部", ""}};
    // A file left by an earlier run could already name these ids, and then the badge checked below
    // would not show.
    engine::FileUtils::getInstance()->removeFile(InviteFile());
    ASSERT_TRUE(EnterClubs({}, {}, 0, invites, {{501001, "申请中", ""}}));
    ASSERT_NE(Entry(), nullptr);
    ASSERT_NE(Entry()->GetBadge(), nullptr) << "unseen invitations";
    EXPECT_TRUE(Entry()->GetBadge()->isVisible());

    Tap(FindButton(Entry(), "mjlb_club_apply_log.png"));
    ASSERT_NE(JoinLog(), nullptr);
    // The badge is hidden, not removed; without any invitations it is not created at all.
    EXPECT_FALSE(Entry()->GetBadge()->isVisible());
    // Opening the window is enough to write the ids of all current invitations, one per line.
    // Neither has to be answered first.
    EXPECT_EQ(readFile(InviteFile()), "401001\n401002\n");
    ASSERT_EQ(JoinLog()->GetList()->GetItemCount(), 2);
    EXPECT_TRUE(Shows(JoinLog()->GetList(), "甲俱乐部"));
    Step(0.2f);
    EXPECT_GT(Screenshot("club_applications"), 8);
    // Both tabs fill the same list, so the item count and the item type tell which one is shown.
    // Item pointers are fetched after the last tab change for that reason.
    Tap(JoinLog()->GetApplyTab());
    ASSERT_EQ(JoinLog()->GetList()->GetItemCount(), 1);
    EXPECT_NE(dynamic_cast<MJLB_ClubJoinSQItem*>(JoinLog()->GetList()->GetSlideItemByIndex(0)), nullptr);
    Tap(JoinLog()->GetInviteTab());
    ASSERT_EQ(JoinLog()->GetList()->GetItemCount(), 2);

    // Refusing one: mode 4, the item goes, the file keeps the other.
    auto* first = dynamic_cast<MJLB_ClubJoinYQItem*>(JoinLog()->GetList()->GetSlideItemByIndex(0));
    ASSERT_NE(first, nullptr);
    web.Answer(TXMSG_JOIN_CLUB, lobbytest::OkAnswer());
    Tap(first->GetRefuseButton());
    LobbyWebRequest answer;
    ASSERT_NO_FATAL_FAILURE(ExpectWaitingThenRequest(TXMSG_JOIN_CLUB, &answer));
    EXPECT_EQ(BodyI32(answer, 144), 401001);
    EXPECT_EQ(BodyI32(answer, 148), 4);
    Step(0.1f);
    ASSERT_NE(JoinLog(), nullptr);
    EXPECT_EQ(JoinLog()->GetList()->GetItemCount(), 1);
    // The file follows the list: with 401001 refused, only 401002 is still a current invitation.
    EXPECT_EQ(readFile(InviteFile()), "401002\n");

    // Accepting the last one from the entry window: mode 3, then the clubs again and the main window.
    auto* last = dynamic_cast<MJLB_ClubJoinYQItem*>(JoinLog()->GetList()->GetSlideItemByIndex(0));
    ASSERT_NE(last, nullptr);
    web.Answer(TXMSG_JOIN_CLUB, lobbytest::OkAnswer());
    // Accepting makes the client ask for the clubs again, so that answer is scripted before the
    // tap as well. It holds the accepted club, and one club is enough to open the main window.
    AnswerClubs({{401002, "乙俱乐部", ""}}, {});
    Tap(last->GetAcceptButton());
    ASSERT_NO_FATAL_FAILURE(ExpectWaitingThenRequest(TXMSG_JOIN_CLUB, &answer));
    EXPECT_EQ(BodyI32(answer, 148), 3);
    // Several requests follow each other here, each after its waiting notice, so the test polls
    // for up to a second instead of stepping a fixed time.
    ASSERT_TRUE(StepUntil([] { return Window() != nullptr; }, 1.0f)) << "the main window follows";
    Step(0.1f);
    EXPECT_EQ(Entry(), nullptr);
    EXPECT_EQ(JoinLog(), nullptr) << "no invitation left: the window closed";
    EXPECT_EQ(readFile(InviteFile()), "");
    EXPECT_EQ(Window()->GetClubList()->GetItemCount(), 1);
    EXPECT_EQ(ShownBox(), nullptr);
}

// The same refusal from the main window. The player still has a club, so only the applications
// window goes.
TEST_F(ClubDialogsTest, RefusingTheLastInvitationRemovesItsItemAndClosesTheWindow) {
    ASSERT_TRUE(EnterClubs({kClub}, {}, 0, {{401003, "丙俱乐部", ""}}));
    ASSERT_NE(Window()->GetBadge(), nullptr);
    Tap(FindButton(Window(), "mjlb_club_btn_apply_log.png"));
    ASSERT_NE(JoinLog(), nullptr);
    auto* item = dynamic_cast<MJLB_ClubJoinYQItem*>(JoinLog()->GetList()->GetSlideItemByIndex(0));
    ASSERT_NE(item, nullptr);
    web.Answer(TXMSG_JOIN_CLUB, lobbytest::OkAnswer());
    Tap(item->GetRefuseButton());
    Step(0.2f);
    EXPECT_EQ(JoinLog(), nullptr);
    EXPECT_TRUE(QuamLogicLayer::m_vcUserClubInviteInfo.empty());
    EXPECT_NE(Window(), nullptr) << "the main window stays";
}

TEST_F(ClubDialogsTest, TheCreateDialogOffersCreatingByFlagBitSixAndOtherwiseTheAgentPage) {
    // Set before the clubs are entered, so the flags are known when the dialog chooses its button.
    // The value is 32 + 64 = 96.
    web.SetDefault(TXMSG_USER_INFO, UserFlags(1u << 5 | 1u << 6));
    ASSERT_TRUE(EnterClubs({}, {}));
    Tap(FindButton(Entry(), "mjlb_club_create_club.png"));
    auto* dialog = Dialog<MJLB_ClubCreateLayer>(Entry(), MJLB_ClubLogicLayer::TAG_CREATE);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Shows(dialog, ClubText(9)));
    Step(0.2f);
    EXPECT_GT(Screenshot("club_create_dialog"), 8);
    ASSERT_NE(FindButton(dialog, "btn_msg_bg_normal_1.png"), nullptr);
    // The create and the agent button share one background picture. Only the text picture tells
    // them apart: text0 here, text3 for the agent page.
    EXPECT_NE(engine::dumpTree(dialog).find("mjlb_club_btn_text0.png"), std::string::npos) << "the create button";
    Tap(FindButton(dialog, "btn_msg_bg_normal_1.png"));
    Step(0.1f);
    // With no text configured the box falls back to club text 27, and the dialog closes behind it.
    EXPECT_EQ(BoxText(), ClubText(27));
    EXPECT_EQ(Dialog<MJLB_ClubCreateLayer>(Entry(), MJLB_ClubLogicLayer::TAG_CREATE), nullptr);
    ConfirmBox();

    // The downloaded text, read to at most 255 characters.
    writeFile(writable() + "actDynConf.conf", "[LEAGUE_CONF_INFO]\ncreate_league_txt = " + std::string(300, 'c') + "\n");
    // The clubs were not entered again after the file was written, so the new text must be picked
    // up by the dialog itself.
    Tap(FindButton(Entry(), "mjlb_club_create_club.png"));
    auto* again = Dialog<MJLB_ClubCreateLayer>(Entry(), MJLB_ClubLogicLayer::TAG_CREATE);
    ASSERT_NE(again, nullptr);
    Tap(FindButton(again, "btn_msg_bg_normal_1.png"));
    Step(0.1f);
    EXPECT_EQ(BoxText(), std::string(255, 'c'));
}

TEST_F(ClubDialogsTest, TheAgentPageCarriesTheUserOnlyOnTheWebInterfacesHost) {
    ASSERT_TRUE(EnterClubs({}, {}));
    // The lambda returns nothing, as the ASSERT macros require. A failed ASSERT leaves only the
    // lambda, so the checks after each call still run.
    auto openAgentPage = [this] {
        Tap(FindButton(Entry(), "mjlb_club_create_club.png"));
        auto* dialog = Dialog<MJLB_ClubCreateLayer>(Entry(), MJLB_ClubLogicLayer::TAG_CREATE);
        ASSERT_NE(dialog, nullptr);
        EXPECT_NE(engine::dumpTree(dialog).find("mjlb_club_btn_text3.png"), std::string::npos) << "the agent button";
        Tap(FindButton(dialog, "btn_msg_bg_normal_1.png"));
        Step(0.1f);
    };
    // No page: the configured text, else club text 28.
    openAgentPage();
    EXPECT_EQ(BoxText(), ClubText(28));
    ConfirmBox();
    // Each write replaces the whole file, so a key from an earlier step is gone in the next one.
    writeFile(writable() + "actDynConf.conf", "[LEAGUE_CONF_INFO]\napply_agent_text = 请联系群主\n");
    openAgentPage();
    EXPECT_EQ(BoxText(), "请联系群主");
    ConfirmBox();
    EXPECT_TRUE(device.vcWebViews.empty());

    // An address on the scripted web interface itself, which makes it the one host that may
    // receive the user's data.
    const std::string own = web.Url("agent/apply");
    writeFile(writable() + "actDynConf.conf", "[LEAGUE_CONF_INFO]\napply_agent_url = " + own + "\n");
    // Starts capturing before the page opens, so whatever is logged while the address is built is
    // included.
    LogCapture log;
    openAgentPage();
    ASSERT_EQ(device.vcWebViews.size(), 1u);
    EXPECT_EQ(device.vcWebViews[0].strUrl, own + "?userId=" + std::to_string(userId) + "&userToken=" + kToken +
                                               "&openId=openid-1&wxPid=1000");
    EXPECT_EQ(device.vcWebViews[0].iEffect, 17);
    EXPECT_FALSE(log.contains(kToken)) << "the token is never logged";

    // The address must arrive unchanged, without a query: the user token may not leave for a
    // foreign host.
    writeFile(writable() + "actDynConf.conf", "[LEAGUE_CONF_INFO]\napply_agent_url = http://agents.example/apply\n");
    openAgentPage();
    // The device keeps the earlier page in its list, so the new one is at index 1.
    ASSERT_EQ(device.vcWebViews.size(), 2u);
    EXPECT_EQ(device.vcWebViews[1].strUrl, "http://agents.example/apply") << "another host gets no user";
}

}  // namespace
