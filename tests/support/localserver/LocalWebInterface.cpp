/*
 * Answers the lobby's web requests out of the shared lobby state. The constructor hooks Answer()
 * into the web server, and a request passes through it in a fixed order: the update file, the two
 * signatures, the login token, then a switch on the request type. Records and answers hold their
 * fields at fixed byte offsets, so the widths and order of what is written are part of the
 * protocol. Logging in hands out the token that later requests must carry.
 */
#include "support/localserver/LocalWebInterface.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "framework/store/BaseGlobal.h"
#include "support/localserver/LocalGames.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>

namespace {

// Web message types (the lobby's numbering).
enum {
    kClientStart = 1,
    kUserLogin = 3,
    kRoomInfo = 4,
    kUserInfo = 7,
    kJoinRoom = 11,
    kSpreadLog = 13,
    kDrawSpreadCard = 14,
    kServerConf = 32,
    kAppVersion = 34,
    kSelfRedBag = 35,
    kCheckRoomCode = 36,
    kSendGps = 39,
    kReplayData = 43,
    kUserHeadUrls = 46,
    kReplayExists = 47,
    kFreeRoomCard = 48,
    kCheckInfull = 49,
    kGameConfig = 50,
    kTopRollBull = 51,
    kSpreadNextUsers = 81,
    kActInfo = 82,
    kWxShareResult = 84,
    kProxyList = 88,
    kClubInfo = 89,
    kClubInvites = 106,
    kJoinClub = 107,
    kQuitClub = 108,
    kLeagueList = 109,
    kLeagueRoomList = 110,
    kRandRegUser = 161,
    kRecordGameState = 241,
    kSingleGameState = 242,
    kRoomInfoNew = 40961,
};

const int kHeadSize = 144;
const int kTokenInvalid = 97;
const int kAuthAgain = 90;  // the login screen asks the messaging app again
const int kReplayAnswerSize = 10240;
const int kMaxMoney = 1000000000;

// The resource update's version file under the configuration's update address ("/update/").
const char kUpdateVersionFile[] = "/update/files.dat";
const char kTextBadSign[] = "请求签名错误";
const char kTextTokenInvalid[] = "登录已失效，请重新登录";
const char kTextAuthAgain[] = "请重新授权登录";
const char kTextNoRoom[] = "房间不存在";
const char kTextNoReplay[] = "回放不存在";
const char kTextNoClub[] = "本机没有俱乐部";
const char kTextUnknown[] = "未知请求";

// Numbers are little-endian: bytes 01 02 00 00 give 1 + 2 * 256 = 513. A record too short for the
// field gives 0, so callers need no length check of their own.
int ReadI32(const std::string& bytes, size_t offset) {
    if (offset + 4 > bytes.size()) return 0;
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<unsigned>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return static_cast<int>(value);
}

// The text of a fixed field, up to its first zero.
std::string ReadText(const std::string& bytes, size_t offset, size_t size) {
    // A record that ends early gives a shorter or empty text. A field without a zero is kept
    // whole, as find() then returns npos.
    if (offset >= bytes.size()) return "";
    std::string field = bytes.substr(offset, size);
    return field.substr(0, field.find('\0'));
}

std::string Ok() { return LobbyAnswer().I32(0).Bytes(); }

// The packed round counts of a player-count option (0 for options the game has not).
int RoundWord(const localserver::LocalGameInfo* game, int option) {
    return game && option < game->iPlayerOptions ? localserver::PackDigits(game->iRounds[option]) : 0;
}

int NowSeconds() { return static_cast<int>(engine::clock().timeOfDay().seconds); }

// The requests a player may make before logging in (the loading steps and the login itself).
bool OpenToAll(int type) {
    // A type not listed needs a valid token, so a new request is refused to players who are not
    // logged in until it is added here.
    switch (type) {
    case kClientStart:
    case kUserLogin:
    case kServerConf:
    case kAppVersion:
    case kGameConfig:
    case kTopRollBull:
    case kProxyList:
    case kRandRegUser:
    case kRecordGameState:
    case kSingleGameState:
        return true;
    default:
        return false;
    }
}

std::string ServerConf() {
    LobbyAnswer a;
    a.I32(0).I32(0);  // every switch off: no review mode, no novice or referral pages
    for (int i = 0; i < 24; ++i) a.I32(0);
    a.Text("本机对局", 40);
    a.Text("本机对局：和两位伙伴打一局", 90);
    a.Text("本机对局：房卡房间随时开局", 90);
    a.I32(0).I32(0);  // no network test at the tables
    a.Text("本机房卡", 60);
    a.Text("本机没有支付服务，不能购买房卡", 200);
    // Counting four bytes a number and the full width of each text, the fields so far end at 8 +
    // 96 + 40 + 90 + 90 + 8 + 60 + 200 = 592, and the padding carries on to 712. This text ends at
    // 801, one short of the next offset.
    a.PadTo(712).Text("本机没有新手活动", 89);
    a.PadTo(802).Text("6-60,12-130,30-330", 60);
    return a.Bytes();
}

}  // namespace

LocalWebInterface::LocalWebInterface(LocalLobby& lobby, const std::vector<GameServer>& servers,
                                     const std::string& bodySign, const std::string& headSign, int port,
                                     const std::string& authCode)
    : m_Lobby(lobby), m_vcServers(servers), m_strAuthCode(authCode), m_Server(bodySign, headSign, port) {
    m_Server.KeepRequests(false);
    // The handler keeps a bare pointer to this object, which must therefore stay in place as long
    // as the server can call it.
    m_Server.SetHandler([this](const LobbyWebRequest& request, std::string* answer) {
        *answer = Answer(request);
        return true;
    });
}

std::string LocalWebInterface::Answer(const LobbyWebRequest& request) {
    const std::string& record = request.strRecord;
    if (request.iType == LOBBY_PLAIN_GET && request.strPath == kUpdateVersionFile) {
        // The resource update's version file: nothing here is newer than the shipped assets,
        // so the file lists no resources (one empty line: the downloader takes an empty
        // answer for a failed transfer).
        engine::log("LocalWebInterface: resource update checked, nothing to update");
        return "\n";
    }
    if (!request.bBodySignOk || !request.bHeadSignOk) {
        engine::log("LocalWebInterface: request of type %d refused: bad signature", request.iType);
        return LobbyAnswer::Fail(1, kTextBadSign);
    }
    LocalAccount account;
    // User id and token sit in the record's head, at 104 and at 108 to 139; a record too short
    // yields id 0 and an empty token.
    const int userId = ReadI32(record, 104);
    engine::log("LocalWebInterface: request %d from user %d", request.iType, userId);
    // For an open type the && stops before CheckToken(), and account keeps its default values. A
    // case below that reads account must therefore not be listed in OpenToAll().
    if (!OpenToAll(request.iType) && !m_Lobby.CheckToken(userId, ReadText(record, 108, 32), &account)) {
        engine::log("LocalWebInterface: request of type %d refused: user %d is not logged in", request.iType, userId);
        return LobbyAnswer::Fail(kTokenInvalid, kTextTokenInvalid);
    }
    switch (request.iType) {
    case kClientStart:
    case kSendGps:
    case kRecordGameState:
    case kSingleGameState:
    case kSelfRedBag:
        return Ok();
    case kServerConf:
        return ServerConf();
    case kAppVersion: {
        // The version the client runs is the latest: no update.
        const std::string version = ReadText(record, 88, 16);
        return LobbyAnswer().I32(0).Text(version, 12).Text(version, 12).I32(0).Text("", 300).Text("", 60).Bytes();
    }
    case kUserLogin:
        return Login(record);
    case kRandRegUser: {
        // Each such request makes another account. The answer already carries its id and token, so
        // a guest needs no Login().
        LocalAccount guest = m_Lobby.NewAccount(true);
        engine::log("LocalWebInterface: guest %d registered", guest.iUserID);
        return LobbyAnswer().I32(0).I32(guest.iUserID).Text(guest.strToken, 32).Bytes();
    }
    case kUserInfo:
        return UserInfo(account);
    case kCheckRoomCode:
        return LobbyAnswer().I32(0).I32(0).Text("", 32).I32(0).I32(0).I32(0).Bytes();  // no pending invitation
    case kGameConfig:
        return LobbyAnswer().I32(0).I32(0).I32(0).Bytes();
    case kTopRollBull:
        return LobbyAnswer().I32(0).I32(1).I32(1).Text("欢迎来到本机对局：创建房间，或输入房间号加入。", 90).Bytes();
    case kProxyList:
    case kSpreadLog:
    case kSpreadNextUsers:
    case kLeagueList:
        return LobbyAnswer().I32(0).I32(0).Bytes();
    case kClubInvites:
        return LobbyAnswer().I32(0).I32(0).I32(0).Bytes();
    case kActInfo:
    case kDrawSpreadCard:
        return LobbyAnswer().I32(0).I32(0).I32(0).Bytes();
    case kFreeRoomCard:
    case kWxShareResult:
        return LobbyAnswer().I32(0).I32(0).I32(account.iRoomCards).Bytes();
    case kCheckInfull:
        return LobbyAnswer().I32(0).I32(account.iMoney).I32(account.iRoomCards).I32(account.iPurchases).Bytes();
    case kRoomInfoNew:
        return RoomList();
    case kJoinRoom:
        return JoinRoom(record);
    case kReplayData:
        return Replay(record);
    case kReplayExists: {
        LocalReplay replay;
        return LobbyAnswer().I32(0).I32(m_Lobby.FindReplay(ReadI32(record, kHeadSize), &replay) ? 1 : 0).Bytes();
    }
    case kUserHeadUrls:
        return HeadUrls(record);
    case kClubInfo:
    case kJoinClub:
    case kQuitClub:
    case kLeagueRoomList:
        return LobbyAnswer::Fail(1, kTextNoClub);
    default:
        engine::log("LocalWebInterface: request of type %d has no answer here", request.iType);
        return LobbyAnswer::Fail(1, kTextUnknown);
    }
}

// Two ways in: the messaging app's code, or an open id with its open key. A code that is present
// decides alone, so a wrong one is refused even if the open id and key would match.
std::string LocalWebInterface::Login(const std::string& record) {
    // The three fields follow one another: 144 + 52 = 196, 196 + 128 = 324.
    const std::string openId = ReadText(record, kHeadSize, 52);
    const std::string openKey = ReadText(record, 196, 128);
    const std::string code = ReadText(record, 324, 52);
    LocalAccount account;
    bool known = false;
    if (!code.empty()) {
        // The messaging app answers for one person on this machine: its code always names the
        // same account.
        if (!m_strAuthCode.empty() && code == m_strAuthCode) {
            // The first login with the code creates the account and stores its id; later ones find
            // it by that id. If the lobby does not find the id, a new account takes its place.
            known = m_iAuthUserID > 0 && m_Lobby.FindAccount(m_iAuthUserID, &account);
            if (!known) {
                account = m_Lobby.NewAccount(false);
                m_iAuthUserID = account.iUserID;
                known = true;
                engine::log("LocalWebInterface: user %d registered by the messaging app", account.iUserID);
            }
        }
    } else if (m_Lobby.FindByOpenID(openId, &account)) {
        known = account.strOpenKey == openKey;
    }
    if (!known) {
        engine::log("LocalWebInterface: login refused (%s)", code.empty() ? "unknown open id" : "unknown code");
        return LobbyAnswer::Fail(kAuthAgain, kTextAuthAgain);
    }
    engine::log("LocalWebInterface: user %d logged in", account.iUserID);
    return LobbyAnswer()
        .I32(0)
        .I32(account.iUserID)
        .Text(account.strToken, 32)
        .Text(account.strOpenID, 52)
        .Text(account.strOpenKey, 128)
        .Bytes();
}

std::string LocalWebInterface::UserInfo(const LocalAccount& account) {
    LobbyAnswer a;
    // These fields take 4 + 32 + 3 * 4 = 48 bytes, so the padding skips 8 to put the time at 56.
    // The later ones work alike: purchases end at 76, padded to 88, and the two zeros at 128,
    // padded to 140.
    a.I32(0).Text(account.strNickName, 32).I32(account.iSex).I32(account.iMoney).I32(account.iRoomCards);
    a.PadTo(56).I32(NowSeconds());
    a.I32(0).I32(0).I32(0);  // no table to go back to: the game tables seat a returning player themselves
    a.I32(account.iPurchases);
    a.PadTo(88).Text("", 32).I32(0).I32(0);
    a.PadTo(140).Text("", 200);
    a.I32(0).I32(0).I32(0).I32(0).I32(0);  // referral cards, red packets, month card
    return a.Bytes();
}

std::string LocalWebInterface::RoomList() const {
    LobbyAnswer a;
    // Three tables follow, with one row per server in each: addresses, room types, and which
    // server runs which type. The row counts come first and must equal what the loops write.
    a.I32(0).I32(static_cast<int>(m_vcServers.size())).I32(static_cast<int>(m_vcServers.size()));
    a.I32(static_cast<int>(m_vcServers.size()));
    for (const GameServer& server : m_vcServers) {
        in_addr address{};
        inet_pton(AF_INET, "127.0.0.1", &address);
        std::string ip(4, '\0');
        // s_addr is already in network order; copying its bytes writes 127, 0, 0, 1 whatever the
        // host's byte order.
        std::memcpy(&ip[0], &address.s_addr, 4);
        a.I32(server.iServerID).Raw(ip).I32(server.iPort).I32(0).I32(0);
    }
    for (const GameServer& server : m_vcServers) {
        const localserver::LocalGameInfo* game = localserver::FindLocalGame(server.iGameID);
        // The room type id is built from the game: game 12 would give 120001. The third table
        // repeats the formula, and the two must stay the same for its rows to match a type.
        a.I32(server.iGameID * 10000 + 1).I32(0).I32(kMaxMoney).I32(1);  // a room-card room type
        a.I32(0).I32(RoundWord(game, 0)).I32(game ? localserver::PackDigits(game->iCosts) : 0);
        // The round options are not side by side: option 0 comes before the card costs, options 1
        // and 2 after them. An option the game lacks is sent as 0.
        a.I32(RoundWord(game, 1)).I32(RoundWord(game, 2)).I32(0);
    }
    for (const GameServer& server : m_vcServers) {
        a.I32(server.iServerID).I32(server.iGameID * 10000 + 1).I32(0).I32(24).I32(0).I32(0);  // open all day
    }
    return a.Bytes();
}

std::string LocalWebInterface::JoinRoom(const std::string& record) const {
    const int code = ReadI32(record, kHeadSize);
    LocalSeatedRoom room;
    if (!m_Lobby.FindRoomCode(code, &room)) return LobbyAnswer::Fail(1, kTextNoRoom);
    // No locked server: the lobby enters the room's game by its room type, and the table
    // seats the player by the code.
    return LobbyAnswer().I32(0).I32(code).I32(room.iGameID).I32(0).I32(0).Bytes();
}

std::string LocalWebInterface::Replay(const std::string& record) const {
    LocalReplay replay;
    if (!m_Lobby.FindReplay(ReadI32(record, kHeadSize), &replay)) return LobbyAnswer::Fail(1, kTextNoReplay);
    LobbyAnswer a;
    a.I32(0).I32(replay.iTableID).I32(replay.iGameID).I32(replay.iStartTime);
    for (int id : replay.iUserID) a.I32(id);
    for (int score : replay.iScore) a.I32(score);
    for (const std::string& name : replay.strNickName) a.Text(name, 32);
    a.I32(0);
    std::string text;
    for (const std::string& bytes : replay.vcRecords) {
        // 180 is the part outside the text: 16 bytes of numbers, then ids, scores and 32-byte
        // names for four seats (16 + 16 + 128), and one more number. The 2 covers a comma and the
        // closing zero, so the first record may take 10240 - 182 = 10058 characters. Stopping,
        // rather than skipping a long record, keeps the replay free of gaps.
        std::string hex = CharArrayToHexString(bytes.data(), static_cast<int>(bytes.size()));
        // The answer must fit the lobby's replay buffer: a longer replay loses its last records.
        if (180 + text.size() + hex.size() + 2 > static_cast<size_t>(kReplayAnswerSize)) break;
        if (!text.empty()) text += ',';
        text += hex;
    }
    a.Raw(text).Raw(std::string(1, '\0'));
    return a.Bytes();
}

// Answers every id in the order asked, unknown ones included, as the lobby is not consulted.
std::string LocalWebInterface::HeadUrls(const std::string& record) const {
    const std::string ids = ReadText(record, kHeadSize, 60);
    std::vector<int> users;
    // atoi() stops at the comma, so "12,34" gives 12 and then 34. An empty field gives no user and
    // a count of 0; a trailing comma adds none, because at then equals the size and the loop ends.
    for (size_t at = 0; at < ids.size();) {
        users.push_back(std::atoi(ids.c_str() + at));
        size_t comma = ids.find(',', at);
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    LobbyAnswer a;
    a.I32(0).I32(static_cast<int>(users.size()));
    for (int user : users) a.I32(user).Text("", 200);  // nobody here has a picture
    return a.Bytes();
}
