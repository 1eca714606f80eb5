#pragma once
// The table messages of the mahjong table (ids 0xA0xx on the main socket): one record per
// message and its wire layout, with a builder (record -> bytes of the exact size, zero-filled)
// and a parser (received bytes -> record, checked) for every one of them. The table view
// sends requests and reads notices; the scripted mahjong server of the tests does the
// opposite with the same code.
//
// Wire conventions (every layout below):
// - Offsets count from the first byte of the message, its 12-byte head included
//   (framework/net/GameMsgHead.h); the body starts at +12. Integers are little-endian; i8 is
//   a signed byte, f32 an IEEE single. Bytes no field names are 0 when built and not read.
// - A seat is the server's seat number 0..3 (an i8, or an i32 where stated); where a field
//   allows it, -1 means none.
// - A tile is a tile byte (mahjong/tiles/MJ_JudgeResult.h: 0x01-0x09, 0x11-0x19, 0x21-0x29,
//   winds 0x31-0x34, dragons 0x41-0x43); 0 means no tile. Records hold tile indices 0..33
//   (-1 no tile), converted by the tile codec. A tile list is a fixed array of tile bytes
//   ended by its first 0 (a full array holds that many tiles).
// - A text is zero-terminated in a fixed array; a sender copies at most the array less one
//   byte; a received text is cut to the record's array and always terminated.
//
// Parsing: a message shorter than its record's kMinSize (the end of its last field, or the
// total size where the protocol fixes one), with another id, with a seat outside what its
// field allows, with a tile byte that names no tile (or 0 where a tile is required), or
// failing one of the record's own checks is logged through engine::log and refused (the
// output untouched); nothing is read past the received length, so no byte of an earlier
// message is ever taken for part of a short one. Building fails (empty result, logged) for a
// tile index outside 0..33 (or -1 where a tile is required) or a list longer than its field.
//
// Each record states its wire layout once, in its Fields(io, record) function, as calls on a
// field visitor (framework/net/FieldVisitor.h) that either writes or reads, plus the table's
// own tile fields (the seats, io.Seat and io.Seat32, are the visitor's, for four seats):
//   io.Tile(offset, member, rule)         one tile byte: TILE_REQUIRED or TILE_OR_NONE
//   io.Tiles(offset, list)                a tile list of the list's capacity
//   io.Room(offset)                       the bytes from offset to the end of the message
//   io.Resize(vector, n)                  a received list gets n entries (writing: nothing)
//   io.Clamp(member, lo, hi, what)        a received count outside lo..hi is taken as the
//                                         nearer bound, logged (writing: nothing)
// Namespace fourmj_Zuqhimvelo. Pure functions; any thread.
#include "framework/net/FieldVisitor.h"

#include <string>
#include <vector>

namespace fourmj_Zuqhimvelo {

// --- Message ids ---
// Client to server.
constexpr unsigned short TABLE_MSG_LEAVE_TABLE_REQ = 0xA003;
constexpr unsigned short TABLE_MSG_READY_REQ = 0xA005;
constexpr unsigned short TABLE_MSG_SIT_REQ = 0xA008;
constexpr unsigned short TABLE_MSG_DISSOLVE_ROOM_REQ = 0xA031;
constexpr unsigned short MJ_MSG_CREATE_ROOM_REQ = 0xA034;
constexpr unsigned short MJ_MSG_SEND_CARD_REQ = 0xA040;
constexpr unsigned short MJ_MSG_SPECIAL_CARDS_REQ = 0xA041;
constexpr unsigned short MJ_MSG_GPS_INFO_REQ = 0xA046;
constexpr unsigned short MJ_MSG_URGE_CARD_REQ = 0xA061;
constexpr unsigned short MJ_MSG_VOICE_DATE_REQ = 0xA063;
constexpr unsigned short MJ_MSG_TEXT_CHAT_REQ = 0xA065;
// Server to client.
constexpr unsigned short TABLE_MSG_GAME_INFO_RES = 0xA001;
constexpr unsigned short TABLE_MSG_CLIENT_PLAYER_INFO = 0xA002;
constexpr unsigned short TABLE_MSG_PLAYER_LEAVE_TABLE_NOTICE = 0xA004;
constexpr unsigned short TABLE_MSG_PLAYER_READY_NOTICE = 0xA006;
constexpr unsigned short TABLE_MSG_GAME_SIT_DOWN_RES = 0xA009;
constexpr unsigned short MJ_MSG_TABLE_INFO = 0xA013;
constexpr unsigned short TABLE_MSG_GAME_RESULT_SERVER = 0xA020;
constexpr unsigned short TABLE_MSG_DISSOLVE_ROOM_NOTICE = 0xA032;
constexpr unsigned short TABLE_MSG_CLIENT_ALL_GAME_END = 0xA033;
constexpr unsigned short MJ_MSG_ZHANJI = 0xA036;
constexpr unsigned short MJ_MSG_SEND_CARDS_NOTICE = 0xA04E;
constexpr unsigned short MJ_MSG_SPECIAL_CARDS_NOTICE = 0xA04F;
constexpr unsigned short MJ_MSG_ALL_GAME_START = 0xA058;
constexpr unsigned short MJ_MSG_HU_FAN_NOTICE = 0xA059;
constexpr unsigned short MJ_MSG_DEAL_CARD_SERVER = 0xA05B;
constexpr unsigned short MJ_MSG_SEND_CARD_SERVER = 0xA05C;
constexpr unsigned short MJ_MSG_SPECIAL_CARDS_SERVER = 0xA05D;
constexpr unsigned short MJ_MSG_AGAIN_LOGIN = 0xA060;
constexpr unsigned short MJ_MSG_URGE_CARD_NOTICE = 0xA062;
constexpr unsigned short MJ_MSG_VOICE_DATE_NOTICE = 0xA064;
constexpr unsigned short MJ_MSG_TEXT_CHAT_NOTICE = 0xA066;
// Both ways: the request and the notice have layouts of their own.
constexpr unsigned short MJ_MSG_START_NOW = 0xA035;
constexpr unsigned short MJ_MSG_FACE_CHAT = 0xA049;

enum TileRule { TILE_REQUIRED, TILE_OR_NONE };

constexpr int kMJSeatCount = 4;

// The name of a message id, for the log ("" for an id of no table message).
const char* TableMsgName(unsigned short id);

// A list of at most N tile indices (a fixed-size record field, no allocation).
template <int N>
struct MJTileList {
    static constexpr int kCapacity = N;
    int iCount = 0;
    int iTile[N] = {};

    bool Push(int tile) {
        if (iCount >= N) return false;
        iTile[iCount++] = tile;
        return true;
    }
    void Clear() { iCount = 0; }
    const int* begin() const { return iTile; }
    const int* end() const { return iTile + iCount; }
    std::vector<int> ToVector() const { return std::vector<int>(begin(), end()); }
};

// The mahjong rule byte of the create request from the hand-over's rule choice (0 or 1) and
// player choice (0: four, 1: three, 2: two players): 0..5; any other pair gives 0.
int MakeMJRuleType(int ruleType, int playerType);
// The inverse: a rule byte's rule (0 or 1) and seat count (4, 3 or 2); an unknown byte gives
// rule 0 with four seats.
void GetCreateRuleAndMaxPlayer(int mjRuleType, int* rule, int* maxPlayer);

// --- Requests (client to server) ---

// Leave the table: the body is all zero.
struct LeaveTableReq : TableMsgInfo<TABLE_MSG_LEAVE_TABLE_REQ, 16> {
    template <class IO, class R> static void Fields(IO&, R&) {}
};

// Ready for the next hand: the head only.
struct ReadyReq : TableMsgInfo<TABLE_MSG_READY_REQ, 12> {
    template <class IO, class R> static void Fields(IO&, R&) {}
};

// Sit down by room code (0 when the room is not a room-card room).
struct SitReq : TableMsgInfo<TABLE_MSG_SIT_REQ, 20> {
    int iRoomCode = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.I32(12, r.iRoomCode); }
};

// Dissolve vote: 1 request to dissolve, 2 agree, 3 refuse.
struct DissolveRoomReq : TableMsgInfo<TABLE_MSG_DISSOLVE_ROOM_REQ, 16> {
    int iKind = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iKind);
        io.Check(r.iKind >= 1 && r.iKind <= 3, "dissolve kind");
    }
};

// Create the room handed over by the lobby: the create option (a positive number chosen in
// the create dialog), the rule byte (MakeMJRuleType; +17..+19 stay 0) and the club id (0 for
// none).
struct MJCreateRoomReq : TableMsgInfo<MJ_MSG_CREATE_ROOM_REQ, 24> {
    int iCreateOption = 0;
    int iRuleType = 0;
    int iClubID = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iCreateOption);
        io.U8(16, r.iRuleType);
        io.I32(20, r.iClubID);
    }
};

// The start-now vote: 1 propose starting now, 2 agree, 3 refuse, 4 cancel (by the proposer).
struct MJStartNowReq : TableMsgInfo<MJ_MSG_START_NOW, 16> {
    int iKind = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iKind);
        io.Check(r.iKind >= 1 && r.iKind <= 4, "start-now kind");
    }
};

// The own discard and whether it declares ting.
struct MJSendCardReq : TableMsgInfo<MJ_MSG_SEND_CARD_REQ, 16> {
    int iTile = -1;
    signed char cTing = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Tile(12, r.iTile, TILE_REQUIRED);
        io.I8(13, r.cTing);
    }
};

// Claim kinds of MJSpecialCardsReq and MJSpecialCardsNotice.
enum MJClaimKind { MJ_CLAIM_PASS = 0, MJ_CLAIM_CHI = 1, MJ_CLAIM_PENG = 2, MJ_CLAIM_GANG = 3, MJ_CLAIM_HU = 4 };

// A claim: pass (no tiles), chi (the two own tiles completing the sequence), peng (the tile
// twice), gang (on a discard: the tile three times; added onto an own peng: the tile once and
// cAddGang 1; concealed: the tile once) or hu (no tiles).
struct MJSpecialCardsReq : TableMsgInfo<MJ_MSG_SPECIAL_CARDS_REQ, 20> {
    signed char cKind = MJ_CLAIM_PASS;
    int iTile[3] = {-1, -1, -1};
    signed char cAddGang = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I8(12, r.cKind);
        for (int i = 0; i < 3; ++i) io.Tile(13 + i, r.iTile[i], TILE_OR_NONE);
        io.I8(17, r.cAddGang);
        io.Check(r.cKind >= MJ_CLAIM_PASS && r.cKind <= MJ_CLAIM_HU, "claim kind");
    }
};

// The player's location fix, from the lobby's location record: longitude and latitude in
// degrees, the record's word after them, and four address texts.
struct MJGPSInfoReq : TableMsgInfo<MJ_MSG_GPS_INFO_REQ, 184> {
    float fLongitude = 0;
    float fLatitude = 0;
    int iValue = 0;
    char szCity[32] = {};
    char szDistrict[32] = {};
    char szStreet[64] = {};
    char szStreetNum[32] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.F32(12, r.fLongitude);
        io.F32(16, r.fLatitude);
        io.I32(20, r.iValue);
        io.Text(24, 32, r.szCity);
        io.Text(56, 32, r.szDistrict);
        io.Text(88, 64, r.szStreet);
        io.Text(152, 32, r.szStreetNum);
    }
};

// Thrown-item kinds of MJFaceChatReq and MJFaceChatNotice.
enum MJFaceKind { MJ_FACE_FLOWER = 0, MJ_FACE_EGG = 1, MJ_FACE_COINS = 2, MJ_FACE_CLAP = 3 };

// A thrown item from the own seat at another seat.
struct MJFaceChatReq : TableMsgInfo<MJ_MSG_FACE_CHAT, 16> {
    signed char cSeat = 0;
    signed char cTargetSeat = 0;
    signed char cKind = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Seat(13, r.cSeat, SEAT_PLAYER);
        io.Seat(14, r.cTargetSeat, SEAT_PLAYER);
        io.I8(15, r.cKind);
        io.Check(r.cKind >= MJ_FACE_FLOWER && r.cKind <= MJ_FACE_CLAP, "item kind");
    }
};

// An urge phrase.
struct MJUrgeCardReq : TableMsgInfo<MJ_MSG_URGE_CARD_REQ, 16> {
    int iPhrase = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.I32(12, r.iPhrase); }
};

// A recorded voice message: its file id and path (+12..+15 stay 0).
struct MJVoiceDateReq : TableMsgInfo<MJ_MSG_VOICE_DATE_REQ, 528> {
    char szFileID[256] = {};
    char szFilePath[256] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Text(16, 256, r.szFileID);
        io.Text(272, 256, r.szFilePath);
    }
};

// Kinds of MJTextChatMsg.
enum MJChatKind { MJ_CHAT_QUICK_PHRASE = 1, MJ_CHAT_FACE = 2 };  // any other value: free text

// One chat item (request 0xA065 and notice 0xA066 share it): the sender's user id, the kind
// (1 quick phrase, 2 animated face, other values free text), the phrase or face number and a
// text.
struct MJTextChatMsg {
    int iUserID = 0;
    int iKind = 0;
    int iIndex = 0;
    char szText[256] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iUserID);
        io.I32(16, r.iKind);
        io.I32(20, r.iIndex);
        io.Text(24, 256, r.szText);
    }
};
struct MJTextChatReq : MJTextChatMsg, TableMsgInfo<MJ_MSG_TEXT_CHAT_REQ, 280> {};

// --- Notices (server to client) ---

// The table's game type, kept in DREBMJ_GameView::m_iGameType; 1 is a room-card room.
struct GameInfoRes : TableMsgInfo<TABLE_MSG_GAME_INFO_RES, 16> {
    int iGameType = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.I32(12, r.iGameType); }
};

// One player of the table (kept in MJPlayerNode). cSeat -1 makes the whole message ignored.
// cVoiceSex 0xFF counts as 0; even and odd values choose the two voice sets. An empty
// szAddress means no location.
struct ClientPlayerInfo : TableMsgInfo<TABLE_MSG_CLIENT_PLAYER_INFO, 472, 471> {
    int iUserID = 0;  // 0: empty seat
    char szText[32] = {};  // kept with the record, not shown
    char szNickName[32] = {};
    int iValue80 = 0;  // kept with the record
    int iValue84 = 0;  // kept with the record
    signed char cSeat = -1;
    unsigned char cVoiceSex = 0;
    signed char cReady = 0;
    signed char cRoomOwner = 0;  // 1: the room owner
    signed char cOffLine = 0;
    char szIP[20] = {};
    int iScore = 0;  // current total
    char szHeadUrl[200] = {};
    float fLongitude = 0;  // degrees
    float fLatitude = 0;
    int iLocationValue = 0;  // kept with the record
    char szAddress[64] = {};  // 63 bytes on the wire

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iUserID);
        io.Text(16, 32, r.szText);
        io.Text(48, 32, r.szNickName);
        io.I32(80, r.iValue80);
        io.I32(84, r.iValue84);
        io.Seat(88, r.cSeat, SEAT_OR_NONE);
        io.U8(89, r.cVoiceSex);
        io.I8(90, r.cReady);
        io.I8(91, r.cRoomOwner);
        io.I8(92, r.cOffLine);
        io.Text(93, 20, r.szIP);
        io.I32(192, r.iScore);
        io.Text(196, 200, r.szHeadUrl);
        io.F32(396, r.fLongitude);
        io.F32(400, r.fLatitude);
        io.I32(404, r.iLocationValue);
        io.Text(408, 63, r.szAddress);
    }
};

// Kinds of PlayerLeaveTableNotice.
enum MJLeaveKind { MJ_LEAVE_BACK_ONLINE = -1, MJ_LEAVE_LEFT = 0, MJ_LEAVE_OFFLINE = 1, MJ_LEAVE_REMOVED = 10 };

// A player's table state changed: 0 left the seat, -1 back online, 1 went offline (these name
// the seat), 10 removed from the room (names the user id; its seat is not checked). Other
// kinds are carried unchecked and ignored by the table.
struct PlayerLeaveTableNotice : TableMsgInfo<TABLE_MSG_PLAYER_LEAVE_TABLE_NOTICE, 24, 21> {
    int iKind = 0;
    int iUserID = 0;
    signed char cSeat = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iKind);
        io.I32(16, r.iUserID);
        const bool namesSeat = r.iKind == MJ_LEAVE_LEFT || r.iKind == MJ_LEAVE_BACK_ONLINE || r.iKind == MJ_LEAVE_OFFLINE;
        io.Seat(20, r.cSeat, namesSeat ? SEAT_PLAYER : SEAT_ANY);
    }
};

// The player of this seat is ready.
struct PlayerReadyNotice : TableMsgInfo<TABLE_MSG_PLAYER_READY_NOTICE, 16, 13> {
    signed char cSeat = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.Seat(12, r.cSeat, SEAT_PLAYER); }
};

// Result of a sit request: cResult above 0 is a failure (its seat is then not checked).
struct GameSitDownRes : TableMsgInfo<TABLE_MSG_GAME_SIT_DOWN_RES, 16, 14> {
    signed char cResult = 0;
    signed char cSeat = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I8(12, r.cResult);
        io.Seat(13, r.cSeat, r.cResult > 0 ? SEAT_ANY : SEAT_PLAYER);
    }
};

// The room: its number, owner, games, mahjong game type, seats and start-now rules.
// cStartNowDelay 0: judge the start-now button at once; other: 30 s later.
struct MJTableInfo : TableMsgInfo<MJ_MSG_TABLE_INFO, 36> {
    int iRoomNum = 0;
    int iOwnerUserID = 0;  // 0: none
    signed char cGameNum = 0;
    signed char cGamesPlayed = 0;
    signed char cMJGameType = 0;
    signed char cMaxPlayer = 4;  // 2, 3 or 4
    unsigned char cFreeRoom = 0;  // 1: the room costs no room card
    unsigned char cStartNowAllowed = 0;
    signed char cStartNowMinPlayer = 0;
    signed char cStartNowDelay = 0;
    int iRoomValue = 0;  // for the room result and the replay store

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iRoomNum);
        io.I32(16, r.iOwnerUserID);
        io.I8(20, r.cGameNum);
        io.I8(21, r.cGamesPlayed);
        io.I8(22, r.cMJGameType);
        io.I8(23, r.cMaxPlayer);
        io.U8(25, r.cFreeRoom);
        io.U8(26, r.cStartNowAllowed);
        io.I8(27, r.cStartNowMinPlayer);
        io.I8(28, r.cStartNowDelay);
        io.I32(32, r.iRoomValue);
    }
};

// The scoring details of one seat in a hand result: five i32.
struct YULKCardFanInfo {
    int iBaoKind = 0;
    int iBaseFan = 0;
    int iColourType = 0;
    int iSpecialType = 0;
    int iExtraPoints = 0;  // in tens
};

// The hand result (536 bytes, kept whole by the table). Per seat number: new totals, the
// winning tile of its block (+48 + 76 x seat: +70 given flag, +72 tile), its standing hand,
// the hand's score, result kind, score details and cap flag.
struct MJGameResultServer : TableMsgInfo<TABLE_MSG_GAME_RESULT_SERVER, 536> {
    int iTotalScore[kMJSeatCount] = {};
    signed char cDrawnHand = 0;  // 1: no winner
    signed char cHuCardGiven[kMJSeatCount] = {};
    int iHuCard[kMJSeatCount] = {-1, -1, -1, -1};
    MJTileList<14> stHandCards[kMJSeatCount];
    signed char cFetchSpreadInfo = 0;  // 1: the lobby fetches the referral information again
    int iHandScore[kMJSeatCount] = {};
    signed char cWinSeat[kMJSeatCount] = {-1, -1, -1, -1};  // seats that won, -1 none
    signed char cWinner = -1;  // -1 none
    signed char cRoomEnd = 0;  // 1: the room ended with this hand
    int iResultKind[kMJSeatCount] = {};
    YULKCardFanInfo stFanInfo[kMJSeatCount];
    signed char cCapFlag[kMJSeatCount] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32s(12, r.iTotalScore);
        io.I8(44, r.cDrawnHand);
        for (int seat = 0; seat < kMJSeatCount; ++seat) {
            io.I8(48 + 76 * seat + 70, r.cHuCardGiven[seat]);
            io.Tile(48 + 76 * seat + 72, r.iHuCard[seat], TILE_OR_NONE);
            io.Tiles(352 + 14 * seat, r.stHandCards[seat]);
        }
        io.I8(409, r.cFetchSpreadInfo);
        io.I32s(412, r.iHandScore);
        for (int i = 0; i < kMJSeatCount; ++i) io.Seat(428 + i, r.cWinSeat[i], SEAT_OR_NONE);
        io.Seat(432, r.cWinner, SEAT_OR_NONE);
        io.I8(433, r.cRoomEnd);
        io.I32s(436, r.iResultKind);
        for (int seat = 0; seat < kMJSeatCount; ++seat) {
            auto& fan = r.stFanInfo[seat];
            const int at = 452 + 20 * seat;
            io.I32(at, fan.iBaoKind);
            io.I32(at + 4, fan.iBaseFan);
            io.I32(at + 8, fan.iColourType);
            io.I32(at + 12, fan.iSpecialType);
            io.I32(at + 16, fan.iExtraPoints);
        }
        io.I8s(532, r.cCapFlag);
    }
};

// A dissolve vote: iKind 1 the seat asks to dissolve (the vote runs iSeconds), 2 agrees,
// 3 refuses.
struct DissolveRoomNotice : TableMsgInfo<TABLE_MSG_DISSOLVE_ROOM_NOTICE, 24> {
    int iKind = 0;
    signed char cSeat = 0;
    int iSeconds = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iKind);
        io.Seat(16, r.cSeat, SEAT_PLAYER);
        io.I32(20, r.iSeconds);
    }
};

// The room has ended (680 bytes, the rest carried): 0 all games played, other dissolved; the
// end time and per seat number the final totals and four rows of the room result.
struct MJClientAllGameEnd : TableMsgInfo<TABLE_MSG_CLIENT_ALL_GAME_END, 680> {
    int iEndKind = 0;
    int iEndTime = 0;
    int iTotalScore[kMJSeatCount] = {};
    int iRow36[kMJSeatCount] = {};
    int iRow52[kMJSeatCount] = {};  // the largest positive values get the big-winner mark
    int iRow68[kMJSeatCount] = {};
    int iRow564[kMJSeatCount] = {};
    int iOwnerSeat = -1;  // -1 none

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iEndKind);
        io.I32(16, r.iEndTime);
        io.I32s(20, r.iTotalScore);
        io.I32s(36, r.iRow36);
        io.I32s(52, r.iRow52);
        io.I32s(68, r.iRow68);
        io.I32s(564, r.iRow564);
        io.Seat32(580, r.iOwnerSeat, SEAT_OR_NONE);
    }
};

// The start-now vote: 1 opened, 2 a player agreed, 3 refused, 4 cancelled; the seated count.
// cTextOnly not 0: only szText is shown (the seat is then not checked).
struct MJStartNowNotice : TableMsgInfo<MJ_MSG_START_NOW, 148> {
    int iKind = 0;
    signed char cSeat = 0;
    signed char cSeatedNum = 0;
    signed char cTextOnly = 0;
    char szText[128] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iKind);
        io.I8(18, r.cTextOnly);
        io.Seat(16, r.cSeat, r.cTextOnly != 0 ? SEAT_ANY : SEAT_PLAYER);
        io.I8(17, r.cSeatedNum);
        io.Text(20, 128, r.szText);
    }
};

// One game entry of the room's score record: serial (serial / 100 is the room game number),
// value (0 or less ends the list) and the score of seats 0..3.
struct MJZhanJiEntry {
    int iSerial = 0;
    int iValue = 0;
    int iScore[kMJSeatCount] = {};
};

// The room's score record: the time field, the final totals and the game entries (each 24
// bytes from +40): as many as +36 says, but never more than the received bytes hold (a
// negative count reads none).
struct MJZhanJi : TableMsgInfo<MJ_MSG_ZHANJI, 40> {
    static constexpr int kEntrySize = 24;
    int iTime = 0;
    int iTotalScore[kMJSeatCount] = {};
    std::vector<MJZhanJiEntry> vcEntry;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(16, r.iTime);
        io.I32s(20, r.iTotalScore);
        int count = static_cast<int>(r.vcEntry.size());
        io.I32(36, count);
        io.Clamp(count, 0, io.Room(40) / kEntrySize, "entry count");
        if (!io.Ok()) return;
        io.Resize(r.vcEntry, count);
        for (int i = 0; i < count; ++i) {
            auto& entry = r.vcEntry[static_cast<std::size_t>(i)];
            io.I32(40 + kEntrySize * i, entry.iSerial);
            io.I32(44 + kEntrySize * i, entry.iValue);
            io.I32s(48 + kEntrySize * i, entry.iScore);
        }
    }
};

// A thrown item between two seats. cIgnore not 0: nothing is shown (the rest not checked).
struct MJFaceChatNotice : TableMsgInfo<MJ_MSG_FACE_CHAT, 16> {
    signed char cIgnore = 0;
    signed char cSeat = 0;
    signed char cTargetSeat = 0;
    signed char cKind = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I8(12, r.cIgnore);
        const SeatRule rule = r.cIgnore != 0 ? SEAT_ANY : SEAT_PLAYER;
        io.Seat(13, r.cSeat, rule);
        io.Seat(14, r.cTargetSeat, rule);
        io.I8(15, r.cKind);
        io.Check(r.cIgnore != 0 || (r.cKind >= MJ_FACE_FLOWER && r.cKind <= MJ_FACE_CLAP), "item kind");
    }
};

// A discard of a seat.
struct MJSendCardsNotice : TableMsgInfo<MJ_MSG_SEND_CARDS_NOTICE, 16, 14> {
    signed char cSeat = 0;
    int iTile = -1;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Seat(12, r.cSeat, SEAT_PLAYER);
        io.Tile(13, r.iTile, TILE_REQUIRED);
    }
};

// Kinds of MJSpecialCardsNotice beyond the claim kinds: two further win announcements.
enum { MJ_CLAIM_WIN_NOTICE_5 = 5, MJ_CLAIM_WIN_NOTICE_6 = 6 };

// A claim or win: chi (the three tiles of the sequence), peng and gang (the tile) from the
// giving seat (-1: the claimer's own hand or draw); hu and the two announcements may name a
// tile. cGangFlag of a gang from the own hand: 1 added onto an exposed peng, other concealed.
struct MJSpecialCardsNotice : TableMsgInfo<MJ_MSG_SPECIAL_CARDS_NOTICE, 20, 19> {
    signed char cSeat = 0;
    signed char cKind = 0;
    signed char cFromSeat = -1;
    int iTile[3] = {-1, -1, -1};
    signed char cGangFlag = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Seat(12, r.cSeat, SEAT_PLAYER);
        io.I8(13, r.cKind);
        io.Check(r.cKind >= MJ_CLAIM_CHI && r.cKind <= MJ_CLAIM_WIN_NOTICE_6, "claim kind");
        io.Seat(14, r.cFromSeat, SEAT_OR_NONE);
        const bool claim = r.cKind >= MJ_CLAIM_CHI && r.cKind <= MJ_CLAIM_GANG;
        io.Tile(15, r.iTile[0], claim ? TILE_REQUIRED : TILE_OR_NONE);
        if (r.cKind == MJ_CLAIM_CHI) {
            io.Tile(16, r.iTile[1], TILE_REQUIRED);
            io.Tile(17, r.iTile[2], TILE_REQUIRED);
        }
        io.I8(18, r.cGangFlag);
    }
};

// The room's first game starts: the user ids of seats 0..3 (0 empty), seats and games.
struct MJAllGameStart : TableMsgInfo<MJ_MSG_ALL_GAME_START, 32, 30> {
    int iUserID[kMJSeatCount] = {};
    signed char cMaxPlayer = 4;
    signed char cGameNum = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32s(12, r.iUserID);
        io.I8(28, r.cMaxPlayer);
        io.I8(29, r.cGameNum);
    }
};

// Winning tiles for the own seat (520 bytes): mode 1 names the discards that leave a waiting
// hand, with the winning tiles after each; other modes the state after the own discard (only
// the first entry used). The candidate list ends at its first 0 (at most 14); a winner count
// outside 0..34 is taken as the nearer bound.
struct MJHuFanNotice : TableMsgInfo<MJ_MSG_HU_FAN_NOTICE, 520> {
    static constexpr int kCandidates = 14;
    static constexpr int kWinners = 34;
    signed char cSeat = 0;
    signed char cMode = 0;
    MJTileList<kCandidates> stCandidate;
    signed char cWinnerCount[kCandidates] = {};
    MJTileList<kWinners> stWinner[kCandidates];

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Seat(12, r.cSeat, SEAT_PLAYER);
        io.I8(13, r.cMode);
        io.Tiles(14, r.stCandidate);
        io.I8s(28, r.cWinnerCount);
        for (int i = 0; i < kCandidates; ++i) {
            io.Clamp(r.cWinnerCount[i], 0, kWinners, "winner count");
            io.Tiles(42 + kWinners * i, r.stWinner[i]);
        }
    }
};

// The deal of a hand (44 bytes): banker, the tile the bao display shows after the reveal, the
// bao tile, the own 13 tiles, both dice throws and the seat of the second throw.
struct MJDealCardsServer : TableMsgInfo<MJ_MSG_DEAL_CARD_SERVER, 44> {
    signed char cBankerSeat = 0;
    int iShowTile = -1;
    int iBaoTile = -1;
    MJTileList<13> stHandCards;
    signed char cDice[4] = {};  // banker throw, then the second throw
    signed char cSecondSeat = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Seat(13, r.cBankerSeat, SEAT_PLAYER);
        io.Tile(14, r.iShowTile, TILE_OR_NONE);
        io.Tile(15, r.iBaoTile, TILE_OR_NONE);
        io.Tiles(16, r.stHandCards);
        io.I8s(29, r.cDice);
        io.Seat(35, r.cSecondSeat, SEAT_PLAYER);
    }
};

// A draw: the seat, its tile (own seat only; none for others or a hidden draw), the tiles
// left and whether the tile completes a win for the own seat.
struct MJSendCardServer : TableMsgInfo<MJ_MSG_SEND_CARD_SERVER, 24, 21> {
    signed char cSeat = 0;
    int iTile = -1;
    int iLeftCount = 0;
    signed char cWin = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Seat(12, r.cSeat, SEAT_PLAYER);
        io.Tile(13, r.iTile, TILE_OR_NONE);
        io.I32(16, r.iLeftCount);
        io.I8(20, r.cWin);
    }
};

// Claim options on the last discard for one seat (18 bytes).
struct MJSpecialCardsServer : TableMsgInfo<MJ_MSG_SPECIAL_CARDS_SERVER, 18> {
    signed char cSeat = 0;
    signed char cChi = 0;
    signed char cGang = 0;
    signed char cPeng = 0;
    signed char cHu = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Seat(12, r.cSeat, SEAT_PLAYER);
        io.I8(14, r.cChi);
        io.I8(15, r.cGang);
        io.I8(16, r.cPeng);
        io.I8(17, r.cHu);
    }
};

// Kinds of a meld in the reconnect snapshot.
enum { MJ_MELD_CHI = 0, MJ_MELD_PENG = 1, MJ_MELD_GANG = 2 };

// One meld of the reconnect snapshot: kind, three tiles (a hidden tile is none) and the giving
// seat (-1 none).
struct MJMeldRecord {
    int iKind = 0;
    int iTile[3] = {-1, -1, -1};
    int iFromSeat = -1;
};

// The phases of the reconnect snapshot.
enum { MJ_AGAIN_IN_HAND = 0, MJ_AGAIN_WAITING = 1, MJ_AGAIN_BETWEEN_HANDS = 2 };

// The reconnect snapshot. Seat-indexed arrays are by seat number. Phase 0 or less: a hand is
// being played; 1 waiting for players; 2 between two hands (the own seat then given).
struct MJAgainLogin : TableMsgInfo<MJ_MSG_AGAIN_LOGIN, 548, 546> {
    static constexpr int kDiscardRow = 22;
    int iGameType = 0;
    signed char cLastSendSeat = -1;
    int iLastSendTile = -1;
    MJTileList<14> stHandCards[kMJSeatCount];  // the own seat's tiles; others face down
    signed char cHandCount[kMJSeatCount] = {};  // standing tiles, taken into 0..14
    MJTileList<kDiscardRow> stDiscards[kMJSeatCount];
    int iMeldCount[kMJSeatCount] = {};  // taken into 0..4
    MJMeldRecord stMeld[kMJSeatCount][4];
    signed char cBankerSeat = -1;
    int iShowTile = -1;
    int iBaoTile = -1;
    int iHeadGlow[kMJSeatCount] = {};  // above 0: light the seat's head glow
    int iLeftCount = 0;
    int iPhase = 0;
    int iOwnSeat = -1;  // phases 1 and 2
    int iDissolveAgree[kMJSeatCount] = {};
    int iDissolveSeconds = 0;
    int iDissolveSeat = -1;  // -1 none
    signed char cStartNowSeated = 0;  // 0: no start-now vote open
    signed char cStartNowSeat = 0;
    signed char cStartNowAgree[kMJSeatCount] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iGameType);
        io.Seat(25, r.cLastSendSeat, SEAT_OR_NONE);
        io.Tile(26, r.iLastSendTile, TILE_OR_NONE);
        for (int seat = 0; seat < kMJSeatCount; ++seat) {
            io.Tiles(27 + 14 * seat, r.stHandCards[seat]);
            io.Tiles(87 + kDiscardRow * seat, r.stDiscards[seat]);
            const int block = 176 + 76 * seat;
            io.I32(block, r.iMeldCount[seat]);
            io.Clamp(r.iMeldCount[seat], 0, 4, "meld count");
            for (int m = 0; m < 4; ++m) {
                auto& meld = r.stMeld[seat][m];
                const int at = block + 4 + 16 * m;
                if (m >= r.iMeldCount[seat]) continue;  // unused places are not read
                io.I32(at, meld.iKind);
                io.Check(meld.iKind >= MJ_MELD_CHI && meld.iKind <= MJ_MELD_GANG, "meld kind");
                for (int t = 0; t < 3; ++t) io.Tile(at + 4 + t, meld.iTile[t], TILE_OR_NONE);
                io.Seat32(at + 8, meld.iFromSeat, SEAT_OR_NONE);
            }
        }
        io.I8s(83, r.cHandCount);
        for (auto& count : r.cHandCount) io.Clamp(count, 0, 14, "standing count");
        io.Seat(484, r.cBankerSeat, SEAT_OR_NONE);
        io.Tile(485, r.iShowTile, TILE_OR_NONE);
        io.Tile(486, r.iBaoTile, TILE_OR_NONE);
        io.I32s(488, r.iHeadGlow);
        io.I32(504, r.iLeftCount);
        io.I32(508, r.iPhase);
        io.Seat32(512, r.iOwnSeat, r.iPhase > 0 ? SEAT_PLAYER : SEAT_ANY);
        io.I32s(516, r.iDissolveAgree);
        io.I32(532, r.iDissolveSeconds);
        io.Seat32(536, r.iDissolveSeat, SEAT_OR_NONE);
        io.I8(540, r.cStartNowSeated);
        io.Seat(541, r.cStartNowSeat, r.cStartNowSeated != 0 ? SEAT_PLAYER : SEAT_ANY);
        io.I8s(542, r.cStartNowAgree);
    }
};

// An urge phrase from a seat.
struct MJUrgeCardNotice : TableMsgInfo<MJ_MSG_URGE_CARD_NOTICE, 20> {
    int iPhrase = 0;
    int iSeat = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iPhrase);
        io.Seat32(16, r.iSeat, SEAT_PLAYER);
    }
};

// A voice message of a seat: its file id and path.
struct MJVoiceDateNotice : TableMsgInfo<MJ_MSG_VOICE_DATE_NOTICE, 528> {
    int iSeat = 0;
    char szFileID[256] = {};
    char szFilePath[256] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Seat32(12, r.iSeat, SEAT_PLAYER);
        io.Text(16, 256, r.szFileID);
        io.Text(272, 256, r.szFilePath);
    }
};

// A chat item of a player, as MJTextChatMsg.
struct MJTextChatNotice : MJTextChatMsg, TableMsgInfo<MJ_MSG_TEXT_CHAT_NOTICE, 280> {};

// --- Builders and parsers (for every record above) ---

// The message of `rec`, exactly Rec::kMsgSize bytes (head written, every other byte 0 unless
// a field names it; the score record as long as its entries); empty when a field cannot be
// written (logged).
template <class Rec>
std::string BuildTableMsg(const Rec& rec);

// Reads `length` received bytes (head included) into `*out`. False, logged and `*out`
// untouched for a message that breaks its record's rules (see the top of this file).
template <class Rec>
bool ParseTableMsg(const char* msg, int length, Rec* out);

}  // namespace fourmj_Zuqhimvelo
