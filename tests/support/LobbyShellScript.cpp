/*
 * Supplies the web answers and the device behaviour that the lobby needs to load and log in. Each
 * answer is a LobbyAnswer chain that appends fields in layout order, so the sequence of calls
 * decides every offset, and the leading zero word stands for success. ScriptLobbyShell registers
 * one default per web type listed below. LobbyDeviceStandIn keeps what the lobby asks of the
 * device in public members, where a test can inspect it.
 */
#include "support/LobbyShellScript.h"

#include "engine/FileUtils.h"
#include "framework/store/BoundedCopy.h"

namespace {

// Web message types the shell's script answers.
enum {
    kClientStart = 1,
    kUserLogin = 3,
    kUserInfo = 7,
    kServerConf = 32,
    kSendGps = 39,
    kGameConfig = 50,
    kTopRollBull = 51,
    kActInfo = 82,
    kWxShareResult = 84,
    kProxyList = 88,
    kRandRegUser = 161,
    kRecordGameState = 241,
    kRoomInfoNew = 40961,
};

}  // namespace

// Fields follow one another, so a changed width moves everything up to the next PadTo. The gaps at
// 48, 76 and 128 are filled by padding to 56, 88 and 140, and the record ends at 360 bytes.
std::string LobbyUserInfoRecord::Bytes() const {
    return LobbyAnswer()
        .I32(0)
        .Text(strNick, 32)  // 4
        .I32(iSex)          // 36
        .I32(iMoney)        // 40
        .I32(iRoomCards)    // 44
        .PadTo(56)
        .I32(iServerTime)   // 56
        .I32(iGameID)       // 60
        .I32(iServerID)     // 64
        .I32(iCenterID)     // 68
        .I32(iPurchases)    // 72
        .PadTo(88)
        .Text(strInvite, 32)                  // 88
        .I32(iShareBits)                      // 120
        .I32(static_cast<int>(uFlags))        // 124
        .PadTo(140)
        .Text(strHeadUrl, 200)                // 140
        .I32(iSpreadCards)                    // 340
        .I32(iRedBag)                         // 344
        .I32(iMonthCardState)                 // 348
        .I32(iMonthCardValue)                 // 352
        .I32(iMonthCardToday)                 // 356
        .Bytes();
}

// The padding fixes the share title at 104 and the activity text at 712. That text field ends at
// 801, and the rest is filled up to 862.
std::string LobbyServerConfAnswer(int switchBits, const std::string& activityText) {
    return LobbyAnswer()
        .I32(0)
        .I32(switchBits)
        .PadTo(104)
        .Text("share title", 40)
        .PadTo(712)
        .Text(activityText, 89)
        .PadTo(862)
        .Bytes();
}

// The token starts at 8, the open id at 40 and the open key at 92, which makes 220 bytes in all.
std::string LobbyLoginAnswer(int userId, const std::string& token, const std::string& openId, const std::string& openKey) {
    return LobbyAnswer().I32(0).I32(userId).Text(token, 32).Text(openId, 52).Text(openKey, 128).Bytes();
}

std::string LobbyRandRegAnswer(int userId, const std::string& token) {
    return LobbyAnswer().I32(0).I32(userId).Text(token, 32).Bytes();
}

std::string LobbyTwoValueAnswer(int first, int second) { return LobbyAnswer().I32(0).I32(first).I32(second).Bytes(); }

std::string LobbyRoomInfoAnswer(int gameId, int port) {
    // Game 21 gives type id 210001. The room record below repeats this id, which ties the room to
    // its type.
    const int typeId = gameId * 10000 + 1;
    return LobbyAnswer()
        .I32(0)
        .I32(1)  // servers
        .I32(1)  // room types
        .I32(1)  // rooms
        // server: id, address 127.0.0.1 in network order, port, proxy address and port
        .I32(1)
        .Raw(std::string("\x7f\x00\x00\x01", 4))
        .I32(port)
        .Raw(std::string("\x7f\x00\x00\x01", 4))
        .I32(port)
        // room type: id, money range, room-card kind, then six words (rule words 5 to 8)
        .I32(typeId).I32(0).I32(0).I32(1)
        .I32(0).I32(10408).I32(30201).I32(1).I32(1).I32(0)
        // room: server, type, open all day
        .I32(1).I32(typeId).I32(0).I32(24).I32(0).I32(0)
        .Bytes();
}

LobbyRoomInfo& LobbyRoomInfo::Server(int id, int port) {
    const std::string loopback("\x7f\x00\x00\x01", 4);
    // The same address and port are written twice, as the direct and the proxy pair, making a
    // 20-byte record.
    m_servers.I32(id).Raw(loopback).I32(port).Raw(loopback).I32(port);
    ++m_iServers;
    return *this;
}

LobbyRoomInfo& LobbyRoomInfo::Type(int typeId, int roomKind, int w5, int w6, int w7, int w8, int minMoney,
                                   int maxMoney) {
    // The record order differs from the parameter order: the money range comes right after the id,
    // before the room kind. Each type takes ten words, 40 bytes.
    m_types.I32(typeId).I32(minMoney).I32(maxMoney).I32(roomKind).I32(0).I32(w5).I32(w6).I32(w7).I32(w8).I32(0);
    ++m_iTypes;
    return *this;
}

// The ids are not checked against earlier Server and Type calls, so the caller must pass matching
// ones.
LobbyRoomInfo& LobbyRoomInfo::Room(int serverId, int typeId, int openHour, int openSpan) {
    m_rooms.I32(serverId).I32(typeId).I32(openHour).I32(openSpan).I32(0).I32(0);
    ++m_iRooms;
    return *this;
}

// The counts must precede the records, which is why each kind collects in its own buffer. Server,
// Type and Room may therefore be called in any order, and an empty builder gives 16 bytes with
// three zero counts.
std::string LobbyRoomInfo::Bytes() const {
    return LobbyAnswer()
        .I32(0)
        .I32(m_iServers)
        .I32(m_iTypes)
        .I32(m_iRooms)
        .Raw(m_servers.Bytes())
        .Raw(m_types.Bytes())
        .Raw(m_rooms.Bytes())
        .Bytes();
}

std::string LobbyJoinRoomAnswer(int roomCode, int gameId, int centreId, int serverId) {
    return LobbyAnswer().I32(0).I32(roomCode).I32(gameId).I32(centreId).I32(serverId).Bytes();
}

std::string LobbyCheckRoomAnswer(int inviteType, const std::string& invite, int gameId, int serverId, int centreId) {
    // Here the server id (44) precedes the centre id (48), the reverse of LobbyJoinRoomAnswer,
    // where the centre is at 12 and the server at 16.
    return LobbyAnswer().I32(0).I32(inviteType).Text(invite, 32).I32(gameId).I32(serverId).I32(centreId).Bytes();
}

std::string LobbyInfullAnswer(int money, int roomCards, int purchases) {
    return LobbyAnswer().I32(0).I32(money).I32(roomCards).I32(purchases).Bytes();
}

void ScriptLobbyShell(LobbyWebServer& web) {
    const std::string ok = LobbyAnswer().I32(0).Bytes();
    web.SetDefault(kClientStart, ok);
    web.SetDefault(kRecordGameState, ok);
    web.SetDefault(kSendGps, ok);
    web.SetDefault(kServerConf, LobbyServerConfAnswer(0, "new player activity"));
    web.SetDefault(kProxyList, LobbyAnswer().I32(0).I32(0).Bytes());
    web.SetDefault(kGameConfig, LobbyAnswer().I32(0).I32(0).I32(0).Bytes());
    web.SetDefault(kTopRollBull, LobbyAnswer().I32(0).I32(0).I32(0).Bytes());
    web.SetDefault(kUserLogin, LobbyLoginAnswer(1001, "tok-1001-secret", "openid-1", "openkey-1-secret"));
    // A default record, so the logged-in user has 500 money and 30 room cards.
    LobbyUserInfoRecord user;
    web.SetDefault(kUserInfo, user.Bytes());
    web.SetDefault(kRandRegUser, LobbyRandRegAnswer(2002, "guest-token-2002"));
    web.SetDefault(kActInfo, LobbyTwoValueAnswer(0, 0));
    web.SetDefault(kWxShareResult, LobbyTwoValueAnswer(0, 0));
    web.SetDefault(kRoomInfoNew, LobbyRoomInfoAnswer(21, 9));
}

bool LobbyDeviceStandIn::GetSelfVersion(char* out, int outSize) { return CopyBounded(out, outSize, strVersion); }

bool LobbyDeviceStandIn::GetSDResPath(char* out, int outSize) {
    return CopyBounded(out, outSize, engine::FileUtils::getInstance()->getWritablePath());
}

int LobbyDeviceStandIn::SetJWDBase(int mode) {
    // Mode 2 is answered like the others but not recorded, so vcLocationSwitch holds only the
    // remaining modes.
    if (mode != 2) vcLocationSwitch.push_back(mode);
    return 0;
}

void LobbyDeviceStandIn::OpenWebView(const char* url, WebEffectType effect, const char* title, const char*) {
    // The base runs first and gets null in place of the caller's last argument, which is neither
    // forwarded nor recorded.
    OsApiBase::OpenWebView(url, effect, title, nullptr);
    WebView view;
    view.strUrl = url ? url : "";
    view.iEffect = static_cast<int>(effect);
    view.strTitle = title ? title : "";
    vcWebViews.push_back(view);
}

void LobbyDeviceStandIn::GameShare(int platform, const char* image, const char* title, const char* text,
                                   const char* url, const char* appId, const char* keyUrl, const char*, int,
                                   const char* tag) {
    // Building a std::string from a null pointer is undefined, so a null argument is recorded as
    // an empty text. The unnamed extra and kind parameters are not kept.
    auto str = [](const char* t) { return std::string(t ? t : ""); };
    Share share;
    share.iPlatform = platform;
    share.strImage = str(image);
    share.strTitle = str(title);
    share.strText = str(text);
    share.strUrl = str(url);
    share.strAppId = str(appId);
    share.strKeyUrl = str(keyUrl);
    share.strTag = str(tag);
    vcShares.push_back(share);
}
