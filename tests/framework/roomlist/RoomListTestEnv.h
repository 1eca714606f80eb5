#pragma once
// Test environment of the room-list base: the scene environment (scratch writable folder,
// shipped assets, stepped clock), an application scene that builds recording table views, a
// room list on its stage, the scripted web server as the web interface ("http_url" pointed
// at it) and answers of the room information built here at their byte offsets, independently
// of the parser.
#include "engine/Director.h"
#include "engine/testing/FrameStepper.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/scene/GameViewBase.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/GameMsgBox.h"
#include "support/ScriptedWebServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace roomlisttest {

// Little-endian i32 fields of answers and requests.
inline void PutI32(std::string& bytes, int value) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
}
inline int GetI32(const std::string& bytes, size_t offset) {
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<unsigned>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return static_cast<int>(v);
}

// A room-information answer.
struct Answer {
    struct Server {
        int id;
        std::string ip;
        int port;
        std::string proxyIp;
        int proxyPort;
    };
    struct Type {
        int id, minMoney, maxMoney, kind;
        int values[6];
    };
    struct Room {
        int server, type, openHour, span;
    };
    std::vector<Server> servers;
    std::vector<Type> types;
    std::vector<Room> rooms;

    static void PutIP(std::string& bytes, const std::string& ip) {
        in_addr address{};
        inet_pton(AF_INET, ip.c_str(), &address);
        bytes.append(reinterpret_cast<const char*>(&address.s_addr), 4);
    }
    static constexpr int kReal = INT_MIN;
    // The records with their counts, or other counts in their place.
    std::string Bytes(int serverCount = kReal, int typeCount = kReal, int roomCount = kReal) const {
        std::string out;
        PutI32(out, 0);
        PutI32(out, serverCount != kReal ? serverCount : static_cast<int>(servers.size()));
        PutI32(out, typeCount != kReal ? typeCount : static_cast<int>(types.size()));
        PutI32(out, roomCount != kReal ? roomCount : static_cast<int>(rooms.size()));
        for (const Server& s : servers) {
            PutI32(out, s.id);
            PutIP(out, s.ip);
            PutI32(out, s.port);
            PutIP(out, s.proxyIp);
            PutI32(out, s.proxyPort);
        }
        for (const Type& t : types) {
            for (int v : {t.id, t.minMoney, t.maxMoney, t.kind}) PutI32(out, v);
            for (int v : t.values) PutI32(out, v);
        }
        for (const Room& r : rooms) {
            for (int v : {r.server, r.type, r.openHour, r.span, 0, 0}) PutI32(out, v);
        }
        return out;
    }
    static std::string Error(int result, const std::string& text) {
        std::string out;
        PutI32(out, result);
        return out + text + std::string(1, '\0');
    }
};

// The answer as the web interface sends it to a hex URL.
inline ScriptedWebServer::Answer HexOk(const std::string& bytes) {
    return ScriptedWebServer::Ok(CharArrayToHexString(bytes.data(), static_cast<int>(bytes.size())));
}

// A table view that the scene builds for any game id.
class TableView : public GameViewBase {
public:
    explicit TableView(GameSceneBase* scene) : GameViewBase(scene, nullptr) {}
    void CallBackAuthenResOK() override { ++authenOK; }
    int authenOK = 0;
};

class TestScene : public GameSceneBase {
public:
    ZorvLoadingBase* CreateInstanceLoading() override { return nullptr; }
    RoomListLayer* CreateInstanceRoomListLayer(int) override { return nullptr; }
    GameViewBase* CreateInstanceGameView(ZorvLoadingBase*, int gameId) override {
        createdFor.push_back(gameId);
        return new TableView(this);
    }
    int CallBackLoadResource(ZorvGameLayer*, int, int step) override { return step; }
    void CallBackResetGameAuthenVersion(int gameId, int roomKind) override {
        versionReset.push_back({gameId, roomKind});
        std::snprintf(GameViewBase::m_GlobalInfo.szAuthenVersion, 20, "V1.01");
    }
    int CallBackIntoGameHandle(int gameId, int roomKey, bool next) override {
        intoGame.push_back({gameId, roomKey, next ? 1 : 0});
        return intoGameAnswer;
    }
    int CallBackGetExtraRoomInfoGameID(int) override { return extraGameId; }
    void QuitGameView(bool showRoomList) override { quits.push_back(showRoomList); }

    std::vector<int> createdFor;
    std::vector<std::vector<int>> versionReset, intoGame;
    std::vector<bool> quits;
    int intoGameAnswer = 1;
    int extraGameId = 0;
};

// The lobby's side of the base: what the room items were, and whether leaving is allowed.
class TestRoomList : public RoomListLayer {
public:
    void CallBackReorderRoomItem(std::vector<RoomItemInfo>& items, bool) override {
        ++reorders;
        lastItems = items;
    }
    int CallBackQuitRoomList() override { return quitAnswer; }
    int reorders = 0;
    std::vector<RoomItemInfo> lastItems;
    int quitAnswer = 1;
};

// A device without a network.
class OfflineDevice : public OsApiCommon {
public:
    int GetNetStatusID() override { return 0; }
};

class RoomListTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        SetConfValue(server.Url("interface").c_str(), "http_url", "server.conf", "release");
        scene = engine::createNode<TestScene>();
        engine::Director::instance().runWithScene(scene);
        scene->m_stUserLoginData.iGameID = 21;
        scene->m_stUserLoginData.iUserID = 70001;
        std::snprintf(scene->m_stUserLoginData.szUserString, 20, "token-70001");
        engine::stepFrames(1);
        roomList = new TestRoomList();
        roomList->m_bUseNewHttpReq = true;
        GameSceneBase::m_pRoomList = roomList;  // the scene takes the creation reference
        RoomListLayer::shareRoomListLayer(roomList);
        GameViewBase::m_GlobalInfo.iUserID = 70001;
        scene->addChild(roomList);
    }
    void TearDown() override {
        engine::resetEngine();
        SpineTest::TearDown();
    }

    // Answers the next fetch with `answer` and fetches; returns GetHttpInfo's code.
    int Fetch(const ScriptedWebServer::Answer& answer, std::string* errorText = nullptr) {
        server.Push(answer);
        char text[256];
        int code = roomList->GetHttpInfo(text);
        if (errorText) *errorText = text;
        return code;
    }
    // The next request the web server got, its hex body decoded (the record and the web
    // client's 32 digest characters).
    std::string NextRecord() {
        std::string request;
        if (!server.WaitRequest(&request)) return "";
        size_t from = request.find("?v=");
        size_t to = request.find(" HTTP/1.0");
        if (from == std::string::npos || to == std::string::npos) return "";
        std::string hex = request.substr(from + 3, to - from - 3);
        std::string bytes(hex.size() / 2, '\0');
        int length = 0;
        if (!HexStringToCharArray(hex.c_str(), &bytes[0], &length, 0, static_cast<int>(bytes.size()))) return "";
        return bytes.substr(0, static_cast<size_t>(length));
    }
    // Sets the stepped clock to today's local `hour`:30.
    void SetLocalHour(int hour) {
        time_t now = static_cast<time_t>(engine::clock().timeOfDay().seconds);
        tm local{};
        localtime_r(&now, &local);
        local.tm_hour = hour;
        local.tm_min = 30;
        local.tm_sec = 0;
        local.tm_isdst = -1;
        time->Clock().setTimeOfDay(static_cast<int64_t>(mktime(&local)));
    }
    GameMsgBox* Box() { return GameMsgBox::shareMessageBox(); }
    bool BoxShown() { return Box()->isRunning(); }
    // Frames until `done` (real-time guard).
    bool PumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::stepFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    static std::string Text(const char* key, const char* section) {
        char text[256];
        GetConfValue(text, key, "base_txt.conf", section, "", sizeof text);
        return text;
    }

    ScriptedWebServer server;
    TestScene* scene = nullptr;
    TestRoomList* roomList = nullptr;
};

}  // namespace roomlisttest
