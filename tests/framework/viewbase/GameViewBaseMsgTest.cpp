// The table-view base on a connected table: framework messages the servers send (server
// lists, network test, broadcasts, activity notices, short and long messages), lost
// sockets, closes asked for from inside socket callbacks, and the background.
#include "ViewBaseTestEnv.h"

#include "engine/AudioEngine.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/GameMsgBox.h"

namespace {

using namespace viewbasetest;
using Fw = FrameworkServerScript;

class GameViewBaseMsgTest : public ViewBaseTest {
protected:
    // A view connected and authenticated on both sockets of a fresh table.
    void Connect() {
        // Each call starts a fresh pair of servers; the new pair is built before reset destroys
        // the old one.
        table.reset(new TableServers());
        ASSERT_TRUE(table->IsListening());
        MakeView(table->MainPort());
        ASSERT_TRUE(ConnectTable(*table));
    }
    std::unique_ptr<TableServers> table;
};

TEST_F(GameViewBaseMsgTest, EmptyAndRefusedServerListsReportTheirCodesAndInconsistentOnesAreDropped) {
    Fw::ServerEntry one;
    // This port is never tried in these cases, because the lists that carry the entry are dropped
    // whole.
    one.iPort = 1;
    struct Case {
        const char* what;
        // The announced number of servers, sent separately from the records so that the two can
        // disagree.
        int count;
        std::vector<Fw::ServerEntry> records;
        std::vector<Report> reports;
    };
    // Only 0 and -1 have a meaning without records and give the codes 128 and 126; the other rows
    // must leave no report at all. In the last one a 32-bit product of count and entry size wraps
    // to 0 for an entry size that is a multiple of 16, so checking the product alone would let the
    // list through.
    const Case cases[] = {
        {"empty", 0, {}, {{128, 0, 0, 0}}},
        {"refused", -1, {}, {{126, 0, 0, 0}}},
        {"more servers announced than carried", 2, {one}, {}},
        {"count below -1", -2, {}, {}},
        {"count that overflows the size", 0x10000000, {one}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Connect();
        // Connecting has already left the report of the authentication, which is not part of the
        // case.
        roomList->reports.clear();
        ASSERT_TRUE(table->mainScript->SendServerList(c.count, c.records));
        Pump();
        EXPECT_EQ(roomList->reports, c.reports);
        EXPECT_TRUE(view->IsMainSocketConnect()) << "no reconnect";
        EXPECT_TRUE(view->mainMsgs.empty());
        DropView();
    }
}

TEST_F(GameViewBaseMsgTest, ShortFrameworkMessagesAreDroppedBeforeAnyFieldIsRead) {
    struct Case {
        const char* what;
        unsigned short id;
        int length;
    };
    // The network test is refused at 19 and at 21 bytes, so its length has to match exactly and
    // not just reach a minimum.
    const Case cases[] = {
        {"kick-out of 15 bytes", 0xFF04, 15},
        {"network test of 19 bytes", 0xFF05, 19},
        {"network test of 21 bytes", 0xFF05, 21},
        {"authentication result of 63 bytes", 0xFFA1, 63},
        {"server list of 15 bytes", 0xFF12, 15},
        {"message shorter than its head", 0xA001, 8},
    };
    Connect();
    view->StartNetTest(1.0f, 5);
    engine::stepSeconds(1.05f);  // one request is out, so an echo would be answered
    ASSERT_TRUE(table->mainScript->ExpectNetTest(nullptr));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The message is built at 64 bytes and then cut, and the frame around it is made
        // afterwards. The connection therefore accepts the frame, and only the view can notice
        // that the message is short.
        std::string msg = Fw::Msg(c.id, 64).substr(0, static_cast<size_t>(c.length));
        if (c.id == 0xFF04) msg[14] = 1;  // urgent: it would be handled on arrival
        ASSERT_TRUE(table->main->SendFrame(msg));
        Pump(2);
        EXPECT_TRUE(view->kicks.empty());
        // Connecting leaves one report; a second one would mean that the cut authentication result
        // or server list had been taken.
        EXPECT_TRUE(roomList->reports.size() == 1) << "only the first authentication result";
        EXPECT_TRUE(view->mainMsgs.empty());
        EXPECT_TRUE(view->IsMainSocketConnect());
    }
    EXPECT_TRUE(table->mainScript->OnlyHeartbeats(20)) << "no network-test report for a malformed echo";
    ASSERT_TRUE(table->mainScript->SendMsg(0xA001));
    Pump();
    EXPECT_EQ(view->mainMsgs, std::vector<int>({0xA001})) << "the connection carries on";
}

// Two limits apply one after the other. A message over 4,096 bytes that still fits a frame costs
// only that message, while a frame over 8,192 bytes costs the socket.
TEST_F(GameViewBaseMsgTest, MessageLongerThanAQueueEntryIsRefusedByTheViewAndTheConnectionStays) {
    // The connection takes frames of up to 8,192 bytes; what does not fit the view's message
    // buffer and queue entry (4,096 bytes) is the view's to refuse.
    Connect();
    storetest::LogCapture log;
    // One byte over the view's limit: 4,096 + 1 = 4,097, the size named in the log below.
    ASSERT_TRUE(table->main->SendFrame(Fw::Msg(0xA001, TCP_SOCK_BUFF_SIZE + 1)));
    ASSERT_TRUE(table->all->SendFrame(Fw::Msg(0xA005, 2 * TCP_SOCK_BUFF_SIZE - 4)));  // the longest frame
    // A short message behind each long one shows that the sockets still find the next frame
    // boundary.
    ASSERT_TRUE(table->mainScript->SendMsg(0xA002));
    ASSERT_TRUE(table->allScript->SendMsg(0xA006));
    ASSERT_TRUE(PumpUntil([&] { return !view->mainMsgs.empty() && !view->allMsgs.empty(); }));
    EXPECT_TRUE(log.contains("CallbackTCPReadData: message of 4097 bytes dropped socket[0]"));
    EXPECT_TRUE(log.contains("CallbackTCPReadData: message of 8188 bytes dropped socket[1]"));
    EXPECT_TRUE(view->kicks.empty()) << "no connection is dropped";
    EXPECT_EQ(view->mainMsgs, std::vector<int>({0xA002}));
    EXPECT_EQ(view->allMsgs, std::vector<int>({0xA006}));
    EXPECT_TRUE(view->IsMainSocketConnect());
    EXPECT_TRUE(view->AllSocketConnected());

    // A frame longer than any connection holds is refused on its head: the socket is lost.
    ASSERT_TRUE(table->main->SendFrame(Fw::Msg(0xA001, 2 * TCP_SOCK_BUFF_SIZE - 3)));
    ASSERT_TRUE(PumpUntil([&] { return !view->kicks.empty(); }));
    ASSERT_EQ(view->kicks.size(), 1u);
    EXPECT_EQ(view->kicks[0].code, 1001);

    // The array has 4,104 bytes, so the 4,097 asked for below lie inside it and only the length is
    // at fault.
    char longMsg[TCP_SOCK_BUFF_SIZE + 8] = {0};
    view->SendMsgToAllSocket(longMsg, 0xA0FF, TCP_SOCK_BUFF_SIZE + 1);  // refused before any copy
    // The second socket still delivers after the refused send and the loss of the main socket.
    ASSERT_TRUE(table->allScript->SendMsg(0xA005));
    Pump();
    EXPECT_EQ(view->allMsgs, std::vector<int>({0xA006, 0xA005}));
}

TEST_F(GameViewBaseMsgTest, LostMainAndSecondSocketsReportTheirCodes) {
    for (bool mainLost : {true, false}) {
        SCOPED_TRACE(mainLost ? "main" : "second");
        Connect();
        (mainLost ? table->main : table->all)->Close();
        Pump();
        ASSERT_EQ(view->kicks.size(), 1u);
        EXPECT_EQ(view->kicks[0].code, mainLost ? 1001 : 1002);
        // Losing one socket leaves the other connected, in both directions.
        EXPECT_EQ(view->IsMainSocketConnect(), !mainLost);
        EXPECT_EQ(view->AllSocketConnected(), mainLost);
        DropView();
    }
}

TEST_F(GameViewBaseMsgTest, CloseAskedInsideASocketCallbackWaitsForThePollAndDropsTheRest) {
    Connect();
    // Returning 0 lets the message go on into the queue, which is why 0xA0F0 still reaches
    // mainMsgs after the close.
    view->onFirst = [this](int id) {
        if (id == 0xA0F0) view->CloseAllSocketConnect(true);
        return 0;
    };
    // Both frames go out in one write so that the second is already waiting when the first one's
    // handler asks for the close.
    std::string two = loopback::Frame(Fw::Msg(0xA0F0, 12)) + loopback::Frame(Fw::Msg(0xA0F1, 12));
    ASSERT_TRUE(table->main->SendRaw(two));
    Pump();
    EXPECT_EQ(view->firstMsgs, std::vector<int>({0xA0F0})) << "the rest of that poll is dropped";
    EXPECT_FALSE(view->IsMainSocketConnect());
    EXPECT_FALSE(view->AllSocketConnected());
    EXPECT_TRUE(table->main->WaitPeerClosed());
    EXPECT_TRUE(table->all->WaitPeerClosed());
    Pump(2);
    EXPECT_EQ(view->mainMsgs, std::vector<int>({0xA0F0})) << "what was queued before the close stays";
}

TEST_F(GameViewBaseMsgTest, ReconnectAskedOnALostSocketRunsAfterThePoll) {
    Connect();
    // The hook runs inside the notice of the lost socket, so the reconnect is asked for while that
    // socket is still being dealt with.
    view->onKick = [this](int code) {
        if (code == 1001) view->IniMainSocketAuthen();
    };
    table->main->Close();
    Pump();
    ASSERT_EQ(view->kicks.size(), 1u);
    EXPECT_TRUE(view->IsMainSocketConnect());
    // The view comes back to the same port, so the listener takes a second connection from it.
    ASSERT_TRUE(table->main->Accept());
    EXPECT_TRUE(table->mainScript->ExpectAuthen(nullptr));
    EXPECT_TRUE(table->all->WaitPeerClosed()) << "the old second socket went with the reconnect";
}

// Follows one test from start to end: rejected settings, an answered request with its report, and
// then silence until the delay callback. The count given to StartNetTest limits the silent
// requests; the answered one does not use it up.
TEST_F(GameViewBaseMsgTest, NetworkTestReportsTheRoundTripAndCallsTheDelayAfterSilentIntervals) {
    Connect();
    GameViewBase::m_GlobalInfo.iNetTestTag = 7;
    view->StartNetTest(0.5f, 2);  // not above 0.5 s: no test
    view->StartNetTest(1.0f, 0);  // no count: no test
    engine::stepSeconds(1.5f);
    EXPECT_TRUE(table->mainScript->OnlyHeartbeats(20));

    view->StartNetTest(1.0f, 2);
    engine::stepSeconds(1.0f);
    int tag = -1;
    ASSERT_TRUE(table->mainScript->ExpectNetTest(&tag));
    EXPECT_EQ(tag, 7);
    engine::stepFrames(9);  // 150 ms on the way
    ASSERT_TRUE(table->mainScript->EchoNetTest(1));  // not an echo: ignored
    ASSERT_TRUE(table->mainScript->EchoNetTest(0));
    Pump();
    int delay = -1;
    ASSERT_TRUE(table->mainScript->ExpectNetTestReport(&delay));
    // Nine frames of 1/60 s make 150 ms. The upper bound leaves room for the frame in which the
    // answer is read, since ten frames make about 167 ms.
    EXPECT_GE(delay, 150);
    EXPECT_LE(delay, 170);
    EXPECT_TRUE(table->mainScript->OnlyHeartbeats(20)) << "one report for the two answers";

    // From now on nothing answers: two more requests, then the delay after their intervals.
    engine::stepSeconds(2.0f);
    EXPECT_TRUE(table->mainScript->ExpectNetTest(nullptr));
    EXPECT_TRUE(table->mainScript->ExpectNetTest(nullptr));
    EXPECT_EQ(view->netDelays, 0) << "the second request has not had its interval yet";
    engine::stepSeconds(1.0f);
    EXPECT_EQ(view->netDelays, 1);
    // Three more intervals bring neither a request nor a second call, so the delay is reported
    // once per test.
    engine::stepSeconds(3.0f);
    EXPECT_EQ(view->netDelays, 1);
    EXPECT_TRUE(table->mainScript->OnlyHeartbeats(20)) << "the test stopped";
}

TEST_F(GameViewBaseMsgTest, BroadcastsOfTheSecondSocketAndActivityNoticesReachTheirCallbacks) {
    Connect();
    ASSERT_TRUE(table->allScript->SendMsg(0xFF30, "news"));
    ASSERT_TRUE(table->allScript->SendMsg(0xA0C1));
    Pump();
    ASSERT_EQ(view->bulls.size(), 1u);
    // The callback gets the message with its 12-byte head, and the text starts behind it.
    EXPECT_EQ(view->bulls[0].substr(12), "news");
    EXPECT_EQ(view->allMsgs, std::vector<int>({0xA0C1}));
    // With this flag set the next broadcast is swallowed, so the number of bulls stays at 1.
    GameViewBase::m_GlobalInfo.bIgnoreBroadcast = 1;
    ASSERT_TRUE(table->allScript->SendMsg(0xFF30, "more"));
    Pump();
    EXPECT_EQ(view->bulls.size(), 1u);

    const std::vector<int> notices = {0xFFA3, 0xFFA4, 0xFFA5, 0xFFA6, 0xFFA7};
    for (int id : notices) ASSERT_TRUE(table->mainScript->SendMsg(static_cast<unsigned short>(id)));
    // Notices wait in the queue like table messages and leave it one a frame, so they need as many
    // frames as there are notices.
    Pump(static_cast<int>(notices.size()));
    EXPECT_EQ(view->activities, notices);
    // The activity callback takes the notices in place of the main handler.
    EXPECT_TRUE(view->mainMsgs.empty());
}

TEST_F(GameViewBaseMsgTest, BackgroundClosesTheSocketsAndForegroundShowsTheTip) {
    Connect();
    // The hold keeps the message in the queue, so that going to the background has something to
    // clear.
    GameViewBase::LockMainMsg();
    ASSERT_TRUE(table->mainScript->SendMsg(0xA001));
    Pump();
    ASSERT_EQ(view->QueueSize(), 1);
    engine::AudioEngine::getInstance()->playBackgroundMusic("bg.mp3", true);

    view->CallBackGameEnterBackGround();
    EXPECT_TRUE(table->main->WaitPeerClosed());
    EXPECT_TRUE(table->all->WaitPeerClosed());
    EXPECT_EQ(view->QueueSize(), 0);
    EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_TRUE(view->kicks.empty()) << "closed without notice";

    char tip[256];
    // The expected text is read from the conf file and not written out here, so the test does not
    // depend on its wording.
    GetConfValue(tip, "game_enter_fore_tip", "base_txt.conf", "game coution info", "", sizeof tip);
    ASSERT_STRNE(tip, "");
    view->CallBackGameEnterForeGround();
    // The message box is shared, so the test can look at the very box that the view has filled.
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    EXPECT_TRUE(box->isRunning());
    EXPECT_EQ(box->m_iMsgBoxType, 3);
    EXPECT_EQ(box->m_strMsg, tip);
}

}  // namespace
