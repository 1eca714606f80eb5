// The agent's room records: periods, timed fetches and their merge, failures, the open-room and
// finished-room items (texts, started rooms, heads, "NameGap" seats, scores), the dissolve
// confirmation and pull-to-refresh, driven by touches and the stepped clock.
#include "lobby_social/agent/AgentTestEnv.h"

#include "engine/Image.h"
#include "engine/UserDefault.h"
#include "framework/ui/ZorvImageSprite.h"
#include "framework/net/ZorvFileDowndloader.h"
#include "widgets/LobbyThirdUserImg.h"
#include "widgets/LobbyUserImgName.h"

namespace {

using namespace agenttest;

// Opening the dialog sends the first open-room request at once, so a test has to write its
// configuration and script the type-86 answer before it calls OpenRecords. Type 86 fetches the
// open rooms, type 87 the finished ones.
class AgentRecordTest : public AgentTest {
protected:
    YULKMJ_AgentOpenRecord* OpenRecords() {
        dialog = OpenDialog();
        return dialog->GetRecord();
    }
    // The room codes of the open-room list, top to bottom.
    static std::vector<int> Codes(LobbyNewSlideLayer* list) {
        // A list item carries its room code as its tag, so the tags tell both which rooms are
        // listed and in which order.
        std::vector<int> codes;
        for (int i = 0; i < list->GetItemCount(); ++i) codes.push_back(list->GetSlideItemByIndex(i)->GetTag());
        return codes;
    }
    // Lets a timed fetch run: its tick, the request, the waiting notice's delayed close.
    void LetFetchRun() {
        // The waiting notice is itself a box, and a box on the stage makes the timer skip its
        // fetch. A test that counts requests over several periods must therefore let the notice
        // close before it steps on.
        Settle();
        StepUntil([] { return !BoxShown(); }, 120);
    }
    // The texts of the labels under `node`.
    static std::vector<std::string> Texts(engine::Node* node) {
        std::vector<std::string> texts;
        // Walks depth first, a parent before its children. Visibility is not checked, so the
        // labels of hidden nodes are in the result as well.
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            if (ZorvLableText* label = dynamic_cast<ZorvLableText*>(n)) texts.push_back(label->m_szText);
            for (engine::Node* child : n->getChildren()) walk(child);
        };
        walk(node);
        return texts;
    }
    // The sprite frames shown under `node`, in tree order.
    static std::vector<std::string> Frames(engine::Node* node) {
        std::vector<std::string> frames;
        std::istringstream lines(engine::dumpTree(node));
        std::string line;
        while (std::getline(lines, line)) {
            // The 7 is the length of the search text up to and including its opening quote. For
            // frame="a.png" the name starts at at + 7 and runs to the next quote, 5 characters.
            // One frame is taken from a line of the dump.
            const std::size_t at = line.find("frame=\"");
            if (at != std::string::npos) frames.push_back(line.substr(at + 7, line.find('"', at + 7) - at - 7));
        }
        return frames;
    }
    // Writes a square picture of one flat colour, 4 bytes to a pixel. It returns void because the
    // ASSERT macros leave the function with a plain return; a test that calls it goes on after
    // such a failure.
    static void PutPicture(const std::string& path, int size) {
        engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
        std::vector<unsigned char> pixels(static_cast<std::size_t>(size * size * 4), 200);
        ASSERT_TRUE(image->initWithRawRGBA(pixels.data(), size, size));
        ASSERT_TRUE(image->saveToFile(path));
    }

    // Null until OpenRecords has run; a test that needs the dialog itself reads it after that
    // call.
    YULKMJ_AgentCreateRoomLayer* dialog = nullptr;
};

// Configured periods and what they become (the open rooms' at least 3 s, the finished rooms'
// at least 10 s).
struct PeriodCase {
    // Becomes the last part of the test's name, so it has to be unique within the suite and made
    // of letters, digits or underscores.
    const char* name;
    const char* conf;
    // The periods expected in seconds, after the floors have been applied to the configured
    // values.
    int state, result;
};

// The parameter comes in through WithParamInterface because AgentRecordTest is already a test
// fixture and TestWithParam would bring in a second test base.
class RecordPeriodTest : public AgentRecordTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(RecordPeriodTest, PeriodsAreTakenFromTheConfigurationWithTheirFloors) {
    // Written before the page opens, so that the configuration is in place when the page takes its
    // periods from it.
    WriteActConf(GetParam().conf);
    YULKMJ_AgentOpenRecord* records = OpenRecords();
    EXPECT_EQ(records->GetStatePeriod(), GetParam().state);
    EXPECT_EQ(records->GetResultPeriod(), GetParam().result);
}

// An empty configuration gives the defaults of 10 and 60 s. The values 2 and 9 are each one below
// their floor and are raised to 3 and 10, while 5 and 30 lie above and are kept.
INSTANTIATE_TEST_SUITE_P(
    Periods, RecordPeriodTest,
    ::testing::Values(PeriodCase{"Defaults", "", 10, 60},
                      PeriodCase{"OneBecomesThreeAndTen",
                                 "refresh_agent_open_state_data = 1\nrefresh_agent_open_result_data = 1\n", 3, 10},
                      PeriodCase{"AtTheFloor", "refresh_agent_open_state_data = 2\nrefresh_agent_open_result_data = 9\n", 3,
                                 10},
                      PeriodCase{"AboveTheFloor",
                                 "refresh_agent_open_state_data = 5\nrefresh_agent_open_result_data = 30\n", 5, 30}),
    [](const ::testing::TestParamInfo<PeriodCase>& info) { return info.param.name; });

// The request counts run on through the whole test, so each expectation includes the fetches
// before it. The first type-86 request comes from opening the page, before any timer has run.
TEST_F(AgentRecordTest, OpenRoomsAreFetchedEveryPeriodWhileTheirPageIsShownAndNoBoxIsUp) {
    WriteActConf("refresh_agent_open_state_data = 1\nrefresh_agent_open_result_data = 1\n");
    YULKMJ_AgentOpenRecord* records = OpenRecords();
    EXPECT_EQ(web.Count(86), 1);
    // Slightly more than one period, so the timer fires once without depending on the rounding of
    // the stepped time.
    engine::stepSeconds(3.05f);
    LetFetchRun();
    EXPECT_EQ(web.Count(86), 2) << "a period of 1 is 3 s";
    EXPECT_EQ(web.Count(87), 0) << "the finished rooms wait for their tab";

    // A box on the stage skips the refresh.
    Box()->ShowMessage("busy", MSG_BOX_CONFIRM, dialog);
    engine::stepSeconds(3.05f);
    Settle();
    EXPECT_EQ(web.Count(86), 2);
    // The skipped fetch is not made up for once the box is gone: the count of type 86 is still 2
    // further down.
    Box()->CloseDialog(0);
    Settle(2);

    // The finished tab: its first visit fetches at once and starts its 10 s timer; the open
    // rooms' page is hidden, so its timer asks for nothing.
    Tap(records->GetResultTab());
    EXPECT_TRUE(records->GetResultPage()->isVisible());
    EXPECT_FALSE(records->GetStatePage()->isVisible());
    EXPECT_FALSE(records->GetResultTab()->IsButtonEnabled());
    EXPECT_TRUE(records->GetStateTab()->IsButtonEnabled());
    LetFetchRun();
    EXPECT_EQ(web.Count(87), 1);
    // Six seconds are enough for two ticks of the 3 s timer but too few for the 10 s one. This
    // shows that the hidden page stays quiet while the finished rooms are not yet due.
    engine::stepSeconds(6.0f);
    Settle();
    EXPECT_EQ(web.Count(86), 2) << "hidden: not fetched";
    // Together with the 6 s before, this passes 10 s since the tab's first visit, so the finished
    // rooms are fetched a second time.
    engine::stepSeconds(4.1f);
    LetFetchRun();
    EXPECT_EQ(web.Count(87), 2);
    // Going back and forth must not restart the first-visit fetch, or switching tabs quickly would
    // send a request each time.
    Tap(records->GetStateTab());
    EXPECT_TRUE(records->GetStatePage()->isVisible());
    Tap(records->GetResultTab());
    LetFetchRun();
    EXPECT_EQ(web.Count(87), 2) << "the second visit fetches nothing at once";
}

TEST_F(AgentRecordTest, FetchRemovesADroppedRoomAndUpdatesTheOthersInPlaceAndOrder) {
    WriteActConf("refresh_agent_open_state_data = 3\n");
    // The record's arguments are the room code, games, progress, players, nicknames, option and
    // user ids, in that order.
    web.Answer(86, ListAnswer(3, StateRecord(1001, 8, 0, 4, "A^&*B", 1, "0") + StateRecord(1002, 8, 0, 4, "", 0, "") +
                                     StateRecord(1003, 16, 0, 2, "", 0, "")));
    YULKMJ_AgentOpenRecord* records = OpenRecords();
    LobbyNewSlideLayer* list = records->GetStateList();
    ASSERT_EQ(Codes(list), (std::vector<int>{1001, 1002, 1003}));
    // The item pointers are kept across the refresh. Finding the same ones afterwards proves that
    // the merge changed the items in place and did not rebuild the list.
    AgentRecordStateItem* first = records->GetRecordStateItem(1001);
    AgentRecordStateItem* third = records->GetRecordStateItem(1003);

    // The second answer drops 1002, adds 1004 and names the kept rooms in another order. The list
    // must not follow that order, or rooms would jump about under the user's finger at a refresh.
    web.Answer(86, ListAnswer(3, StateRecord(1003, 16, 2, 3, "", 0, "") + StateRecord(1004, 24, 0, 4, "", 1, "") +
                                     StateRecord(1001, 12, 0, 4, "", 0, "")));
    engine::stepSeconds(3.05f);
    LetFetchRun();
    EXPECT_EQ(Codes(list), (std::vector<int>{1001, 1003, 1004})) << "kept rooms keep their places, new ones come last";
    EXPECT_EQ(records->GetRecordStateItem(1001), first) << "updated in place";
    EXPECT_EQ(records->GetRecordStateItem(1003), third);
    EXPECT_EQ(first->GetRecord().iGameNum, 12);
    EXPECT_EQ(third->GetRecord().iPlayerCount, 3);
    EXPECT_TRUE(third->GetRecord().bStarted) << "progress 2";
    EXPECT_FALSE(records->CheckRoomCodeInState(1002));
    EXPECT_EQ(records->GetRecordStateItem(1002), nullptr);
    // The stored records are kept in step with the items: three remain, and the new room 1004
    // stands last in both.
    ASSERT_EQ(records->GetStateRecords().size(), 3u);
    EXPECT_EQ(records->GetStateRecords()[2].iRoomCode, 1004);
}

TEST_F(AgentRecordTest, CountsLargerThanTheRecordsReceivedTakeOnlyWholeRecords) {
    // The 100 bytes at the end are less than one 208-byte record, so two rooms are shown although
    // 49 are announced.
    web.Answer(86, ListAnswer(49, StateRecord(1001, 8, 0, 4, "", 0, "") + StateRecord(1002, 8, 0, 4, "", 0, "") +
                                      std::string(100, 'x')));
    YULKMJ_AgentOpenRecord* records = OpenRecords();
    EXPECT_EQ(Codes(records->GetStateList()), (std::vector<int>{1001, 1002}));
    // Scripted before the tab is tapped, because the first visit to the finished rooms sends its
    // request at once.
    web.Answer(87, ListAnswer(2000000000, ResultRecord("done", 2001, "", "", "")));
    Tap(records->GetResultTab());
    LetFetchRun();
    EXPECT_EQ(Codes(records->GetResultList()), (std::vector<int>{2001}));
}

// The two ways a fetch can fail: transport true means an HTTP error status without a usable
// answer, false an answer that arrives but carries an error code and its own text.
struct FailureCase {
    const char* name;
    bool transport;
    const char* shown;
};

class RecordFailureTest : public AgentRecordTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RecordFailureTest, FailedFetchShowsItsTextKeepsTheListAndStopsTheTimer) {
    WriteActConf("refresh_agent_open_state_data = 3\n");
    web.Answer(86, ListAnswer(1, StateRecord(1001, 8, 0, 4, "", 0, "")));
    // The first fetch succeeds and fills the list with room 1001. The failure is scripted after
    // it, so it meets the timed fetch and there is a list that could be lost.
    YULKMJ_AgentOpenRecord* records = OpenRecords();
    if (GetParam().transport) {
        web.AnswerStatus(86, "503 Service Unavailable");
    } else {
        web.Answer(86, LobbyAnswer::Fail(12, "records are resting"));
    }
    engine::stepSeconds(3.05f);
    // LetFetchRun would not fit here: it steps until no box is shown, and the box with the
    // failure's text stays until it is closed.
    Settle();
    EXPECT_EQ(BoxText(), GetParam().shown);
    EXPECT_EQ(BoxType(), MSG_BOX_CONFIRM);
    // The text is also left in the lobby's shared state, where code outside this page can read it.
    EXPECT_STREQ(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, GetParam().shown);
    EXPECT_EQ(Codes(records->GetStateList()), std::vector<int>{1001}) << "the list is left as it was";
    // The box is closed first, since an open one would hold back the fetches by itself. The 10 s
    // then cover three periods of 3 s, so an unchanged count can only mean that the timer no
    // longer runs. The 2 requests are the opening one and the failed one.
    Box()->CloseDialog(0);
    engine::stepSeconds(10.0f);
    Settle();
    EXPECT_EQ(web.Count(86), 2) << "the timer stopped";
}

INSTANTIATE_TEST_SUITE_P(Failures, RecordFailureTest,
                         ::testing::Values(FailureCase{"Transport", true, "network error"},
                                           FailureCase{"Refused", false, "records are resting"}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(AgentRecordTest, StartedRoomShowsEntry73AndItsInviteDoesNothing) {
    // Progress 1 already counts as started, progress 0 as waiting. Having one room of each kind
    // allows the same checks to be made both ways.
    web.Answer(86, ListAnswer(2, StateRecord(1001, 8, 1, 4, "", 0, "") + StateRecord(1002, 16, 0, 2, "", 0, "")));
    YULKMJ_AgentOpenRecord* records = OpenRecords();
    AgentRecordStateItem* started = records->GetRecordStateItem(1001);
    AgentRecordStateItem* waiting = records->GetRecordStateItem(1002);
    ASSERT_NE(started, nullptr);
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(started->GetStartedLabel()->isVisible());
    EXPECT_FALSE(started->GetInviteButton()->isVisible());
    EXPECT_FALSE(started->GetDissolveButton()->isVisible());
    EXPECT_EQ(Texts(started->GetStartedLabel()), std::vector<std::string>{Text(73)});
    // The button is hidden by now, so the touch lands where it would be. Neither a share nor a box
    // may come of it.
    Tap(started->GetInviteButton());
    Settle();
    EXPECT_TRUE(device.shares.empty()) << "a started room's invite does nothing";
    EXPECT_FALSE(BoxShown()) << "nor does its dissolve";

    EXPECT_FALSE(waiting->GetStartedLabel()->isVisible());
    Tap(waiting->GetInviteButton());
    ASSERT_EQ(device.shares.size(), 1u);
    // The title is built from the room's own record: two players give the two-player wording,
    // followed by the code 1002 and the 16 games. The link carries the same code as its invite
    // value.
    EXPECT_EQ(device.shares[0].strTitle, "【二人场】房间号1002，共16局，快来一起玩！");
    EXPECT_EQ(device.shares[0].strText, Text(66));
    EXPECT_EQ(device.shares[0].strUrl, "http://127.0.0.1:8080/invite?bindType=1&invite=1002");

    // A refresh that starts the second room hides its buttons too.
    const std::vector<std::string> texts = Texts(waiting);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2人  房间号:1002  16局"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), Text(127)), texts.end());
    // Works on a copy of the record. The started flag is a field of its own that the reader
    // derives from the progress, so a record changed by hand has to set both.
    AgentRecordState now = waiting->GetRecord();
    now.iProgress = 3;
    now.bStarted = true;
    waiting->SetRefreshItem(now);
    EXPECT_TRUE(waiting->GetStartedLabel()->isVisible());
    EXPECT_FALSE(waiting->GetInviteButton()->isVisible());
}

TEST_F(AgentRecordTest, ItemTextsThatAreNoFormatOfTheirNumbersAreShownAsTheyStand) {
    // The lobby text file can be replaced by a resource update.
    QuamLobbyText::g_szLobbyText[125] = "%s room %d";
    // A text is used as a format only if its conversions match the numbers the item passes. A %s
    // given an integer would be followed as a pointer, and a second %d would read a number that
    // was never passed, so such texts are shown unformatted.
    QuamLobbyText::g_szLobbyText[128] = "%d %d";
    web.Answer(86, ListAnswer(1, StateRecord(1001, 8, 0, 4, "", 0, "")));
    web.Answer(87, ListAnswer(1, ResultRecord("", 3003, "", "", "")));
    YULKMJ_AgentOpenRecord* records = OpenRecords();
    std::vector<std::string> texts = Texts(records->GetRecordStateItem(1001));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "%s room %d"), texts.end());
    Tap(records->GetResultTab());
    LetFetchRun();
    texts = Texts(records->GetRecordResultItem(3003));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "%d %d"), texts.end());
}

// The tap only stores the room code and opens the confirmation. The request notice belongs to the
// confirmed answer, so cancelling has to leave the recorder empty.
TEST_F(AgentRecordTest, DissolveButtonAsksFirstAndCancellingPostsNothing) {
    web.Answer(86, ListAnswer(1, StateRecord(1001, 8, 0, 4, "", 0, "")));
    YULKMJ_AgentOpenRecord* records = OpenRecords();
    NoticeRecorder notices({"notice_agent_req_room_dissolve"});
    Tap(records->GetRecordStateItem(1001)->GetDissolveButton());
    EXPECT_EQ(BoxText(), Text(129));
    EXPECT_EQ(records->GetDissolveCode(), 1001);
    AnswerBox(false);
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(notices.posts.empty());
    // The value -1 stands for no dissolve pending. Clearing it on cancel keeps a later answer from
    // acting on the old room.
    EXPECT_EQ(records->GetDissolveCode(), -1);
    EXPECT_NE(records->GetRecordStateItem(1001), nullptr) << "the list changes only when the dissolve is reported";
}

TEST_F(AgentRecordTest, ConnectionNoticesAddAndRemoveOpenRooms) {
    YULKMJ_AgentOpenRecord* records = OpenRecords();
    engine::Array* created = engine::Array::create();
    // The notice is read by position: the room code first, the option bits second, the players
    // sixth and the games seventh. Option bits 3 have bit 0 set, which gives the option 1.
    for (int v : {5555, 3, 0, 0, 0, 2, 8}) created->addObject(engine::Integer::create(v));
    engine::NotificationCenter::instance().postNotification("notice_agent_create_room", created);
    ASSERT_TRUE(records->CheckRoomCodeInState(5555));
    const AgentRecordState& added = records->GetRecordStateItem(5555)->GetRecord();
    EXPECT_EQ(added.iOptionBit, 1) << "bit 0 of +284";
    EXPECT_EQ(added.iPlayerCount, 2);
    EXPECT_EQ(added.iGameNum, 8);
    EXPECT_FALSE(added.bStarted);
    // The dissolve notice carries the bare room code. Both the record and its item have to go,
    // which is why the lookup and the item count are checked.
    engine::NotificationCenter::instance().postNotification("notice_agent_room_dissolve", engine::Integer::create(5555));
    EXPECT_FALSE(records->CheckRoomCodeInState(5555));
    EXPECT_EQ(records->GetStateList()->GetItemCount(), 0);
}

TEST_F(AgentRecordTest, FinishedRoomSeatsNameGapGetsNoHeadAndNegativeScoresAreGreen) {
    // Nicknames are separated by "^&*", scores and ids by commas, and the same position in all
    // three lists is one seat. The id 0 marks a seat without a known user.
    web.Answer(87, ListAnswer(1, ResultRecord("2024-05-01", 3003, "Amy^&*NameGap^&*Cid^&*Dan", "12,0,-7,5",
                                              "70002,0,0,70005")));
    YULKMJ_AgentOpenRecord* records = OpenRecords();
    web.Answer(TXMSG_USER_HEAD_URLS, LobbyAnswer::Fail(2, "no addresses"));
    Tap(records->GetResultTab());
    LetFetchRun();
    AgentRecordResultItem* item = records->GetRecordResultItem(3003);
    ASSERT_NE(item, nullptr);
    LobbyWebRequest heads;
    ASSERT_TRUE(web.WaitRequest(TXMSG_USER_HEAD_URLS, &heads));
    // The id list is a text at +144 of the 204-byte record. The zero ids are left out of it, so
    // two of the four seats are asked for.
    EXPECT_EQ(heads.strRecord.size(), 204u);
    EXPECT_EQ(std::string(heads.strRecord.c_str() + 144), "70002,70005") << "the ids without a cached picture";
    EXPECT_TRUE(heads.bHeadSignOk);

    // Seats 0, 2, 3 show the default head (no picture yet; seat 2 by its nickname alone), seat 1
    // ("NameGap", no id) none.
    const std::vector<std::string> frames = Frames(item->GetHeadNode());
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "yulkmj_create_default_head.png"), 3);
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "yulkmj_create_nickname_bg.png"), 3);
    std::vector<engine::Color3B> scoreColours;
    std::vector<std::string> scores;
    // Looks at direct children only, and the labels found there are the four scores. Seat 1 has
    // its score of 0 among them although it shows no head.
    for (engine::Node* n : item->GetHeadNode()->getChildren()) {
        ZorvLableText* label = dynamic_cast<ZorvLableText*>(n);
        if (!label) continue;
        scores.push_back(label->m_szText);
        scoreColours.push_back(label->getColor());
        // The scores stand 47 points below the line of the heads at y 60, that is at y 13.
        EXPECT_EQ(label->getPositionY(), 60 - 47);
    }
    EXPECT_EQ(scores, (std::vector<std::string>{"12", "0", "-7", "5"}));
    ASSERT_EQ(scoreColours.size(), 4u);
    // Colour goes by sign: seat 2 with -7 has the green, seat 0 with 12 the orange.
    EXPECT_EQ(scoreColours[2], engine::Color3B(83, 170, 11));
    EXPECT_EQ(scoreColours[0], engine::Color3B(220, 82, 28));
    const std::vector<std::string> texts = Texts(item);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "房间号:3003"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2024-05-01"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Amy"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "NameGap"), texts.end());
}

TEST_F(AgentRecordTest, CachedHeadPicturesAreDrawnAndOnesThatDoNotLoadAreDeleted) {
    const std::string good = LobbyUserImgName::GetInstance()->GetUserImgName(70002);
    const std::string broken = LobbyUserImgName::GetInstance()->GetUserImgName(70003);
    // The picture is 128 pixels wide and a head is drawn 64 points wide, hence the scale 64 / 128
    // = 0.5 expected below.
    PutPicture(good, 128);
    // Whether a picture is cached is judged by the file's existence alone, so this file keeps
    // 70003 out of the address request although it cannot be loaded.
    storetest::writeFile(broken, "not a picture");
    web.Answer(86, ListAnswer(1, StateRecord(1001, 8, 0, 3, "Amy^&*Bob^&*Cid", 0, "70002,70003,0")));
    YULKMJ_AgentOpenRecord* records = OpenRecords();
    AgentRecordStateItem* item = records->GetRecordStateItem(1001);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(web.Count(TXMSG_USER_HEAD_URLS), 0) << "both files exist: nothing to ask";
    std::vector<engine::Node*> heads;
    // Only pictures drawn from a file are collected; default heads are not what this test counts.
    for (engine::Node* n : item->GetHeadNode()->getChildren()) {
        if (dynamic_cast<ZorvImageSprite*>(n)) heads.push_back(n);
    }
    ASSERT_EQ(heads.size(), 1u) << "the good picture; the broken one's seat stays empty, seat 3 has no id";
    EXPECT_FLOAT_EQ(heads[0]->getScale(), 0.5f) << "64 points wide";
    EXPECT_EQ(heads[0]->getPosition(), engine::Vec2(45, 60));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(broken)) << "deleted, so it is fetched again";
    // The nickname goes with the head: Bob, whose picture did not load, and Cid, who has no id,
    // show no name either. A finished room differs here, where a nickname without an id still gets
    // a default head.
    EXPECT_EQ(Texts(item->GetHeadNode()), std::vector<std::string>{"Amy"});
}

TEST_F(AgentRecordTest, HeadAddressesAnsweredGoToTheHeadPictureCache) {
    // The answer is a result of 0, a count of 2 and then one entry per user, the id followed by
    // the address in a 200-byte field.
    web.Answer(TXMSG_USER_HEAD_URLS, LobbyAnswer()
                                         .I32(0)
                                         .I32(2)
                                         .I32(70002)
                                         .Text(web.Url("head/70002.png"), 200)
                                         .I32(70004)
                                         .Text(web.Url("head/70004.png"), 200)
                                         .Bytes());
    // The middle seat has neither nickname nor id, so two adjoining separators must still count as
    // a seat for Cid to stay with 70004.
    web.Answer(86, ListAnswer(1, StateRecord(1001, 8, 0, 4, "Amy^&*^&*Cid", 0, "70002,0,70004")));
    OpenRecords();
    LobbyWebRequest heads;
    ASSERT_TRUE(web.WaitRequest(TXMSG_USER_HEAD_URLS, &heads));
    EXPECT_EQ(std::string(heads.strRecord.c_str() + 144), "70002,70004");
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Each address is stored in the settings under the user id followed by "_img_url", so it can
    // be found again by the id.
    EXPECT_EQ(settings->getStringForKey("70002_img_url", ""), web.Url("head/70002.png"));
    EXPECT_EQ(settings->getStringForKey("70004_img_url", ""), web.Url("head/70004.png"));
    // The downloads fail (the web interface serves no pictures); the default heads stay.
    LobbyThirdUserImg* cache = LobbyThirdUserImg::shareLobbyThirdUserImg();
    // Waits for the download queue to run empty before the cache is taken off the scene, so that
    // no transfer is left to report to a removed node.
    EXPECT_TRUE(StepUntil([cache] { return cache->m_vcQueue.empty(); }));
    scene->removeChild(cache, true);
    cache->release();
}

TEST_F(AgentRecordTest, PullingDownMoreThan80PointsRefreshesTheShownPage) {
    // With a period of 600 s no timer fires during the test, so any request after the first comes
    // from a pull.
    WriteActConf("refresh_agent_open_state_data = 600\nif_support_slider_refresh = 1\n");
    LogCapture log;
    OpenRecords();
    ASSERT_EQ(web.Count(86), 1);
    DragFrom(engine::Vec2(300, 400), engine::Vec2(300, 340));
    Settle();
    EXPECT_EQ(web.Count(86), 1) << "60 points is no pull";
    // From y 400 down to 310 is 90 points, more than the 80 needed. The drag before it covered 60.
    DragFrom(engine::Vec2(300, 400), engine::Vec2(300, 310));
    LetFetchRun();
    EXPECT_EQ(web.Count(86), 2);
    EXPECT_TRUE(log.contains("YULKMJ_AgentOpenRecord: Refresh Data By Hand!"));
    // This drag is 200 points long, so its length would be enough; it is its start at x 800 that
    // rules it out.
    DragFrom(engine::Vec2(800, 400), engine::Vec2(800, 200));
    LetFetchRun();
    EXPECT_EQ(web.Count(86), 2) << "outside the pull area";
}

TEST_F(AgentRecordTest, PullToRefreshIsOffUnlessSwitchedOn) {
    WriteActConf("refresh_agent_open_state_data = 600\n");
    OpenRecords();
    // The same starting place as in the test above and well over 80 points, so the missing switch
    // in the configuration is what keeps the count at 1.
    DragFrom(engine::Vec2(300, 400), engine::Vec2(300, 200));
    LetFetchRun();
    EXPECT_EQ(web.Count(86), 1);
}

TEST_F(AgentRecordTest, RecordsLookRight) {
    WriteActConf("refresh_agent_open_state_data = 600\n");
    // One of the users has a cached picture, so the screenshot shows a drawn head next to default
    // ones.
    PutPicture(LobbyUserImgName::GetInstance()->GetUserImgName(70002), 96);
    // Three different looks in one list: a full waiting room with its option set, a started room
    // at progress 2, and a room without any nicknames.
    web.Answer(86, ListAnswer(3, StateRecord(1001, 8, 0, 4, "Amy^&*Bob^&*Cid^&*Dan", 1, "70002,70003,70004,70005") +
                                     StateRecord(1002, 16, 2, 3, "Eve^&*Fay", 0, "70006,70007") +
                                     StateRecord(1003, 24, 0, 2, "", 0, "")));
    // The address requests of both pages fail, which leaves the other seats at their default heads
    // and makes the pictures repeatable.
    web.SetDefault(TXMSG_USER_HEAD_URLS, LobbyAnswer::Fail(2, "none"));
    OpenRecords();
    EXPECT_GT(Screenshot("agent_records_open"), 20u);
    web.Answer(87, ListAnswer(2, ResultRecord("05-01 20:15", 3003, "Amy^&*NameGap^&*Cid^&*Dan", "12,0,-7,5",
                                              "70002,0,0,70005") +
                                     ResultRecord("05-02 09:40", 3004, "Eve^&*Fay^&*Gus", "-3,1,2", "70006,70007,70008")));
    Tap(dialog->GetRecord()->GetResultTab());
    LetFetchRun();
    EXPECT_GT(Screenshot("agent_records_finished"), 20u);
}

}  // namespace
