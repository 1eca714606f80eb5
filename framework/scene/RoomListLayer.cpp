/*
 * Fetches the server, room type and room lists over HTTP, joins them into items to choose from,
 * and brings the chosen one to a table view. A successful fetch replaces the lists and empties the
 * items, so SetRoomItemInfo has to follow before anything can be chosen. A choice is copied into
 * m_stChooseInfo, and the queued EnterGame passes it to GameViewBase::m_GlobalInfo and starts the
 * connection. Until the view is on the stage this layer drives its update; the view answers
 * through GameViewAuthenResult, which shows the table, redirects to another server or reports an
 * error.
 */
#include "framework/scene/RoomListLayer.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "framework/net/ByteReader.h"
#include "framework/net/ByteWriter.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/scene/GameViewBase.h"
#include "framework/scene/GameViewMsg.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/store/DeployKeys.h"
#include "framework/store/DeviceService.h"
#include "framework/store/ZorvLocalData.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvRemoveChildManage.h"

namespace {

// The current room list, not owned here: shareRoomListLayer sets it and the destructor of that
// same layer clears it.
RoomListLayer* g_pRoomListLayer = nullptr;

const int kHeadSize = 144;
// Holds a record without its first 32 bytes plus the sign text, so a record may have at most 1024
// + 32 - 18 = 1038 bytes.
const int kScratchSize = 1024;
const int kSignTextSize = 18;

const int kAnswerHead = 16;
const int kServerInfoSize = 20;
const int kRoomTypeInfoSize = 40;
const int kRoomInfoSize = 24;
// Room type ids carry their game: type 3 of game 12 is 120003, and 120003 / 10000 gives the 12
// back.
const int kGameIdFactor = 10000;
const int kTextSize = 256;
const float kLockedBoxDelay = 6.0f;

const char kBaseText[] = "base_txt.conf";
const char kCoutionInfo[] = "game coution info";
const char kAuthenError[] = "game authen error";

int64_t NowSeconds() { return engine::clock().timeOfDay().seconds; }

int LocalHour() {
    time_t now = static_cast<time_t>(NowSeconds());
    tm local{};
    localtime_r(&now, &local);
    return local.tm_hour;
}

int SceneGameID() {
    return GameSceneBase::m_pGameScene ? GameSceneBase::m_pGameScene->m_stUserLoginData.iGameID : 0;
}

// A port outside 1..65535 becomes 0 instead of wrapping in the cast, which would turn 70000 into
// 4464.
uint16_t PortOf(int32_t port) { return port > 0 && port <= 0xFFFF ? static_cast<uint16_t>(port) : 0; }

// Reads `count` records of `size` bytes from `offset` with `read` (offsets checked before).
template <class Record, class Read>
std::vector<Record> ReadRecords(ByteReader& reader, int offset, int count, int size, Read read) {
    std::vector<Record> records(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) read(reader, offset + i * size, records[static_cast<std::size_t>(i)]);
    return records;
}

}  // namespace

RoomListLayer::RoomListLayer()
    : ZorvGameLayer(nullptr), m_iLastFetchTime(0), m_iFetchGameID(0), m_bUseNewHttpReq(false),
      m_bNextFrameShow(false), m_bAutoRefresh(true), m_iExtraGameID(0), m_iRoomListValue(0) {
    m_szHttpUrl[0] = '\0';
    std::memset(&m_stChooseInfo, 0, sizeof m_stChooseInfo);
    m_stRand.c = static_cast<uint32_t>(NowSeconds()) & 0x1FFFFFFFu;
}

RoomListLayer::~RoomListLayer() {
    // A layer that has been replaced as the current one must not clear its successor's
    // registration.
    if (g_pRoomListLayer == this) g_pRoomListLayer = nullptr;
}

RoomListLayer* RoomListLayer::shareRoomListLayer(RoomListLayer* layer) {
    if (layer) {
        g_pRoomListLayer = layer;
    } else if (!g_pRoomListLayer) {
        // The fallback is a single object, made at the first request that finds no registered
        // layer and used again whenever none is registered.
        static RoomListLayer* plain = new RoomListLayer();
        g_pRoomListLayer = plain;
    }
    return g_pRoomListLayer;
}

bool RoomListLayer::FillTXWebMsgHead(int type, int time, char* record, int length) {
    // The digest covers everything from byte 32 to the end, so the caller must have written the
    // body behind the 144-byte head before this call.
    if (!record || length < kHeadSize || length - 32 + kSignTextSize > kScratchSize) return false;
    char sign[kSignTextSize + 1];
    if (!DeployKeys::GetWebHeadSignText(sign, sizeof sign)) return false;
    OsApiCommon& device = DeviceService();
    const UserLoginData* login = GameSceneBase::m_pGameScene ? &GameSceneBase::m_pGameScene->m_stUserLoginData : nullptr;

    // The head's fields (bytes 32..143); the writer clears the head first, the digest fills 0..31.
    ByteWriter head(record, kHeadSize);
    head.WriteI32(32, type);
    head.WriteI32(36, time);
    head.WriteText(40, 40, device.GetMacAddr());
    head.WriteI32(80, 1);
    head.WriteI32(84, OsApiCommon::m_iAgentID);
    char version[32];
    device.GetSelfVersion(version, sizeof version);
    char versionText[16];
    // Brings the version to two decimals: "2.5" becomes "V2.50", and a text that does not start
    // with a number becomes "V0.00".
    std::snprintf(versionText, sizeof versionText, "V%.2f", std::atof(version));
    head.WriteText(88, 16, versionText);
    // Without a scene the user id, user string and game id stay zero and the record is still
    // signed.
    if (login) {
        head.WriteI32(104, login->iUserID);
        head.WriteText(108, 32, login->szUserString, static_cast<int>(sizeof login->szUserString));
        head.WriteI32(140, login->iGameID);
    }

    char scratch[kScratchSize] = {0};
    // The digest input is the record from byte 32 on, directly followed by the 18 sign bytes: a
    // 152-byte record gives 120 + 18 = 138 bytes.
    std::memcpy(scratch, record + 32, static_cast<std::size_t>(length - 32));
    std::memcpy(scratch + length - 32, sign, kSignTextSize);
    char digest[33];
    MakeMD5(scratch, length - 32 + kSignTextSize, digest);
    // The 32 digest characters fill the front of the record exactly; the terminator is left out
    // because byte 32 already belongs to the type field.
    std::memcpy(record, digest, 32);
    std::memset(sign, 0, sizeof sign);
    std::memset(scratch, 0, sizeof scratch);
    return true;
}

// --- the room-information answer ---------------------------------------------------------

int RoomListLayer::ParseRoomInfo(const char* data, int length, RoomInfoLists* out, char* errorText, int errorSize) {
    // The answer is a result at 0, three counts at 4, 8 and 12, then from 16 on the servers, room
    // types and rooms back to back without gaps.
    ByteReader reader(data, length);
    const int result = reader.ReadI32(0);
    if (!reader.Ok()) return HTTP_INFO_MALFORMED;
    if (result != 0) {
        // A bare 4-byte answer brings no text, so what the caller put into errorText beforehand
        // stays.
        if (length > 4) reader.ReadText(4, length - 4, errorText, errorSize);
        return HTTP_INFO_SERVER_ERROR;
    }
    const int servers = reader.ReadI32(4);
    const int types = reader.ReadI32(8);
    const int rooms = reader.ReadI32(12);
    if (!reader.Ok() || servers < 1 || types < 1 || rooms < 1) return HTTP_INFO_MALFORMED;
    // Computed in 64 bits because the counts come from outside. For 2 servers, 3 types and 5 rooms
    // it is 16 + 40 + 120 + 120 = 296 bytes. Once this fits the int length, the plain int offsets
    // below cannot overflow; surplus bytes at the end are ignored.
    const int64_t needed = kAnswerHead + int64_t(servers) * kServerInfoSize + int64_t(types) * kRoomTypeInfoSize +
                           int64_t(rooms) * kRoomInfoSize;
    if (needed > length) {
        engine::log("RoomListLayer::ParseRoomInfo: counts %d %d %d need %lld bytes, %d arrived", servers, types, rooms,
                    static_cast<long long>(needed), length);
        return HTTP_INFO_MALFORMED;
    }
    int at = kAnswerHead;
    // Filled apart from *out, so a malformed answer leaves the caller's lists as they were.
    RoomInfoLists lists;
    lists.vcServer = ReadRecords<HttpServerInfo>(reader, at, servers, kServerInfoSize,
                                                 [](ByteReader& r, int o, HttpServerInfo& s) {
                                                     s.iServerID = r.ReadI32(o);
                                                     s.dwServerIP = static_cast<uint32_t>(r.ReadI32(o + 4));
                                                     s.iServerPort = r.ReadI32(o + 8);
                                                     s.dwProxyIP = static_cast<uint32_t>(r.ReadI32(o + 12));
                                                     s.iProxyPort = r.ReadI32(o + 16);
                                                 });
    at += servers * kServerInfoSize;
    lists.vcRoomType = ReadRecords<HttpRoomTypeInfo>(reader, at, types, kRoomTypeInfoSize,
                                                     [](ByteReader& r, int o, HttpRoomTypeInfo& t) {
                                                         t.iRoomTypeID = r.ReadI32(o);
                                                         t.iMinMoney = r.ReadI32(o + 4);
                                                         t.iMaxMoney = r.ReadI32(o + 8);
                                                         t.iRoomKind = r.ReadI32(o + 12);
                                                         for (int k = 0; k < 6; ++k) t.iValue[k] = r.ReadI32(o + 16 + 4 * k);
                                                     });
    at += types * kRoomTypeInfoSize;
    lists.vcRoom = ReadRecords<HttpRoomInfo>(reader, at, rooms, kRoomInfoSize, [](ByteReader& r, int o, HttpRoomInfo& m) {
        m.iServerID = r.ReadI32(o);
        m.iRoomTypeID = r.ReadI32(o + 4);
        m.iOpenHour = r.ReadI32(o + 8);
        m.iOpenSpan = r.ReadI32(o + 12);
        m.iReserved[0] = r.ReadI32(o + 16);
        m.iReserved[1] = r.ReadI32(o + 20);
    });
    if (!reader.Ok()) return HTTP_INFO_MALFORMED;
    *out = std::move(lists);
    return HTTP_INFO_OK;
}

bool RoomListLayer::IsRoomOpenAtHour(const HttpRoomInfo& room, int hour) {
    // Widened so that the sum of two received values cannot overflow. A span of 0 makes the end
    // equal to the opening hour, and the room is never open.
    const int64_t open = room.iOpenHour;
    const int64_t end = open + room.iOpenSpan;
    if (open == 0 && room.iOpenSpan == 24) return true;
    if (end <= 24) return open <= hour && hour < end;
    // The opening time runs past midnight. Opening at 20 for 6 hours gives the end 26, so the room
    // is open from 20 to 23 and at 0 and 1.
    return hour < end - 24 || hour >= open;
}

// --- fetching ------------------------------------------------------------------------------

int RoomListLayer::GetHttpInfo(char* errorText, int errorSize) {
    // Stands in when the caller wants no text, so the steps below can write to errorText without
    // testing it.
    char unused[8];
    if (!errorText || errorSize <= 0) {
        errorText = unused;
        errorSize = static_cast<int>(sizeof unused);
    }
    // Loaded up front as the general text: failures that bring no text of their own return with
    // this one in place.
    GetConfValue(errorText, "http_error_txt", kBaseText, kCoutionInfo, "", errorSize);
    const int64_t now = NowSeconds();
    // Recent lists count as a success without a request, even if the game has changed since. The
    // time is set by TakeLists alone, so a failed fetch can be repeated at once.
    if (m_iLastFetchTime > 0 && now - m_iLastFetchTime < FETCH_INTERVAL_SECONDS) return HTTP_INFO_OK;
    if (DeviceService().GetNetStatusID() == 0) return HTTP_INFO_NO_NETWORK;
    char section[64];
    // Two steps lead to the address: "agent.txt" names the section, "release" by default, and that
    // section of "server.conf" holds the URL.
    GetConfValue(section, "use_section", "agent.txt", "agent_info", "release", sizeof section);
    GetConfValue(m_szHttpUrl, "http_url", "server.conf", section, "", sizeof m_szHttpUrl);
    ZorvWebClient::shareWebClient()->AddUrlUseHex(m_szHttpUrl);
    const int gameId = SceneGameID();
    if (!m_bUseNewHttpReq) return FetchOlderForm(gameId, errorText, errorSize);

    RoomInfoLists lists;
    int code = RequestRoomInfo(WEB_MSG_ROOM_INFO, ROOM_INFO_REQ_SIZE, 0, ROOM_INFO_ANSWER_SIZE, &lists, errorText,
                               errorSize);
    if (code != HTTP_INFO_OK) return code;
    TakeLists(lists, gameId);
    engine::log("RoomListLayer::GetHttpInfo() %d", static_cast<int>(m_vcRoomInfo.size()));
    return HTTP_INFO_OK;
}

int RoomListLayer::FetchOlderForm(int gameId, char* errorText, int errorSize) {
    // The lists of this game are already loaded. GetRoomInfoRefresh sets m_iFetchGameID to 0
    // beforehand to get past this test.
    if (m_iFetchGameID == gameId) return HTTP_INFO_OK;
    std::vector<int> ids;
    int extras[3] = {m_iExtraGameID, 0, 0};
    if (GameSceneBase::m_pGameScene) {
        extras[1] = GameSceneBase::m_pGameScene->CallBackGetExtraRoomInfoGameID(gameId);
        extras[2] = GameSceneBase::m_pGameScene->CallBackGetExtraRoomInfoGameID2(gameId);
    }
    for (int id : extras) {
        // The scene's own game is skipped here because it is appended last. Extras 7, 12 and 7
        // with game 12 give the requests 7, 12; ids below 1 are dropped.
        bool known = id == gameId;
        for (int seen : ids) known = known || seen == id;
        if (id > 0 && !known) ids.push_back(id);
    }
    ids.push_back(gameId);
    RoomInfoLists all;
    for (int id : ids) {
        RoomInfoLists part;
        int code = RequestRoomInfo(WEB_MSG_ROOM_LIST, ROOM_LIST_REQ_SIZE, id, ROOM_LIST_ANSWER_SIZE, &part, errorText,
                                   errorSize);
        // One failed game gives up the whole fetch. The parts collected so far are discarded and
        // the lists in use stay, since TakeLists is not reached.
        if (code != HTTP_INFO_OK) return code;
        // Types and rooms get the same offset, so they still match each other while equal type ids
        // of different games stay apart. The additions below are unsigned because a received id
        // near the int limit must wrap rather than overflow.
        const int32_t offset = static_cast<int32_t>(int64_t(id) * kGameIdFactor);
        for (HttpRoomTypeInfo& type : part.vcRoomType) type.iRoomTypeID = int32_t(uint32_t(type.iRoomTypeID) + uint32_t(offset));
        for (HttpRoomInfo& room : part.vcRoom) room.iRoomTypeID = int32_t(uint32_t(room.iRoomTypeID) + uint32_t(offset));
        all.vcServer.insert(all.vcServer.end(), part.vcServer.begin(), part.vcServer.end());
        all.vcRoomType.insert(all.vcRoomType.end(), part.vcRoomType.begin(), part.vcRoomType.end());
        all.vcRoom.insert(all.vcRoom.end(), part.vcRoom.begin(), part.vcRoom.end());
    }
    TakeLists(all, gameId);
    engine::log("RoomListLayer::GetHttpInfo() %d", static_cast<int>(m_vcRoomInfo.size()));
    return HTTP_INFO_OK;
}

int RoomListLayer::RequestRoomInfo(int type, int length, int gameId, int answerSize, RoomInfoLists* out,
                                   char* errorText, int errorSize) {
    std::vector<char> record(static_cast<std::size_t>(length), 0);
    // The body has to be in place before the head is filled, because the digest includes it. A
    // shorter request has no room for these 8 bytes and consists of what the head function writes.
    if (length >= ROOM_LIST_REQ_SIZE) {
        ByteWriter body(record.data() + kHeadSize, 8);
        body.WriteI32(0, gameId);
        body.WriteI32(4, m_iRoomListValue);
    }
    // A request that cannot be signed is not sent, and the caller sees it as a transport failure.
    if (!FillTXWebMsgHead(type, static_cast<int>(NowSeconds()), record.data(), length)) {
        engine::log("RoomListLayer::GetHttpInfo: the request of type %d cannot be signed", type);
        return HTTP_INFO_TRANSPORT;
    }
    std::vector<char> answer(static_cast<std::size_t>(answerSize) + 1);
    int answerLen = 0;
    int rt = ZorvWebClient::shareWebClient()->BlockGetWebsiteContent(m_szHttpUrl, answer.data(), answerLen, record.data(),
                                                                     length, static_cast<int>(answer.size()));
    if (rt == HTTP_RT_TOO_LONG) {
        engine::log("RoomListLayer::GetHttpInfo: answer of type %d longer than %d bytes", type, answerSize);
        return HTTP_INFO_TOO_LONG;
    }
    if (rt != HTTP_RT_OK) {
        engine::log("RoomListLayer::GetHttpInfo: request of type %d failed [%d]", type, rt);
        return HTTP_INFO_TRANSPORT;
    }
    int code = ParseRoomInfo(answer.data(), answerLen, out, errorText, errorSize);
    if (code == HTTP_INFO_MALFORMED) engine::log("RoomListLayer::GetHttpInfo: malformed answer of %d bytes", answerLen);
    return code;
}

void RoomListLayer::TakeLists(RoomInfoLists& lists, int gameId) {
    m_vcRoomItem.clear();  // its pointers go with the old lists
    // Swapping leaves the previous lists in the caller's object, which releases them. The game id
    // and the time below change only together with the lists, so they describe what is loaded.
    m_vcServerInfo.swap(lists.vcServer);
    m_vcRoomTypeInfo.swap(lists.vcRoomType);
    m_vcRoomInfo.swap(lists.vcRoom);
    m_iFetchGameID = gameId;
    m_iLastFetchTime = NowSeconds();
}

// Joins each room with the first type and the first server that carry its ids. The items point
// into the three member lists and hold until TakeLists replaces these; a RoomItemInfo pointer kept
// from before this call is no longer valid after it.
void RoomListLayer::SetRoomItemInfo(bool flag) {
    m_vcRoomItem.clear();
    // Iterates by reference because the addresses of the elements themselves are stored.
    for (HttpRoomInfo& room : m_vcRoomInfo) {
        RoomItemInfo item{};
        for (HttpRoomTypeInfo& type : m_vcRoomTypeInfo) {
            if (type.iRoomTypeID == room.iRoomTypeID) {
                item.pRoomTypeInfo = &type;
                break;
            }
        }
        for (HttpServerInfo& server : m_vcServerInfo) {
            if (server.iServerID == room.iServerID) {
                item.pServerInfo = &server;
                break;
            }
        }
        // A room whose type or server is missing gets no item. ChooseOpenRoomItem and
        // onBtnEnterGame rely on this, as they use the pointers without testing them.
        if (!item.pRoomTypeInfo || !item.pServerInfo) continue;
        item.iGameID = room.iRoomTypeID / kGameIdFactor;
        item.pRoomInfo = &room;
        m_vcRoomItem.push_back(item);
    }
    CallBackReorderRoomItem(m_vcRoomItem, flag);
}

void RoomListLayer::RefreshRoomInfo(int force) {
    // A positive `force` overrides the switched-off automatic refresh, but not the minimum age of
    // the lists tested next.
    if (!m_bAutoRefresh && force <= 0) return;
    if (NowSeconds() - m_iLastFetchTime <= REFRESH_AFTER_SECONDS) return;
    char tip[kTextSize];
    GetConfValue(tip, "http_enter_tip", kBaseText, kCoutionInfo, "", sizeof tip);
    ShowBox(tip, MSG_BOX_TIP, nullptr, nullptr, 0);
    // The fetch blocks, so it is queued instead of called here, which lets the tip box appear
    // first.
    AddNextFrameToDo(&RoomListLayer::GetRoomInfoRefresh, nullptr);
}

void RoomListLayer::GetRoomInfoRefresh(engine::Ref*) {
    // Without this the older request form would take the loaded game as up to date and return
    // success without asking the server.
    m_iFetchGameID = 0;
    char text[kTextSize];
    int code = GetHttpInfo(text);
    if (code == HTTP_INFO_OK) {
        GameMsgBox::shareMessageBox()->CloseDialog(0);
        SetRoomItemInfo(true);
        return;
    }
    // The 16 extra bytes take the space and a code of up to 11 characters behind a full text.
    char shown[kTextSize + 16];
    // The server's own message is shown as it came; the other failures share one general text, and
    // the number behind it tells them apart.
    if (code == HTTP_INFO_SERVER_ERROR) {
        std::snprintf(shown, sizeof shown, "%s", text);
    } else {
        std::snprintf(shown, sizeof shown, "%s %d", text, code);
    }
    const engine::MenuSelector quit = engine::menuSelector(&RoomListLayer::QuitInner);
    ShowBox(shown, MSG_BOX_CONFIRM, quit, quit, 0);
}

void RoomListLayer::CallBackGameEnterForeGround() { RefreshRoomInfo(0); }

void RoomListLayer::onEnter() {
    ZorvGameLayer::onEnter();
    // Read again on each entry, so a value the store has received meanwhile goes out with the next
    // authentication request, which sends it at +65.
    GameViewBase::m_GlobalInfo.iVipType = ZorvLocalData::sharedLocalData()->getIntegerForKey("lobby_vip_type", 96);
    // Rebuilds the items from the lists already loaded; entering the stage starts no fetch by
    // itself.
    SetRoomItemInfo(false);
}

// --- choosing and entering -----------------------------------------------------------------

bool RoomListLayer::CheckRoomTime(RoomItemInfo* item) {
    // The hour is that of the device's local time zone. An item without a room counts as closed.
    return item && item->pRoomInfo && IsRoomOpenAtHour(*item->pRoomInfo, LocalHour());
}

RoomItemInfo* RoomListLayer::ChooseOpenRoomItem(const RoomItemInfo* item) {
    if (!item || !item->pRoomTypeInfo) return nullptr;
    // The item passed in only supplies the room type. The result is a random pick among the open
    // rooms of that type and may be a different room, which spreads players over the servers.
    const int typeId = item->pRoomTypeInfo->iRoomTypeID;
    std::vector<RoomItemInfo*> open;
    for (RoomItemInfo& candidate : m_vcRoomItem) {
        if (candidate.pRoomTypeInfo->iRoomTypeID == typeId && CheckRoomTime(&candidate)) open.push_back(&candidate);
    }
    // Also keeps the modulo below from dividing by zero.
    if (open.empty()) return nullptr;
    return open[m_stRand.Next() % open.size()];
}

void RoomListLayer::ChooseServer(const HttpServerInfo& server, const HttpRoomTypeInfo& type, int roomKey) {
    // Everything is copied by value, so the choice stays usable if the lists are replaced before
    // the queued EnterGame runs. The szRoomServerIP and wRoomServerPort fields receive the
    // server's proxy pair.
    RoomChooseInfo& c = m_stChooseInfo;
    FormatServerIP(server.dwServerIP, c.szServerIP, static_cast<int>(sizeof c.szServerIP));
    c.wServerPort = PortOf(server.iServerPort);
    FormatServerIP(server.dwProxyIP, c.szRoomServerIP, static_cast<int>(sizeof c.szRoomServerIP));
    c.wRoomServerPort = PortOf(server.iProxyPort);
    c.iRoomKey = roomKey;
    // Ten slots: id, minimum money, maximum money, kind, then the six values at 4 to 9. EnterGame
    // reads the kind back from slot 3.
    c.iRoomTypeValue[0] = type.iRoomTypeID;
    c.iRoomTypeValue[1] = type.iMinMoney;
    c.iRoomTypeValue[2] = type.iMaxMoney;
    c.iRoomTypeValue[3] = type.iRoomKind;
    for (int k = 0; k < 6; ++k) c.iRoomTypeValue[4 + k] = type.iValue[k];
}

int RoomListLayer::onBtnEnterGame(RoomItemInfo* item) {
    RoomItemInfo* chosen = ChooseOpenRoomItem(item);
    if (!chosen) return ENTER_NO_OPEN_ROOM;
    const HttpRoomTypeInfo& type = *chosen->pRoomTypeInfo;
    // Happens before the money test, so a refused entry still replaces the previous choice.
    ChooseServer(*chosen->pServerInfo, type, 0);
    const int money = GameViewBase::m_GlobalInfo.iResultValueA;
    // The minimum is included and the maximum is not: with limits 1000 and 5000, amounts from 1000
    // to 4999 may enter.
    if (money >= type.iMaxMoney) return ENTER_TOO_MUCH_MONEY;
    if (money < type.iMinMoney) return ENTER_TOO_LITTLE_MONEY;
    char tip[kTextSize];
    GetConfValue(tip, "http_enter_tip", kBaseText, kCoutionInfo, "", sizeof tip);
    ShowBox(tip, MSG_BOX_TIP, nullptr, nullptr, 0);
    AddNextFrameToDo(&RoomListLayer::EnterGame, nullptr);
    return ENTER_OK;
}

// Enters a given server directly, without looking at opening hours or money limits. The room type
// comes from the first room listed for that server. On false nothing has been chosen or queued.
bool RoomListLayer::EnterLockServer(int serverId, int roomKey) {
    for (const HttpServerInfo& server : m_vcServerInfo) {
        if (server.iServerID != serverId) continue;
        for (const HttpRoomInfo& room : m_vcRoomInfo) {
            if (room.iServerID != serverId) continue;
            for (const HttpRoomTypeInfo& type : m_vcRoomTypeInfo) {
                if (type.iRoomTypeID != room.iRoomTypeID) continue;
                ChooseServer(server, type, roomKey);
                AddNextFrameToDo(&RoomListLayer::EnterGame, nullptr);
                return true;
            }
            break;  // the server's first room has no known type
        }
        break;
    }
    engine::log("RoomListLayer::EnterLockServer: server %d with room %d is not in the lists", serverId, roomKey);
    return false;
}

void RoomListLayer::EnterGame(engine::Ref*) {
    GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
    RoomChooseInfo& c = m_stChooseInfo;
    // ShowGameView does nothing while this mode is set, so it has to be cleared before the view
    // can report success.
    g.iNoLoginMode = 0;
    g.iRoomKey = c.iRoomKey;
    CopyBounded(g.szServerIP, static_cast<int>(sizeof g.szServerIP), c.szServerIP);
    g.wServerPort = c.wServerPort;
    CopyBounded(g.szRoomServerIP, static_cast<int>(sizeof g.szRoomServerIP), c.szRoomServerIP);
    g.wRoomServerPort = c.wRoomServerPort;
    GameSceneBase* scene = GameSceneBase::m_pGameScene;
    if (!scene) {
        engine::log("RoomListLayer::EnterGame: no application scene");
        return;
    }
    const int gameId = scene->m_stUserLoginData.iGameID;
    // The scene can refuse the entry by returning 0; no view has been created by then and the room
    // key stays in the choice.
    if (scene->CallBackIntoGameHandle(gameId, c.iRoomKey, GameViewBase::s_bProxyOnceGet) == 0) return;
    // The key serves one entry; the authentication request takes its copy from m_GlobalInfo.
    c.iRoomKey = 0;
    scene->CallBackResetGameAuthenVersion(gameId, c.iRoomTypeValue[3]);
    GameViewBase* view = scene->CreateGameView(gameId);
    if (!view) {
        engine::log("RoomListLayer::EnterGame: no table view for game %d", gameId);
        return;
    }
    // The hold counter and hold time are static, so a hold left by an earlier table would
    // otherwise keep this view's messages in the queue.
    view->ClearDataBeforeEnter();
    // Blocks while the servers are tried, and on failure may call GameViewAuthenResult on this
    // layer before it returns.
    view->IniMainSocketAuthen();
    // The view may have been replaced or dropped while it reported a failure.
    if (GameSceneBase::m_pGameView == view && view->IsMainSocketConnect()) {
        // From here on this layer's update keeps the connecting view working until the
        // authentication result arrives.
        scheduleUpdate();
        setKeypadEnabled(true);
    }
}

void RoomListLayer::update(float dt) {
    GameViewBase* view = GameSceneBase::m_pGameView;
    // A view that is off the stage gets no frames of its own. Once it runs it has scheduled its
    // own update, and calling it here too would handle two queued messages a frame.
    if (view && !view->isRunning()) view->update(dt);
}

// --- the view's report ---------------------------------------------------------------------

void RoomListLayer::GameViewAuthenResult(int result, int value28, int value24, int gameId) {
    const engine::MenuSelector quit = engine::menuSelector(&RoomListLayer::QuitInner);
    char text[kTextSize];
    switch (result) {
        // The results 0, 1 and 2 get their own handling; other values, the framework's codes among
        // them, end in an error box.
        case 0:
            ShowGameView();
            return;
        case 1: {
            bool hasRooms = false;
            for (const RoomItemInfo& item : m_vcRoomItem) hasRooms = hasRooms || item.iGameID == gameId;
            // For this result value28 is the id of the server to go to and value24 the room key
            // there. The redirect is tried only if the lists hold rooms of the game named.
            if (hasRooms && EnterLockServer(value28, value24)) {
                // The queued EnterGame reads this id to create the view, so it has to be changed
                // before that runs.
                if (GameSceneBase::m_pGameScene) GameSceneBase::m_pGameScene->m_stUserLoginData.iGameID = gameId;
                engine::log("iResult == RUGAR_IN_GAME iGameID = %d", gameId);
                return;
            }
            GetConfValue(text, "authen_error_2", kBaseText, kAuthenError, "", sizeof text);
            ShowBox(text, MSG_BOX_CONFIRM, quit, quit, kLockedBoxDelay);
            return;
        }
        case 2: {
            ZorvLocalData* store = ZorvLocalData::sharedLocalData();
            // Written out with the flush before the box appears, so the mark is already stored
            // when the player leaves the room list.
            store->setIntegerForKey("key_lobby_invalid_token", 1);
            store->flush();
            GetConfValue(text, "authen_error_14", kBaseText, kAuthenError, "", sizeof text);
            ShowBox(text, MSG_BOX_CONFIRM, quit, quit, 0);
            return;
        }
        default:
            ShowAuthenErrorMsg(result);
    }
}

void RoomListLayer::ShowAuthenErrorMsg(int code) {
    char key[32];
    std::snprintf(key, sizeof key, "authen_error_%d", code);
    char text[kTextSize];
    // A code without an entry in the text file is shown as a number, for example "error
    // code:[126]".
    if (GetConfValue(text, key, kBaseText, kAuthenError, "", sizeof text) != CONF_OK) {
        std::snprintf(text, sizeof text, "error code:[%d]", code);
    }
    // No server reachable: the address tried leads the text.
    char prefix[128] = "";
    const GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
    if (code == 125 && g.bUseProxy) {
        // The precisions cap how much of each address is read, and with two ports the longest
        // prefix stays below 128 characters.
        std::snprintf(prefix, sizeof prefix, "[%.63s:%d:%d]", g.szProxyIP, g.iProxyPort, g.wServerPort);
    } else if (code == 125) {
        std::snprintf(prefix, sizeof prefix, "[%.19s:%d]", g.szServerIP, g.wServerPort);
    }
    const std::string shown = std::string(prefix) + text;
    // Without selectors, closing this box does not call QuitInner.
    ShowBox(shown.c_str(), MSG_BOX_CONFIRM, nullptr, nullptr, 0);
    // The view is kept and only loses its connections. When the report comes from inside a socket
    // callback, the closing waits until that socket call has returned.
    if (GameSceneBase::m_pGameView) GameSceneBase::m_pGameView->CloseAllSocketConnect(false);
    unscheduleUpdate();
}

void RoomListLayer::ShowGameView() {
    if (GameViewBase::m_GlobalInfo.iNoLoginMode) return;
    // The view schedules its own update on entering the stage, so this layer has to stop driving
    // it first.
    unscheduleUpdate();
    // A layer that is not on the stage has nothing to be removed from, yet the table is shown all
    // the same.
    if (isRunning()) ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
    GameSceneBase* scene = GameSceneBase::m_pGameScene;
    if (!scene) return;
    if (m_bNextFrameShow) {
        scene->NextFrameShowGameView();
    } else {
        scene->ShowGameView();
    }
}

void RoomListLayer::QuitInner(engine::Ref*) {
    // CallBackQuitRoomList can keep the player here by returning 0.
    if (CallBackQuitRoomList() != 0 && GameSceneBase::m_pGameScene) GameSceneBase::m_pGameScene->QuitGameView(false);
}

void RoomListLayer::ShowBox(const char* text, int type, engine::MenuSelector confirm, engine::MenuSelector cancel,
                            float delay) {
    // The message box is shared by the program; this layer is passed as the target, so the
    // selectors must be methods of it.
    GameMsgBox::shareMessageBox()->ShowMessage(text, static_cast<MessageBoxType>(type), this, confirm, cancel, delay);
}
