/*
 * Turns plain values into table records and sends them through Send, and reads the client's frames
 * back with heartbeats filtered out. A sending method fills a fresh record and leaves fields it
 * does not set as the record type initialises them. Reading uses frames up: what NextWithId skips
 * or NothingBut takes is gone for later calls, so a script should expect messages in the order the
 * client sends them.
 */
#include "support/MJServerScript.h"

#include <chrono>
#include <cstring>

using namespace fourmj_Zuqhimvelo;

namespace {

constexpr unsigned short kHeartBeat = 0xFF01;
constexpr size_t kHeadLen = 12;

// Both the id and the bare head length must match, so a message with this id and a body is not
// filtered out.
bool IsHeartbeat(const std::string& msg) { return msg.size() == kHeadLen && MJServerScript::IdOf(msg) == kHeartBeat; }

}  // namespace

unsigned short MJServerScript::IdOf(const std::string& msg) {
    if (msg.size() < kHeadLen) return 0;
    // Little-endian at bytes 4 and 5: 01 FF gives 0xFF01. The unsigned casts keep a high byte from
    // being sign-extended.
    return static_cast<unsigned short>(static_cast<unsigned char>(msg[4]) | (static_cast<unsigned char>(msg[5]) << 8));
}

bool MJServerScript::Next(std::string* msg, int timeoutMs) {
    // The deadline is fixed once, so heartbeats cannot stretch the wait: with 3000 ms and a
    // heartbeat after 1000, the next read gets at most 2000. The steady clock ignores changes to
    // the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // A remainder of exactly 0 still makes one last attempt; only a negative one gives up
        // before reading.
        if (left.count() < 0 || !m_Server.ExpectFrame(msg, static_cast<int>(left.count()))) return false;
        if (!IsHeartbeat(*msg)) return true;
    }
}

bool MJServerScript::NextWithId(unsigned short id, std::string* msg, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() < 0 || !m_Server.ExpectFrame(msg, static_cast<int>(left.count()))) return false;
        // Frames with other ids are dropped here. The heartbeat test matters only when the wanted
        // id is the heartbeat's own: then a bare head is still skipped.
        if (IdOf(*msg) == id && !IsHeartbeat(*msg)) return true;
    }
}

// Succeeds only when Next gives up, so silence normally costs the whole time-out, while a real
// message fails it at once and is used up. A false from ExpectFrame for whatever reason counts as
// silence.
bool MJServerScript::NothingBut(int timeoutMs) {
    std::string msg;
    return !Next(&msg, timeoutMs);
}

bool MJServerScript::SendGameInfo(int gameType) {
    GameInfoRes info;
    info.iGameType = gameType;
    return Send(info);
}

bool MJServerScript::SendLeave(int kind, int seat, int userId) {
    PlayerLeaveTableNotice leave;
    leave.iKind = kind;
    // Seats are narrowed to signed char here and in the other notices, so -1 for "no seat" keeps
    // its value.
    leave.cSeat = static_cast<signed char>(seat);
    leave.iUserID = userId;
    return Send(leave);
}

bool MJServerScript::SendReady(int seat) {
    PlayerReadyNotice ready;
    ready.cSeat = static_cast<signed char>(seat);
    return Send(ready);
}

bool MJServerScript::SendSitDown(int result, int seat) {
    GameSitDownRes sit;
    sit.cResult = static_cast<signed char>(result);
    sit.cSeat = static_cast<signed char>(seat);
    return Send(sit);
}

bool MJServerScript::SendDissolve(int kind, int seat, int seconds) {
    DissolveRoomNotice notice;
    notice.iKind = kind;
    notice.cSeat = static_cast<signed char>(seat);
    notice.iSeconds = seconds;
    return Send(notice);
}

bool MJServerScript::SendStartNow(int kind, int seat, int seated, const char* textOnly) {
    MJStartNowNotice notice;
    notice.iKind = kind;
    notice.cSeat = static_cast<signed char>(seat);
    notice.cSeatedNum = static_cast<signed char>(seated);
    // Without a text, both the flag and the text field keep their initial values.
    if (textOnly) {
        notice.cTextOnly = 1;
        // Copies at most size - 1 bytes and leaves the last one as the record initialised it; a
        // text that fills the field relies on that byte being zero.
        std::strncpy(notice.szText, textOnly, sizeof notice.szText - 1);
    }
    return Send(notice);
}

bool MJServerScript::SendFaceChat(int seat, int targetSeat, int kind, int ignore) {
    MJFaceChatNotice face;
    face.cIgnore = static_cast<signed char>(ignore);
    face.cSeat = static_cast<signed char>(seat);
    face.cTargetSeat = static_cast<signed char>(targetSeat);
    face.cKind = static_cast<signed char>(kind);
    return Send(face);
}

bool MJServerScript::SendDiscard(int seat, int tile) {
    MJSendCardsNotice discard;
    discard.cSeat = static_cast<signed char>(seat);
    discard.iTile = tile;
    return Send(discard);
}

// The common form of the chi, peng, gang and hu notices; callers with a single tile pass it first
// and -1 for the other two.
bool MJServerScript::SendSpecial(int seat, int kind, int fromSeat, int tile0, int tile1, int tile2, int gangFlag) {
    MJSpecialCardsNotice notice;
    notice.cSeat = static_cast<signed char>(seat);
    notice.cKind = static_cast<signed char>(kind);
    notice.cFromSeat = static_cast<signed char>(fromSeat);
    notice.iTile[0] = tile0;
    notice.iTile[1] = tile1;
    notice.iTile[2] = tile2;
    notice.cGangFlag = static_cast<signed char>(gangFlag);
    return Send(notice);
}

bool MJServerScript::SendChi(int seat, int fromSeat, int own1, int own2, int claimed) {
    return SendSpecial(seat, MJ_CLAIM_CHI, fromSeat, own1, own2, claimed, 0);
}

// The tile goes into the first slot, unlike a chi, where the claimed tile is the third.
bool MJServerScript::SendPeng(int seat, int fromSeat, int tile) { return SendSpecial(seat, MJ_CLAIM_PENG, fromSeat, tile, -1, -1, 0); }

bool MJServerScript::SendGang(int seat, int fromSeat, int tile, int added) {
    // `added` travels as the gang flag, which the other claims send as 0.
    return SendSpecial(seat, MJ_CLAIM_GANG, fromSeat, tile, -1, -1, added);
}

// The kind is passed through unchanged, so one method serves the win and both further
// announcements.
bool MJServerScript::SendHu(int seat, int fromSeat, int tile, int kind) { return SendSpecial(seat, kind, fromSeat, tile, -1, -1, 0); }

bool MJServerScript::SendAllGameStart(const std::vector<int>& userIds, int maxPlayer, int games) {
    MJAllGameStart start;
    // Stops at the shorter of the list and the seat count: surplus ids are ignored, and seats
    // without an id keep their initial value.
    for (size_t i = 0; i < userIds.size() && i < static_cast<size_t>(kMJSeatCount); ++i) start.iUserID[i] = userIds[i];
    start.cMaxPlayer = static_cast<signed char>(maxPlayer);
    start.cGameNum = static_cast<signed char>(games);
    return Send(start);
}

bool MJServerScript::SendDraw(int seat, int tile, int leftCount, bool win) {
    MJSendCardServer draw;
    draw.cSeat = static_cast<signed char>(seat);
    draw.iTile = tile;
    draw.iLeftCount = leftCount;
    draw.cWin = win ? 1 : 0;
    return Send(draw);
}

// The order is chi, gang, peng, hu, with gang before peng. Four bools in a row compile in any
// order, so a swapped pair goes unnoticed.
bool MJServerScript::SendClaimOptions(int seat, bool chi, bool gang, bool peng, bool hu) {
    MJSpecialCardsServer options;
    options.cSeat = static_cast<signed char>(seat);
    options.cChi = chi ? 1 : 0;
    options.cGang = gang ? 1 : 0;
    options.cPeng = peng ? 1 : 0;
    options.cHu = hu ? 1 : 0;
    return Send(options);
}

// The phrase comes before the seat, unlike the methods that take the seat first; both are ints, so
// the compiler does not catch a swap.
bool MJServerScript::SendUrge(int phrase, int seat) {
    MJUrgeCardNotice urge;
    urge.iPhrase = phrase;
    urge.iSeat = seat;
    return Send(urge);
}

bool MJServerScript::SendVoice(int seat, const char* fileId, const char* filePath) {
    MJVoiceDateNotice voice;
    voice.iSeat = seat;
    // A null text is sent as an empty one. strncpy also fills the rest of the copied range with
    // zeros.
    std::strncpy(voice.szFileID, fileId ? fileId : "", sizeof voice.szFileID - 1);
    std::strncpy(voice.szFilePath, filePath ? filePath : "", sizeof voice.szFilePath - 1);
    return Send(voice);
}

ClientPlayerInfo MJServerScript::Player(int userId, int seat, const char* nickName, int score) {
    ClientPlayerInfo player;
    player.iUserID = userId;
    std::strncpy(player.szNickName, nickName ? nickName : "", sizeof player.szNickName - 1);
    player.iScore = score;
    player.cSeat = static_cast<signed char>(seat);
    // An unbounded copy of a fixed text: szIP needs room for its 9 characters and the terminator.
    std::strcpy(player.szIP, "127.0.0.1");
    return player;
}

MJTableInfo MJServerScript::Room(int roomNum, int games, int maxPlayer) {
    MJTableInfo info;
    info.iRoomNum = roomNum;
    info.cGameNum = static_cast<signed char>(games);
    info.cMaxPlayer = static_cast<signed char>(maxPlayer);
    // The start-now values are fixed here; a test that needs others changes the returned record
    // before it passes it to SendTableInfo.
    info.cStartNowAllowed = 1;
    info.cStartNowMinPlayer = 2;
    info.cStartNowDelay = 0;
    return info;
}
