#pragma once
// The lobby shell's side of the scripted web interface and of the device: answer records of
// the web types the lobby sends while it loads, logs in and shows the main lobby (server
// configuration 32, proxy list 88, per-game configuration 50, rolling notices 51, first and
// second login steps 3 and 7, guest registration 161, activity values 82, the room
// information 40961 of the room-list base, the location report 39 and the reports 1 and
// 241), a default script that answers all of them, and a device-service stand-in that records
// and answers the messaging-app authorisation, the location switch and the web views.
//
//   LobbyWebServer web(bodySign, headSign);
//   ScriptLobbyShell(web);                              // every type answered
//   web.Answer(TXMSG_USER_INFO, LobbyUserInfoRecord{}.WithRoomCards(3).Bytes());
//   LobbyDeviceStandIn device;                           // registered by the test
//   device.AnswerAuth(0, "CODE");                        // the messaging app's answer
#include "framework/platform/OsApiBase.h"
#include "support/LobbyWebServer.h"

#include <string>
#include <vector>

// The second login step's answer (web type 7), field by field at its offsets.
struct LobbyUserInfoRecord {
    std::string strNick = "Nick";
    int iSex = 1;
    int iMoney = 500;
    int iRoomCards = 30;
    int iServerTime = 1700001000;
    int iGameID = 0, iServerID = 0, iCenterID = 0;
    int iPurchases = 0;
    std::string strInvite;
    int iShareBits = 0;
    unsigned uFlags = 0;
    std::string strHeadUrl;
    int iSpreadCards = 0;
    int iRedBag = 0;
    int iMonthCardState = 0;
    int iMonthCardValue = 0;
    int iMonthCardToday = 0;

    std::string Bytes() const;
};

// Answers of the other types.
std::string LobbyServerConfAnswer(int switchBits, const std::string& activityText = std::string());
std::string LobbyLoginAnswer(int userId, const std::string& token, const std::string& openId, const std::string& openKey);
std::string LobbyRandRegAnswer(int userId, const std::string& token);
std::string LobbyTwoValueAnswer(int first, int second);
// The room information (web type 40961): one server at 127.0.0.1:`port` (id 1), one room-card
// room type of game `gameId` (id gameId * 10000 + 1) and one room open all day.
std::string LobbyRoomInfoAnswer(int gameId, int port);

// The room information (web type 40961) built record by record: servers on 127.0.0.1, room
// types with their money range, room kind and rule words W5 to W8 (words 5 to 8), and rooms
// with their opening hours, written in the answer's order (servers, types, rooms).
class LobbyRoomInfo {
public:
    LobbyRoomInfo& Server(int id, int port);
    LobbyRoomInfo& Type(int typeId, int roomKind, int w5, int w6, int w7 = 1, int w8 = 1, int minMoney = 0,
                        int maxMoney = 1000000);
    LobbyRoomInfo& Room(int serverId, int typeId, int openHour = 0, int openSpan = 24);
    std::string Bytes() const;

private:
    LobbyAnswer m_servers, m_types, m_rooms;
    int m_iServers = 0, m_iTypes = 0, m_iRooms = 0;
};

// The room lookup (11): room code, game, centre and server ids.
std::string LobbyJoinRoomAnswer(int roomCode, int gameId, int centreId, int serverId);
// The current-room check (36): invite type, invite text[32], game, server and centre ids.
std::string LobbyCheckRoomAnswer(int inviteType, const std::string& invite, int gameId, int serverId, int centreId);
// Money and room cards after a purchase (49): money, room cards, purchases.
std::string LobbyInfullAnswer(int money, int roomCards, int purchases);

// Default answers for every type the lobby shell sends: success with the records above (user
// 1001, token "tok-1001-secret", open id "openid-1", open key "openkey-1-secret", guest 2002
// with "guest-token-2002").
void ScriptLobbyShell(LobbyWebServer& web);

// A device service for the lobby tests: the desktop's defaults with a test identity, network
// and the writable folder as download folder; it records the authorisation requests, the
// location switch, the web views, the browser pages and the quit, and hands the answers the
// test gives to the listeners as the host's record queue would.
class LobbyDeviceStandIn : public OsApiBase {
public:
    struct WebView {
        std::string strUrl;
        int iEffect = 0;
        std::string strTitle;
    };

    int GetAgentIDInner() override { return 1000; }
    const char* GetMacAddr() override { return "02:00:00:00:00:01"; }
    bool GetSelfVersion(char* out, int outSize) override;
    int GetNetStatusID() override { return iNetStatus; }
    int GetOsTypeID(bool) override { return 6; }
    int GetScreenOrientation() override { return 0; }
    bool GetSDResPath(char* out, int outSize) override;
    void GameExit() override { ++iExitCount; }

    void WeiXinAuthRequest(const char* state) override { vcAuthRequests.push_back(state ? state : ""); }
    int SetJWDBase(int mode) override;
    void OpenWebView(const char* url, WebEffectType effect, const char* title, const char* flag) override;
    void OpenBrowser(const char* url) override { vcBrowser.push_back(url ? url : ""); }

    // The messaging app's answer to the last authorisation request.
    void AnswerAuth(int err, const char* code) { CallbackWeiXinAuthRt(err, code); }
    // A location result (JSON text) for the location listener.
    void AnswerLocation(int err, const char* json) { CallBackGPS(err, json); }

    // Shares and clipboard texts the lobby handed to the device.
    struct Share {
        int iPlatform = 0;
        std::string strImage, strTitle, strText, strUrl, strAppId, strKeyUrl, strTag;
    };
    void GameShare(int platform, const char* image, const char* title, const char* text, const char* url,
                   const char* appId, const char* keyUrl, const char* extra, int kind, const char* tag) override;
    void CopyTextToSysClipBoard(const char* text) override { vcClipboard.push_back(text ? text : ""); }
    std::vector<Share> vcShares;
    std::vector<std::string> vcClipboard;

    int iNetStatus = 2;
    std::string strVersion = "1.06";
    std::vector<std::string> vcAuthRequests;
    std::vector<int> vcLocationSwitch;
    std::vector<WebView> vcWebViews;
    std::vector<std::string> vcBrowser;
    int iExitCount = 0;
};
