// The partner table's widgets in a room played against the scripted table server over real
// sockets: the vote dialog, thrown items from the detail pop-up, quick talk, the settings
// panel's leave button, the seat panels' counts and marks, the result rows with the big
// winner and the peek, the room-end share picture, the friend-room logs read back, and voice
// messages through the voice service.
#include "PartnerTableEnv.h"

#include "engine/Image.h"
#include "framework/platform/OsApiBase.h"
#include "framework/scene/GameViewBase.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "partner/replay/KletZJData.h"
#include "partner/ui/SetLayer.h"
#include "partner/ui/ThirdUserIcon.h"
#include "partner/ui/kletddz_AniHeadIconLandlord.h"
#include "partner/ui/TalkTip.h"
#include "partner/ui/YULKTS_OtherDetailInfo.h"
#include "partner/voice/KLETDDZ_VoiceTalkLayer.h"
#include "platform/GCloudVoice.h"

namespace {

using namespace partnertable_test;

// The fixture adds lookups on top of the shared table environment. Tests usually seat the table,
// let the scripted server send a message, settle, and then read the widgets through `view`, tap
// them and check what the server received.
class WidgetsRoomTest : public PartnerTableTest {
protected:
    // The frames a subtree shows.
    static bool Shows(const engine::Node* node, const std::string& frame) {
        // The closing quote is part of the search text, so a frame name that is only the beginning
        // of a longer one does not match.
        return engine::dumpTree(node).find("frame=\"" + frame + "\"") != std::string::npos;
    }
    // The point is in design coordinates. tapAtDesignPoint takes it as it is, while the
    // injectTouch calls need it converted with designToFrame first.
    static engine::Vec2 Centre(engine::Node* node) { return partnertaps::WorldCentre(node); }
    template <class T>
    T* ChildOfView() const {
        // Looks only at direct children of the view and returns the first of the type. A null
        // result also serves as the proof that a panel has closed.
        for (engine::Node* child : view->getChildren()) {
            if (T* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
};

// --- the vote -------------------------------------------------------------------------------------

TEST_F(WidgetsRoomTest, ARefusalClosesTheVoteAfterTwoSecondsAndALaterVoteOpensAgain) {
    // A fatal assertion inside a helper ends only that helper. The macro ends the test as well, so
    // nothing below runs on a table that was not seated.
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    KletJieSanLayer* vote = view->m_pJieSanLayer;
    // The first argument is the kind of vote message: 1 asks, 2 agrees, 3 refuses. The second is
    // the server's seat number, which differs from the position the widgets are indexed by.
    ASSERT_TRUE(partner.SendDissolve(1, 3));  // seat 3, position 2, asks
    Settle();
    ASSERT_TRUE(vote->IsShown());
    EXPECT_EQ(vote->CountdownText(), "100秒后默认同意");
    EXPECT_TRUE(Shows(vote, "kletddz_js_ty.png")) << "the asker has agreed";
    engine::stepSeconds(0.2f);  // the panel's scale-in
    ExpectTableDrawn("partner_vote");
    // Together with the 0.2 s above this makes 1.25 s, past one whole second but short of two, so
    // the text goes from 100 to 99.
    engine::stepSeconds(1.05f);
    EXPECT_EQ(vote->CountdownText(), "99秒后默认同意");
    ASSERT_TRUE(partner.SendDissolve(3, 0));  // seat 0 refuses
    Settle();
    EXPECT_FALSE(vote->ButtonsEnabled());
    EXPECT_EQ(vote->CountdownText(), "");
    EXPECT_TRUE(Shows(vote, "kletddz_js_xx.png"));
    // 1.9 s and then 0.2 s bracket the two-second delay: the refused vote is still up just before
    // it and gone at 2.1 s.
    engine::stepSeconds(1.9f);
    EXPECT_TRUE(vote->IsShown());
    engine::stepSeconds(0.2f);
    EXPECT_FALSE(vote->IsShown());
    EXPECT_EQ(vote->getParent(), nullptr) << "removed, the view still holds it";

    // A second vote opens the dialog again, built anew, and its buttons answer.
    ASSERT_TRUE(partner.SendDissolve(1, 1));
    Settle();
    ASSERT_TRUE(vote->IsShown());
    // Seat 1 asked and the dialog stores 0, so m_iAsker is not the server's seat number. The value
    // also has to be replaced when the dialog is reused for another vote.
    EXPECT_EQ(vote->m_iAsker, 0);
    EXPECT_TRUE(vote->ButtonsEnabled());
    EXPECT_FALSE(Shows(vote, "kletddz_js_xx.png")) << "nothing of the last vote";
    // Agreeing sends kind 2 and switches the buttons off at once, so one vote cannot be answered
    // twice from the dialog.
    ASSERT_TRUE(Tap(vote->m_pBtnAgree));
    int kind = 0;
    ASSERT_TRUE(partner.ExpectDissolve(&kind));
    EXPECT_EQ(kind, 2);
    EXPECT_FALSE(vote->ButtonsEnabled());
}

TEST_F(WidgetsRoomTest, TheOwnRequestOpensTheVoteWithBothButtonsOff) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_TRUE(partner.SendDissolve(1, kOwnSeat));
    Settle();
    ASSERT_TRUE(view->m_pJieSanLayer->IsShown());
    EXPECT_FALSE(view->m_pJieSanLayer->ButtonsEnabled());
    // 101 s runs past the whole 100 s countdown, whose end stands for agreeing. A player who did
    // not ask would be counted as agreeing there; the asker must not send a second vote.
    engine::stepSeconds(101);
    EXPECT_TRUE(partner.NoRequest()) << "the asker has voted already";
}

// --- items, quick talk, settings ---------------------------------------------------------------------

TEST_F(WidgetsRoomTest, AnItemThrownFromTheDetailPopUpSendsItsValueAndTheButtonsRestThreeSeconds) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    // The view's arrays go by position at the table, not by seat: seat 3 is at index 2 and seat 0
    // at index 3. The message sent to the server carries the seat.
    OtherPlayerInfo* panel = view->m_pOtherPlayerInfo[2];  // seat 3
    YULKTS_OtherDetailInfo* detail = view->m_pDetailInfo[2];
    ASSERT_FALSE(detail->isVisible());
    engine::tapAtDesignPoint(Centre(panel->m_pNameFrame));
    Pump();
    ASSERT_TRUE(detail->isVisible());
    EXPECT_EQ(detail->m_strID, "ID:80003");
    EXPECT_EQ(detail->m_strIP, "IP:10.0.0.4");
    ExpectTableDrawn("partner_detail");
    ASSERT_TRUE(Tap(detail->m_pBtn[0]));  // the flower
    std::string bytes;
    ASSERT_TRUE(partner.Expect(0xA042, 16, &bytes));
    // The value is 1 + 10 x (3 + 1) = 41 = 0x29. The explicit length 4 is needed because the text
    // starts with a zero byte, at which a plain C string would end and compare as empty.
    EXPECT_EQ(bytes.substr(12), std::string("\0\x29\0\0", 4)) << "item 1 + 10 x (seat 3 + 1) at byte 13";
    EXPECT_FALSE(detail->isVisible());
    // Within the 3 s every item rests.
    engine::tapAtDesignPoint(Centre(panel->m_pNameFrame));
    Pump();
    ASSERT_TRUE(Tap(detail->m_pBtn[1]));
    EXPECT_TRUE(partner.NoRequest());
    // 3.1 s is just past the rest period, so the same button that sent nothing a moment ago has to
    // work again.
    engine::stepSeconds(3.1f);
    engine::tapAtDesignPoint(Centre(panel->m_pNameFrame));
    Pump();
    ASSERT_TRUE(Tap(detail->m_pBtn[1]));  // the egg
    int value = 0;
    ASSERT_TRUE(partner.ExpectUrge(&value));
    // The second item for the same seat: 2 + 10 x (3 + 1) = 42.
    EXPECT_EQ(value, 42);
    // A touch anywhere else hides the pop-up.
    engine::tapAtDesignPoint(Centre(panel->m_pNameFrame));
    Pump();
    ASSERT_TRUE(detail->isVisible());
    engine::tapAtDesignPoint(engine::Vec2(640, 420));
    Pump();
    EXPECT_FALSE(detail->isVisible());
}

TEST_F(WidgetsRoomTest, ASecondQuickTalkOfASeatReplacesItsBubbleAndRestartsItsThreeSeconds) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    // Seat 0 talks, and its bubble is looked up below as position 3.
    ASSERT_TRUE(partner.SendUrge(0, 2));
    Settle();
    // The second talk comes at 2 s, while the first bubble still has a second to run, so the two
    // overlap.
    engine::stepSeconds(2);
    ASSERT_TRUE(partner.SendUrge(0, 1));
    Settle();
    TalkTip* tips = view->m_pTalkTip;
    EXPECT_EQ(tips->Shown(3), 1);
    int bubbles = 0;
    // isVisible adds 0 or 1, which counts the visible bubbles. A replaced bubble left on screen
    // would make it 2.
    for (engine::Node* child : tips->getChildren()) bubbles += child->isVisible();
    EXPECT_EQ(bubbles, 1) << "one bubble per seat";
    // This is 4 s after the first talk and 2 s after the second. Had the first timer kept running,
    // it would have taken the new bubble away by now.
    engine::stepSeconds(2);
    EXPECT_EQ(tips->Shown(3), 1) << "3 s from the second";
    // 3.2 s after the second talk the bubble is due to go. Shown then gives -1, and the node is
    // removed from the layer, not merely hidden.
    engine::stepSeconds(1.2f);
    EXPECT_EQ(tips->Shown(3), -1);
    EXPECT_TRUE(tips->getChildren().empty());
}

TEST_F(WidgetsRoomTest, TheLeaveButtonAsksTheOwnerFirstAndDissolvesAStartedRoomAtOnce) {
    // The seating is played out message by message here, with the own player record carrying
    // iRoomOwner = 1. That flag, before the first deal, is what puts the settings panel into its
    // asking mode.
    ASSERT_NO_FATAL_FAILURE(Connect());
    // The room code is a static of the list layer and is set before the game info arrives, since
    // the sit request follows that message.
    QuamRoomListLayer::m_iRoomCode = kRoomCode;
    ASSERT_TRUE(partner.SendGameInfo(1));
    Settle();
    ASSERT_TRUE(partner.ExpectSit(nullptr));
    ASSERT_TRUE(partner.SendSitDown(0, kOwnSeat, kRoomCode, kGames));
    Settle();
    ASSERT_TRUE(partner.ExpectReady());
    Player own = MakePlayer(kOwnSeat);
    own.iRoomOwner = 1;
    ASSERT_TRUE(partner.SendPlayer(own));
    for (int seat : {3, 0, 1}) ASSERT_TRUE(partner.SendPlayer(MakePlayer(seat)));
    Settle();
    // The owner before the room has started: asked first.
    ASSERT_TRUE(Tap(view->m_pBtnSet));
    SetLayer* panel = ChildOfView<SetLayer>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_iLeaveMode, SetLayer::LEAVE_ASK_DISSOLVE);
    engine::stepSeconds(0.2f);
    ExpectTableDrawn("partner_settings");
    ASSERT_TRUE(Tap(panel->m_pBtnLeave));
    // Tapping leave only opens the message box. The dissolve request goes out after the box is
    // confirmed, so a request at this point would mean the question was skipped.
    EXPECT_TRUE(partner.NoRequest());
    ASSERT_TRUE(GameMsgBox::shareMessageBox()->isRunning());
    EXPECT_EQ(GameMsgBox::shareMessageBox()->m_strMsg, YULKTS_GameText::GetText(147));
    ASSERT_TRUE(TapBoxConfirm());
    Pump(6);
    int kind = 0;
    ASSERT_TRUE(partner.ExpectDissolve(&kind));
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(ChildOfView<SetLayer>(), nullptr) << "the panel closed";
    GameMsgBox::shareMessageBox()->CloseDialog(0);
    Pump(2);
    // Once a hand was dealt the button dissolves at once.
    ASSERT_TRUE(partner.SendDeal({2, 3, 4}, kOwnSeat, 0));
    Settle();
    ASSERT_TRUE(Tap(view->m_pBtnSet));
    // The earlier panel has left the view, so the old pointer must not be used. Each opening needs
    // a fresh lookup.
    panel = ChildOfView<SetLayer>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_iLeaveMode, SetLayer::LEAVE_DISSOLVE);
    engine::stepSeconds(0.2f);
    ASSERT_TRUE(Tap(panel->m_pBtnLeave));
    ASSERT_TRUE(partner.ExpectDissolve(&kind));
    EXPECT_EQ(kind, 1);
}

TEST_F(WidgetsRoomTest, TheBottomBarsFirstButtonPicksAPairOutOfTheOwnHand) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_TRUE(partner.SendDeal({2, 17, 4, 6, 8}, kOwnSeat, 0));  // a pair of threes
    Settle();
    ASSERT_TRUE(partner.AskPlay(kOwnSeat, true));
    Settle();
    ASSERT_TRUE(Tap(view->m_pBottomUI->m_pBtn[0]));
    // Sorted makes the check independent of the order in which the cards were picked. The cards 4,
    // 6 and 8 must stay unselected.
    EXPECT_EQ(Sorted(view->SelfHand()->GetSelectedNums()), (std::vector<int>{2, 17}));
}

// --- the seat panels ---------------------------------------------------------------------------------

TEST_F(WidgetsRoomTest, TheSeatPanelsShowTheirTSCountsRankMarksAndTheBankerMarkOnTheHeadPicture) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_TRUE(partner.SendDeal({2, 3, 4, 5, 6}, 0, 0));  // seat 0, position 3, deals and is the banker
    Settle();
    Pump(120);
    OtherPlayerInfo* top = view->m_pOtherPlayerInfo[3];
    ASSERT_NE(top->m_pHead, nullptr);
    ASSERT_NE(top->m_pBanker, nullptr);
    EXPECT_EQ(top->m_pBanker->getParent(), top->m_pHead) << "the mark sits on the head picture";
    EXPECT_TRUE(Shows(top->m_pHead, "yulkts_youxi_zhuang.png"));
    EXPECT_TRUE(Shows(top->m_pHead, "kletddz_result_touxiangbian_0.png"));
    ASSERT_TRUE(partner.AskPlay(3, true));
    ASSERT_TRUE(partner.NotifyPlay(3, {33}, 2, 1));  // seat 3 (position 2): TS 2, goes out first
    Settle();
    OtherPlayerInfo* right = view->m_pOtherPlayerInfo[2];
    ASSERT_NE(right->m_pTSNum, nullptr);
    // EXPECT_STREQ compares the characters; a plain equality on C strings would compare addresses.
    EXPECT_STREQ(right->m_pTSNum->m_szPending, "x2");
    EXPECT_TRUE(Shows(right, "yulkts_youxi_fllower.png"));
    EXPECT_TRUE(Shows(Marks(2), "yulkts_youxi_ty.png"));
    ASSERT_TRUE(partner.AskPlay(0, false));
    // An empty card list is how the server reports a pass, and it leads to the pass mark at seat
    // 0's position.
    ASSERT_TRUE(partner.NotifyPlay(0, {}));
    Settle();
    EXPECT_TRUE(Shows(Marks(3), "brovddz_tips_pass.png"));
    // The next deal clears the counts and marks.
    ASSERT_TRUE(partner.SendDeal({2, 3, 4, 5, 6}, kOwnSeat, 0));
    Settle();
    // The pointer itself goes back to null with the label, so code using m_pTSNum has to allow for
    // null between deals.
    EXPECT_EQ(right->m_pTSNum, nullptr);
    EXPECT_FALSE(Shows(right, "yulkts_youxi_fllower.png"));
    EXPECT_EQ(top->m_pBanker, nullptr);
}

// --- results ------------------------------------------------------------------------------------

// A device service that keeps the picture shares.
class ImageShareRecorder : public OsApiBase {
public:
    void GameImgShare(int platform, const char* path, const char* text, int width, int height, const char* tag) override {
        // One share becomes one string, so a single comparison covers all arguments. The brackets
        // keep an empty tag visible. The path, text and tag must not be null, because they are
        // appended to a std::string.
        shares.push_back(std::to_string(platform) + " " + path + " " + text + " " + std::to_string(width) + "x" +
                         std::to_string(height) + " [" + tag + "]");
    }
    std::vector<std::string> shares;
};

// This needs no table, because BigWinnerSeat works on two arrays alone: which seats have a row,
// and their scores. It returns the seat, or -1 for no winner.
TEST(ResultWinner, TheHighestRunningScoreWinsTheLowestSeatOnATieAndNothingBelowMinus999) {
    struct Case {
        bool bRow[4];
        int iScore[4];
        int iWinner;
    };
    // Scores 10, 50, 20, 50 give seat 1, the lower seat of the tie. In the fourth case seat 0 has
    // the highest score, 90, but no row, so the tie at 30 again goes to seat 1. The fifth case
    // fixes the limit: -999 can still win, while -1000 in the third cannot.
    const Case cases[] = {
        {{true, true, true, true}, {10, 50, 20, 50}, 1},
        {{true, true, true, true}, {-5, -5, -5, -5}, 0},
        {{true, true, true, true}, {-1000, -2000, -1001, -5000}, -1},
        {{false, true, true, true}, {90, 30, 30, -1000}, 1},
        {{true, true, true, true}, {-999, -1000, -1000, -1000}, 0},
        {{false, false, false, false}, {1, 2, 3, 4}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(SRResultLayer::BigWinnerSeat(c.bRow, c.iScore), c.iWinner);
}

TEST_F(WidgetsRoomTest, TheRoomEndMarksTheLowestSeatOfATieAndShareHandsOnlyASavedPicture) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    for (int seat : {1, 3}) {
        Player p = MakePlayer(seat);
        // 150 is set on the player record, and the room-end panel picks its winner from it. Seats
        // 1 and 3 tie, so the description below must name seat 1.
        p.iScore = 150;  // a tie of seats 1 and 3
        ASSERT_TRUE(partner.SendPlayer(p));
    }
    ASSERT_TRUE(partner.SendDeal({2, 3, 4}, kOwnSeat, 0));
    ASSERT_TRUE(partner.SendDeal({2, 3, 4}, kOwnSeat, 0));
    Settle();
    PartnerServerScript::RoomEnd end;
    end.iRecordID = 79;
    ASSERT_TRUE(partner.SendRoomEnd(end));
    Drain();
    Pump(3);
    SRResultLayer* result = view->m_pResultLayer;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->describe(), "result room-end rows=4 winner=1");
    EXPECT_TRUE(Shows(result, "kletddz_result_dayingjia_0.png"));
    EXPECT_TRUE(Shows(result, "yulkts_youxi_js_js.png"));
    ExpectTableDrawn("partner_room_end");

    ImageShareRecorder device;
    OsApiCommon::shareOsApiCommon(&device);
    ASSERT_TRUE(Tap(result->m_pBtnShare));
    const std::string file = engine::FileUtils::getInstance()->getWritablePath() + "drebmj_fd_shareimg.png";
    // Fatal, because the next line indexes the first entry.
    ASSERT_EQ(device.shares.size(), 1u);
    // The leading 2 is the platform argument, and the size passed on, 128x72, is a tenth of the
    // 1280x720 picture in each direction.
    EXPECT_EQ(device.shares[0], "2 " + file + " wx0000000000000000 128x72 []");
    // The picture is the screen, read back with libpng: the panel's pixels, not a blank.
    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(file));
    EXPECT_EQ(picture.getWidth(), 1280);
    EXPECT_EQ(picture.getHeight(), 720);
    std::set<uint32_t> colours;
    // Every eighth pixel both ways gives 160 x 90 = 14400 samples, enough to tell a drawn panel
    // from an empty one.
    for (int y = 0; y < 720; y += 8) {
        for (int x = 0; x < 1280; x += 8) {
            // Rows follow each other with four bytes per pixel. The sample at x = 8, y = 8 starts
            // at (8 x 1280 + 8) x 4 = 40992.
            const unsigned char* p = picture.getPixels().data() + (static_cast<std::size_t>(y) * 1280 + x) * 4;
            // Packs red, green and blue into one number, so the set counts distinct colours. The
            // fourth byte is left out.
            colours.insert(static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2]);
        }
    }
    // A picture of one flat colour would leave a single entry in the set.
    EXPECT_GT(colours.size(), 20u);
    EXPECT_TRUE(result->m_pPeek->isVisible() && result->m_pBtnShare->isVisible()) << "shown again after the picture";
    // A picture that cannot be saved is not shared (the old file is no picture of this result).
    engine::FileUtils::getInstance()->removeFile(file);
    // A directory under the picture's own name makes the save fail. The file has to be removed
    // first, because the two cannot share the name.
    engine::FileUtils::getInstance()->createDirectory(file);
    ASSERT_TRUE(Tap(result->m_pBtnShare));
    OsApiCommon::m_pOsApiCommon = nullptr;
    EXPECT_EQ(device.shares.size(), 1u);
}

TEST_F(WidgetsRoomTest, HoldingThePeekHidesTheResultUntilTheFingerLeavesOrLifts) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_TRUE(partner.SendDeal({2, 3, 4}, kOwnSeat, 0));
    Settle();
    // The arrays go by seat. Index 2 is the own seat, which loses 10 here but holds rank 1.
    PartnerServerScript::Result r;
    r.iScoreChange[0] = 10;
    r.iScoreChange[2] = -10;
    r.iRank[2] = 1;
    r.iMultiple[0] = 3;
    ASSERT_TRUE(partner.SendResult(r));
    Pump(80);
    SRResultLayer* result = view->m_pResultLayer;
    ASSERT_TRUE(result);
    // The result of a single hand names no big winner, hence -1; only the room end has one.
    EXPECT_EQ(result->describe(), "result hand rows=4 winner=-1");
    EXPECT_TRUE(Shows(result, "yulkts_youxi_no1.png")) << "the own rank";
    EXPECT_TRUE(Shows(result, "yulkts_youxi_js_sl.png"));
    engine::GLView& glView = engine::Director::instance().activeView();
    // Injected touches take frame coordinates. Both points are worked out once, while the result
    // is still visible, and reused for the two presses.
    const engine::Vec2 peek = glView.designToFrame(Centre(result->m_pPeek));
    const engine::Vec2 away = glView.designToFrame(engine::Vec2(640, 360));
    // The first argument identifies the finger, and the same number must run through began, moved
    // and ended for them to count as one touch.
    engine::injectTouchBegan(3, peek.x, peek.y);
    Pump();
    EXPECT_FALSE(result->isVisible());
    EXPECT_FLOAT_EQ(result->m_pPeek->getScaleY(), 0.9f);
    // Moving off the picture brings the result back while the finger is still down. The picture's
    // scale is checked for its return to 1.0 only after the lift.
    engine::injectTouchMoved(3, away.x, away.y);
    Pump();
    EXPECT_TRUE(result->isVisible()) << "the finger left the picture";
    engine::injectTouchEnded(3, away.x, away.y);
    Pump();
    EXPECT_FLOAT_EQ(result->m_pPeek->getScaleY(), 1.0f);
    // The second press lifts on the picture itself, which covers the other way of ending the peek.
    engine::injectTouchBegan(4, peek.x, peek.y);
    Pump();
    EXPECT_FALSE(result->isVisible());
    engine::injectTouchEnded(4, peek.x, peek.y);
    Pump();
    EXPECT_TRUE(result->isVisible());
    EXPECT_TRUE(partner.NoRequest()) << "peeking presses nothing";
}

TEST_F(WidgetsRoomTest, TheFriendRoomLogsAreReadBackFromTheFilesTheTableWrote) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    std::string body(160, '\0');
    // 91 at offset 0 is the key that ties the room's record to its hands; the hand records below
    // start with the same number.
    FrameworkServerScript::PutI32(body, 0, 91);
    ASSERT_TRUE(partner.SendFriendLog(body));
    for (int hand : {1, 2}) {
        std::string one(28, '\0');
        FrameworkServerScript::PutI32(one, 0, 91);
        FrameworkServerScript::PutI32(one, 4, hand);
        // Offset 8 holds 10 for the first hand and 20 for the second. Both fit in the lowest byte,
        // which is why one byte at index 8 is enough for the checks below.
        FrameworkServerScript::PutI32(one, 8, 10 * hand);
        ASSERT_TRUE(partner.SendFriendOneLog(one));
    }
    Settle();
    // With the map emptied, what the checks find must come from the files. The Settle before it
    // lets the table handle the log messages first.
    KletZJData::m_mapFriendGameAll.clear();
    KletZJData::ReadFriendGameInfo(kOwnUser);
    KletZJData::ReadFriendOneGameInfo(kOwnUser, 91);
    // Counted before the lookup, because operator[] on a map would create an empty entry for a
    // missing key.
    ASSERT_EQ(KletZJData::m_mapFriendGameAll.count(91), 1u);
    const FriendGameAll& room = KletZJData::m_mapFriendGameAll[91];
    ASSERT_EQ(room.vcGames.size(), 2u);
    EXPECT_EQ(room.vcGames[0].szBody[8], 10);
    EXPECT_EQ(room.vcGames[1].szBody[8], 20);
}

// --- voice messages ---------------------------------------------------------------------------------

class VoiceRoomTest : public WidgetsRoomTest {
protected:
    void SetUp() override {
        WidgetsRoomTest::SetUp();
        g_strVoiceGameID.clear();
        g_strAppKey.clear();
        gcloud_voice::SetVoiceLibraryLoaded(true);
    }
    void TearDown() override {
        WidgetsRoomTest::TearDown();
        // The loaded flag belongs to the voice library, not to the fixture, so it outlives a test.
        // Setting it back keeps a test that switches it off from affecting the next one.
        gcloud_voice::SetVoiceLibraryLoaded(true);
    }
    KLETDDZ_VoiceTalkLayer* Voice() const { return view->m_pVoiceLayer; }
    engine::Vec2 IconInFrame() const {
        return engine::Director::instance().activeView().designToFrame(Centre(Voice()->m_pTalkIcon));
    }
    // Holds the talk icon for `seconds` of engine time, then lets go (inside the icon).
    void Hold(float seconds) {
        // Taken once, so the press and the release land on the same point and the release counts
        // as inside the icon.
        const engine::Vec2 at = IconInFrame();
        engine::injectTouchBegan(9, at.x, at.y);
        Pump();
        engine::stepSeconds(seconds);
        engine::injectTouchEnded(9, at.x, at.y);
        Pump(10);  // the upload starts on the next task tick and completes in a poll
    }
    static std::string Writable(const char* name) { return engine::FileUtils::getInstance()->getWritablePath() + name; }
};

TEST_F(VoiceRoomTest, APressShorterThanASecondShowsTooShortForAMomentAndSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_NE(Voice()->m_pVoiceEngine, nullptr) << "the service took the deployment's game id and key";
    const engine::Vec2 at = IconInFrame();
    engine::injectTouchBegan(9, at.x, at.y);
    Pump();
    EXPECT_TRUE(Voice()->IsRecordPanelShown());
    EXPECT_EQ(Voice()->RecordText(), YULKTS_GameText::GetText(142));
    // 0.8 s is enough to see the recording state but stays below the one-second minimum, so the
    // release shows the notice.
    engine::stepSeconds(0.8f);
    EXPECT_LE(SoundManage::shareSoundManage()->m_fMusicVolume, 0.1f) << "turned down while recording";
    engine::injectTouchEnded(9, at.x, at.y);
    Pump();
    EXPECT_FALSE(Voice()->IsRecordPanelShown());
    EXPECT_TRUE(Voice()->IsTooShortShown());
    engine::stepSeconds(1.3f);
    EXPECT_FALSE(Voice()->IsTooShortShown());
    EXPECT_TRUE(partner.NoRequest());
}

TEST_F(VoiceRoomTest, HoldingPastFourteenAndAHalfSecondsSendsTheUploadedIdWithoutARelease) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    const engine::Vec2 at = IconInFrame();
    engine::injectTouchBegan(9, at.x, at.y);
    Pump();
    // At 14.5 s of stepped time nothing has gone out yet; the next half second takes the hold over
    // the limit, with the finger still down.
    engine::stepSeconds(14.5f);
    EXPECT_TRUE(partner.NoRequest());
    engine::stepSeconds(0.5f);
    std::string id;
    ASSERT_TRUE(partner.ExpectUserSound(&id));
    EXPECT_TRUE(gcloud_voice::IsVoiceFileID(id.c_str())) << id;
    EXPECT_FALSE(Voice()->IsRecordPanelShown());
    // The accepted range is 14350 to 14850 ms. That is below the 15000 ms stepped, so the
    // recording must have stopped at its limit and not at the end of the hold.
    EXPECT_NEAR(gcloud_voice::RecordingLengthMs(Writable("voice_date.mp3").c_str()), 14600, 250);
    engine::injectTouchEnded(9, at.x, at.y);
    Pump(10);
    EXPECT_TRUE(partner.NoRequest()) << "sent once";
}

TEST_F(VoiceRoomTest, SlidingOffTheIconAndReleasingDropsTheRecording) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    const engine::Vec2 at = IconInFrame();
    engine::injectTouchBegan(9, at.x, at.y);
    Pump();
    engine::stepSeconds(2);
    // 300 units to the left is clear of the icon. The finger stays down, so the recording is only
    // marked as outside and the panel changes its text and shows the cancel icon.
    engine::injectTouchMoved(9, at.x - 300, at.y);
    Pump();
    EXPECT_EQ(Voice()->m_iIfSendSound, KLETDDZ_VoiceTalkLayer::STATE_OUTSIDE);
    EXPECT_EQ(Voice()->RecordText(), YULKTS_GameText::GetText(144));
    EXPECT_TRUE(Voice()->m_pCancelIcon->isVisible());
    // Two seconds were recorded, so it is the place of the release, not the length, that drops
    // this message.
    engine::injectTouchEnded(9, at.x - 300, at.y);
    Pump(10);
    EXPECT_EQ(Voice()->m_iIfSendSound, KLETDDZ_VoiceTalkLayer::STATE_IDLE);
    EXPECT_TRUE(partner.NoRequest());
}

TEST_F(VoiceRoomTest, AVoiceNoticePlaysIntoThePositionsFileWithThatBubbleAndANameWithoutAPositionShowsNone) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    // A real recording gives an id the service knows, which the notice below needs for its
    // download to succeed.
    Hold(2);
    std::string id;
    ASSERT_TRUE(partner.ExpectUserSound(&id));
    // The server tells the table that seat 3 (position 2) recorded it.
    ASSERT_TRUE(partner.SendVoice(3, id));
    Settle();
    Pump(2);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(Writable("voice_date_2.mp3")));
    EXPECT_TRUE(Voice()->IsBubbleShown(2));
    for (int pos : {0, 1, 3}) EXPECT_FALSE(Voice()->IsBubbleShown(pos)) << pos;
    EXPECT_LE(SoundManage::shareSoundManage()->m_fMusicVolume, 0.1f) << "turned down while it plays";
    const int length = gcloud_voice::RecordingLengthMs(Writable("voice_date_2.mp3").c_str());
    // The length is in milliseconds, hence the division. The bubble outlasts the sound by 0.8 s:
    // at 0.5 s after the end it is still there, and 0.4 s later, at 0.9 s, it is gone.
    engine::stepSeconds(length / 1000.0f + 0.5f);
    EXPECT_TRUE(Voice()->IsBubbleShown(2)) << "0.8 s after the end";
    engine::stepSeconds(0.4f);
    EXPECT_FALSE(Voice()->IsBubbleShown(2));
    // A finished download under another name plays without a bubble.
    std::string bytes;
    ASSERT_TRUE(engine::FileUtils::readFile(Writable("voice_date_2.mp3"), &bytes));
    ASSERT_TRUE(engine::FileUtils::writeFileAtomically(Writable("voice_other.mp3"), bytes));
    // The callback is called directly with a playable copy. The position is read from the file
    // name, and this name carries none, so the sound plays with no bubble.
    Voice()->OnDownloadFile(gcloud_voice::VOICE_COMPLETE_DOWNLOAD_OK, Writable("voice_other.mp3").c_str(), id.c_str());
    for (int pos = 0; pos < 4; ++pos) EXPECT_FALSE(Voice()->IsBubbleShown(pos)) << pos;
    EXPECT_LE(SoundManage::shareSoundManage()->m_fMusicVolume, 0.1f) << "it plays";
    // A notice whose id is no id of the service downloads nothing.
    ASSERT_TRUE(partner.SendVoice(0, "../voice_date.mp3"));
    Settle();
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(Writable("voice_date_3.mp3")));
}

TEST_F(VoiceRoomTest, AFailedStartShowsItsCodeInTheRecordingPanelAndTheReleaseSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    Voice()->onPause();  // a paused service refuses to record
    const engine::Vec2 at = IconInFrame();
    engine::injectTouchBegan(9, at.x, at.y);
    Pump();
    engine::stepSeconds(0.3f);
    EXPECT_EQ(Voice()->m_iIfSendSound, KLETDDZ_VoiceTalkLayer::STATE_START_FAILED);
    EXPECT_EQ(Voice()->m_iStartFailCode, gcloud_voice::VOICE_ERR_MODE);
    EXPECT_EQ(Voice()->RecordText(), "录音失败，错误码：" + std::to_string(gcloud_voice::VOICE_ERR_MODE));
    // The press lasts 2.3 s in all, well over the minimum, so the missing upload is due to the
    // failed start and not to a short press.
    engine::stepSeconds(2);
    engine::injectTouchEnded(9, at.x, at.y);
    Pump(10);
    EXPECT_FALSE(Voice()->IsRecordPanelShown());
    EXPECT_FALSE(Voice()->IsTooShortShown());
    EXPECT_TRUE(partner.NoRequest());
    Voice()->onResume();
    // 1.5 s is over the one-second minimum, so this hold has to produce a message.
    Hold(1.5f);
    EXPECT_TRUE(partner.ExpectUserSound(nullptr)) << "recording works again after the resume";
}

// A finished download the service cannot play used to show its bubble with no end of playback
// to hide it again.
TEST_F(VoiceRoomTest, ADownloadThatCannotPlayShowsNoBubbleAndBringsTheMusicBack) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    ASSERT_NE(Voice()->m_pVoiceEngine, nullptr);
    GameViewBase::m_GlobalInfo.fMusicVolume = 0.6f;
    // The current volume is set to 0 while the player's setting stays at 0.6, so the last check
    // can only pass if the failed playback restores the setting.
    SoundManage::shareSoundManage()->SetVolumeInfo(0, 0);
    const std::string missing = Writable("voice_date_1.mp3");
    // With no file at the path, playback cannot start even though the callback reports a completed
    // download. The name does carry position 1, so a bubble could have been chosen.
    engine::FileUtils::getInstance()->removeFile(missing);
    Voice()->OnDownloadFile(gcloud_voice::VOICE_COMPLETE_DOWNLOAD_OK, missing.c_str(), "id");
    for (int pos = 0; pos < 4; ++pos) EXPECT_FALSE(Voice()->IsBubbleShown(pos)) << pos;
    EXPECT_FLOAT_EQ(SoundManage::shareSoundManage()->m_fMusicVolume, 0.6f);
}

TEST_F(VoiceRoomTest, WithoutAVoiceEngineThePanelsStillShowButNothingIsSent) {
    // This has to come before the table is seated, because the voice layer built with the table
    // then has a null engine.
    gcloud_voice::SetVoiceLibraryLoaded(false);
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    EXPECT_EQ(Voice()->m_pVoiceEngine, nullptr);
    const engine::Vec2 at = IconInFrame();
    engine::injectTouchBegan(9, at.x, at.y);
    Pump();
    EXPECT_TRUE(Voice()->IsRecordPanelShown());
    // 16 s passes the automatic send limit as well, so both the limit and the release that follows
    // are tried with a null engine.
    engine::stepSeconds(16);
    engine::injectTouchEnded(9, at.x, at.y);
    Pump(10);
    EXPECT_TRUE(partner.NoRequest());
}

}  // namespace
