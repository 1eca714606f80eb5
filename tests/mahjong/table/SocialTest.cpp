// The mahjong table's social side over real sockets: the safety check before the first hand,
// the dissolution and start-now votes, the chat window and the relayed chat, urges, thrown
// items and rewards. Touches go through the engine's touch dispatcher.
#include "mahjong/table/MJFlowTestEnv.h"

#include "engine/AudioEngine.h"
#include "engine/SkeletonAnimation.h"
#include "framework/ui/BasePT.h"
#include "mahjong/ui/DREBMJ_DissolutionLayer.h"
#include "mahjong/ui/MJ_ChatText.h"
#include "mahjong/ui/MJ_AniFace.h"
#include "mahjong/ui/MJ_ChatUI.h"
#include "mahjong/ui/MJ_CheckLayer.h"
#include "mahjong/ui/MJ_StartNowLayer.h"
#include "mahjong/view/PT.h"
#include "services/GameActAni.h"
#include "support/TableDrawn.h"

namespace mjtable_test {

namespace {

// Exercises what happens around the play of a hand and compares the resulting layers, outgoing
// requests and stored chat. The two text tests call plain functions and need no table; the others
// seat a room first, send a notice, let the engine run and then read the layer's public members.
// Presses and taps go the opposite way and are read back as requests. Chat history, draft text,
// word lists and switches live in the YULKMJ_GameData singleton, so they outlast a single test,
// and the fixture's SetUp empties the first two. The hand built here is what the safety check
// holds back until it closes.
MJDealCardsServer Deal() {
    MJDealCardsServer deal;
    deal.cBankerSeat = 0;
    deal.iShowTile = 5;
    deal.iBaoTile = 22;
    for (int tile : {1, 2, 4, 9, 9, 18, 18, 18, 27, 27, 30, 31, 33}) deal.stHandCards.Push(tile);
    deal.cDice[0] = 3;
    deal.cDice[1] = 4;
    deal.cSecondSeat = 2;
    return deal;
}

// A message of the framework's own ids: the head and two i32 at +12 and +16.
std::string FrameworkNotice(unsigned short id, int flag, int amount) {
    // Starting from zeros means that the bytes not written below go out as 0.
    std::string msg(24, '\0');
    msg[0] = 3;
    // The id is written low byte first: 0xFFA7 puts A7 at offset 4 and FF at offset 5.
    msg[4] = static_cast<char>(id & 0xFF);
    msg[5] = static_cast<char>(id >> 8);
    std::memcpy(&msg[12], &flag, 4);
    std::memcpy(&msg[16], &amount, 4);
    return msg;
}

}  // namespace

// --- text rules ----------------------------------------------------------------------------------

TEST(MJChatText, FreeTextIsCutToWholeCharacters) {
    // bufferSize counts bytes including the terminator, while count counts characters. With 8
    // bytes, 7 are usable; a Chinese character takes 3 in UTF-8, so two fit in 6 bytes and the
    // third, which would need 9, is dropped whole.
    struct Case {
        const char* text;
        int bufferSize;
        int count;
        const char* expected;
    };
    const Case cases[] = {
        {"一二三四五六七八九十百千万亿兆京", 256, 15, "一二三四五六七八九十百千万亿兆"},  // sixteen: fifteen go
        {"a一b二c三", 256, 4, "a一b二"},                                               // letters count one each
        {"   ", 256, 15, "   "},
        {"一二三", 8, 15, "一二"},  // a buffer end inside a character drops it, the copy stays terminated
        {"", 256, 15, ""},
    };
    for (const Case& c : cases) {
        // The buffer is left uninitialised on purpose of the check: the comparison holds only if
        // the function writes the terminator itself, also for an empty text.
        char out[256];
        GetLimitChar(c.text, out, c.bufferSize, c.count);
        EXPECT_STREQ(out, c.expected) << c.text;
    }
}

// A match becomes two stars whatever its length, and the words are applied one after another to
// the result so far. The search has to go on behind the stars it has just written, or a word made
// of stars would match its own replacement without end. An empty word changes nothing.
TEST(MJChatText, SensitiveWordsBecomeStarsInListOrderAndAStarWordEnds) {
    struct Case {
        std::vector<std::string> words;
        const char* text;
        const char* expected;
    };
    // On "abb", the list "ab", "b" first gives "**b" and then "****". In the other order both b's
    // are replaced first, giving "a****", and "ab" no longer occurs. With "b", "*" the text "abc"
    // becomes "a**c", and then each of the two stars becomes two.
    const Case cases[] = {
        {{"ab", "b"}, "abb", "****"},
        {{"b", "ab"}, "abb", "a****"},
        {{"坏蛋"}, "你是坏蛋坏蛋", "你是****"},
        {{"xx"}, "   ", "   "},
        // A word matching inside the replacement used to be searched for ever.
        {{"*"}, "a*b", "a**b"},
        {{"**"}, "**", "**"},
        {{"b", "*"}, "abc", "a****c"},
        {{""}, "abc", "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(FilterSensitiveWords(c.text, c.words), c.expected) << c.text;
}

// --- the fixture -------------------------------------------------------------------------------

struct CheckCase;

class MJSocialTest : public MJFlowTest {
protected:
    void SetUp() override {
        MJFlowTest::SetUp();
        YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
        data->m_vcHistoryChat.clear();
        data->m_strText.clear();
    }
    // No box and a closed box both give an empty string, so tests can compare the text without
    // checking the pointer first.
    std::string BoxText() const { return g_pMessageBox && g_pMessageBox->isRunning() ? g_pMessageBox->m_strMsg : ""; }
    // The window is looked up again on each call and the result is null once it has left the view.
    // Tests should call this after a send or a close and not keep the old pointer.
    MJ_ChatUI* Chat() const { return dynamic_cast<MJ_ChatUI*>(view->getChildByTag(DREBMJ_GameView::TAG_CHAT)); }
    MJ_ChatUI* OpenChat() {
        PressButton(view->m_pBtnTalk);
        Pump();
        return Chat();
    }
    // The point is given in the node's own coordinates, which lets a test name a spot inside the
    // face grid without knowing where the window stands on screen.
    void TapNode(engine::Node* node, const engine::Point& local = engine::Point(0, 0)) {
        engine::tapAtDesignPoint(node->convertToWorldSpace(local));
    }
    MJTextChatReq ChatRequest(std::string* bytes = nullptr) { return Request<MJTextChatReq>(bytes); }
    void RunCheck(const CheckCase& c);
};

// --- safety check ------------------------------------------------------------------------------

struct CheckCase {
    // By seat: 0 left, 1 own, 2 right, 3 top.
    const char* ip[4];
    // Located players all get the same longitude, so their distances follow from these latitudes
    // alone. A player not marked as located gets neither coordinates nor a street.
    double latitude[4];
    bool located[4];
    std::vector<int> ipMarked;        // positions
    std::vector<int> locationMarked;  // positions
    const char* screenshot;
};

// Seats the room with the case's data, sends a deal and a draw, and follows the check layer
// through its stages until it closes and the deal goes on. A failed ASSERT returns from this
// function only, so code that a caller places after RunCheck would still run.
void MJSocialTest::RunCheck(const CheckCase& c) {
    // The callback gets each player's record by reference, so the case's address and coordinates
    // are written into the record itself. It indexes the case by seat, which equals the position
    // here because the own seat is 1.
    ASSERT_NO_FATAL_FAILURE(SeatRoom(2, 0, 0, [&](ClientPlayerInfo& player) {
        const int seat = player.cSeat;
        std::snprintf(player.szIP, sizeof player.szIP, "%s", c.ip[seat]);
        if (c.located[seat]) {
            player.fLongitude = 120.0f;
            player.fLatitude = static_cast<float>(c.latitude[seat]);
            std::snprintf(player.szAddress, sizeof player.szAddress, "street %d", seat);
        }
    }));
    ASSERT_TRUE(mj.SendDeal(Deal()));
    // The draw is sent without waiting for the deal to finish. It arrives behind the running
    // check, which is what the queue size of 1 below relies on.
    ASSERT_TRUE(mj.SendDraw(0, 0, 83));
    ASSERT_TRUE(RunUntil([&] { return view->m_pCheckLayer != nullptr; }, 2));
    MJ_CheckLayer* check = view->m_pCheckLayer;
    const bool warnings = !c.ipMarked.empty() || !c.locationMarked.empty();
    // The wait accepts either outcome, so a wrong decision fails at the stage comparison right
    // after it and not as a timeout that says little.
    ASSERT_TRUE(RunUntil([&] {
        return check->m_iNextStage == SafetyCheckLayer::STAGE_WARNINGS ||
               check->m_iNextStage == SafetyCheckLayer::STAGE_CLOSE_AFTER_ALL_CLEAR;
    }, 6));
    EXPECT_EQ(check->m_iNextStage, warnings ? SafetyCheckLayer::STAGE_WARNINGS : SafetyCheckLayer::STAGE_CLOSE_AFTER_ALL_CLEAR);
    const std::size_t groups = (c.ipMarked.empty() ? 0 : 1) + (c.locationMarked.empty() ? 0 : 1);
    ASSERT_EQ(check->m_vcWarning.size(), groups);
    std::size_t g = 0;
    // The address group comes before the location group, and g moves on only for a group that
    // exists. With no address group, the location warning is therefore entry 0. Comparing the
    // pointers picks the matching text, 69 or 70.
    for (const std::vector<int>* marked : {&c.ipMarked, &c.locationMarked}) {
        if (marked->empty()) continue;
        EXPECT_EQ(check->m_vcWarning[g].vcNodes.size(), marked->size()) << "one head picture per marked player";
        EXPECT_EQ(check->m_vcWarning[g].strText, MJ_GameText::GetNewText(marked == &c.ipMarked ? 69 : 70));
        ++g;
    }
    // All three other positions are checked for both flags, so a mark too many fails as well: a
    // case marking 0 and 3 also requires position 2 to be clear.
    for (int pos : {0, 2, 3}) {
        const bool ip = std::find(c.ipMarked.begin(), c.ipMarked.end(), pos) != c.ipMarked.end();
        const bool near = std::find(c.locationMarked.begin(), c.locationMarked.end(), pos) != c.locationMarked.end();
        EXPECT_EQ(view->m_pOtherDetailInfo[pos]->m_bSameIP, ip) << pos;
        EXPECT_EQ(view->m_pOtherDetailInfo[pos]->m_bTooClose, near) << pos;
    }
    EXPECT_FALSE(view->m_pOtherDetailInfo[1]->m_bSameIP) << "the own player never takes part";
    EXPECT_FALSE(view->m_pOtherDetailInfo[1]->m_bTooClose);
    EXPECT_EQ(view->QueueSize(), 1) << "the draw waits";
    // The banker display appears as the deal is played. Its being null here and set at the end
    // shows that the deal waits for the check to close.
    EXPECT_TRUE(view->m_pBankerUI == nullptr);
    if (warnings) {
        ASSERT_TRUE(RunUntil([&] { return check->m_iNextStage == SafetyCheckLayer::STAGE_CLOSE_AFTER_WARNINGS; }, 3));
        EXPECT_EQ(check->m_iRowCount, static_cast<int>(groups));
        // The first marked player is taken from the address group, or from the location group if
        // that one is empty. Index 0 exists because this branch runs only when at least one of
        // them has an entry.
        EXPECT_TRUE(view->m_pOtherDetailInfo[c.ipMarked.empty() ? c.locationMarked[0] : c.ipMarked[0]]->m_bForceShow)
            << "the marked players' panels show";
    }
    if (c.screenshot) ExpectTableDrawn(scene, c.screenshot, 3);
    ASSERT_TRUE(RunUntil([&] { return view->m_pCheckLayer == nullptr; }, 4)) << "the check closes";
    ASSERT_TRUE(RunUntil([&] { return view->m_pBankerUI != nullptr; }, 1)) << "and the deal goes on";
}

TEST_F(MJSocialTest, LeftAndTopOnOneAddressMakeAnIPGroupOfTwo) {
    // The own player, second in the list, has the same address as left and top, yet the group
    // counts two: the check compares the others with each other.
    RunCheck({{"10.9.9.9", "10.9.9.9", "", "10.9.9.9"}, {}, {}, {0, 3}, {}, nullptr});
}

// At about 111,195 m per degree, 0.00045 degree is 50 m and 0.00072 degree is 80 m. Right and top
// lie on opposite sides of left, about 130 m apart, and all three still form one group. The own
// player stands exactly where left does and is not marked.
TEST_F(MJSocialTest, ThreeOthersCloseByMakeALocationGroupOfThree) {
    // Left and right 50 m apart, top 80 m from left; the own player too close as well.
    RunCheck({{"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4"},
              {30.0, 30.0, 30.00045, 29.99928},
              {true, true, true, true},
              {},
              {0, 2, 3},
              "mj_safety_check_warnings"});
}

TEST_F(MJSocialTest, NoGroupShowsTheAllWellTextAndTheDealGoesOn) {
    // Left shares both address and place with the own player but with no other player, and that is
    // not enough for a group. The remaining latitudes are 0.1 degree apart, about 11 km.
    RunCheck({{"10.0.0.1", "10.0.0.1", "10.0.0.3", "10.0.0.4"}, {30.0, 30.0, 30.1, 30.2}, {true, true, true, true}, {}, {}, nullptr});
}

// --- votes -------------------------------------------------------------------------------------

TEST_F(MJSocialTest, TheDissolutionDialogShowsTheVotesAndItsButtonsAnswerOnce) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    // The arguments are the kind, the seat and the countdown: kind 1 opens the dialog for seat 2's
    // request, and kind 3 further down is a refusal.
    Play([&] { return mj.SendDissolve(1, 2, 0); });
    DREBMJ_DissolutionLayer* dialog = GetDissolutionLayer();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isRunning());
    EXPECT_EQ(dialog->m_iLeftTime, 0) << "a countdown of 0 shows 0";
    RunSeconds(2);
    EXPECT_EQ(dialog->m_iLeftTime, 0) << "and never ticks";
    EXPECT_TRUE(dialog->m_bShowBtn);
    ExpectTableDrawn(scene, "mj_dissolution_vote", 10);
    // Agree through the button: 0xA031 of kind 2, the own mark agreed, the buttons gone.
    ZorvButton* agree = nullptr;
    // The lambda calls itself, which needs a named std::function captured by reference. It walks
    // the children depth first and keeps the first button it meets, so the test depends on the
    // dialog adding its agree button before the refuse button.
    std::function<void(engine::Node*)> find = [&](engine::Node* node) {
        for (engine::Node* child : node->getChildren()) {
            if (auto* button = dynamic_cast<ZorvButton*>(child)) {
                if (!agree) agree = button;
            }
            find(child);
        }
    };
    find(dialog);
    ASSERT_NE(agree, nullptr);
    PressButton(agree);
    std::string bytes;
    EXPECT_EQ(Request<DissolveRoomReq>(&bytes).iKind, 2);
    EXPECT_EQ(bytes.size(), 16u);
    EXPECT_EQ(dialog->m_iState[1], 1);
    EXPECT_FALSE(dialog->m_bShowBtn);
    PressButton(agree);
    EXPECT_TRUE(NoRequest()) << "hidden buttons answer nothing";
    // The own refusal closes the dialog without a box; another's would hold (FlowRulesTest).
    Play([&] { return mj.SendDissolve(3, 1); });
    Pump(2);
    EXPECT_EQ(GetDissolutionLayer(), nullptr);
    EXPECT_EQ(BoxText(), "");
    EXPECT_EQ(Lock(), 0);
}

TEST_F(MJSocialTest, TheApplicantsOwnDialogHasNoButtonsAndCountsDown) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    Play([&] { return mj.SendDissolve(1, 1, 3); });
    DREBMJ_DissolutionLayer* dialog = GetDissolutionLayer();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->m_bShowBtn);
    // The applicant counts as having agreed from the start, without a press, which is why there is
    // nothing left to answer.
    EXPECT_EQ(dialog->m_iState[1], 1);
    // The extra 0.05 s puts the look safely behind the first tick, from 3 to 2. The next wait
    // brings the total to 4.05 s, past the whole countdown, so it also shows that the time stops
    // at 0 and does not go negative.
    RunSeconds(1.05f);
    EXPECT_EQ(dialog->m_iLeftTime, 2);
    RunSeconds(3);
    EXPECT_EQ(dialog->m_iLeftTime, 0);
}

TEST_F(MJSocialTest, StartNowVotesPlaceTheOthersAndAnswerWithTheirKinds) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable());
    // Another player (seat 2) proposes with three seated: two places, agree and refuse.
    Deliver([&] { return mj.SendStartNow(1, 2, 3); });
    MJ_StartNowLayer* vote = view->m_pStartNowLayer;
    ASSERT_NE(vote, nullptr);
    ASSERT_TRUE(vote->isRunning());
    // Three entries are enough for a full table, because the proposer gets no place: the number of
    // places is the number seated less one.
    engine::Point places[3];
    EXPECT_EQ(MJ_StartNowLayer::PlacePoints(3, places), 2);
    EXPECT_EQ(places[0], engine::Point(-134, -26));
    EXPECT_EQ(MJ_StartNowLayer::PlacePoints(2, places), 1);
    EXPECT_EQ(places[0], engine::Point(0, -26)) << "two seated: one place in the middle";
    // The voters fill the places in seat order with the proposer left out. With seat 2 proposing,
    // seat 1 gets place 0 and seat 3 gets place 1.
    EXPECT_EQ(vote->PlaceOf(1), 0);
    EXPECT_EQ(vote->PlaceOf(3), 1);
    EXPECT_EQ(vote->PlaceOf(2), -1) << "the proposer has no place";
    EXPECT_EQ(vote->m_strProposerLine, MJ_GameText::Format(MJ_GameText::GetText(91), "sd", "南风", 3));
    ExpectTableDrawn(scene, "mj_start_now_vote", 10);
    ZorvButton* buttons[2] = {};
    int found = 0;
    // The buttons are collected in child order, agree first and refuse second, so buttons[1] is
    // the one that must answer with kind 3. The limit on found keeps the array from being overrun.
    for (engine::Node* child : vote->getChildren()) {
        if (auto* button = dynamic_cast<ZorvButton*>(child)) {
            if (found < 2) buttons[found++] = button;
        }
    }
    ASSERT_EQ(found, 2) << "agree and refuse";
    PressButton(buttons[1]);
    EXPECT_EQ(Request<MJStartNowReq>().iKind, 3);
    EXPECT_FALSE(vote->m_bBtnVisible);
    // The press only hides the buttons. The layer goes away when the server's own refusal notice
    // arrives, which is why that notice has to be played here.
    Deliver([&] { return mj.SendStartNow(3, 1, 3); });
    EXPECT_EQ(view->m_pStartNowLayer, nullptr) << "a refusal ends the vote";
    EXPECT_EQ(BoxText(), MJ_GameText::Format(MJ_GameText::GetNewText(92), "sd", "自己", 3));
    // The own proposal: only the cancel button, which sends 4.
    Deliver([&] { return mj.SendStartNow(1, 1, 2); });
    // The first layer is gone by now, so the pointer must be read again from the view before it is
    // used.
    vote = view->m_pStartNowLayer;
    ASSERT_NE(vote, nullptr);
    EXPECT_EQ(vote->m_strProposerLine, MJ_GameText::Format(MJ_GameText::GetText(90), "d", "", 2));
    found = 0;
    for (engine::Node* child : vote->getChildren()) {
        if (auto* button = dynamic_cast<ZorvButton*>(child)) {
            if (found < 2) buttons[found++] = button;
        }
    }
    ASSERT_EQ(found, 1);
    PressButton(buttons[0]);
    EXPECT_EQ(Request<MJStartNowReq>().iKind, 4);
    Deliver([&] { return mj.SendStartNow(4, 1, 2); });
    EXPECT_EQ(view->m_pStartNowLayer, nullptr);
    // A notice with its text flag only shows its text.
    Deliver([&] { return mj.SendStartNow(1, 2, 3, "only a text"); });
    EXPECT_EQ(view->m_pStartNowLayer, nullptr);
    EXPECT_EQ(BoxText(), "only a text");
}

// --- chat --------------------------------------------------------------------------------------

TEST_F(MJSocialTest, ChatSendsAQuickPhraseAFaceAndAFilteredFifteenCharacterText) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    ASSERT_FALSE(data->m_vcQuickText.empty());
    // The list is replaced so that the filtered text below does not depend on the words the game
    // has loaded.
    data->m_vcSensitiveText = {"坏蛋"};

    // A quick phrase from its row.
    MJ_ChatUI* chat = OpenChat();
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(data->m_bFlag) << "the chat-open flag";
    ExpectTableDrawn(scene, "mj_chat_window", 10);
    // The window opens on the tab last chosen, which is kept in UserDefault and can come from an
    // earlier test, so the phrase tab is selected explicitly.
    chat->CallBackBtnSelected(chat->m_pTab[0]);
    LobbyNewSlideItem* row = chat->m_pQuickText->m_pList->GetSlideItemByIndex(1);
    ASSERT_NE(row, nullptr);
    TapNode(row);
    std::string bytes;
    MJTextChatReq phrase = ChatRequest(&bytes);
    EXPECT_EQ(bytes.size(), 280u);
    EXPECT_EQ(phrase.iUserID, kOwnUser);
    EXPECT_EQ(phrase.iKind, 1);
    EXPECT_EQ(phrase.iIndex, 1);
    EXPECT_EQ(std::string(phrase.szText), data->m_vcQuickText[1]);
    Pump(2);
    EXPECT_EQ(Chat(), nullptr) << "a send closes the window";
    EXPECT_FALSE(data->m_bFlag);
    // The script has sent no answer to the phrase, so the mark has to come from the client showing
    // its own message at once.
    EXPECT_TRUE(view->m_pPlayerGameInfo[1]->IsVoiceFlagShown()) << "shown at once at the own seat";
    ASSERT_EQ(data->m_vcHistoryChat.size(), 1u);

    // A face from the grid: the fifth (column 1, row 1); the tab is remembered.
    chat = OpenChat();
    ASSERT_NE(chat, nullptr);
    TapNode(chat->m_pTab[1]);
    EXPECT_EQ(chat->CurrentTab(), 1);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(MJ_ChatUI::TabKey().c_str(), 0), 1);
    // The test points fit cells 156 units wide, whose centres in columns 1 and 2 are 234 and 390,
    // with y going down as negative. In three columns the number is row * 3 + column: 1 * 3 + 1 =
    // 4 is a face, while 2 * 3 + 2 = 8 is past the last one, 7.
    EXPECT_EQ(MJ_ChatFaceUI::FaceAt(engine::Point(234, -234)), 4);
    EXPECT_EQ(MJ_ChatFaceUI::FaceAt(engine::Point(160, -160)), -1) << "outside the face box";
    EXPECT_EQ(MJ_ChatFaceUI::FaceAt(engine::Point(390, -390)), -1) << "no ninth face";
    TapNode(chat->m_pFace, engine::Point(234, -234));
    MJTextChatReq face = ChatRequest();
    EXPECT_EQ(face.iKind, 2);
    EXPECT_EQ(face.iIndex, 4);
    EXPECT_STREQ(face.szText, "");
    Pump(2);

    // Sixteen characters typed: fifteen go, filtered.
    chat = OpenChat();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->CurrentTab(), 1) << "the tab last chosen";
    // The last of the sixteen characters is cut off. The filtered word has two characters and
    // becomes two stars, so the text sent is still fifteen long.
    chat->m_pTextInput->SetInputString("你是坏蛋一二三四五六七八九十百千");
    PressButton(chat->m_pBtnSend);
    MJTextChatReq text = ChatRequest(&bytes);
    EXPECT_EQ(text.iKind, 0);
    EXPECT_EQ(text.iIndex, 0);
    EXPECT_STREQ(text.szText, "你是**一二三四五六七八九十百");
    Pump(2);
    EXPECT_EQ(view->m_pPlayerGameInfo[1]->ChatText(), "你是**一二三四五六七八九十百");
    // The phrase, the face and the typed text each made one entry, so a face is filed although its
    // text is empty.
    EXPECT_EQ(data->m_vcHistoryChat.size(), 3u);
    // A send clears the draft, whereas closing the window keeps the unsent input in it, as the
    // next steps show.
    EXPECT_TRUE(data->m_strText.empty());

    // A text typed but not sent comes back; an empty send sends nothing.
    chat = OpenChat();
    chat->m_pTextInput->SetInputString("稍等");
    PressButton(chat->m_pBtnClose);
    Pump(2);
    EXPECT_EQ(data->m_strText, "稍等");
    chat = OpenChat();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->m_pTextInput->GetInputString(), "稍等");
    EXPECT_EQ(chat->m_pHistory->RowCount(), 3);
    chat->m_pTextInput->SetInputString("");
    PressButton(chat->m_pBtnSend);
    EXPECT_TRUE(NoRequest());
}

TEST_F(MJSocialTest, ChatFromOthersShowsAtTheirSeatAndTheHistoryKeepsSixtyFour) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    MJTextChatNotice chat;
    chat.iUserID = kFlowUsers[2];
    std::snprintf(chat.szText, sizeof chat.szText, "%s", "快点");
    Play([&] { return mj.SendTextChat(chat); });
    EXPECT_EQ(view->m_pPlayerGameInfo[2]->ChatText(), "快点");
    RunSeconds(2.1f);
    EXPECT_EQ(view->m_pPlayerGameInfo[2]->ChatText(), "") << "shown for 2 s";
    // The same notice object is used to the end of the test, and fields not assigned again keep
    // their values, so from here on the sender stays the player of seat 3.
    chat.iUserID = kFlowUsers[3];
    chat.iKind = 2;
    chat.iIndex = 6;
    Play([&] { return mj.SendTextChat(chat); });
    EXPECT_EQ(view->m_pPlayerGameInfo[3]->FaceShown(), 6);
    // A quick phrase plays its sound; a number beyond the list shows the mark and plays none.
    auto urgeSounds = [] {
        int n = 0;
        for (const std::string& line : engine::AudioEngine::getInstance()->journal()) {
            n += line.find("urgeSound-") != std::string::npos ? 1 : 0;
        }
        return n;
    };
    // Sounds of earlier messages are removed first, and the journal is not cleared again. The
    // count staying at 1 after phrase 999 therefore shows that it played nothing.
    engine::AudioEngine::getInstance()->clearJournal();
    chat.iKind = 1;
    chat.iIndex = 2;
    Play([&] { return mj.SendTextChat(chat); });
    RunSeconds(0.2f);
    EXPECT_EQ(urgeSounds(), 1);
    chat.iIndex = 999;
    Play([&] { return mj.SendTextChat(chat); });
    RunSeconds(0.2f);
    EXPECT_EQ(urgeSounds(), 1);
    EXPECT_TRUE(view->m_pPlayerGameInfo[3]->IsVoiceFlagShown());
    // The open window files what comes in; the 65th line drops the first.
    MJ_ChatUI* window = OpenChat();
    ASSERT_NE(window, nullptr);
    chat.iKind = 0;
    for (int i = 0; i < 64; ++i) {
        std::snprintf(chat.szText, sizeof chat.szText, "line %d", i);
        view->CallBackTextChatMsg(&chat);
    }
    EXPECT_EQ(data->m_vcHistoryChat.size(), 64u);
    EXPECT_STREQ(data->m_vcHistoryChat.front().szText, "line 0");
    std::snprintf(chat.szText, sizeof chat.szText, "%s", "line 64");
    view->CallBackTextChatMsg(&chat);
    EXPECT_EQ(data->m_vcHistoryChat.size(), 64u) << "the 65th line drops the oldest";
    EXPECT_STREQ(data->m_vcHistoryChat.front().szText, "line 1");
    EXPECT_EQ(window->m_pHistory->RowCount(), 64);
    // Chat switched off: nothing is filed or shown.
    data->m_bChatOn = false;
    Play([&] { return mj.SendTextChat(chat); });
    EXPECT_EQ(data->m_vcHistoryChat.size(), 64u);
    // The switch is in the singleton and the fixture does not reset it, so leaving it off would
    // silence the chat in later tests.
    data->m_bChatOn = true;
}

TEST_F(MJSocialTest, UrgesMapTheirNumberToAQuickPhraseAlsoWhenNegative) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    // The rows fit one rule: wrap the number into 0..7, subtract 1 and hold the result within
    // 0..5. So 9 wraps to 1 and gives 0, 7 gives 6 and is held at 5, and 0 gives -1 and is held at
    // 0. Negative numbers need a true wrap, since C++ leaves -1 % 8 at -1: -1 must become 7 and
    // give 5, and -6 must become 2 and give 1.
    const struct {
        int phrase;
        int index;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 4}, {6, 5}, {7, 5}, {9, 0}, {-1, 5}, {-7, 0}, {-6, 1}};
    for (const auto& c : cases) {
        // The wait below ends as soon as the history holds something, so an entry left from the
        // previous row would end it too early.
        data->m_vcHistoryChat.clear();
        ASSERT_TRUE(mj.SendUrge(c.phrase, 2));
        ASSERT_TRUE(RunUntil([&] { return !data->m_vcHistoryChat.empty(); }, 1)) << c.phrase;
        EXPECT_EQ(data->m_vcHistoryChat.back().iKind, 1);
        EXPECT_EQ(data->m_vcHistoryChat.back().iIndex, c.index) << c.phrase;
        EXPECT_EQ(data->m_vcHistoryChat.back().iUserID, kFlowUsers[2]);
        if (static_cast<std::size_t>(c.index) < data->m_vcQuickText.size()) {
            EXPECT_EQ(data->m_vcHistoryChat.back().szText, data->m_vcQuickText[static_cast<std::size_t>(c.index)]);
        }
    }
    EXPECT_TRUE(view->m_pPlayerGameInfo[2]->IsVoiceFlagShown());
    // An urge sent by the own player carries its number unchanged; the mapping to a phrase is done
    // on receipt.
    view->CallBackSendUrgeCard(3);
    EXPECT_EQ(Request<MJUrgeCardReq>().iPhrase, 3);
}

TEST_F(MJSocialTest, ThrownItemsGoOnlyToAnotherKnownSeatAndRewardsPopUpOnTheQueue) {
    ASSERT_NO_FATAL_FAILURE(SeatRoom());
    // The view is given an item and a position, and the request names seats: the own seat 1 as the
    // thrower and seat 2 as the target.
    view->CallOnFaceBtn(MJ_FACE_EGG, 2);
    std::string bytes;
    const MJFaceChatReq req = Request<MJFaceChatReq>(&bytes);
    EXPECT_EQ(bytes.size(), 16u);
    EXPECT_EQ(req.cSeat, 1);
    EXPECT_EQ(req.cTargetSeat, 2);
    EXPECT_EQ(req.cKind, MJ_FACE_EGG);
    // The three refused calls share one NoRequest check, so a failure there does not tell which of
    // them sent something.
    view->CallOnFaceBtn(MJ_FACE_EGG, 1);  // the own position
    view->CallOnFaceBtn(MJ_FACE_EGG, 7);  // no seat there
    view->CallOnFaceBtn(9, 2);            // no such item
    EXPECT_TRUE(NoRequest());

    // Another seat's egg flies from its panel to the target's; an ignored notice or a seat
    // outside 0..3 shows nothing.
    auto eggs = [&] {
        int n = 0;
        for (engine::Node* child : view->getChildren()) n += dynamic_cast<MJ_AniFaceEgg*>(child) ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(mj.SendFaceChat(2, 3, MJ_FACE_EGG));
    ASSERT_TRUE(RunUntil([&] { return eggs() == 1; }, 1));
    MJ_AniFaceEgg* egg = nullptr;
    for (engine::Node* child : view->getChildren()) {
        if (auto* e = dynamic_cast<MJ_AniFaceEgg*>(child)) egg = e;
    }
    EXPECT_EQ(egg->m_ptFrom, PT::g_ptOtherPlayerInfoBg[2]);
    EXPECT_EQ(egg->m_ptTo, PT::g_ptOtherPlayerInfoBg[3]);
    EXPECT_EQ(egg->getZOrder(), 100);
    // The first egg must be gone before the bad notices are sent, or the count of 0 at the end
    // would not speak for them.
    RunSeconds(4);
    ASSERT_TRUE(mj.SendFaceChat(2, 3, MJ_FACE_EGG, 1));
    ASSERT_TRUE(mj.SendFaceChat(7, 3, MJ_FACE_EGG));
    RunSeconds(0.3f);
    EXPECT_EQ(eggs(), 0);

    // 0xFFA7 and 0xFFA3 with +12 = 1 queue the reward pop-up (style 1, then 0); another flag none.
    ASSERT_TRUE(table.main->SendFrame(FrameworkNotice(0xFFA7, 1, 500)));
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<const GameActAni*>(BaseQueue()->m_pNowAni) != nullptr; }, 1));
    // This lets the first pop-up run out. Only then does an empty queue after the notice with flag
    // 0 show that it added nothing.
    RunSeconds(3.5f);
    ASSERT_TRUE(table.main->SendFrame(FrameworkNotice(0xFFA3, 0, 500)));
    RunSeconds(0.5f);
    EXPECT_EQ(BaseQueue()->m_pNowAni, nullptr);
    ASSERT_TRUE(table.main->SendFrame(FrameworkNotice(0xFFA3, 1, 800)));
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<const GameActAni*>(BaseQueue()->m_pNowAni) != nullptr; }, 1));
}

}  // namespace mjtable_test
