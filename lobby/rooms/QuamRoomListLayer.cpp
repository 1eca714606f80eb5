/*
 * Connects the fetched room list with the lobby's ways into a table: creating a room, joining by
 * code and returning to a locked one. CallBackReorderRoomItem merges the base's items into copies
 * held here, and the create and join paths pick room-card entries from them. The wish to create or
 * join travels in static fields, set before the entry starts. Web requests that block are put off
 * by one frame behind a waiting box, and their results choose between a message, the next pop-up
 * and the login screen. The layer also answers web-view texts, foreground returns and share
 * requests.
 */
#include "lobby/rooms/QuamRoomListLayer.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Values.h"
#include "framework/net/ByteReader.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/scene/GameViewBase.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/ui/GameMsgBox.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/replay/QuamZhanJiLayer.h"
#include "lobby/screens/GameLobbyLayer.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby/screens/QuamLoginLayer.h"
#include "lobby/screens/YULKMJ_CommonVac.h"
#include "services/IUpperWindowFactory.h"

// These values are static, so they outlive a single layer object. onEnter resets just the create
// flag and the rule type; the others keep their value until one of the paths below sets them.
int QuamRoomListLayer::m_iIfCreateRoom = 0;
int QuamRoomListLayer::m_iCreatRuleType = 0;
int QuamRoomListLayer::m_iCreatPlayerType = 0;
int QuamRoomListLayer::m_iRoomCode = 0;
int QuamRoomListLayer::m_iCreatClubID = 0;
int QuamRoomListLayer::m_iIfIntoChge = 0;

namespace {

// Lobby text lines.
const int kTextLoading = 8;
const int kTextBackToRoom = 9;
const int kTextTooLittleMoney = 10;
const int kTextTooMuchMoney = 12;
const int kTextNewVersion = 44;
const int kTextNoRoomCardRoom = 86;
const int kTextInvite = 98;

const int kRoomKindCard = 1;
const int kGameDdz = 21;
const int kHoursPerDay = 24;
// Rule words pack one value into two decimal digits, five values to a word. An int ends at
// 2147483647, so the fifth value can reach 21 at most.
const int kDigitBase = 100;
const int kDigitsPerWord = 5;
// Each constant is the first of five consecutive slots in CreateRoomDef::iValue: rounds use 1 to
// 5, the two rows 6 to 10 and 11 to 15, costs 26 to 30. Slot 0 holds the game id.
const int kRuleSetRound = 1;
const int kRuleSetRow2 = 6;
const int kRuleSetRow3 = 11;
const int kRuleSetCost = 26;
const float kCountdownDelay = 3.0f;
const int kInvalidToken = 97;
const int kReloginSecondFailed = 92;
const int kShareId = 24;
const int kRoomCardsOffset = 8;
const int kTextSize = 256;

const char kBaseText[] = "base_txt.conf";
const char kCoutionInfo[] = "game coution info";
const char kAuthenError[] = "game authen error";
const char kShareTag[] = "lobby_acitvity_wx_share";
const char kNormalShareTag[] = "normal_lobby_web_view_wx_share";

int64_t NowSeconds() { return engine::clock().timeOfDay().seconds; }

// The cast yields null when there is no device object or it is not an OsApiBase, so callers test
// the result before use.
OsApiBase* DeviceBase() { return dynamic_cast<OsApiBase*>(OsApiCommon::shareOsApiCommon(nullptr)); }

GameMsgBox* Box() { return GameMsgBox::shareMessageBox(); }

std::string BaseText(const char* key, const char* section) {
    // The buffer starts zeroed and is returned as a string of its own, so callers may pass its
    // c_str() straight into a call that shows it.
    char text[kTextSize] = {0};
    GetConfValue(text, key, kBaseText, section, "", sizeof text);
    return text;
}

// A decimal int at `text` (an optional sign, then digits; what follows them is not read):
// true with the value, false when there are no digits or the number does not fit an int.
bool ReadDecimal(const char* text, int* value, const char** end) {
    const char* p = text;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (*p < '0' || *p > '9') return false;
    long long n = 0;
    bool fits = true;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // Adding stops once the number has passed the limit, but the loop still walks over the
        // remaining digits, so `end` lands behind the whole number and n cannot overflow.
        if (fits) n = n * 10 + (*p - '0');
        // One above INT_MAX is let through because "-2147483648" needs it; the same digits without
        // the sign are refused by the range test below.
        if (n > static_cast<long long>(INT_MAX) + 1) fits = false;
    }
    // Set for a number that is out of range too, but left untouched when there was no digit at
    // all.
    if (end) *end = p;
    if (negative) n = -n;
    if (!fits || n > INT_MAX || n < INT_MIN) return false;
    *value = static_cast<int>(n);
    return true;
}

bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// Results of the foreground checks that send the player back to the login screen.
bool IsReloginResult(int result) { return result == 91 || result == 92 || result == 97; }

}  // namespace

QuamRoomListLayer::QuamRoomListLayer() {
    m_iExtraGameID = QuamLogicLayer::m_LobbyInfo.iExtraGameID;
    m_bUseNewHttpReq = true;
    GameViewBase::ReadLocalSetting();
    // Zero means that no move to the background has been recorded; the foreground handler stops on
    // it.
    m_iEnterBackTime = 0;
}

void QuamRoomListLayer::onEnter() {
    // Registers the layer as the web view's delegate while it is on the stage; onExit takes the
    // registration back.
    if (OsApiBase* device = DeviceBase()) device->SetWebViewDeleget(this);
    GameViewBase::m_GlobalInfo.iLoginMode = 1;
    m_iIfCreateRoom = 0;
    m_iCreatRuleType = 0;
    RoomListLayer::onEnter();
    // Set after the base's onEnter so that this value is the one that remains.
    m_bAutoRefresh = false;
}

void QuamRoomListLayer::onExit() {
    RoomListLayer::onExit();
    if (OsApiBase* device = DeviceBase()) {
        // Another object may have registered in the meantime; its registration must survive this
        // layer's exit.
        if (device->m_pWebViewDeleget == this) device->SetWebViewDeleget(nullptr);
    }
}

void QuamRoomListLayer::ShowRoomBox(const char* text, MessageBoxType type, engine::MenuSelector confirm,
                                engine::MenuSelector cancel, float delay) {
    Box()->ShowMessage(text, type, this, confirm, cancel, delay);
}

void QuamRoomListLayer::SetSceneGameID(int gameId) {
    if (GameSceneBase::m_pGameScene) GameSceneBase::m_pGameScene->m_stUserLoginData.iGameID = gameId;
}

void QuamRoomListLayer::InitUserBaseInfo() {
    GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    g.iUserID = user.iUserID;
    // strnlen bounds the read by the source field, so a name that fills its field without a
    // terminator is not read past its end.
    CopyBounded(g.szUserInfo, static_cast<int>(sizeof g.szUserInfo), user.szNickName,
                strnlen(user.szNickName, sizeof user.szNickName));
    CopyBounded(g.szUserString, static_cast<int>(sizeof g.szUserString), user.szUserToken,
                strnlen(user.szUserToken, sizeof user.szUserToken));
    g.iNoLoginMode = 0;
}

// --- merging and rule sets ----------------------------------------------------------------

void QuamRoomListLayer::MergeOpenHours(HttpRoomInfo* kept, const HttpRoomInfo& other) {
    // The result spans from the earlier start to the later end, gaps included: 8 o'clock for 4
    // hours and 20 o'clock for 6 hours become 8 o'clock for 18 hours. The sums use 64 bits because
    // start plus span may exceed an int.
    const int64_t start = std::min<int64_t>(kept->iOpenHour, other.iOpenHour);
    const int64_t end = std::max<int64_t>(int64_t(kept->iOpenHour) + kept->iOpenSpan,
                                          int64_t(other.iOpenHour) + other.iOpenSpan);
    const int64_t span = end - start;
    // A span of a day or more is stored as 0 and 24. Start 6 for 10 hours with start 10 for 22
    // hours runs from 6 to 32, which is 26 hours, so it becomes the whole day.
    if (span >= kHoursPerDay) {
        kept->iOpenHour = 0;
        kept->iOpenSpan = kHoursPerDay;
        return;
    }
    kept->iOpenHour = static_cast<int32_t>(start);
    // Negative spans can put the end far before the start, so the lower bound is clamped before
    // narrowing. The upper one needs no clamp, as the span is below 24 here.
    kept->iOpenSpan = static_cast<int32_t>(std::max<int64_t>(span, INT32_MIN));
}

// Joins items with the same room kind and room type, in order of first appearance. The first item
// supplies the room, type and server data; later ones only widen its opening hours.
std::vector<QuamMergedRoom> QuamRoomListLayer::MergeRoomItems(const std::vector<RoomItemInfo>& items) {
    std::vector<QuamMergedRoom> merged;
    for (const RoomItemInfo& item : items) {
        if (!item.pRoomInfo || !item.pRoomTypeInfo || !item.pServerInfo) continue;
        auto found = std::find_if(merged.begin(), merged.end(), [&item](const QuamMergedRoom& m) {
            return m.stType.iRoomKind == item.pRoomTypeInfo->iRoomKind &&
                   m.stType.iRoomTypeID == item.pRoomTypeInfo->iRoomTypeID;
        });
        if (found == merged.end()) {
            // The three records are copied by value, so the merged list does not depend on the
            // lists that the item's pointers refer to.
            merged.push_back(QuamMergedRoom{*item.pRoomInfo, *item.pRoomTypeInfo, *item.pServerInfo});
        } else {
            MergeOpenHours(&found->stRoom, *item.pRoomInfo);
        }
    }
    return merged;
}

CreateRoomDef QuamRoomListLayer::DecodeCreateRoomDef(int gameId, const HttpRoomTypeInfo& type) {
    CreateRoomDef def{};
    def.iValue[0] = gameId;
    // Words 5 to 8 of the room type; a negative word carries no digits.
    int words[4];
    // The four words are iValue[1] to iValue[4] of the type: rounds, costs and the two rows, in
    // that order.
    for (int k = 0; k < 4; ++k) words[k] = std::max(0, type.iValue[1 + k]);
    int rounds = words[0], costs = words[1];
    // Rounds and costs are read in pairs from the lowest digits up. Rounds 1608 and costs 302 give
    // 8 rounds at cost 2, then 16 rounds at cost 3. The loop ends as soon as either word is used
    // up, so a value without a partner is dropped.
    for (int i = 0; i < kDigitsPerWord && rounds > 0 && costs > 0; ++i) {
        def.iValue[kRuleSetRound + i] = rounds % kDigitBase;
        def.iValue[kRuleSetCost + i] = costs % kDigitBase;
        rounds /= kDigitBase;
        costs /= kDigitBase;
    }
    const int rows[2] = {kRuleSetRow2, kRuleSetRow3};
    for (int r = 0; r < 2; ++r) {
        int word = words[2 + r];
        for (int i = 0; i < kDigitsPerWord; ++i) {
            // The lowest two digits come first: 30201 fills the row with 1, 2, 3 and leaves the
            // last two slots at 0. The test for the end follows the store, so a zero word just
            // writes a 0 over the 0 already there.
            def.iValue[rows[r] + i] = word % kDigitBase;
            word /= kDigitBase;
            if (word <= 0) break;
        }
    }
    return def;
}

std::map<int, CreateRoomDef> QuamRoomListLayer::AnalysisCreateRoomData(const std::vector<RoomItemInfo>& merged,
                                                                        bool showDdz) {
    std::map<int, CreateRoomDef> sets;
    for (const RoomItemInfo& item : merged) {
        if (!item.pRoomTypeInfo) continue;
        if (item.iGameID == kGameDdz && !showDdz) continue;
        // emplace keeps an existing entry, so the first merged item of a game decides its rule set
        // and later ones with the same id are ignored.
        sets.emplace(item.iGameID, DecodeCreateRoomDef(item.iGameID, *item.pRoomTypeInfo));
    }
    return sets;
}

void QuamRoomListLayer::CallBackReorderRoomItem(std::vector<RoomItemInfo>& items, bool) {
    // The pointers form a chain: m_vcFdRoomItem points into m_vcMergedRoomItem, whose items point
    // into m_vcMergedRoom. Both upper lists are emptied before the lowest is replaced, so neither
    // keeps addresses of the old records.
    m_vcFdRoomItem.clear();
    m_vcMergedRoomItem.clear();
    m_vcMergedRoom = MergeRoomItems(items);
    // Iterating by reference matters, since the addresses stored below must be those of the
    // vector's own elements. They hold until m_vcMergedRoom is next assigned or resized.
    for (QuamMergedRoom& room : m_vcMergedRoom) {
        RoomItemInfo item{};
        // The game id is the room type id without its last four digits: 210003 belongs to game 21.
        item.iGameID = room.stType.iRoomTypeID / 10000;
        item.pRoomInfo = &room.stRoom;
        item.pRoomTypeInfo = &room.stType;
        item.pServerInfo = &room.stServer;
        m_vcMergedRoomItem.push_back(item);
    }
    QuamLogicLayer::m_mapCreateRoomDef = AnalysisCreateRoomData(m_vcMergedRoomItem, QuamLogicLayer::IfShowDDZ());
}

int QuamRoomListLayer::CheckRoomInfo(int gameId) {
    for (const RoomItemInfo& item : m_vcMergedRoomItem) {
        if (item.iGameID == gameId) return 1;
    }
    return 0;
}

void QuamRoomListLayer::RebuildFdRoomItems() {
    // Built anew before each use, because the stored addresses are valid only for the present
    // contents of m_vcMergedRoomItem.
    m_vcFdRoomItem.clear();
    for (RoomItemInfo& item : m_vcMergedRoomItem) {
        if (item.pRoomTypeInfo && item.pRoomTypeInfo->iRoomKind == kRoomKindCard) m_vcFdRoomItem.push_back(&item);
    }
}

RoomItemInfo* QuamRoomListLayer::FdRoomOfGame(int gameId) {
    // Finds the first room-card item of the game, or null. It sees what RebuildFdRoomItems last
    // collected, and nothing after a reorder has emptied the list.
    for (RoomItemInfo* item : m_vcFdRoomItem) {
        if (item->iGameID == gameId) return item;
    }
    return nullptr;
}

// --- create and join --------------------------------------------------------------------------

bool QuamRoomListLayer::PrepareRoomsOrEnterLocked() {
    // Lists fetched since the base's items were built (a login's fetch) are taken in first.
    if (m_vcRoomItem.empty() && !m_vcRoomInfo.empty()) SetRoomItemInfo(true);
    // An empty merged list has two causes. If the base has items, merging them is enough; if it
    // has none either, a new fetch is started behind the loading tip, and the lock test below
    // still runs.
    if (m_vcMergedRoomItem.empty()) {
        if (m_vcRoomItem.empty()) {
            engine::log("QuamRoomListLayer: no rooms to show, text 8 and a new fetch");
            ShowRoomBox(QuamLobbyText::GetText(kTextLoading), MSG_BOX_TIP);
            GetRoomInfoRefresh(nullptr);
        } else {
            CallBackReorderRoomItem(m_vcRoomItem, true);
        }
    }
    QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    // A locked room takes precedence over creating or joining: the player is led back to it, and
    // the result true tells the caller to stop.
    if (user.iServerID > 0 && user.iRoomCode > 0) {
        ShowRoomBox(QuamLobbyText::GetText(kTextBackToRoom), MSG_BOX_TIP_COUNTDOWN, nullptr, nullptr, kCountdownDelay);
        EnterLockServer(user.iServerID, user.iRoomCode);
        // The lock is used up by this entry. Left in place, it would send the next press of create
        // or join to the same room again.
        user.iServerID = 0;
        user.iRoomCode = 0;
        return true;
    }
    return false;
}

void QuamRoomListLayer::CallOnBtnCreateRoom(int gameId) {
    if (PrepareRoomsOrEnterLocked()) return;
    // The merged list may just have been refilled, so the room-card pointers are collected again
    // before the test and before the dialog receives them.
    RebuildFdRoomItems();
    if (m_vcFdRoomItem.empty()) {
        ShowRoomBox(QuamLobbyText::GetText(kTextNoRoomCardRoom), MSG_BOX_CONFIRM);
        return;
    }
    // The dialog is a shared object that can have one parent at a time, so it is not added again
    // while it is shown.
    if (QuamCreaFdRoomLayer::IsShown()) return;
    QuamCreaFdRoomLayer* dialog = QuamCreaFdRoomLayer::shareInstance();
    // Hands the dialog's reference to the engine's pool; from addChild on, this layer as the
    // parent keeps it alive.
    dialog->autorelease();
    dialog->Init(m_vcFdRoomItem);
    dialog->m_iPreSelectGameID = gameId;
    dialog->m_pListener = this;
    addChild(dialog, Z_DIALOG);
}

void QuamRoomListLayer::OnBtnClubCreateRoom(engine::Ref*) {
    // The club id is left in a static field for the room about to be created. Game 0 is passed
    // because this button names no game to preselect.
    m_iCreatClubID = QuamLogicLayer::m_ClubInfo.iClubID;
    CallOnBtnCreateRoom(0);
}

void QuamRoomListLayer::CallOnBtnJoinRoom() {
    if (PrepareRoomsOrEnterLocked()) return;
    // Joining must not carry a create request left from an earlier attempt into the table.
    m_iIfCreateRoom = 0;
    InitUserBaseInfo();
    if (QuamJoinGameLayer::IsShown()) return;
    QuamJoinGameLayer* keypad = QuamJoinGameLayer::shareInstance();
    keypad->autorelease();
    addChild(keypad, Z_DIALOG);
    // Set after addChild, because the keypad's onEnter clears its listener when it enters the
    // stage.
    keypad->m_pListener = this;
}

int QuamRoomListLayer::EnterRoomOf(RoomItemInfo* item) {
    // Shows the box that fits a refusal and passes the result on, so callers only have to undo
    // their own request values. An unlisted result is logged without a box.
    const int result = onBtnEnterGame(item);
    switch (result) {
        case ENTER_OK:
            break;
        case ENTER_TOO_LITTLE_MONEY:
            ShowRoomBox(QuamLobbyText::GetText(kTextTooLittleMoney), MSG_BOX_CONFIRM);
            break;
        case ENTER_TOO_MUCH_MONEY:
            ShowRoomBox(QuamLobbyText::GetText(kTextTooMuchMoney), MSG_BOX_CONFIRM);
            break;
        case ENTER_NO_OPEN_ROOM:
            ShowRoomBox(BaseText("authen_error_127", kAuthenError).c_str(), MSG_BOX_CONFIRM);
            break;
        default:
            engine::log("QuamRoomListLayer: the entry was refused [%d]", result);
            break;
    }
    return result;
}

void QuamRoomListLayer::CallBackCreaFdRoom(int createValue, int gameId, int ruleType, int playerType) {
    RoomItemInfo* item = FdRoomOfGame(gameId);
    // The item is looked up again by game id instead of being kept from the dialog, since the
    // lists may have changed while it was open. Without a match nothing is set or entered.
    if (!item) return;
    engine::log("CallBackCreaFdRoom GameID[%d] ServerID[%d]", gameId, item->pRoomInfo ? item->pRoomInfo->iServerID : 0);
    // The request values, the user data and the scene's game id are all in place before
    // EnterRoomOf starts the entry.
    m_iIfCreateRoom = createValue;
    m_iCreatRuleType = ruleType;
    m_iCreatPlayerType = playerType;
    InitUserBaseInfo();
    SetSceneGameID(gameId);
    GameViewBase::m_GlobalInfo.iResultValueA = 0;
    if (EnterRoomOf(item) != ENTER_OK) {
        // No stale create request may reach the next table.
        m_iIfCreateRoom = 0;
        m_iCreatRuleType = 0;
    }
}

void QuamRoomListLayer::CallBackJoinGame(int roomCode) {
    InitUserBaseInfo();
    m_iRoomCode = roomCode;
    QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    // The lookup's server and room are passed by value, so clearing them afterwards does not
    // affect the entry, and the same lock cannot be followed twice.
    EnterLockServer(user.iServerID, user.iRoomCode);
    user.iServerID = 0;
    user.iRoomCode = 0;
}

void QuamRoomListLayer::CallBackJoinGame2(int roomCode) {
    // Used when the lookup gave no complete lock: the game id in the user data selects a room-card
    // room, and the typed code waits in m_iRoomCode.
    const int gameId = QuamLogicLayer::m_UserInfo.iGameID;
    InitUserBaseInfo();
    m_iRoomCode = roomCode;
    RebuildFdRoomItems();
    RoomItemInfo* item = FdRoomOfGame(gameId);
    if (!item) {
        engine::log("QuamRoomListLayer::CallBackJoinGame2: no room-card room of game %d", gameId);
        return;
    }
    SetSceneGameID(gameId);
    GameViewBase::m_GlobalInfo.iResultValueA = 0;
    // A refused entry clears the code, so it cannot slip into a later entry to another table.
    if (EnterRoomOf(item) != ENTER_OK) m_iRoomCode = 0;
}

bool QuamRoomListLayer::EnterLockServer(int serverId, int roomId) {
    InitUserBaseInfo();
    // Finds the game of the locked server by way of its room type and stores it in the scene
    // before the base enters. The first room of that server decides; when nothing matches, the
    // scene keeps its game id and the entry goes on.
    for (const HttpRoomInfo& room : m_vcRoomInfo) {
        if (room.iServerID != serverId) continue;
        for (const RoomItemInfo& item : m_vcRoomItem) {
            if (item.pRoomTypeInfo && item.pRoomTypeInfo->iRoomTypeID == room.iRoomTypeID) {
                SetSceneGameID(item.iGameID);
                break;
            }
        }
        break;
    }
    return RoomListLayer::EnterLockServer(serverId, roomId);
}

// --- pending pop-ups --------------------------------------------------------------------------

int QuamRoomListLayer::CallBackJudgePopBox() {
    QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    const int kind = user.iInviteType;
    // The invite type is consumed on reading, so the same invite box is not shown on the next
    // check. The result is 1 when a box or an entry has taken over, and 0 when nothing was
    // pending.
    user.iInviteType = 0;
    const std::string invite(user.szInviteInfo, strnlen(user.szInviteInfo, sizeof user.szInviteInfo));
    if (kind == 3) {
        const engine::MenuSelector next = engine::menuSelector(&QuamRoomListLayer::OnBtnCallBackNext);
        // Both the confirm and the cancel slot get the same callback, so either way out of the box
        // leads on to the next pop-up.
        ShowRoomBox(invite.c_str(), MSG_BOX_CONFIRM_COUNTDOWN, next, next, kCountdownDelay);
        return 1;
    }
    if (kind == 4) {
        const engine::MenuSelector autoGame = engine::menuSelector(&QuamRoomListLayer::OnBtnAutoGame);
        // As with kind 3, both slots share one callback, but here it enters the room that the user
        // data names.
        ShowRoomBox(invite.c_str(), MSG_BOX_TIP_COUNTDOWN_LARGE, autoGame, autoGame, kCountdownDelay);
        return 1;
    }
    if (user.iRoomCode > 0) {
        CallBackJoinGame(user.iRoomCode);
        return 1;
    }
    return 0;
}

void QuamRoomListLayer::OnBtnCallBackNext(engine::Ref*) {
    if (GameLobbyLayer* lobby = GameLobbyLayer::shareGameLobbyLayer()) lobby->JudgePopLayer(1);
}

void QuamRoomListLayer::OnBtnAutoGame(engine::Ref*) {
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    // The room code is read when the box ends and not when it opened; if it has been cleared since
    // then, nothing is entered.
    if (user.iRoomCode > 0) CallBackJoinGame(user.iRoomCode);
}

// --- clubs --------------------------------------------------------------------------------------

void QuamRoomListLayer::OnBtnClub(engine::Ref*) {
    ShowRoomBox(BaseText("http_enter_tip", kCoutionInfo).c_str(), MSG_BOX_TIP);
    // The requests hold the thread until they have an answer, so they start in the next frame,
    // after the tip has had a chance to appear.
    AddNextFrameToDo(&QuamRoomListLayer::NextFrameGetUserClubInfo, nullptr);
}

void QuamRoomListLayer::NextFrameGetUserClubInfo(engine::Ref*) {
    QuamLogicLayer* logic = QuamLogicLayer::shareQuamLogicLayer();
    const char* text = QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText;
    // The league list comes first, and its result 97 goes to the login path. The invite request
    // runs only after it succeeds, and any nonzero result of that one is shown as a plain message.
    int rt = logic->GetLeagueListReq();
    if (rt == kInvalidToken) {
        CallBackTokenInvalidBoxClue(true);
        return;
    }
    if (rt != 0) {
        engine::log("NextFrameGetUserClubInfo 2 error:[%s] rt[%d]", text, rt);
        ShowRoomBox(text, MSG_BOX_CONFIRM);
        return;
    }
    rt = logic->GetUserClubInviteReq();
    if (rt != 0) {
        engine::log("NextFrameGetUserClubInfo 1 error:[%s] rt[%d]", text, rt);
        ShowRoomBox(text, MSG_BOX_CONFIRM);
        return;
    }
    // Closes the waiting tip once both requests have succeeded; on a failure the box now carries
    // the message and has to stay.
    Box()->CloseDialog(0);
    if (QuamLogicLayer::m_vcLeagueInfo.empty()) {
        ShowClubLogicLayer();
    } else {
        ShowClubLayer();
    }
    // The answer arrives later in CallBackAsyncHttpRes, because this layer is passed as the
    // receiver.
    if (QuamLogicLayer::m_ClubInfo.iOwnerFlag == 1) logic->AsyncCheckInfull(this);
}

void QuamRoomListLayer::ShowClubLayer() {
    // The tag marks the window as open, so a second call adds nothing. With no factory, or when it
    // makes no window, the call also ends without effect.
    if (getChildByTag(TAG_CLUB_LAYER)) return;
    IUpperWindowFactory* factory = IUpperWindowFactory::Shared();
    if (ZorvGameLayer* window = factory ? factory->CreateClubLayer() : nullptr) addChild(window, Z_CLUB, TAG_CLUB_LAYER);
}

void QuamRoomListLayer::ShowClubLogicLayer() {
    if (getChildByTag(TAG_CLUB_LOGIC_LAYER)) return;
    IUpperWindowFactory* factory = IUpperWindowFactory::Shared();
    if (ZorvGameLayer* window = factory ? factory->CreateClubLogicLayer() : nullptr)
        addChild(window, Z_CLUB, TAG_CLUB_LOGIC_LAYER);
}

int QuamRoomListLayer::CallBackClubKeyBackClicked() {
    // The club logic window is looked for first and a single window is closed per key press. The
    // result 1 reports that the key was used, 0 that no club window was open.
    for (int tag : {static_cast<int>(TAG_CLUB_LOGIC_LAYER), static_cast<int>(TAG_CLUB_LAYER)}) {
        if (engine::Node* window = getChildByTag(tag)) {
            window->removeFromParentAndCleanup(true);
            return 1;
        }
    }
    return 0;
}

void QuamRoomListLayer::CallBackBtnZhanJi(int clubId) {
    if (QuamZhanJiLayer::IsShown()) return;
    QuamZhanJiLayer* list = QuamZhanJiLayer::sharedQuamZhanJiLayer();
    list->autorelease();
    // The owner id is set before addChild, so it is already there when the list enters the stage.
    list->m_iOwnerID = clubId;
    addChild(list, Z_ZHANJI);
}

void QuamRoomListLayer::OnBtnClubZhanJi(engine::Ref* sender) {
    // The sender itself carries the club id as an engine::Integer; any other sender, null
    // included, is ignored.
    if (auto* clubId = dynamic_cast<engine::Integer*>(sender)) CallBackBtnZhanJi(clubId->getValue());
}

// --- invalid token ----------------------------------------------------------------------------------

void QuamRoomListLayer::CallBackTokenInvalidBoxClue(bool showBox) {
    // With the box, the player's confirmation leads to OnQuitRoomList. Without it, the same method
    // runs in the next frame, so the callback now in progress ends before the layer is left.
    if (showBox) {
        ShowRoomBox(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, MSG_BOX_CONFIRM,
                engine::menuSelector(&QuamRoomListLayer::OnQuitRoomList));
    } else {
        AddNextFrameToDo(&QuamRoomListLayer::OnQuitRoomList, nullptr);
    }
}

void QuamRoomListLayer::OnQuitRoomList(engine::Ref* sender) {
    // In this mode the application is ended instead of returning to the login screen.
    if (QuamLogicLayer::IfIosCheckVer()) {
        if (OsApiCommon* device = OsApiCommon::shareOsApiCommon(nullptr)) device->GameExit();
        return;
    }
    QuitInner(sender);
}

void QuamRoomListLayer::CallBackReturnToLoginLayer(engine::Ref*) {
    if (GameLobbyLayer* lobby = GameLobbyLayer::shareGameLobbyLayer()) lobby->CallBackTokenInvalidBoxClue(false);
}

// --- web answers, background and foreground ---------------------------------------------------

void QuamRoomListLayer::CallBackAsyncHttpRes(char* data, int iLen, char*, int iMsgType, int iRt) {
    // Lets through only a successful room-card answer, and none while m_iIfIntoChge is set.
    if (iMsgType != TXMSG_CHECK_INFULL || iRt != 0 || m_iIfIntoChge != 0) return;
    ByteReader reader(data, iLen);
    const int rt = reader.ReadI32(0);
    const int roomCards = reader.ReadI32(kRoomCardsOffset);
    // Both numbers are read first and checked together. The second one starts at byte 8, so an
    // answer needs at least 12 bytes before either value is used.
    if (!reader.Ok()) {
        engine::log("QuamRoomListLayer::CallBackAsyncHttpRes: room-card answer of %d bytes is too short", iLen);
        return;
    }
    QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    // An unchanged count leaves the lobby alone; otherwise the new count is stored before the
    // lobby is told.
    if (rt != 0 || roomCards == user.iRoomCardNum) return;
    user.iRoomCardNum = roomCards;
    if (GameLobbyLayer* lobby = GameLobbyLayer::shareGameLobbyLayer()) lobby->CallBackRoomCardChanged();
}

void QuamRoomListLayer::CallBackGameEnterBackGround() { m_iEnterBackTime = static_cast<int>(NowSeconds()); }

void QuamRoomListLayer::CallBackGameEnterForeGround() {
    // While the login screen is running there is no session here to refresh, so even the base's
    // handling is left out.
    if (QuamLoginLayer::sharedQuamLoginLayer()->isRunning()) return;
    RoomListLayer::CallBackGameEnterForeGround();
    engine::log("QuamRoomListLayer::CallBackGameEnterForeGround lastTime[%d]", m_iEnterBackTime);
    if (m_iEnterBackTime <= 0 || m_iIfIntoChge != 0) return;
    const int64_t away = NowSeconds() - m_iEnterBackTime;
    engine::log("QuamRoomListLayer::CallBackGameEnterForeGround iDefTime[%d]", static_cast<int>(away));
    // The logout limit is tested before the relogin limit. In the other order, a long absence that
    // exceeds both would end in a mere relogin.
    if (away > AWAY_LOGOUT_SECONDS) {
        CallBackReturnToLoginLayer(nullptr);
        return;
    }
    if (away > AWAY_RELOGIN_SECONDS) {
        // Set before the deferred login, so that it is in place when the request runs.
        QuamLogicLayer::m_UserInfo.bSkipLoginNotice = true;
        ShowRoomBox(QuamLobbyText::GetText(kTextLoading), MSG_BOX_TIP);
        AddNextFrameToDo(&QuamRoomListLayer::NextFrameUserLoginSecond, nullptr);
        return;
    }
    // A short absence needs no login: the room-card count is refreshed in the background, unless
    // the YULKMJ_CommonVac layer is running, and the invite check follows in the next frame.
    if (!YULKMJ_CommonVac::GetInstance()->isRunning()) QuamLogicLayer::shareQuamLogicLayer()->AsyncCheckInfull(this);
    ShowRoomBox(QuamLobbyText::GetText(kTextLoading), MSG_BOX_TIP);
    AddNextFrameToDo(&QuamRoomListLayer::NextFrameCheckInviteInfo, nullptr);
}

void QuamRoomListLayer::ShowReloginBox(int result) {
    // Result 92 takes its text from the lobby's own lines; 91 and 97 show the text of the last web
    // answer.
    const char* text = result == kReloginSecondFailed ? QuamLobbyText::GetText(kTextNewVersion)
                                                      : QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText;
    ShowRoomBox(text, MSG_BOX_CONFIRM, engine::menuSelector(&QuamRoomListLayer::CallBackReturnToLoginLayer));
}

void QuamRoomListLayer::NextFrameUserLoginSecond(engine::Ref*) {
    const int rt = QuamLogicLayer::shareQuamLogicLayer()->UserLoginSecond(false);
    // The relogin results are positive too, so they have to be sorted out before the general test
    // for a failure. Zero or less closes the waiting box without a message.
    if (IsReloginResult(rt)) {
        ShowReloginBox(rt);
    } else if (rt > 0) {
        ShowRoomBox(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, MSG_BOX_CONFIRM);
    } else {
        Box()->CloseDialog(0);
    }
}

void QuamRoomListLayer::NextFrameCheckInviteInfo(engine::Ref*) {
    const int rt = QuamLogicLayer::shareQuamLogicLayer()->CheckRoomCode();
    // The codes fall into four groups: 91, 92 and 97 lead to the login screen, other values above
    // 1 show their message, 1 just closes the waiting box, and 0 or less goes on to the pending
    // pop-ups if the layer is still on the stage.
    if (IsReloginResult(rt)) {
        ShowReloginBox(rt);
    } else if (rt > 1) {
        ShowRoomBox(QuamLogicLayer::m_LobbyInfo.szLastHttpMsgText, MSG_BOX_CONFIRM);
    } else if (rt == 1) {
        Box()->CloseDialog(0);
    } else if (isRunning()) {
        // The pop-up may show a box of its own; the waiting box closes only when it did not.
        Box()->CloseDialog(0);
        CallBackJudgePopBox();
    }
}

// --- web-view return texts ----------------------------------------------------------------------

QuamWebReturnParam QuamRoomListLayer::ReadWebReturnParam(const char* param) {
    QuamWebReturnParam out;
    // A null or empty text returns the untouched result, which the caller recognises by its kind
    // NONE.
    if (!param || !param[0]) return out;
    static const char kRoomCards[] = "update_secondMoney_";
    static const char kAutoGame[] = "auto_game_";
    static const char kCopyText[] = "copy_text_";
    static const char kGameShare[] = "wx_share_";
    if (StartsWith(param, kRoomCards)) {
        out.eKind = QuamWebReturnParam::ROOM_CARDS;
        // sizeof counts the terminator, hence the minus 1 to reach the first character after the
        // prefix: "update_secondMoney_25" gives 25. A missing or oversized number becomes 0.
        if (!ReadDecimal(param + sizeof kRoomCards - 1, &out.iValue[0], nullptr)) out.iValue[0] = 0;
    } else if (StartsWith(param, kAutoGame)) {
        out.eKind = QuamWebReturnParam::AUTO_GAME;
        if (!ReadDecimal(param + sizeof kAutoGame - 1, &out.iValue[0], nullptr)) out.iValue[0] = 0;
    } else if (StartsWith(param, kCopyText)) {
        out.eKind = QuamWebReturnParam::COPY_TEXT;
        out.strText = param + sizeof kCopyText - 1;
    } else if (StartsWith(param, kGameShare)) {
        // Three numbers joined by "_"; reading stops at the first one missing.
        out.eKind = QuamWebReturnParam::GAME_SHARE;
        // Starting from -1 marks the numbers that were not given: "wx_share_3_12" yields 3, 12 and
        // -1.
        out.iValue[0] = out.iValue[1] = out.iValue[2] = -1;
        const char* p = param + sizeof kGameShare - 1;
        for (int k = 0; k < 3; ++k) {
            // The separator is expected, and skipped, only before the second and third number; the
            // end of the text fails this test and ends the loop.
            if (k > 0 && *p++ != '_') break;
            const char* end = p;
            if (!ReadDecimal(p, &out.iValue[k], &end)) {
                out.iValue[k] = -1;
                break;
            }
            p = end;
        }
    } else if (StartsWith(param, "wx_share")) {
        // Has to come after the test for "wx_share_", because this shorter prefix matches those
        // texts as well.
        out.eKind = QuamWebReturnParam::INVITE_SHARE;
    } else {
        out.eKind = QuamWebReturnParam::OTHER;
    }
    return out;
}

void QuamRoomListLayer::CallbackWebReturnParam(const char* param) {
    const QuamWebReturnParam ask = ReadWebReturnParam(param);
    // Past this point the text is neither null nor empty, so it can be logged; the log takes 200
    // characters of it at most.
    if (ask.eKind == QuamWebReturnParam::NONE) return;
    engine::log("QuamRoomListLayer::CallbackWebReturnParam param=%.200s", param);
    switch (ask.eKind) {
        case QuamWebReturnParam::ROOM_CARDS: {
            QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
            // Zero also stands for a number that could not be read, so only positive counts
            // replace the stored one.
            if (ask.iValue[0] > 0 && ask.iValue[0] != user.iRoomCardNum) {
                user.iRoomCardNum = ask.iValue[0];
                if (GameLobbyLayer* lobby = GameLobbyLayer::shareGameLobbyLayer()) lobby->CallBackRoomCardChanged();
            }
            break;
        }
        case QuamWebReturnParam::AUTO_GAME:
            // Clears the id that a club's create button may have left, so this room is not created
            // for that club.
            m_iCreatClubID = 0;
            CallOnBtnCreateRoom(ask.iValue[0]);
            break;
        case QuamWebReturnParam::COPY_TEXT:
            // An empty text is ignored instead of overwriting what the player has on the
            // clipboard.
            if (!ask.strText.empty()) {
                if (OsApiBase* device = DeviceBase()) device->CopyTextToSysClipBoard(ask.strText.c_str());
            }
            break;
        case QuamWebReturnParam::GAME_SHARE:
            // The numbers are passed in a different order from the text: "wx_share_3_12_5" calls
            // RunGameShare with 12, 3, 5.
            if (IUpperWindowFactory* factory = IUpperWindowFactory::Shared())
                factory->RunGameShare(ask.iValue[1], ask.iValue[0], ask.iValue[2]);
            break;
        case QuamWebReturnParam::INVITE_SHARE:
            InviteShare();
            break;
        default:
            break;
    }
}

void QuamRoomListLayer::InviteShare() {
    const std::string conf = engine::FileUtils::getInstance()->getWritablePath() + "actDynConf.conf";
    int shareType = 0;
    GetConfValue(&shareType, "wx_share_type", conf.c_str(), "GAME_CONFIG", "0");
    char address[kTextSize] = {0};
    GetConfValue(address, "http_yaoqing_url2", conf.c_str(), "GAME_CONFIG", "", sizeof address);
    ClearConfInfo(conf.c_str());  // the activities' download may replace the file
    const QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    const QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    // The address from the configuration wins, and the lobby's own is the fallback when that one
    // is empty. The user id is appended to either, so user 1001 gets "?spreadId=1001".
    std::string link = address[0] ? address : std::string(lobby.szInviteUrl, strnlen(lobby.szInviteUrl, sizeof lobby.szInviteUrl));
    link += "?spreadId=" + std::to_string(user.iUserID);

    IUpperWindowFactory* factory = IUpperWindowFactory::Shared();
    // Without a factory this is false, which is why the next condition can use the factory without
    // testing it again.
    const bool activity = factory && factory->HasActiveActivity(NowSeconds());
    OsApiBase* device = DeviceBase();
    // The configured share needs a running activity, the lobby switch and a configuration for this
    // share. It goes through the factory, so it works even when there is no device object.
    if (activity && lobby.iSwitchBit4 == 1 && factory->HasShareConf(kShareId)) {
        factory->RunConfiguredShare(kShareId, link, shareType == 1 ? 4 : 2, kShareTag);
        return;
    }
    if (!device) return;
    const char* tag = activity ? kShareTag : kNormalShareTag;
    // Share type 1 during an activity sends the second content text with no description and
    // returns; the other cases build the invitation below.
    if (activity && shareType == 1) {
        engine::log("QuamRoomListLayer::CallbackWebReturnParam WXShareType[%d]", shareType);
        device->GameShare(4, "EMPTY", lobby.szShareContent2, "", link.c_str(), lobby.szWxAppID, "emptyKeyUrl", nullptr, 0,
                          tag);
        return;
    }
    // Lobby text 98 comes from a replaceable file: it is a format only with exactly two %s.
    const char* invite = QuamLobbyText::GetText(kTextInvite);
    std::string text;
    // The text is handed to snprintf as a format only after this check, since a different set of
    // placeholders would make it read arguments that were not passed.
    if (IsFormatOf(invite, "ss")) {
        char buffer[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        // The copies bound both fields by their size and live until the call ends. A result longer
        // than 511 characters is cut to fit the buffer.
        std::snprintf(buffer, sizeof buffer, invite, std::string(user.szNickName, strnlen(user.szNickName, sizeof user.szNickName)).c_str(),
                      std::string(lobby.szShareContent, strnlen(lobby.szShareContent, sizeof lobby.szShareContent)).c_str());
#pragma GCC diagnostic pop
        text = buffer;
    } else {
        engine::log("QuamRoomListLayer::InviteShare: lobby text 98 [%s] is not a format of two texts", invite);
        // A text that fails the check is sent word for word, so the share still goes out, without
        // the player's name.
        text = invite;
    }
    device->GameShare(2, "EMPTY", lobby.szShareTitle, text.c_str(), link.c_str(), lobby.szWxAppID, "emptyKeyUrl", nullptr,
                      0, tag);
}
