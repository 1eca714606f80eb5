/*
 * Keeps the lobby's state in static records and fills it from configuration files, the device
 * service, stored login values and signed web answers. A request is built as a QuamWebRecord,
 * signed, and sent blocking through Exchange or without waiting through SendAsync; asynchronous
 * answers arrive in CallBackAsyncHttpRes, which passes them to a Handle method. Both login modes
 * share the same two handlers, and the first starts the second step. Answers are read into locals
 * and stored after they proved readable, so a failed request changes little but the error text.
 * Configuration must be loaded before requests, which take their address from it.
 */
#include "lobby/logic/QuamLogicLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/UserDefault.h"
#include "framework/net/ByteReader.h"
#include "framework/net/ByteWriter.h"
#include "framework/net/ZorvFileDowndloader.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/platform/OsApiBase.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/scene/RoomListLayer.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/store/DeployKeys.h"
#include "framework/store/DeviceService.h"
#include "framework/store/ZorvAes.h"
#include "framework/store/ZorvLocalData.h"
#include "framework/store/ZorvRand.h"
#include "framework/ui/GameMsgBox.h"
#include "lobby/logic/LogicCrashReport.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/logic/QuamWebRecord.h"
#include "lobby/replay/MJLB_LocalReplayManager.h"
#include "lobby/screens/QuamLobbyText.h"
#include "services/RollBullLayer.h"
#include "widgets/YULK_GameMsgBox.h"

// Set by shareQuamLogicLayer and cleared by the destructor, so that a later call makes a new layer
// instead of using a deleted one.
QuamLogicLayer* g_pLogicLayer = nullptr;

// The records are static, so they can be read without an instance, but the constructor zeroes the
// first three and loads the configuration. Code that needs configured values must run after the
// first shareQuamLogicLayer.
QuamUserInfo QuamLogicLayer::m_UserInfo;
QuamLobbyInfo QuamLogicLayer::m_LobbyInfo;
QuamGPSInfo QuamLogicLayer::m_GPSInfo;
std::map<int, QuamGameConInfo> QuamLogicLayer::m_GameConInfo;
std::map<int, CreateRoomDef> QuamLogicLayer::m_mapCreateRoomDef;
LobbyClubInfo QuamLogicLayer::m_ClubInfo;
ClubApplyInfo QuamLogicLayer::m_ApplyingClubInfo;
std::vector<ClubRoomInfo> QuamLogicLayer::m_vcClubRoomInfo;
std::vector<LeagueInfo> QuamLogicLayer::m_vcLeagueInfo;
std::vector<TXUserClubInviteInfo> QuamLogicLayer::m_vcUserClubInviteInfo;
std::vector<TXUserClubApplyInfo> QuamLogicLayer::m_vcUserClubApplyInfo;
// Each record is allocated on its own, so its address holds while the list grows page by page;
// clearing the list frees the records.
std::vector<std::unique_ptr<QuamSpreadNextUser>> QuamLogicLayer::m_vcSpreadNextUsers;
std::vector<QuamSpreadLogInfo> QuamLogicLayer::m_vcUserSpreadLog;
std::vector<int> QuamLogicLayer::m_vcShowGamID;

namespace {

// The signed part (bytes 32.. and the signing text) must fit the web interface's 1,024 bytes.
const int kScratchSize = 1024;
// Length of the signing text without its terminator; the buffer that receives it is one byte
// larger, and exactly this many bytes go into the digest.
const int kSignTextSize = 18;
const int kBlockTimeOut = 10;

// Lobby text lines used here.
const int kTextShareReward = 97;
const int kTextFreeRoomCard = 114;

// Stored login values.
const char kKeyOpenID[] = "quam_user_open_id";
const char kKeyOpenKey[] = "quam_user_open_key";
const char kKeyRandRegID[] = "quam_rand_reg_id";
const char kKeyRandRegToken[] = "quam_rand_reg_token";
// The wrapper takes a key text it does not use (its key is the deployment's).
const char kAesKeyText[] = "quam";

const char kLoginHistoryFile[] = "mylogin.cf";
const char kLoginHistorySection[] = "my_login_info";
const char kRoomCardChanged[] = "notice_room_card_change";

// Size of one record in the cache file, 240 bytes. A change of the struct changes the file length
// that LoadSpreadNextUsers expects, and older cache files are then deleted.
const int kSpreadUserSize = static_cast<int>(sizeof(QuamSpreadNextUser));

// Seconds of the engine's clock, not of the system call, so the login moment and the later reading
// in GetServerTime come from the same source.
long long NowSeconds() { return engine::clock().timeOfDay().seconds; }

std::string WritableFile(const char* name) { return engine::FileUtils::getInstance()->getWritablePath() + name; }

// The capacity comes from the array type, so a pointer does not compile here and the size cannot
// disagree with the field.
template <int N>
void CopyText(char (&out)[N], const char* text) {
    CopyBounded(out, N, text);
}

// The encrypted, hex-coded form of a stored value; false when the wrapper fails.
bool EncryptStoredValue(const char* text, std::string* hex) {
    int n = static_cast<int>(std::strlen(text));
    // AES works on blocks of 16 bytes and the output may be longer than the text; the spare 16
    // bytes hold one further block. A text of 20 bytes gets a buffer of 36.
    std::vector<char> out(static_cast<std::size_t>(n) + 16);
    int outLength = 0;
    if (aes_enc_r(text, n, kAesKeyText, 4, out.data(), &outLength) != 0) return false;
    *hex = CharArrayToHexString(out.data(), outLength);
    return true;
}

// A stored value back into `out` (capacity `outSize`); "" when it is missing or damaged.
void DecryptStoredValue(const std::string& hex, char* out, int outSize) {
    // Emptied first, so each early return below leaves "" and not an older value.
    CopyBounded(out, outSize, "");
    if (hex.empty()) return;
    std::vector<char> bytes(hex.size() / 2 + 1);
    int length = 0;
    // Two hex digits make one byte, so 64 digits give 32 bytes in a buffer of 33. Anything that is
    // not hex, or is shorter than one 16-byte block, cannot be a stored value and counts as
    // damaged.
    if (!HexStringToCharArray(hex.c_str(), bytes.data(), &length, static_cast<int>(hex.size()),
                              static_cast<int>(bytes.size())) ||
        length < 16) {
        return;
    }
    std::vector<char> plain(static_cast<std::size_t>(length));
    unsigned plainLength = 0;
    if (aes_dec_r(bytes.data(), length, kAesKeyText, 4, plain.data(), &plainLength) != 0) return;
    // The decrypted bytes need not end in a zero, so the text length is searched no further than
    // the decrypted length.
    CopyBounded(out, outSize, plain.data(), strnlen(plain.data(), plainLength));
}

// The value of `key`: the local store first, the engine's settings store as fallback.
std::string LoadStoredText(const char* key) {
    std::string hex = ZorvLocalData::sharedLocalData()->getStringForKey(key, "");
    if (hex.empty()) hex = engine::UserDefault::getInstance()->getStringForKey(key, "");
    return hex;
}

// Writes the same value to both stores, which is what makes the fallback in LoadStoredText work
// when the local store has lost it. Both are flushed at once, so the value does not depend on a
// later orderly exit.
void SaveStoredText(const char* key, const std::string& hex) {
    ZorvLocalData* local = ZorvLocalData::sharedLocalData();
    local->setStringForKey(key, hex);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setStringForKey(key, hex);
    local->flush();
    settings->flush();
}

// Encrypts both values and stores them; nothing is stored when either fails.
void SaveStoredPair(const char* firstKey, const char* first, const char* firstError, const char* secondKey,
                    const char* second, const char* secondError) {
    // Both values are encrypted before the first is written. Otherwise a failure of the second
    // would leave a new first value beside an old second one, and the pair would no longer belong
    // together.
    std::string firstHex, secondHex;
    if (!EncryptStoredValue(first, &firstHex)) {
        engine::log("%s", firstError);
        return;
    }
    if (!EncryptStoredValue(second, &secondHex)) {
        engine::log("%s", secondError);
        return;
    }
    SaveStoredText(firstKey, firstHex);
    SaveStoredText(secondKey, secondHex);
}

std::string ServerDayText(int serverTime) {
    std::time_t t = serverTime;
    std::tm parts{};
    // The day is that of the device's time zone, so the same server second can give two different
    // dates on two devices.
    localtime_r(&t, &parts);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
    return text;
}

std::string LocalTimeText(long long seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    // The text has 19 characters, which with the terminator also fills the 20 bytes of szTimeText
    // exactly. A longer format would be cut there.
    char text[24];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

OsApiCommon& Device() { return DeviceService(); }

}  // namespace

// --- Creation ------------------------------------------------------------------------------

QuamLogicLayer::QuamLogicLayer() : ZorvGameLayer(nullptr) {
    std::memset(&m_LobbyInfo, 0, sizeof m_LobbyInfo);
    std::memset(&m_UserInfo, 0, sizeof m_UserInfo);
    std::memset(&m_GPSInfo, 0, sizeof m_GPSInfo);
    // The platform object is installed when no device service has been set, and before the first
    // use of Device() below. One that was set earlier is kept.
    if (!OsApiCommon::shareOsApiCommon(nullptr)) OsApiCommon::shareOsApiCommon(OsApiBase::shareOsApi());

    char version[32] = {0};
    Device().GetSelfVersion(version, sizeof version);
    float number = static_cast<float>(std::atof(version));
    // Versions above 100 carry an offset of 100 that is taken off. The small addend keeps a float
    // lying just under its decimal value from being cut to the number below: "101.5" becomes 1.5,
    // then 1.501, then 150. An empty version text ends as 0.001 and 0.
    if (number > 100.0f) number -= 100.0f;
    m_LobbyInfo.fClientVersion = number + 0.001f;
    m_LobbyInfo.iClientVersion = static_cast<int>(m_LobbyInfo.fClientVersion * 100);
    // The package name is asked of an OsApiBase. With another kind of device service the cast
    // gives null and the name stays empty from the memset.
    if (OsApiBase* base = dynamic_cast<OsApiBase*>(OsApiCommon::shareOsApiCommon(nullptr)))
        base->GetSelfPackageName(m_LobbyInfo.szPackageName, static_cast<int>(sizeof m_LobbyInfo.szPackageName));

    LoadLocalConf();
    // The ids of the games shown, in this order. MJLB_GameData reads one catalogue entry for each,
    // so the list must be filled before the catalogue is read.
    m_vcShowGamID = {13, 30, 21};
}

QuamLogicLayer::~QuamLogicLayer() {
    // The test keeps the deletion of some other instance from clearing the pointer to the shared
    // one.
    if (g_pLogicLayer == this) g_pLogicLayer = nullptr;
}

// Creates the layer on first use. The blocking timeout is set at each call and not just at
// creation, so a value changed elsewhere is put back the next time somebody asks for the layer.
QuamLogicLayer* QuamLogicLayer::shareQuamLogicLayer() {
    if (!g_pLogicLayer) g_pLogicLayer = new QuamLogicLayer();
    ZorvWebClient::shareWebClient()->m_iBlockTimeOut = kBlockTimeOut;
    return g_pLogicLayer;
}

void QuamLogicLayer::LoadLocalConf() {
    QuamLobbyInfo& lobby = m_LobbyInfo;
    const char* agent = "agent.txt";
    const char* section = "agent_info";
    // Must be read before the addresses: its value names the section of "server.conf" they are
    // taken from, and the crash report tests it as well.
    GetConfValue(lobby.szUseSection, "use_section", agent, section, "release", sizeof lobby.szUseSection);
    GetConfValue(lobby.szWxAppID, "wx_app_id", agent, section, "", sizeof lobby.szWxAppID);
    GetConfValue(lobby.szCrashReportID, "bugly_id", agent, section, "", sizeof lobby.szCrashReportID);
    GetConfValue(&lobby.iGameID, "game_id", agent, section, "0");
    GetConfValue(&lobby.iExtraGameID, "extra_game_id", agent, section, "0");
    GetConfValue(&lobby.iPackageType, "package_type", agent, section, "0");

    // Pairs each key with its field. The size travels along because a char pointer no longer knows
    // the length of its array, and the fields differ between 128 and 256 bytes.
    struct UrlKey {
        const char* key;
        char* out;
        int size;
    };
    const UrlKey urls[] = {
        {"res_update_url", lobby.szResUpdateUrl, sizeof lobby.szResUpdateUrl},
        {"http_url", lobby.szWebInterfaceUrl, sizeof lobby.szWebInterfaceUrl},
        {"http_suggest_url", lobby.szSuggestUrl, sizeof lobby.szSuggestUrl},
        {"http_kefu_url", lobby.szKefuUrl, sizeof lobby.szKefuUrl},
        {"http_proxy_url", lobby.szProxyUrl, sizeof lobby.szProxyUrl},
        {"spread_url", lobby.szSpreadUrl, sizeof lobby.szSpreadUrl},
        {"invite_url", lobby.szInviteUrl, sizeof lobby.szInviteUrl},
        {"ios_infull_url", lobby.szIosInfullUrl, sizeof lobby.szIosInfullUrl},
        {"http_vac_url", lobby.szHttpVacUrl, sizeof lobby.szHttpVacUrl},
    };
    for (const UrlKey& url : urls) GetConfValue(url.out, url.key, "server.conf", lobby.szUseSection, "", url.size);
    engine::log("--------ServerConf use_section %s-----", lobby.szUseSection);

    ZorvWebClient* web = ZorvWebClient::shareWebClient();
    // The addresses are registered once they have been read. The proxy address is optional, and an
    // empty one is left out.
    web->AddUrlUseHex(lobby.szWebInterfaceUrl);
    if (lobby.szProxyUrl[0]) web->AddUrlUseHex(lobby.szProxyUrl);

    lobby.iAgentID = Device().GetAgentIDInner();

    // The device's external folder is preferred. When the device gives none, or an empty one, the
    // application's writable folder takes its place, and bSDResPathUsed records which of the two
    // it was.
    char folder[sizeof lobby.szSDResPath] = {0};
    if (Device().GetSDResPath(folder, sizeof folder) && folder[0]) {
        CopyText(lobby.szSDResPath, folder);
        lobby.bSDResPathUsed = true;
    } else {
        CopyText(lobby.szSDResPath, engine::FileUtils::getInstance()->getWritablePath().c_str());
        lobby.bSDResPathUsed = false;
    }
    // Runs after either branch, since downloads rely on the folder in szSDResPath whichever one
    // was chosen.
    CheckLocalDir(lobby.szSDResPath);
}

void QuamLogicLayer::onEnter() {
    ZorvGameLayer::onEnter();
    // Comes before the start message because loading can zero the whole player record.
    // CallBackAsyncHttpRes has no case for the answer to that message, so it is dropped there.
    LoadUserLocalInfo();
    QuamWebRecord record(TXMSG_CLIENT_START, {Device().GetOsTypeID(false)});
    SendAsync(record, this);
}

void QuamLogicLayer::onExit() {
    // Requests and downloads of the lobby that left reach nobody, even when they end later.
    ZorvWebClient::AsyncZorvGameLayerDestory(this);
    ZorvFileDowndloader::AsyncZorvGameLayerDestory(this);
    ZorvGameLayer::onExit();
}

// --- Signed requests -----------------------------------------------------------------------

bool QuamLogicLayer::FillTXWebMsgHead(int type, int time, char* record, int length) {
    // The record must hold a full head, and the signed bytes must fit the limit. The longest
    // record is 1,038 bytes: 1,038 - 32 + 18 = 1,024.
    if (!record || length < QUAM_WEB_HEAD_SIZE || length - 32 + kSignTextSize > kScratchSize) {
        engine::log("QuamLogicLayer::FillTXWebMsgHead type[%d] length[%d] refused", type, length);
        return false;
    }
    char sign[kSignTextSize + 1];
    if (!DeployKeys::GetWebHeadSignText(sign, sizeof sign)) return false;

    // The head fields are all rewritten here; the body from 144 stays as the caller wrote it.
    ByteWriter head(record, QUAM_WEB_HEAD_SIZE);
    // The fields follow each other without gaps: 40 bytes of text from 40 end at 80, the 16 bytes
    // of the version from 88 end at 104, the 32 bytes of the token from 108 end at 140, and the
    // game id closes the head at 144. They lie inside the signed part, so they must be written
    // before the digest is made.
    head.WriteI32(32, type);
    head.WriteI32(36, time);
    head.WriteText(40, 40, Device().GetMacAddr());
    head.WriteI32(80, GetPlatForm());
    head.WriteI32(84, m_LobbyInfo.iAgentID);
    char version[16];
    // Two decimals hide the small addend of the version: 1.501 is sent as "V1.50".
    std::snprintf(version, sizeof version, "V%.2f", m_LobbyInfo.fClientVersion);
    head.WriteText(88, 16, version);
    head.WriteI32(104, m_UserInfo.iUserID);
    head.WriteText(108, 32, m_UserInfo.szUserToken, sizeof m_UserInfo.szUserToken);
    head.WriteI32(140, m_LobbyInfo.iGameID);

    // The digest covers bytes 32.. and the signing text; the first 32 bytes receive it.
    std::string signedPart(record + 32, static_cast<std::size_t>(length - 32));
    signedPart.append(sign, kSignTextSize);
    char digest[33];
    MakeMD5(signedPart.data(), static_cast<int>(signedPart.size()), digest);
    // Copies 32 characters without the terminator, which would otherwise overwrite the first byte
    // of the type at 32.
    std::memcpy(record, digest, 32);
    return true;
}

// Turns any transport result into 1, so callers see a failure whatever its sign or value. The real
// code goes to the log, and the player-facing text becomes the default network error.
int QuamLogicLayer::TransportFailure(const char* name, int result) {
    engine::log("%s: web request failed [%d]", name, result);
    CopyText(m_LobbyInfo.szLastHttpMsgText, m_LobbyInfo.szDefaultNetErrText);
    return 1;
}

// An answer that cannot be read is treated like a lost connection: the same error text and the
// same result 1.
int QuamLogicLayer::MalformedAnswer(const char* name) {
    engine::log("%s: malformed answer", name);
    return TransportFailure(name, -1);
}

// Reads just the head of an answer and returns 0 when the server accepted the request. Otherwise
// the server's text replaces szLastHttpMsgText and its code is returned, which can be negative, so
// callers should compare with 0 and not test for a positive value.
int QuamLogicLayer::CheckAnswer(const char* name, const char* data, int length) {
    WebAnswerHead head;
    if (!ReadWebAnswerHead(data, length, &head)) return MalformedAnswer(name);
    if (head.iRt == 0) return 0;
    CopyText(m_LobbyInfo.szLastHttpMsgText, head.szText);
    engine::log("%s:rt[%d],szLastHttpMsgText[%s]", name, head.iCode, m_LobbyInfo.szLastHttpMsgText);
    // A failure must never read as success, even when the server sends code 0.
    return head.iCode != 0 ? head.iCode : 1;
}

// Sends one signed record and waits for the raw answer, without looking at the server's own
// result. Callers pass the bytes to CheckAnswer or to a handler that does so. It returns 0 or 1,
// and after a failure the answer is empty.
int QuamLogicLayer::Exchange(const char* name, QuamWebRecord& record, int capacity, std::vector<char>* answer) {
    if (!record.Sign()) return TransportFailure(name, -1);
    answer->assign(static_cast<std::size_t>(capacity), 0);
    int length = 0;
    int rt = ZorvWebClient::shareWebClient()->BlockGetWebsiteContent(m_LobbyInfo.szWebInterfaceUrl, answer->data(),
                                                                     length, record.Data(), record.Length(), capacity);
    if (rt != 0) {
        answer->clear();
        return TransportFailure(name, rt);
    }
    // The reported length is kept within the buffer: with a capacity of 100, a length of 150
    // becomes 100 and -1 becomes 0. Readers then see the received bytes and not the zero filling
    // behind them.
    answer->resize(static_cast<std::size_t>(std::max(0, std::min(length, capacity))));
    return 0;
}

int QuamLogicLayer::SendBlocking(const char* name, QuamWebRecord& record, int capacity, std::vector<char>* answer) {
    int rt = Exchange(name, record, capacity, answer);
    if (rt != 0) return rt;
    return CheckAnswer(name, answer->data(), static_cast<int>(answer->size()));
}

// The answer is delivered to the given layer under the record's type, so that layer must handle
// the type in its own callback. A record that could not be signed is logged and goes no further.
void QuamLogicLayer::SendAsync(QuamWebRecord& record, ZorvGameLayer* layer) {
    if (!record.Sign()) {
        engine::log("QuamLogicLayer::SendAsync type[%d]: not signed, not sent", record.Type());
        return;
    }
    ZorvWebClient::shareWebClient()->AsyncGetWebsiteContent(m_LobbyInfo.szWebInterfaceUrl, layer, record.Type(),
                                                            record.Data(), record.Length());
}

void QuamLogicLayer::ShowLobbyMessage(const char* text, bool inGameBox) {
    engine::log("QuamLogicLayer message [%s]", text ? text : "");
    // Shown over the lobby view; without a lobby on the stage the log line is all there is.
    ZorvGameLayer* lobby = GameSceneBase::m_pLobbyView;
    // The box needs a parent that is on the stage; a lobby view that exists but is not running
    // cannot show it.
    if (!lobby || !lobby->isRunning()) return;
    if (inGameBox) {
        YULK_GameMsgBox::create()->ShowMessage(text, MSG_BOX_CONFIRM, lobby);
    } else {
        GameMsgBox::shareMessageBox()->ShowMessage(text, MSG_BOX_CONFIRM, lobby);
    }
}

void QuamLogicLayer::ShowLobbyNumberText(int line, int value, bool inGameBox) {
    // An empty result means that the text line does not take exactly one number. Nothing is shown
    // then, since a broken format would put a wrong sentence before the player.
    std::string text = FormatTextInt(QuamLobbyText::GetText(line), value);
    if (text.empty()) {
        engine::log("QuamLogicLayer: lobby text %d is not a format of one number", line);
        return;
    }
    ShowLobbyMessage(text.c_str(), inGameBox);
}

void QuamLogicLayer::NotifyLoginRt(bool ok, bool noticeDone) {
    // The listener is optional, so a login also works with nobody registered. The second value
    // tells it whether the login notice is already finished, as opposed to a room answer still
    // pending.
    if (m_pListener) m_pListener->CallBackUserLoginProcessRt(ok, noticeDone);
}

// --- Login ---------------------------------------------------------------------------------

int QuamLogicLayer::UserLogin(bool async) {
    QuamWebRecord record(TXMSG_USER_LOGIN, 376);
    // The three texts fill the body exactly: 144 + 52 = 196, 196 + 128 = 324, 324 + 52 = 376, the
    // size given to the record. Changing one width moves the offsets behind it.
    record.Body().WriteText(144, 52, m_UserInfo.szOpenID, sizeof m_UserInfo.szOpenID);
    record.Body().WriteText(196, 128, m_UserInfo.szOpenKey, sizeof m_UserInfo.szOpenKey);
    record.Body().WriteText(324, 52, m_UserInfo.szAuthCode, sizeof m_UserInfo.szAuthCode);
    return SendLoginStep("UserLogin", record, async, &QuamLogicLayer::HandleUserLoginRes);
}

// Shared by both login steps. A blocking step hands its answer to the given handler at once; an
// asynchronous one returns 0 as soon as it is handed over, and the same handler is called later
// from CallBackAsyncHttpRes. A result of 0 in asynchronous mode therefore says nothing about the
// login itself.
int QuamLogicLayer::SendLoginStep(const char* name, QuamWebRecord& record, bool async,
                                  int (QuamLogicLayer::*handle)(const char*, int)) {
    // Remembered before sending, because HandleUserLoginRes starts the second step in the same
    // mode and receives nothing but the answer bytes.
    m_UserInfo.bAsyncLogin = async;
    if (async) {
        SendAsync(record, this);
        return 0;
    }
    std::vector<char> answer;
    // Exchange and not SendBlocking, since the handlers check the server's result themselves. The
    // listener has to be told here because no handler runs without an answer.
    if (Exchange(name, record, QUAM_ANSWER_SIZE, &answer) != 0) {
        NotifyLoginRt(false, false);
        return 1;
    }
    return (this->*handle)(answer.data(), static_cast<int>(answer.size()));
}

// Takes over the identity from the first step and goes straight on to the second. A refused or
// unreadable answer is reported to the listener and leaves the player record as it was.
int QuamLogicLayer::HandleUserLoginRes(const char* data, int length) {
    int rt = CheckAnswer("HandleUserLoginRes", data, length);
    UserLoginRes res{};
    if (rt == 0 && !ReadUserLoginRes(data, length, &res)) rt = MalformedAnswer("HandleUserLoginRes");
    if (rt != 0) {
        NotifyLoginRt(false, false);
        return rt;
    }
    m_UserInfo.iUserID = res.iUserID;
    CopyText(m_UserInfo.szUserToken, res.szUserToken);
    CopyText(m_UserInfo.szOpenID, res.szOpenID);
    CopyText(m_UserInfo.szOpenKey, res.szOpenKey);
    // Must follow the copies above: it stores the new open id and key, and the cache read after it
    // builds its file name from the new user id.
    SaveUserLocalInfo();
    LoadSpreadNextUsers();
    LogicCrashReport::SetUserID(m_UserInfo.iUserID);
    return UserLoginSecond(m_UserInfo.bAsyncLogin);
}

int QuamLogicLayer::UserLoginSecond(bool async) {
    QuamWebRecord record(TXMSG_USER_INFO);
    return SendLoginStep("UserLoginSecond", record, async, &QuamLogicLayer::HandleUserLoginSecondRes);
}

int QuamLogicLayer::HandleUserLoginSecondRes(const char* data, int length) {
    int rt = CheckAnswer("HandleUserLoginSecondRes", data, length);
    // The answer is read into a copy of the player record, which starts from the present values so
    // that fields the answer does not carry survive. The copy replaces the record after a
    // successful read.
    QuamUserInfo user = m_UserInfo;
    int monthCardToday = 0;
    if (rt == 0 && !ReadUserInfoRes(data, length, &user, &monthCardToday))
        rt = MalformedAnswer("HandleUserLoginSecondRes");
    if (rt != 0) {
        NotifyLoginRt(false, false);
        return rt;
    }
    // Taken together with the server time of the same answer; GetServerTime needs this pair to
    // carry the server clock forward.
    user.iLocalLoginTime = static_cast<int>(NowSeconds());
    // For invite type 1 the invite text is a room code, so "123456" becomes room 123456. Other
    // types leave the room code as it is.
    if (user.iInviteType == 1) user.iRoomCode = std::atoi(user.szInviteInfo);
    user.bSecondLoginDone = true;
    m_UserInfo = user;
    if (m_pListener) m_pListener->CallBackLoginOK();

    if (m_UserInfo.iMonthCardState == 2 && monthCardToday > 0) {
        // The month-card window adds them back when the player collects them.
        std::string day = ServerDayText(m_UserInfo.iServerTime);
        // Both keys end in the user id, such as "day_get_month_card_1001", so players who share a
        // device keep separate counts.
        std::string countKey = "day_get_month_card_" + std::to_string(m_UserInfo.iUserID);
        std::string dayKey = "day_time_month_card_" + std::to_string(m_UserInfo.iUserID);
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        settings->setIntegerForKey(countKey.c_str(), monthCardToday);
        settings->setStringForKey(dayKey.c_str(), day);
        settings->flush();
        // The cards set aside in the settings are taken off the balance: 10 cards with 3 of them
        // from today show as 7 until they are collected.
        m_UserInfo.iRoomCardNum -= monthCardToday;
        engine::log("HandleUserLoginSecondRes first login month card [%d] num[%d] time[%s]", m_UserInfo.iMonthCardState,
                    monthCardToday, day.c_str());
    }

    m_UserInfo.bSpreadInfoAsked = true;
    GetActInfo(true);
    // The flag works once and is cleared here. This return also passes over the share types and
    // the replay data below, which keep their earlier state.
    if (m_UserInfo.bSkipLoginNotice) {
        m_UserInfo.bSkipLoginNotice = false;
        return 0;
    }

    // The listener may answer with a non-zero value when it still has a room to deal with. The
    // login is then reported as successful but its notice as not finished, and that value is
    // returned to the caller. Without a listener nothing is pending.
    int pending = m_pListener ? m_pListener->CallBackGetRoomInfo(m_LobbyInfo.szLastHttpMsgText) : 0;
    if (pending == 0) {
        m_LobbyInfo.bLoginNoticeDone = true;
        NotifyLoginRt(true, true);
    } else {
        NotifyLoginRt(true, false);
    }

    int bits = m_UserInfo.iShareTypeBits;
    // Two bits each are cut out of the flag word. For 0x50, (0x50 >> 4) & 3 is 1 and (0x50 >> 6) &
    // 3 is 1. With 0x20 set the share type would be 2 or 3, and it falls back to 0; the lucky-draw
    // type falls back for 3 alone.
    m_LobbyInfo.iShareType = (bits >> 4) & 3;
    if (bits & 0x20) {
        engine::log("UserLogin shareType error! %d", m_LobbyInfo.iShareType);
        m_LobbyInfo.iShareType = 0;
    }
    m_LobbyInfo.iLuckDrawShareType = (bits >> 6) & 3;
    if (m_LobbyInfo.iLuckDrawShareType == 3) {
        engine::log("UserLogin IOS LuckDraw shareType error! %d", m_LobbyInfo.iLuckDrawShareType);
        m_LobbyInfo.iLuckDrawShareType = 0;
    }

    MJLB_LocalReplayManager::GetInstance()->ReadLocalData(m_UserInfo.iUserID);
    return pending;
}

// Registers a guest in one blocking step. It sets the user id and token and stores them, but it
// neither starts the second login step nor tells the listener; the caller goes on from the result.
// The log line carries a masked token, as the full one would let a reader of the log act as this
// player.
int QuamLogicLayer::RandRegUser() {
    QuamWebRecord record(TXMSG_RAND_REG_USER);
    std::vector<char> answer;
    int rt = SendBlocking("RandRegUser", record, QUAM_ANSWER_SIZE_RAND_REG, &answer);
    if (rt != 0) return rt;
    RandRegRes res{};
    if (!ReadRandRegRes(answer.data(), static_cast<int>(answer.size()), &res)) return MalformedAnswer("RandRegUser");
    m_UserInfo.iUserID = res.iUserID;
    CopyText(m_UserInfo.szUserToken, res.szUserToken);
    SaveRandRegUserInfo();
    LogicCrashReport::SetUserID(m_UserInfo.iUserID);
    engine::log("RandRegUser,userId[%d],userToken[%s]", m_UserInfo.iUserID, MaskSecret(m_UserInfo.szUserToken).c_str());
    return 0;
}

void QuamLogicLayer::LoadUserLocalInfo() {
    DecryptStoredValue(LoadStoredText(kKeyOpenID), m_UserInfo.szOpenID, sizeof m_UserInfo.szOpenID);
    DecryptStoredValue(LoadStoredText(kKeyOpenKey), m_UserInfo.szOpenKey, sizeof m_UserInfo.szOpenKey);
    // An id without its key, or the other way round, is of no use for a login. The whole player
    // record is zeroed then, not just these two fields, so call this before other player data is
    // filled in.
    if (!m_UserInfo.szOpenID[0] || !m_UserInfo.szOpenKey[0]) std::memset(&m_UserInfo, 0, sizeof m_UserInfo);
}

void QuamLogicLayer::SaveUserLocalInfo() {
    // An incomplete pair is not written, so it cannot replace a complete one stored earlier.
    if (!m_UserInfo.szOpenID[0] || !m_UserInfo.szOpenKey[0]) return;
    SaveStoredPair(kKeyOpenKey, m_UserInfo.szOpenKey, "SaveUserLocalInfo aes_enc_r cOpenKey error", kKeyOpenID,
                   m_UserInfo.szOpenID, "SaveUserLocalInfo aes_enc_r cOpenID error");
}

// Reads the stored guest into locals first and takes it over when the id is positive and the token
// is not empty. A missing or damaged value therefore leaves the present user id and token alone.
void QuamLogicLayer::LoadRandRegUserInfo() {
    // Holds any int as text: at most 11 characters and the terminator.
    char id[16];
    DecryptStoredValue(LoadStoredText(kKeyRandRegID), id, sizeof id);
    char token[sizeof m_UserInfo.szUserToken];
    DecryptStoredValue(LoadStoredText(kKeyRandRegToken), token, sizeof token);
    int userId = std::atoi(id);
    if (userId <= 0 || !token[0]) return;
    m_UserInfo.iUserID = userId;
    CopyText(m_UserInfo.szUserToken, token);
}

void QuamLogicLayer::SaveRandRegUserInfo() {
    std::string id = std::to_string(m_UserInfo.iUserID);
    SaveStoredPair(kKeyRandRegID, id.c_str(), "SaveRandRegUserInfo aes_enc_r cUserID error", kKeyRandRegToken,
                   m_UserInfo.szUserToken, "SaveRandRegUserInfo aes_enc_r szUserToken error");
}

void QuamLogicLayer::WriteUserLoginInfo() {
    // Inside the application's own folder: the history names the account and must not lie
    // in shared external storage.
    std::string file = WritableFile(kLoginHistoryFile);
    const char* section = kLoginHistorySection;
    std::string now = std::to_string(NowSeconds());
    if (m_UserInfo.iUserID > 0) {
        // Encrypted before the first value is set, so a failure cannot leave a history entry that
        // mixes two accounts. An empty password is stored as an empty text and not encrypted.
        std::string pwd;
        if (m_UserInfo.szUserPwd[0] && !EncryptStoredValue(m_UserInfo.szUserPwd, &pwd)) {
            engine::log("WriteUserLoginInfo aes_enc_r szUserPwd error");
            return;
        }
        SetConfValue(m_UserInfo.iUserID, "his_userid", file.c_str(), section);
        SetConfValue(m_UserInfo.szUserName, "his_username", file.c_str(), section);
        SetConfValue(pwd.c_str(), "his_userpwd", file.c_str(), section);
        SetConfValue(m_UserInfo.iMoney, "his_usermoney", file.c_str(), section);
        SetConfValue(now.c_str(), "his_logintime", file.c_str(), section);
    } else {
        int userId = 0;
        // With nobody logged in, the login time of an existing entry is refreshed. Without an
        // entry the method ends here and creates no file content.
        GetConfValue(&userId, "his_userid", file.c_str(), section, "0");
        if (userId <= 0) return;
        SetConfValue(now.c_str(), "his_logintime", file.c_str(), section);
    }
    // The values set above reach the file here; a failure is logged and does not stop the caller.
    if (!FlushConf(file.c_str())) engine::log("WriteUserLoginInfo: writing the login history failed");
}

void QuamLogicLayer::SetZorvLocalDefaultInfoInt(const char* key, int value) {
    // The user id makes the value belong to one player: key "tip" becomes "tip_1001". With nobody
    // logged in the suffix is "_0". GetZorvLocalDefaultInfoInt builds the name the same way, and
    // the two must stay equal or stored values are not found again.
    std::string name = std::string(key ? key : "") + "_" + std::to_string(m_UserInfo.iUserID);
    ZorvLocalData* local = ZorvLocalData::sharedLocalData();
    local->setIntegerForKey(name.c_str(), value);
    local->flush();
}

int QuamLogicLayer::GetZorvLocalDefaultInfoInt(const char* key, int def) {
    std::string name = std::string(key ? key : "") + "_" + std::to_string(m_UserInfo.iUserID);
    return ZorvLocalData::sharedLocalData()->getIntegerForKey(name.c_str(), def);
}

// --- Blocking requests ---------------------------------------------------------------------

int QuamLogicLayer::Request(const char* name, QuamWebRecord& record, int capacity, const AnswerReader& read) {
    std::vector<char> answer;
    int rt = SendBlocking(name, record, capacity, &answer);
    if (rt != 0) return rt;
    if (read && !read(answer.data(), static_cast<int>(answer.size()))) return MalformedAnswer(name);
    return 0;
}

int QuamLogicLayer::ClubRequest(const char* name, QuamWebRecord& record, const AnswerReader& read) {
    std::vector<char> answer;
    // Exchange is called directly so that a lost connection can be told apart from a refusal by
    // the server. The club text replaces the error text in the first case, while a refusal keeps
    // the server's own words.
    if (Exchange(name, record, QUAM_ANSWER_SIZE_CLUB, &answer) != 0) {
        // The club screens show their own text for a lost connection when the package has one.
        char text[sizeof m_LobbyInfo.szLastHttpMsgText];
        GetConfValue(text, "http_error_txt_2", "base_txt.conf", "game coution info", "", sizeof text);
        if (text[0]) CopyText(m_LobbyInfo.szLastHttpMsgText, text);
        return 1;
    }
    int rt = CheckAnswer(name, answer.data(), static_cast<int>(answer.size()));
    if (rt != 0) return rt;
    if (read && !read(answer.data(), static_cast<int>(answer.size()))) return MalformedAnswer(name);
    return 0;
}

int QuamLogicLayer::CheckRoomCode() {
    QuamWebRecord record(TXMSG_CHECK_ROOM_CODE);
    CheckRoomCodeRes res{};
    int rt = Request("CheckRoomCode", record, QUAM_ANSWER_SIZE,
                     [&res](const char* d, int n) { return ReadCheckRoomCodeRes(d, n, &res); });
    // Server codes can be negative, and this method reports failures as positive numbers, so such
    // a code becomes 1.
    if (rt != 0) return rt > 0 ? rt : 1;
    engine::log("QuamLogicLayer::CheckRoomCode iInviteType[%d] gid[%d] sid[%d] pcid[%d]", res.iInviteType, res.iGameID,
                res.iServerID, res.iCenterID);
    m_UserInfo.iInviteType = res.iInviteType;
    // The type is stored even when it is 0 or less, which clears an older invitation; the other
    // fields keep their values then, and the caller gets 1 for no invitation.
    if (res.iInviteType <= 0) return 1;
    if (res.iInviteType == 1) m_UserInfo.iRoomCode = std::atoi(res.szInviteInfo);
    CopyText(m_UserInfo.szInviteInfo, res.szInviteInfo);
    m_UserInfo.iGameID = res.iGameID;
    m_UserInfo.iServerID = res.iServerID;
    m_UserInfo.iCenterID = res.iCenterID;
    return 0;
}

int QuamLogicLayer::JoinRoomReq(int roomCode) {
    QuamWebRecord record(TXMSG_JOIN_ROOM, {roomCode});
    JoinRoomRes res{};
    int rt = Request("JoinRoomReq", record, QUAM_ANSWER_SIZE,
                     [&res](const char* d, int n) { return ReadJoinRoomRes(d, n, &res); });
    if (rt != 0) return rt;
    // The room code is taken from the answer and not from the argument, together with the game and
    // the two servers that belong to it.
    m_UserInfo.iRoomCode = res.iRoomCode;
    m_UserInfo.iGameID = res.iGameID;
    m_UserInfo.iCenterID = res.iCenterID;
    m_UserInfo.iServerID = res.iServerID;
    return 0;
}

// The ids are spread over as many lists as the request's text field needs, and one blocking
// request is made for each, so a long id list means several waits in a row. When one fails, the
// addresses already collected are dropped and the caller sees an empty result, not a partial one.
int QuamLogicLayer::GetUserHeadUrls(const std::vector<int>& ids, int answerSize, std::vector<UserHeadUrl>* out) {
    out->clear();
    for (const std::string& list : JoinHeadUrlIdLists(ids)) {
        QuamWebRecord record(TXMSG_USER_HEAD_URLS, QUAM_HEAD_URLS_REQ_SIZE);
        record.Body().WriteText(QUAM_WEB_HEAD_SIZE, QUAM_HEAD_URLS_ID_TEXT_MAX + 1, list.c_str());
        std::vector<UserHeadUrl> entries;
        int rt = Request("GetUserHeadUrls", record, answerSize,
                         [&entries](const char* d, int n) { return ReadUserHeadUrlsRes(d, n, &entries); });
        if (rt != 0) {
            out->clear();
            return rt;
        }
        out->insert(out->end(), entries.begin(), entries.end());
    }
    return 0;
}

int QuamLogicLayer::GetServerConf() {
    QuamWebRecord record(TXMSG_SERVER_CONF);
    // The reader fills a copy of the whole lobby record, so an answer that breaks off in the
    // middle cannot leave half of the new switches in place. The error text of a failed request
    // goes to m_LobbyInfo itself and is not lost with the copy.
    QuamLobbyInfo lobby = m_LobbyInfo;
    int rt = Request("GetServerConf", record, QUAM_ANSWER_SIZE,
                     [&lobby](const char* d, int n) { return ReadServerConfRes(d, n, &lobby); });
    if (rt != 0) return rt;
    lobby.bServerConfGot = true;
    m_LobbyInfo = lobby;
    return 0;
}

// Asks for free room cards and shows the outcome itself. It returns 0 for an accepted answer, -1
// when no readable answer came and -2 when the server refused. It goes through Exchange because
// Request would not let it tell the last two apart.
int QuamLogicLayer::GetFreeRoomCard() {
    QuamWebRecord record(TXMSG_FREE_ROOM_CARD);
    std::vector<char> answer;
    TwoValueRes res{};
    int rt = Exchange("GetFreeRoomCard", record, QUAM_ANSWER_SIZE, &answer);
    WebAnswerHead head;
    int length = static_cast<int>(answer.size());
    // The body is read just for an accepted answer. A refusal has a valid head, passes this test
    // and is dealt with by CheckAnswer below.
    if (rt == 0 && (!ReadWebAnswerHead(answer.data(), length, &head) ||
                    (head.iRt == 0 && !ReadTwoValueRes(answer.data(), length, &res)))) {
        rt = MalformedAnswer("GetFreeRoomCard");
    }
    if (rt != 0) {
        ShowLobbyMessage(m_LobbyInfo.szDefaultNetErrText);
        return -1;
    }
    if (CheckAnswer("GetFreeRoomCard", answer.data(), length) != 0) {
        ShowLobbyMessage(m_LobbyInfo.szLastHttpMsgText);
        return -2;
    }
    // The first value is the number of cards given and the second the new balance, which replaces
    // the old one. With 0 cards given there is no message and the balance stays.
    if (res.iFirst > 0) {
        ShowLobbyNumberText(kTextFreeRoomCard, res.iFirst);
        m_UserInfo.iRoomCardNum = res.iSecond;
    }
    return 0;
}

int QuamLogicLayer::DrawRoomCardFromSpread() {
    QuamWebRecord record(TXMSG_DRAW_SPREAD_CARD, {0});
    TwoValueRes res{};
    int rt = Request("DrawRoomCardFromSpread", record, QUAM_ANSWER_SIZE,
                     [&res](const char* d, int n) { return ReadTwoValueRes(d, n, &res); });
    if (rt != 0) return rt;
    m_UserInfo.iSpreadCardState = res.iFirst;
    // Here the second value is an amount and not a balance: 5 cards and an answer of 3 give 8, and
    // the referral total grows by the same 3.
    m_UserInfo.iRoomCardNum += res.iSecond;
    m_UserInfo.iSpreadRoomCards += res.iSecond;
    if (m_pListener) m_pListener->CallBackGetUserSpreadInfoOK();
    // Posted after both counters have changed, so an observer that reads the balance in reply sees
    // the new one.
    engine::NotificationCenter::instance().postNotification(kRoomCardChanged);
    return 0;
}

int QuamLogicLayer::GetSelfRedBag(int kind) {
    QuamWebRecord record(TXMSG_SELF_RED_BAG, {kind});
    int rt = Request("GetSelfRedBag", record, QUAM_ANSWER_SIZE, nullptr);
    if (rt != 0) return rt;
    // Kinds 1 and 2 map to entries 0 and 1 of the flags. Another kind is still sent, but it marks
    // nothing, and the test keeps it from indexing outside the array.
    if (kind == 1 || kind == 2) m_UserInfo.iRedBagFlag[kind - 1] = 1;
    if (m_pListener) m_pListener->CallBackGetUserSpreadInfoOK();
    return 0;
}

int QuamLogicLayer::GetUserSpreadLogInfo() {
    QuamWebRecord record(TXMSG_SPREAD_LOG);
    std::vector<QuamSpreadLogInfo> log;
    int rt = Request("GetUserSpreadLogInfo", record, QUAM_ANSWER_SIZE,
                     [&log](const char* d, int n) { return ReadSpreadLogRes(d, n, &log); });
    if (rt != 0) return rt;
    // The log is replaced as a whole, and the count in the player record is set with it so that
    // the two stay equal.
    m_vcUserSpreadLog = log;
    m_UserInfo.iSpreadLogCount = static_cast<int>(log.size());
    return 0;
}

int QuamLogicLayer::GetProxyInfoFromServer() {
    QuamWebRecord record(TXMSG_PROXY_LIST);
    std::vector<ProxyInfo> list;
    int rt = Request("GetProxyInfoFromServer", record, QUAM_ANSWER_SIZE,
                     [&list](const char* d, int n) { return ReadProxyListRes(d, n, &list); });
    if (rt != 0) return rt;
    // A new list starts a new round: index -1 means that no proxy has been chosen, and the count
    // of tried ones begins at 0. After a failure the list and both numbers stay as they were.
    m_vcProxyInfo = list;
    m_iProxyIndex = -1;
    m_iProxyTried = 0;
    return 0;
}

// HandleActInfoRes does the work in both modes. The blocking path therefore uses Exchange and
// leaves the check of the server's result to that handler.
int QuamLogicLayer::GetActInfo(bool async) {
    QuamWebRecord record(TXMSG_ACT_INFO);
    if (async) {
        SendAsync(record, this);
        return 0;
    }
    std::vector<char> answer;
    int rt = Exchange("GetActInfo", record, QUAM_ANSWER_SIZE, &answer);
    if (rt != 0) return rt;
    return HandleActInfoRes(answer.data(), static_cast<int>(answer.size()));
}

int QuamLogicLayer::HandleActInfoRes(const char* data, int length) {
    int rt = CheckAnswer("HandleActInfoRes", data, length);
    TwoValueRes res{};
    if (rt == 0 && !ReadTwoValueRes(data, length, &res)) rt = MalformedAnswer("HandleActInfoRes");
    if (rt != 0) return rt;
    m_UserInfo.iActValue = res.iFirst;
    m_UserInfo.iNoviceActFlag = res.iSecond;
    // Marks the two values as coming from an answer, since 0 alone would not tell a received 0
    // from one never asked for.
    m_UserInfo.bActInfoGot = true;
    return 0;
}

// --- Club requests -------------------------------------------------------------------------

int QuamLogicLayer::GetClubInfoReq(int clubId) {
    QuamWebRecord record(TXMSG_CLUB_INFO, {clubId});
    ClubApplyInfo club{};
    int rt = ClubRequest("GetClubInfoReq", record, [&club](const char* d, int n) { return ReadClubInfoRes(d, n, &club); });
    if (rt != 0) return rt;
    // The club is kept for the preview and also for UserJoinClubReq, which copies its name,
    // description and picture into a new application.
    m_ApplyingClubInfo = club;
    return 0;
}

int QuamLogicLayer::GetUserClubInviteReq() {
    QuamWebRecord record(TXMSG_CLUB_INVITES);
    std::vector<TXUserClubApplyInfo> applies;
    std::vector<TXUserClubInviteInfo> invites;
    int rt = ClubRequest("GetUserClubInviteReq", record,
                         [&](const char* d, int n) { return ReadClubInvitesRes(d, n, &applies, &invites); });
    if (rt != 0) return rt;
    m_vcUserClubApplyInfo = applies;
    m_vcUserClubInviteInfo = invites;
    return 0;
}

// Sends the player's decision about a club and then changes the local lists to match, without
// asking the server for them again. Mode 1 adds an application, mode 3 turns an invitation into a
// membership and mode 4 removes the invitation. A failed request leaves the lists alone.
int QuamLogicLayer::UserJoinClubReq(int clubId, int mode) {
    QuamWebRecord record(TXMSG_JOIN_CLUB, {clubId, mode});
    int rt = ClubRequest("UserJoinClubReq", record, nullptr);
    if (rt != 0) return rt;

    auto invite = std::find_if(m_vcUserClubInviteInfo.begin(), m_vcUserClubInviteInfo.end(),
                               [clubId](const TXUserClubInviteInfo& i) { return i.iClubID == clubId; });
    if (mode == 1) {
        TXUserClubApplyInfo apply{};
        apply.iClubID = clubId;
        // The texts come from the club looked up last, so GetClubInfoReq must have been called for
        // this same club id beforehand.
        CopyText(apply.szClubName, m_ApplyingClubInfo.szClubName);
        CopyText(apply.szDescription, m_ApplyingClubInfo.szDescription);
        CopyText(apply.szClubImgUrl, m_ApplyingClubInfo.szClubImgUrl);
        CopyText(apply.szTimeText, LocalTimeText(NowSeconds()).c_str());
        m_vcUserClubApplyInfo.push_back(apply);
    } else if ((mode == 3 || mode == 4) && invite != m_vcUserClubInviteInfo.end()) {
        if (mode == 3) {
            LeagueInfo league{};
            league.iClubID = clubId;
            CopyText(league.szClubName, invite->szClubName);
            CopyText(league.szClubImgUrl, invite->szClubImgUrl);
            m_vcLeagueInfo.push_back(league);
        }
        // Last, because the membership above copies its texts from the invitation and the iterator
        // is invalid after the erase.
        m_vcUserClubInviteInfo.erase(invite);
    }
    return 0;
}

// Removes the club from the membership list after the server agreed. The club shown and its rooms
// are not touched here.
int QuamLogicLayer::UserQuitClubReq(int clubId) {
    QuamWebRecord record(TXMSG_QUIT_CLUB, {clubId});
    int rt = ClubRequest("UserQuitClubReq", record, nullptr);
    if (rt != 0) return rt;
    m_vcLeagueInfo.erase(std::remove_if(m_vcLeagueInfo.begin(), m_vcLeagueInfo.end(),
                                        [clubId](const LeagueInfo& l) { return l.iClubID == clubId; }),
                         m_vcLeagueInfo.end());
    return 0;
}

// Loads the player's clubs and then the rooms of the first one, so the club screen needs a single
// call. The result can be that of the second request; a failure may therefore come back although
// the new club list is already stored. A player without clubs gets 0 and no second request.
int QuamLogicLayer::GetLeagueListReq() {
    QuamWebRecord record(TXMSG_LEAGUE_LIST);
    std::vector<LeagueInfo> leagues;
    int rt = ClubRequest("GetLeagueListReq", record,
                         [&leagues](const char* d, int n) { return ReadLeagueListRes(d, n, &leagues); });
    if (rt != 0) return rt;
    m_vcLeagueInfo = leagues;
    if (leagues.empty()) return 0;
    return GetLeagueRoomListReq(leagues.front().iClubID);
}

int QuamLogicLayer::GetLeagueRoomListReq(int clubId) {
    QuamWebRecord record(TXMSG_LEAGUE_ROOM_LIST, {clubId});
    LobbyClubInfo club{};
    std::vector<ClubRoomInfo> rooms;
    int rt = ClubRequest("GetLeagueRoomListReq", record,
                         [&](const char* d, int n) { return ReadLeagueRoomListRes(d, n, &club, &rooms); });
    if (rt != 0) return rt;
    // The club and its rooms come from one answer and are replaced together, so the screen does
    // not show the rooms of one club under the name of another.
    m_ClubInfo = club;
    m_vcClubRoomInfo = rooms;
    return 0;
}

// --- Asynchronous requests and their answers -------------------------------------------------

void QuamLogicLayer::AsyncGetTopRollBull() {
    QuamWebRecord record(TXMSG_TOP_ROLL_BULL);
    SendAsync(record, this);
}

void QuamLogicLayer::AsyncGetGameConfigInfo() {
    QuamWebRecord record(TXMSG_GAME_CONFIG);
    SendAsync(record, this);
}

void QuamLogicLayer::AsyncSendWXShareRt() {
    QuamWebRecord record(TXMSG_WX_SHARE_RESULT);
    SendAsync(record, this);
}

void QuamLogicLayer::AsyncGetSpreadNextUsers(int page, int count) {
    // The request's page is remembered here and taken over as the loaded page when an answer with
    // players arrives. A second request before that answer would change the number, so ask for one
    // page at a time.
    m_iSpreadAskPage = page;
    QuamWebRecord record(TXMSG_SPREAD_NEXT_USERS, {page, count});
    SendAsync(record, this);
}

// The answer goes to the given layer and not to this one, so CallBackAsyncHttpRes here has no case
// for it. A layer that is not running is refused.
void QuamLogicLayer::AsyncCheckInfull(ZorvGameLayer* layer) {
    if (!layer || !layer->isRunning()) return;
    QuamWebRecord record(TXMSG_CHECK_INFULL);
    SendAsync(record, layer);
}

void QuamLogicLayer::TXSendGPS(const char* lonLat, const char* address) {
    // Without a network the report is dropped and not queued. The body is full with the two texts:
    // 144 + 32 = 176 and 176 + 80 = 256; the 80 bytes hold the 79 of LocationAddress and a
    // terminator.
    if (Device().GetNetStatusID() == 0) return;
    QuamWebRecord record(TXMSG_SEND_GPS, 256);
    record.Body().WriteText(144, 32, lonLat);
    record.Body().WriteText(176, 80, address);
    SendAsync(record, this);
}

// Sends each asynchronous answer to its handler by message type. iRt is the transport result, and
// the server's own result is checked later in the handler. Failures of the two login steps and of
// the referred-player request are passed on because a listener waits for them; the version check
// receives the failure as a flag. The others keep their old data without a word, and unknown types
// are ignored.
void QuamLogicLayer::CallBackAsyncHttpRes(char* data, int iLen, char* url, int iMsgType, int iRt) {
    (void)url;
    bool failed = iRt != 0;
    switch (iMsgType) {
        case TXMSG_USER_LOGIN:
        case TXMSG_USER_INFO:
            if (iMsgType == TXMSG_USER_INFO) engine::log("CallBackAsyncHttpRes  HANDLE_GAME_LOGIN");
            if (failed) {
                TransportFailure("CallBackAsyncHttpRes", iRt);
                NotifyLoginRt(false, false);
            } else if (iMsgType == TXMSG_USER_LOGIN) {
                HandleUserLoginRes(data, iLen);
            } else {
                HandleUserLoginSecondRes(data, iLen);
            }
            break;
        case TXMSG_APP_VERSION:
            HandleAppVersionRes(data, iLen, failed);
            break;
        case TXMSG_GAME_CONFIG:
            if (!failed) HandleGameConfigRes(data, iLen);
            break;
        case TXMSG_TOP_ROLL_BULL:
            if (!failed) HandleTopRollBullRes(data, iLen);
            break;
        case TXMSG_SPREAD_NEXT_USERS:
            if (failed) {
                // Reported as a page of 0 players, so the listener gets a reply to a failed
                // request too.
                if (m_pListener) m_pListener->CallBackGetSpreadNextUsers(0);
            } else {
                HandleSpreadNextUsersRes(data, iLen);
            }
            break;
        case TXMSG_ACT_INFO:
            if (!failed) HandleActInfoRes(data, iLen);
            break;
        case TXMSG_WX_SHARE_RESULT:
            if (!failed) HandleShareResultRes(data, iLen);
            break;
        default:
            break;
    }
}

void QuamLogicLayer::HandleGameConfigRes(const char* data, int length) {
    if (CheckAnswer("HandleGameConfigRes", data, length) != 0) return;
    std::map<int, QuamGameConInfo> config;
    if (!ReadGameConfigRes(data, length, &config)) {
        MalformedAnswer("HandleGameConfigRes");
        return;
    }
    // The map is replaced, not merged: a game that is missing from the new answer loses its entry,
    // and IfRoomCardFree then says false for it.
    m_GameConInfo = config;
}

void QuamLogicLayer::HandleTopRollBullRes(const char* data, int length) {
    if (CheckAnswer("HandleTopRollBullRes", data, length) != 0) return;
    int repeat = 0;
    std::vector<RoomTopBullInfo> notices;
    if (!ReadTopRollBullRes(data, length, &repeat, &notices)) {
        MalformedAnswer("HandleTopRollBullRes");
        return;
    }
    // Without notices, or with a repeat count of 0, a running notice bar is left as it is.
    if (repeat > 0 && !notices.empty())
        RollBullLayer::shareInstance()->Init(notices.data(), static_cast<int>(notices.size()), repeat);
}

void QuamLogicLayer::HandleSpreadNextUsersRes(const char* data, int length) {
    std::vector<QuamSpreadNextUser> users;
    int rt = CheckAnswer("HandleSpreadNextUsersRes", data, length);
    if (rt == 0 && !ReadSpreadNextUsersRes(data, length, &users)) rt = MalformedAnswer("HandleSpreadNextUsersRes");
    if (rt == 0 && !users.empty()) {
        // New players are added behind the earlier pages. The page number and the total are set
        // before saving, because SaveSpreadNextUsers writes that page number into the file.
        for (const QuamSpreadNextUser& user : users) m_vcSpreadNextUsers.push_back(std::make_unique<QuamSpreadNextUser>(user));
        m_UserInfo.iSpreadNextPage = m_iSpreadAskPage;
        m_UserInfo.iSpreadNextCount = static_cast<int>(m_vcSpreadNextUsers.size());
        SaveSpreadNextUsers();
    }
    if (m_pListener) m_pListener->CallBackGetSpreadNextUsers(static_cast<int>(users.size()));
}

void QuamLogicLayer::HandleShareResultRes(const char* data, int length) {
    if (CheckAnswer("HandleShareResultRes", data, length) != 0) return;
    TwoValueRes res{};
    if (!ReadTwoValueRes(data, length, &res)) {
        MalformedAnswer("HandleShareResultRes");
        return;
    }
    m_UserInfo.bShareRewardOpen = 0;
    if (res.iFirst > 0) ShowLobbyNumberText(kTextShareReward, res.iFirst, true);
    // The second value is the new balance, not an amount. Observers are told when it differs from
    // the present one, so a share without a reward causes no needless refresh.
    if (res.iSecond != m_UserInfo.iRoomCardNum) {
        m_UserInfo.iRoomCardNum = res.iSecond;
        engine::NotificationCenter::instance().postNotification(kRoomCardChanged);
    }
    ++m_UserInfo.iShareCount;
}

// --- Referred-player cache -------------------------------------------------------------------

namespace {

// One file for each player, such as "quam_spread_next_1001.dat", so a change of account does not
// show the referrals of another.
std::string SpreadCacheFile(int userId) {
    return WritableFile(("quam_spread_next_" + std::to_string(userId) + ".dat").c_str());
}

}  // namespace

// Restores the list saved by SaveSpreadNextUsers. The user id must already be set, as it is part
// of the file name. The file holds the page number at 0, the record count at 4 and the records
// from 8 on.
void QuamLogicLayer::LoadSpreadNextUsers() {
    m_vcSpreadNextUsers.clear();
    std::string path = SpreadCacheFile(m_UserInfo.iUserID);
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    std::string bytes;
    if (!fu->getContents(path, &bytes)) return;
    ByteReader r(bytes.data(), static_cast<int>(bytes.size()));
    int page = r.ReadI32(0);
    int count = r.ReadI32(4);
    // The file length must match the count exactly: 2 records need 8 + 2 * 240 = 488 bytes. The
    // product is made in long long, so a damaged count cannot overflow and pass the test by
    // chance. The loop below relies on this check for its offsets.
    if (!r.Ok() || count < 0 || static_cast<long long>(bytes.size()) != 8 + static_cast<long long>(count) * kSpreadUserSize) {
        engine::log("QuamLogicLayer: referred-player cache of the wrong size deleted");
        fu->removeFile(path);
        return;
    }
    for (int i = 0; i < count; ++i) {
        auto user = std::make_unique<QuamSpreadNextUser>();
        r.ReadBytes(8 + i * kSpreadUserSize, user->cData, kSpreadUserSize);
        m_vcSpreadNextUsers.push_back(std::move(user));
    }
    m_UserInfo.iSpreadNextPage = page;
    m_UserInfo.iSpreadNextCount = count;
}

void QuamLogicLayer::SaveSpreadNextUsers() {
    int count = static_cast<int>(m_vcSpreadNextUsers.size());
    std::vector<char> bytes(8 + static_cast<std::size_t>(count) * kSpreadUserSize);
    ByteWriter w(bytes.data(), static_cast<int>(bytes.size()));
    w.WriteI32(0, m_UserInfo.iSpreadNextPage);
    w.WriteI32(4, count);
    // Writes the whole list again, not just the newest page, in the layout that
    // LoadSpreadNextUsers checks. Both must change together.
    for (int i = 0; i < count; ++i) w.WriteBytes(8 + i * kSpreadUserSize, m_vcSpreadNextUsers[i]->cData, kSpreadUserSize);
    std::string path = SpreadCacheFile(m_UserInfo.iUserID);
    if (!BaseGlobal::WriteBinaryFiles(path.c_str(), bytes.data(), static_cast<int>(bytes.size())))
        engine::log("QuamLogicLayer: writing the referred-player cache failed");
}

// --- Proxies -------------------------------------------------------------------------------

int QuamLogicLayer::GetProxyInfo(char* address, int addressSize, int& port, bool same) {
    int size = static_cast<int>(m_vcProxyInfo.size());
    auto give = [&](int index) {
        CopyBounded(address, addressSize, m_vcProxyInfo[static_cast<std::size_t>(index)].szAddress);
        port = m_vcProxyInfo[static_cast<std::size_t>(index)].iPort;
    };
    // The caller wants the proxy it had before, so neither the position nor the count of tried
    // ones moves.
    if (same && m_iProxyIndex >= 0 && m_iProxyIndex < size) {
        give(m_iProxyIndex);
        return 1;
    }
    if (size > 0 && m_iProxyTried < size) {
        ++m_iProxyTried;
        // The random start spreads the players over the proxies instead of sending them all to the
        // first.
        m_iProxyIndex = m_iProxyIndex < 0 ? static_cast<int>(ZorvRand(static_cast<unsigned>(size)))
                                          : (m_iProxyIndex + 1) % size;
        give(m_iProxyIndex);
        return 1;
    }
    // Cleared before the fetch, so when the request fails the list is empty and the caller gets an
    // empty address with port 0, not a proxy that has already been tried.
    m_vcProxyInfo.clear();
    m_iProxyIndex = -1;
    m_iProxyTried = 0;
    GetProxyInfoFromServer();
    size = static_cast<int>(m_vcProxyInfo.size());
    if (size == 0) {
        CopyBounded(address, addressSize, "");
        port = 0;
        return 0;
    }
    m_iProxyIndex = static_cast<int>(ZorvRand(static_cast<unsigned>(size)));
    m_iProxyTried = 1;
    give(m_iProxyIndex);
    return 0;
}

// --- Lobby data ----------------------------------------------------------------------------

int QuamLogicLayer::GetServerTime() {
    long long now = m_UserInfo.iServerTime + (NowSeconds() - m_UserInfo.iLocalLoginTime);
    return now < m_UserInfo.iServerTime ? m_UserInfo.iServerTime : static_cast<int>(now);
}

int QuamLogicLayer::GetUserInfoFlagOnerBit(int n) {
    if (n < 1 || n > 32) return 0;
    int bit = n == 32 ? 31 : n;
    // Shifted as unsigned, so the sign bit does not spread into the result. Bits count from 0:
    // flags of 6 give 1 for n = 1 and n = 2, and 0 for n = 3.
    return static_cast<int>((static_cast<unsigned>(m_UserInfo.iUserFlags) >> bit) & 1u);
}

bool QuamLogicLayer::IfRoomCardFree(int gameId) {
    auto it = m_GameConInfo.find(gameId);
    if (it == m_GameConInfo.end()) return false;
    int now = GetServerTime();
    // Both ends are outside the window: for 100 to 200 the cards are free from 101 to 199. An
    // unset window of 0 to 0 is never open.
    return it->second.iFreeBeginTime < now && now < it->second.iFreeEndTime;
}

// Forgets the player in memory only. The stored open id and key and the referred-player file stay,
// so the next login can use them.
void QuamLogicLayer::ClearUserLoginInfo() {
    std::memset(&m_UserInfo, 0, sizeof m_UserInfo);
    m_vcUserSpreadLog.clear();
    m_vcSpreadNextUsers.clear();
}

void QuamLogicLayer::SetNeedGetSpreadInfoAgain() {
    m_UserInfo.bSpreadInfoAsked = false;
    m_vcUserSpreadLog.clear();
    m_UserInfo.iSpreadLogCount = 0;
}

// The player record is cleared before the stored login is loaded, since the other order would wipe
// the id and key just read. The room list is taken off the stage before the lobby view is shown
// again.
void QuamLogicLayer::ReturnToLoginNow() {
    ClearUserLoginInfo();
    shareQuamLogicLayer()->LoadUserLocalInfo();
    if (GameSceneBase::m_pRoomList && GameSceneBase::m_pRoomList->isRunning())
        GameSceneBase::m_pRoomList->removeFromParentAndCleanup(true);
    if (GameSceneBase::m_pGameScene) GameSceneBase::m_pGameScene->ShowLobbyView(false);
}

void QuamLogicLayer::ScheduleReturnToLoginLayer(float delay) {
    scheduleOnce(engine::scheduleSelector(&QuamLogicLayer::ReturnToLoginLayer), delay);
}

void QuamLogicLayer::ReturnToLoginLayer(float) {
    // Drops any timer still set for this method before the change of screen, so the return does
    // not run a second time.
    unschedule(engine::scheduleSelector(&QuamLogicLayer::ReturnToLoginLayer));
    ReturnToLoginNow();
}

bool QuamLogicLayer::IfShowDDZ() {
    std::string file = WritableFile("actDynConf.conf");
    // Drops the values held in memory for this file, so that a copy changed on disk during the run
    // is read again.
    ClearConfInfo(file.c_str());
    int show = 1;
    GetConfValue(&show, "if_show_ddz", file.c_str(), "GAME_CONFIG", "1");
    // Shown unless the file says otherwise: a missing file or key gives the default 1, and any
    // value but 1 hides it.
    return show == 1;
}
