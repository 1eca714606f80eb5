#pragma once
// Test environment of the agent rooms: the scene environment (shipped assets, scratch writable
// folder, stepped clock) in UTC on a 1136 x 640 screen, the lobby texts of
// tests/lobby_social/fixtures, the lobby logic talking to the scripted web interface
// (LobbyWebServer: room lookup 11, records 86 and 87, head addresses 46, proxy list 88), a
// device that records link shares, the lobby's room list loaded from a room-information answer
// built here at its byte offsets (read through the room-list base's own parser), and scripted
// agent servers on 127.0.0.1. Touches go through the engine's touch dispatcher.
#include "engine/Array.h"
#include "engine/DumpTree.h"
#include "engine/GLView.h"
#include "engine/Input.h"
#include "engine/NotificationCenter.h"
#include "engine/Renderer.h"
#include "engine/Values.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/scene/GameViewBase.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/BoundedCopy.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby_social/agent/AgentCreateYULKMJContent.h"
#include "lobby_social/agent/AgentRecordResultItem.h"
#include "lobby_social/agent/AgentRecordStateItem.h"
#include "lobby_social/agent/YULKMJ_AgentCreateRoomLayer.h"
#include "lobby_social/agent/YULKMJ_AgentOpenLogic.h"
#include "lobby_social/agent/YULKMJ_AgentOpenRecord.h"
#include "lobby_social/agent/YULKMJ_AgentOpenShare.h"
#include "lobby_social/agent/YULKMJ_CheckBtn.h"
#include "support/AgentServerScript.h"
#include "support/LobbyWebServer.h"
#include "support/ScriptedHttpProxy.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <memory>
#include <set>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace agenttest {

using spinetest::LogCapture;

const char kBodySign[] = "TestSignString16";
const char kHeadSign[] = "TestHeadSign0Dev12";
const int kUserID = 70001;
const char kToken[] = "tok70001abcdefghijk";  // 19 characters: the most the request carries
const int kStartCards = 50;

inline std::string fixtureDir() { return std::string(GC_SOURCE_DIR) + "/tests/lobby_social/fixtures/"; }

// One link share as the device service was handed it.
struct ShareCall {
    int iPlatform = 0;
    std::string strImage, strTitle, strText, strUrl, strAppId, strKeyUrl, strExtra;
    int iKind = -1;
    std::string strTag;
};

// A device service with a network that records every link share.
class AgentDevice : public OsApiBase {
public:
    int GetNetStatusID() override { return 2; }
    const char* GetMacAddr() override { return "02:00:00:00:00:02"; }
    void GameShare(int platform, const char* image, const char* title, const char* text, const char* url,
                   const char* appId, const char* keyUrl, const char* extra, int kind, const char* tag) override {
        ShareCall call;
        call.iPlatform = platform;
        call.strImage = image ? image : "(null)";
        call.strTitle = title ? title : "(null)";
        call.strText = text ? text : "(null)";
        call.strUrl = url ? url : "(null)";
        call.strAppId = appId ? appId : "(null)";
        call.strKeyUrl = keyUrl ? keyUrl : "(null)";
        call.strExtra = extra ? extra : "(null)";
        call.iKind = kind;
        call.strTag = tag ? tag : "(null)";
        shares.push_back(call);
    }
    std::vector<ShareCall> shares;
};

// What was posted under the names it observes, in order: the integers of the object (an
// array's, or one), as "name:v1,v2,...".
class NoticeRecorder : public engine::Ref {
public:
    explicit NoticeRecorder(const std::vector<std::string>& names) : m_names(names) {
        for (const std::string& name : m_names) {
            engine::NotificationCenter::instance().addObserver(this, Selector(name), name, nullptr);
        }
    }
    ~NoticeRecorder() override { engine::NotificationCenter::instance().removeAllObservers(this); }
    void OnCardChange(engine::Ref* o) { Record("notice_room_card_change", o); }
    void OnCreated(engine::Ref* o) { Record("notice_agent_create_room", o); }
    void OnDissolved(engine::Ref* o) { Record("notice_agent_room_dissolve", o); }
    void OnReqCreate(engine::Ref* o) { Record("notice_agent_req_create_room", o); }
    void OnReqDissolve(engine::Ref* o) { Record("notice_agent_req_room_dissolve", o); }
    std::vector<std::string> posts;

private:
    engine::NotificationSelector Selector(const std::string& name) {
        if (name == "notice_room_card_change") return engine::notificationSelector(&NoticeRecorder::OnCardChange);
        if (name == "notice_agent_create_room") return engine::notificationSelector(&NoticeRecorder::OnCreated);
        if (name == "notice_agent_room_dissolve") return engine::notificationSelector(&NoticeRecorder::OnDissolved);
        if (name == "notice_agent_req_create_room") return engine::notificationSelector(&NoticeRecorder::OnReqCreate);
        return engine::notificationSelector(&NoticeRecorder::OnReqDissolve);
    }
    void Record(const std::string& name, engine::Ref* object) {
        std::string line = name + ":";
        std::vector<engine::Ref*> values;
        if (engine::Array* array = dynamic_cast<engine::Array*>(object)) {
            for (engine::Ref* r : *array) values.push_back(r);
        } else if (object) {
            values.push_back(object);
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            engine::Integer* value = dynamic_cast<engine::Integer*>(values[i]);
            line += (i ? "," : "") + (value ? std::to_string(value->getValue()) : std::string("?"));
        }
        posts.push_back(line);
    }
    std::vector<std::string> m_names;
};

// A room-information answer written field by field at its offsets.
struct RoomsAnswer {
    struct Server {
        int id;
        int port;
        int proxyPort;
        std::string ip = "127.0.0.1";
        std::string proxyIp = "127.0.0.1";
    };
    struct Type {
        int id;
        int kind;
        // The packed rule words W5..W8 the room list decodes into game 13's rule set: the
        // fixture's (games 8/16/24, 6/12/18, 4/8/12 of the three player choices; prices 1/2/3).
        int words[4] = {241608, 30201, 181206, 120804};
    };
    struct Room {
        int server, type, openHour, span;
    };
    std::vector<Server> servers;
    std::vector<Type> types;
    std::vector<Room> rooms;

    std::string Bytes() const {
        LobbyAnswer a;
        a.I32(0).I32(static_cast<int>(servers.size())).I32(static_cast<int>(types.size())).I32(static_cast<int>(rooms.size()));
        auto ip = [](const std::string& text) {
            in_addr address{};
            inet_pton(AF_INET, text.c_str(), &address);
            return std::string(reinterpret_cast<const char*>(&address.s_addr), 4);
        };
        for (const Server& s : servers) a.I32(s.id).Raw(ip(s.ip)).I32(s.port).Raw(ip(s.proxyIp)).I32(s.proxyPort);
        for (const Type& t : types) {
            a.I32(t.id).I32(0).I32(1000000).I32(t.kind).I32(0);
            for (int word : t.words) a.I32(word);
            a.I32(0);
        }
        for (const Room& r : rooms) a.I32(r.server).I32(r.type).I32(r.openHour).I32(r.span).I32(0).I32(0);
        return a.Bytes();
    }
};

// A type-86 record of an open room.
inline std::string StateRecord(int code, int games, int progress, int players, const std::string& names,
                               int flags, const std::string& ids) {
    return LobbyAnswer().I32(code).I32(games << 8 | progress).I32(players).Text(names, 128).I32(flags).Text(ids, 64).Bytes();
}
// A type-87 record of a finished room.
inline std::string ResultRecord(const std::string& text, int code, const std::string& names, const std::string& scores,
                                const std::string& ids) {
    return LobbyAnswer().Text(text, 20).I32(code).I32(0).Text(names, 260).Text(scores, 64).Text(ids, 64).Bytes();
}
// A successful list answer of `count` records (the records as given).
inline std::string ListAnswer(int count, const std::string& records) {
    return LobbyAnswer().I32(0).I32(count).Raw(records).Bytes();
}

class AgentTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        setenv("TZ", "UTC", 1);
        tzset();
        fu->setSearchPaths({"./", fixtureDir()});
        engine::GLView::instance().setFrameSize(1136, 640);
        engine::GLView::instance().setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::ShowAll);
        // The lobby's base layout (the message box's place), landscape.
        BasePT::GetPositionInfo("pt_base_ip5.conf");
        std::swap(BasePT::g_iWindowWidth, BasePT::g_iWindowHeight);
        OsApiCommon::shareOsApiCommon(&device);
        ResetLobbyData();
        QuamLobbyText::ReadLobbyText("QuamLobby.txt");
        ASSERT_EQ(std::string(QuamLobbyText::GetText(80)), "正在创建房间…");

        logic = QuamLogicLayer::shareQuamLogicLayer();
        CopyBounded(QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl, 256, web.Url("interface"));
        ZorvWebClient::shareWebClient()->AddUrlUseHex(web.Url("interface"));
        CopyBounded(QuamLogicLayer::m_LobbyInfo.szDefaultNetErrText, 128, "network error");
        CopyBounded(QuamLogicLayer::m_LobbyInfo.szWxAppID, 64, "wxAgentApp");
        QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
        user.iUserID = kUserID;
        CopyBounded(user.szUserToken, 32, kToken);
        CopyBounded(user.szNickName, 32, "AgentNick");
        user.iRoomCardNum = kStartCards;
        // The rule set of game 13 (the one the room list decodes from RoomsAnswer::Type::words once
        // rooms are used): games per player choice and game choice, prices per game choice.
        CreateRoomDef rules{};
        rules.iValue[0] = 13;
        const int games[3][3] = {{8, 16, 24}, {6, 12, 18}, {4, 8, 12}};
        for (int p = 0; p < 3; ++p)
            for (int g = 0; g < 3; ++g) rules.iValue[1 + 5 * p + g] = games[p][g];
        rules.iValue[26] = 1;
        rules.iValue[27] = 2;
        rules.iValue[28] = 3;
        QuamLogicLayer::m_mapCreateRoomDef[13] = rules;

        web.SetDefault(86, ListAnswer(0, ""));
        web.SetDefault(87, ListAnswer(0, ""));
        web.SetDefault(TXMSG_PROXY_LIST, LobbyAnswer().I32(0).I32(1).Text("127.0.0.1", 24).I32(proxy.Port()).Bytes());

        roomList = new QuamRoomListLayer();
        RoomListLayer::shareRoomListLayer(roomList);
        scene = RunHookedScene();
    }
    void TearDown() override {
        engine::resetEngine();
        if (g_pLogicLayer) g_pLogicLayer->release();
        roomList->release();
        ResetLobbyData();
        GameViewBase::s_bProxyOnceGet = false;
        ZorvWebClient::shareWebClient()->m_iBlockTimeOut = 6;
        SpineTest::TearDown();
    }
    static void ResetLobbyData() {
        QuamLogicLayer::ClearUserLoginInfo();
        QuamLogicLayer::m_GameConInfo.clear();
        QuamLogicLayer::m_mapCreateRoomDef.clear();
        std::memset(&QuamLogicLayer::m_LobbyInfo, 0, sizeof QuamLogicLayer::m_LobbyInfo);
        QuamLobbyText::g_szLobbyText.clear();
    }

    // The room list from a room-information answer, read by the room-list base's parser.
    void UseRooms(const RoomsAnswer& answer) {
        const std::string bytes = answer.Bytes();
        RoomInfoLists lists;
        char error[64] = "";
        ASSERT_EQ(RoomListLayer::ParseRoomInfo(bytes.data(), static_cast<int>(bytes.size()), &lists, error, sizeof error),
                  RoomListLayer::HTTP_INFO_OK);
        roomList->m_vcServerInfo = lists.vcServer;
        roomList->m_vcRoomTypeInfo = lists.vcRoomType;
        roomList->m_vcRoomInfo = lists.vcRoom;
        roomList->SetRoomItemInfo(false);
    }
    // One mahjong room-card room (type 130001) on server 7 at `port` (second pair `proxyPort`),
    // open from `openHour` for `span` hours, behind a non-card room of game 13 on server 9.
    RoomsAnswer OneOpenRoom(int port, int proxyPort, int openHour = 0, int span = 24) {
        RoomsAnswer rooms;
        rooms.servers = {{9, ClosedPort(), 0}, {7, port, proxyPort}};
        rooms.types = {{130002, 0}, {130001, 1}};
        rooms.rooms = {{9, 130002, 0, 24}, {7, 130001, openHour, span}};
        return rooms;
    }
    // A port that refuses connections (its listener closed, the port kept by the test).
    int ClosedPort() {
        if (!refusing) {
            refusing.reset(new ScriptedGameServer());
            refusing->Refuse();
        }
        return refusing->Port();
    }
    // Today's local (UTC) `hour`:30 on the stepped clock.
    void SetLocalHour(int hour) {
        time_t now = static_cast<time_t>(engine::clock().timeOfDay().seconds);
        tm local{};
        gmtime_r(&now, &local);
        local.tm_hour = hour;
        local.tm_min = 30;
        local.tm_sec = 0;
        time->Clock().setTimeOfDay(static_cast<int64_t>(timegm(&local)));
    }
    // The records' periods and switches in the writable folder's "actDynConf.conf".
    void WriteActConf(const std::string& lines) {
        storetest::writeFile(engine::FileUtils::getInstance()->getWritablePath() + "actDynConf.conf",
                             "[GAME_CONFIG]\n" + lines);
        ClearConfInfo(nullptr);
    }

    // Opens the dialog as the lobby does and lets the records' first fetch end.
    YULKMJ_AgentCreateRoomLayer* OpenDialog() {
        YULKMJ_AgentCreateRoomLayer* dialog = YULKMJ_AgentCreateRoomLayer::CreateView();
        scene->addChild(dialog, 4, 11);
        EXPECT_TRUE(StepUntil([] { return !BoxShown(); }, 120)) << "the first fetch closes its waiting notice";
        return dialog;
    }
    static YULKMJ_AgentOpenRecord* Record(YULKMJ_AgentCreateRoomLayer* d) { return d->GetRecord(); }
    static YULKMJ_AgentOpenLogic* Logic(YULKMJ_AgentCreateRoomLayer* d) { return d->GetLogic(); }

    // Frames until `done` (at most `frames`, with a real-time guard of a few seconds).
    bool StepUntil(const std::function<bool()>& done, int frames = 600) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (int i = 0; !done(); ++i) {
            if (i >= frames || std::chrono::steady_clock::now() > deadline) return false;
            engine::stepFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // Frames for the next-frame tasks (0.05 s ticks) to run, a real millisecond apart so that
    // the scripted servers and the proxy's relay threads keep up.
    static void Settle(int frames = 6) {
        for (int i = 0; i < frames; ++i) {
            engine::stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Tries `attempt` (a short server-side wait) until it succeeds, stepping a frame between
    // tries: through the proxy every message waits for the proxy's relay and the client's poll.
    static bool Stepping(const std::function<bool()>& attempt) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!attempt()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Settle(1);
        }
        return true;
    }
    static bool ExpectAuthenStepping(AgentServerScript& server, FrameworkServerScript::AuthenReq* out = nullptr,
                                     std::string* bytes = nullptr) {
        return Stepping([&] { return server.ExpectAuthen(out, bytes, 5); });
    }

    static GameMsgBox* Box() { return GameMsgBox::shareMessageBox(); }
    static bool BoxShown() { return g_pMessageBox && g_pMessageBox->isRunning(); }
    static std::string BoxText() { return BoxShown() ? Box()->m_strMsg : std::string(); }
    static int BoxType() { return BoxShown() ? Box()->m_iMsgBoxType : -1; }
    static std::string Text(int n) { return QuamLobbyText::GetText(n); }

    // A tap at a design point through the touch dispatcher.
    static void TapAt(const engine::Vec2& p) {
        const engine::Vec2 frame = engine::GLView::instance().designToFrame(p);
        engine::injectTouchBegan(0, frame.x, frame.y);
        engine::injectTouchEnded(0, frame.x, frame.y);
    }
    static void DragFrom(const engine::Vec2& from, const engine::Vec2& to) {
        const engine::Vec2 a = engine::GLView::instance().designToFrame(from);
        const engine::Vec2 b = engine::GLView::instance().designToFrame(to);
        engine::injectTouchBegan(0, a.x, a.y);
        engine::injectTouchMoved(0, b.x, b.y);
        engine::injectTouchEnded(0, b.x, b.y);
    }
    // Taps the centre of a button (its origin).
    static void Tap(ZorvButton* button) {
        ASSERT_NE(button, nullptr);
        TapAt(button->convertToWorldSpace(engine::Vec2(0, 0)));
    }
    // Taps the middle of a check button's frame (its position is the frame's left middle).
    static void Tap(YULKMJ_CheckBtn* button) {
        ASSERT_NE(button, nullptr);
        TapAt(button->convertToWorldSpace(engine::Vec2(button->getContentSize().width / 2, 0)));
    }
    // The buttons of the shared box, left to right.
    static std::vector<ZorvButton*> BoxButtons() {
        std::vector<ZorvButton*> found;
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (ZorvButton* b = dynamic_cast<ZorvButton*>(node)) found.push_back(b);
            for (engine::Node* child : node->getChildren()) walk(child);
        };
        if (BoxShown()) walk(Box());
        std::sort(found.begin(), found.end(), [](ZorvButton* a, ZorvButton* b) {
            return a->convertToWorldSpace(engine::Vec2()).x < b->convertToWorldSpace(engine::Vec2()).x;
        });
        return found;
    }
    // Confirms (the left or only button) or cancels (the right one) the shared box.
    static void AnswerBox(bool confirm) {
        std::vector<ZorvButton*> buttons = BoxButtons();
        ASSERT_FALSE(buttons.empty());
        Tap(confirm ? buttons.front() : buttons.back());
        Settle();
    }

    // The scene drawn once, saved as NAME.png in GC_SCREENSHOT_DIR when it is set (with its
    // scene dump as NAME.txt); the number of distinct colours of the frame.
    std::size_t Screenshot(const char* name) {
        engine::Renderer renderer;
        engine::Director::instance().setRenderer(&renderer);
        renderer.beginFrame(engine::Director::instance().activeView());
        scene->visit();
        renderer.endFrame();
        engine::Director::instance().setRenderer(nullptr);
        std::set<uint32_t> colours;
        for (int y = 0; y < renderer.getFrameHeight(); y += 3) {
            for (int x = 0; x < renderer.getFrameWidth(); x += 3) {
                const engine::Color4B c = renderer.framePixelAt(x, y);
                colours.insert(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
            }
        }
        if (const char* dir = std::getenv("GC_SCREENSHOT_DIR")) {
            EXPECT_TRUE(renderer.saveFrame(std::string(dir) + "/" + name + ".png"));
            storetest::writeFile(std::string(dir) + "/" + name + ".txt", engine::dumpTree(scene));
        }
        return colours.size();
    }

    AgentDevice device;
    LobbyWebServer web{kBodySign, kHeadSign};
    ScriptedHttpProxy proxy{ScriptedHttpProxy::ANSWER_200};
    QuamLogicLayer* logic = nullptr;
    QuamRoomListLayer* roomList = nullptr;
    engine::Scene* scene = nullptr;
    std::unique_ptr<ScriptedGameServer> refusing;
};

}  // namespace agenttest
