// The table-view base against the scripted table servers on 127.0.0.1: authentication of
// both sockets, the held message queue, heartbeats, server lists, kick-outs, lost sockets,
// the network test, broadcasts and activity notices.
#include "ViewBaseTestEnv.h"

#include "engine/UserDefault.h"
#include "support/ScriptedHttpProxy.h"

#include <memory>

namespace {

using namespace viewbasetest;
using AuthenReq = FrameworkServerScript::AuthenReq;
using AuthenRes = FrameworkServerScript::AuthenRes;

// Ids that the view base hands on to the table: they reach firstMsgs on arrival and mainMsgs when
// they leave the queue.
const int kGameMsgA = 0xA001;
const int kGameMsgB = 0xA002;

class GameViewBaseConnectTest : public ViewBaseTest {};

// An authentication result for user 70001 with the room-list values 21, 24 and 28.
AuthenRes Result(int result) {
    AuthenRes res;
    res.iResult = result;
    res.iUserID = 70001;
    res.iValue20 = 21;
    res.iValue24 = 24;
    res.iValue28 = 28;
    return res;
}

// A port on which nothing listens.
int RefusedPort() {
    ScriptedGameServer server;
    int port = server.Port();
    // The port number is read while the server still has it; after this call a connect to that
    // port fails.
    server.Refuse();
    return port;
}

TEST_F(GameViewBaseConnectTest, TestViewAuthenticatesBothSocketsAndGetsQueuedMessagesOnePerFrame) {
    TableServers table;
    ASSERT_TRUE(table.IsListening());
    MakeView(table.MainPort());
    GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
    g.iRoomKey = 5501;
    std::snprintf(g.szUserString, sizeof g.szUserString, "%s", "0123456789abcdefghi");
    std::snprintf(g.szAuthenVersion, sizeof g.szAuthenVersion, "V1.01");
    g.iVipType = 96;
    GameViewBase::m_cNowVerType = 4;
    // Stands in for the room list's reaction: the view goes on the stage only when result 0 is
    // reported, so it is not running before the first Pump below.
    roomList->onReport = [this](int result) {
        if (result == 0) Show();
    };

    AuthenRes res = Result(0);
    res.iValueA = 111;
    res.iValueB = 222;
    res.iValueC = 333;
    AuthenReq req;
    ASSERT_TRUE(AuthenticateMain(table, res, &req));
    EXPECT_EQ(req.iLength, 68);
    EXPECT_EQ(req.iUserID, 70001);
    EXPECT_EQ(req.iRoomKey, 5501);
    EXPECT_EQ(req.strUserString, "0123456789abcdefghi");
    EXPECT_EQ(req.strVersion, "V1.01");
    EXPECT_EQ(req.iVipType, 96);
    EXPECT_EQ(req.iViewVersion, 1) << "the unset version byte 255 goes out as 1";
    EXPECT_EQ(req.iVerType, 4);

    Pump();  // the result is dispatched: the room list shows the view, the second socket opens
    // The report carries the result first and then the values in the order 28, 24, 21, the reverse
    // of how they are numbered in the message.
    EXPECT_EQ(roomList->reports, std::vector<Report>({{0, 28, 24, 21}}));
    EXPECT_TRUE(view->isRunning());
    EXPECT_TRUE(g.bAuthenOK);
    EXPECT_EQ(g.iResultValueA, 111);
    EXPECT_EQ(g.iResultValueB, 222);
    EXPECT_EQ(g.iResultValueC, 333);
    EXPECT_EQ(view->authenOK, 1);
    // The default passed here is true, so false can only come from a stored value.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("IS_FROM_LOGIN", true));
    ASSERT_TRUE(table.all->Accept()) << "second socket on port + 1";
    ASSERT_TRUE(table.allScript->ExpectAuthen(&req));
    EXPECT_EQ(req.iUserID, 70001);

    // Two messages in one piece arrive together and leave the queue one a frame.
    std::string both = loopback::Frame(FrameworkServerScript::Msg(kGameMsgA, 16)) +
                       loopback::Frame(FrameworkServerScript::Msg(kGameMsgB, 20));
    // Sending both frames in one write makes the view split them itself, where two separate sends
    // could arrive in two reads.
    ASSERT_TRUE(table.main->SendRaw(both));
    Pump();
    // The authentication result 0xFFA1 also passes the first handler, but it is dealt with by the
    // base and never shows up in mainMsgs.
    EXPECT_EQ(view->firstMsgs, std::vector<int>({0xFFA1, kGameMsgA, kGameMsgB})) << "each seen once, on arrival";
    EXPECT_EQ(view->mainMsgs, std::vector<int>({kGameMsgA}));
    Pump();
    EXPECT_EQ(view->mainMsgs, std::vector<int>({kGameMsgA, kGameMsgB}));

    // Held by the counter: nothing leaves the queue until the hold is released.
    GameViewBase::LockMainMsg();
    ASSERT_TRUE(table.mainScript->SendMsg(kGameMsgA));
    // Five frames would be enough for five messages, so a count that stays at 2 comes from the
    // hold and not from the pace of the queue.
    Pump(5);
    EXPECT_EQ(view->mainMsgs.size(), 2u);
    GameViewBase::UnLockMainMsg();
    // The held message was kept, not dropped: one frame after the release the count goes from 2 to
    // 3.
    Pump();
    EXPECT_EQ(view->mainMsgs.size(), 3u);
}

TEST_F(GameViewBaseConnectTest, HeartbeatGoesOutOnBothSocketsEvery20SecondsOfEngineTime) {
    TableServers table;
    MakeView(table.MainPort());
    ASSERT_TRUE(ConnectTable(table));  // the view's clock starts with this first frame
    // Stops 0.1 s short of the first heartbeat, to show that none goes out early or right after
    // connecting.
    engine::stepSeconds(19.9f);
    EXPECT_TRUE(table.mainScript->OnlyHeartbeats(20));
    EXPECT_EQ(table.mainScript->Heartbeats(), 0);
    // The clock is now at 20.1 s, just past the first interval.
    engine::stepSeconds(0.2f);
    EXPECT_TRUE(table.mainScript->OnlyHeartbeats(20));
    EXPECT_TRUE(table.allScript->OnlyHeartbeats(20));
    EXPECT_EQ(table.mainScript->Heartbeats(), 1);
    EXPECT_EQ(table.allScript->Heartbeats(), 1);
    // This takes the clock to 40.1 s, past the second interval at 40 s, so each socket has sent
    // exactly two.
    engine::stepSeconds(20.0f);
    EXPECT_TRUE(table.mainScript->OnlyHeartbeats(20));
    EXPECT_TRUE(table.allScript->OnlyHeartbeats(20));
    EXPECT_EQ(table.mainScript->Heartbeats(), 2);
    EXPECT_EQ(table.allScript->Heartbeats(), 2);
}

// Runs one authentication per result code. Results 0 and -1 count as authenticated and open the
// second socket; the others close the main socket and leave the second one unopened. The room list
// hears about it in every case, even when the view is already on the stage.
TEST_F(GameViewBaseConnectTest, AuthenErrorDoesNotOpenSecondSocket) {
    struct Case {
        int result;
        bool running;   // the view is on the stage when the result comes
        Report report;  // what the room list hears
        bool authenticated;
    };
    // For -1 the three values are reported as 0 although the server sent 21, 24 and 28; the error
    // results pass them on.
    const Case cases[] = {
        {0, false, {0, 28, 24, 21}, true},
        {-1, false, {0, 0, 0, 0}, true},  // already authenticated: the room list shows the view
        {3, false, {3, 28, 24, 21}, false},
        {-7, false, {-7, 28, 24, 21}, false},
        {5, true, {5, 28, 24, 21}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        TableServers table;
        MakeView(table.MainPort());
        roomList->reports.clear();
        ASSERT_TRUE(AuthenticateMain(table, Result(c.result)));
        // The result has been sent but not yet dispatched, so the view is on the stage before Pump
        // delivers it.
        if (c.running) Show();
        Pump();
        EXPECT_EQ(roomList->reports, std::vector<Report>({c.report}));
        EXPECT_EQ(GameViewBase::m_GlobalInfo.bAuthenOK != 0, c.authenticated);
        EXPECT_EQ(view->authenOK, c.authenticated ? 1 : 0);
        EXPECT_EQ(view->AllSocketConnected(), c.authenticated);
        EXPECT_EQ(view->IsMainSocketConnect(), c.authenticated);
        if (c.authenticated) {
            EXPECT_TRUE(table.all->Accept());
        } else {
            // The server's side is checked as well, so the view must really close the connection
            // and not just forget it.
            EXPECT_TRUE(table.main->WaitPeerClosed());
            EXPECT_FALSE(table.all->Accept(50)) << "no second socket after an error";
        }
        DropView();
        // m_GlobalInfo is static and outlives the view; without this reset an accepted case would
        // leave the next one looking authenticated.
        GameViewBase::m_GlobalInfo.bAuthenOK = 0;
    }
}

// The two fields work independently, so all four pairs are run. Urgency 1 gets the notice past a
// held queue, while urgency 0 waits in it like any other message. Kind 2 leaves both sockets open
// and kind 1 closes both.
TEST_F(GameViewBaseConnectTest, KickOutKindAndUrgencyDecideWhenItComesAndWhetherSocketsStay) {
    struct Case {
        int kind, urgency;
        bool atOnce;        // handled while the queue is held
        bool keepsSockets;  // kind 2
    };
    const Case cases[] = {
        {2, 1, true, true},
        {1, 1, true, false},
        {1, 0, false, false},
        {2, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " urgency " << c.urgency);
        TableServers table;
        MakeView(table.MainPort());
        ASSERT_TRUE(ConnectTable(table));
        // The hold is what separates the cases: with the queue free, both urgencies would have
        // been handled after one Pump.
        GameViewBase::LockMainMsg();
        ASSERT_TRUE(table.mainScript->SendKickOut(c.kind, c.urgency, "bye"));
        Pump();
        EXPECT_EQ(view->kicks.size(), c.atOnce ? 1u : 0u);
        GameViewBase::UnLockMainMsg();
        Pump();
        // Exactly one notice is expected for the urgent cases too, so a notice handled on arrival
        // must not come out of the queue a second time.
        ASSERT_EQ(view->kicks.size(), 1u);
        EXPECT_EQ(view->kicks[0].code, 0);
        EXPECT_EQ(view->kicks[0].kind, c.kind);
        EXPECT_EQ(view->kicks[0].text, "bye");
        engine::stepSeconds(0.15f);  // the close comes 0.1 s after the notice
        EXPECT_EQ(view->IsMainSocketConnect(), c.keepsSockets);
        EXPECT_EQ(view->AllSocketConnected(), c.keepsSockets);
        if (!c.keepsSockets) {
            EXPECT_TRUE(table.main->WaitPeerClosed());
            EXPECT_TRUE(table.all->WaitPeerClosed());
        }
        DropView();
    }
}

// Follows a server list whose entries all refuse. The view tries every server directly, then every
// server again through the proxy, and only then reports 125. Where the code goes depends on the
// view: to its own kick callback when it is on the stage, otherwise to the room list.
TEST_F(GameViewBaseConnectTest, TwoServersFailingDirectlyAreTriedThroughTheProxyBeforeCode125) {
    for (bool running : {false, true}) {
        SCOPED_TRACE(running ? "view shown" : "view not shown");
        TableServers table;
        MakeView(table.MainPort());
        GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
        g.bUseProxy = 0;
        std::snprintf(g.szProxyIP, sizeof g.szProxyIP, "127.0.0.1");
        // The proxy's port refuses as well, so the second round is bound to fail like the first.
        g.iProxyPort = RefusedPort();
        roomList->reports.clear();
        ASSERT_TRUE(AuthenticateMain(table, AuthenRes()));
        Pump();  // authenticated on the first server
        if (running) Show();
        const int first = RefusedPort(), second = RefusedPort();
        FrameworkServerScript::ServerEntry a, b;
        a.iPort = first;
        b.iPort = second;
        storetest::LogCapture log;
        ASSERT_TRUE(table.mainScript->SendServerList({a, b}));
        // Drops the report of the first authentication, so that only the outcome of the server
        // list is compared below.
        roomList->reports.clear();
        Pump();

        std::vector<std::string> tries;
        for (const std::string& line : log.lines()) {
            // A find result of 0 means that the line starts with this text; other log lines are
            // skipped.
            if (line.find("Connect room socket.") == 0 || line == "Connect fail, use proxy reconnect!!") {
                // The tail from " LastProxy" on is cut off. A line without it is kept whole,
                // because find then returns npos and substr runs to the end.
                tries.push_back(line.substr(0, line.find(" LastProxy")));
            }
        }
        const std::string p1 = std::to_string(first), p2 = std::to_string(second);
        // The order matters as much as the lines: the proxy is not tried for the first server
        // until the second has failed directly too.
        EXPECT_EQ(tries, std::vector<std::string>({
                             "Connect room socket. IP:127.0.0.1 Port:" + p1 + " UserProxy[0]",
                             "Connect room socket. IP:127.0.0.1 Port:" + p2 + " UserProxy[0]",
                             "Connect fail, use proxy reconnect!!",
                             "Connect room socket. IP:127.0.0.1 Port:" + p1 + " UserProxy[1]",
                             "Connect room socket. IP:127.0.0.1 Port:" + p2 + " UserProxy[1]",
                         }));
        if (running) {
            ASSERT_EQ(view->kicks.size(), 1u);
            EXPECT_EQ(view->kicks[0].code, 125);
            EXPECT_TRUE(roomList->reports.empty());
        } else {
            EXPECT_EQ(roomList->reports, std::vector<Report>({{125, 0, 0, 0}}));
            EXPECT_TRUE(view->kicks.empty());
        }
        // The flag stays down because no connection through the proxy succeeded; the next test
        // shows it raised after one did.
        EXPECT_FALSE(GameViewBase::s_bProxyOnceGet);
        EXPECT_FALSE(view->IsMainSocketConnect());
        DropView();
    }
}

// Three servers play here: listServer only authenticates the view and sends the list, the proxy
// takes the CONNECT requests, and target is the table behind it. The single entry refuses
// directly, so the view has to fall back to the entry's proxy address, and the second socket must
// take the same way.
TEST_F(GameViewBaseConnectTest, ProxyFallbackConnectsBothSocketsThroughTheProxyToTheProxyPair) {
    TableServers target;
    ScriptedHttpProxy proxy(ScriptedHttpProxy::ANSWER_200);
    ScriptedGameServer listServer;
    FrameworkServerScript list(listServer);
    MakeView(listServer.Port());
    GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
    std::snprintf(g.szProxyIP, sizeof g.szProxyIP, "127.0.0.1");
    g.iProxyPort = proxy.Port();

    view->IniMainSocketAuthen();  // directly: the proxy is not in use yet
    ASSERT_TRUE(listServer.Accept());
    ASSERT_TRUE(list.ExpectAuthen(nullptr));
    FrameworkServerScript::ServerEntry entry;
    // The direct port refuses, which leaves the proxy pair below, set to the target's main port,
    // as the only way to connect.
    entry.iPort = RefusedPort();
    entry.strProxyIP = "127.0.0.1";
    entry.iProxyPort = target.MainPort();
    ASSERT_TRUE(list.SendServerList({entry}));
    Pump();  // the direct port is refused; the proxy pair is tried through the proxy

    const std::string mainTarget = "127.0.0.1:" + std::to_string(target.MainPort());
    std::string head;
    ASSERT_TRUE(proxy.WaitRequest(&head));
    // Only the request line is compared, up to the first line break; the headers after it are left
    // open.
    EXPECT_EQ(head.substr(0, head.find("\r\n")), "CONNECT " + mainTarget + " HTTP/1.1");
    EXPECT_TRUE(GameViewBase::s_bProxyOnceGet);
    EXPECT_TRUE(g.bUseProxy);
    // The server port now holds the proxy pair's port and no longer the one the list gave for the
    // direct way.
    EXPECT_EQ(g.wServerPort, target.MainPort());
    ASSERT_TRUE(target.main->Accept());
    AuthenReq req;
    // The view needs frames to finish with the proxy before it sends its request, so short waits
    // on the server alternate with frames here.
    ASSERT_TRUE(PumpUntil([&]() { return target.mainScript->ExpectAuthen(&req, 5); }));
    EXPECT_EQ(req.iUserID, 70001);

    ASSERT_TRUE(target.mainScript->SendAuthenRes(0, 70001));
    ASSERT_TRUE(PumpUntil([&]() { return view->authenOK == 1; }));
    ASSERT_TRUE(proxy.WaitRequest(&head));
    // The second socket's port is derived from the new main port, so it is the target's port + 1
    // and not that of the list server.
    EXPECT_EQ(head.substr(0, head.find("\r\n")),
              "CONNECT 127.0.0.1:" + std::to_string(target.MainPort() + 1) + " HTTP/1.1")
        << "the second socket goes through the proxy too";
    ASSERT_TRUE(target.all->Accept());
    EXPECT_TRUE(PumpUntil([&]() { return target.allScript->ExpectAuthen(nullptr, 5); }));
}

}  // namespace
