#pragma once
// The table messages of the three-seat Dou Di Zhu table (ids 0xA0xx on the main socket):
// one record per message and its wire layout, with a builder (record -> bytes of the exact
// size, zero-filled) and a parser (received bytes -> record) for every one of them. The table
// view sends requests and reads notices; the scripted game server of the tests does the
// opposite with the same code.
//
// Wire conventions (every layout below):
// - Offsets count from the first byte of the message, its 12-byte head included
//   (framework/net/GameMsgHead.h); the body starts at +12. Integers are little-endian; i8 is
//   a signed byte, u8 an unsigned one, f32 an IEEE single. Bytes no field names are 0.
// - A seat is the server's seat number 0..2 (i8); where a field allows it, -1 means none.
// - A card list is a fixed array of card bytes (CardChar, ddz/rules/CardValue.h) ended by the
//   first byte of 0 or less (a full array holds that many cards). Records hold card numbers
//   (0..59); a single card field holds -1 for an empty byte.
// - A text is zero-terminated in a fixed array; a sender copies at most the array less one
//   byte; a received text is cut to the record's array and always terminated.
//
// Parsing: a message shorter than its record's kMinSize, with another id, with a seat
// outside what its field allows, with a card byte that names no card, or failing one of the
// record's own checks is logged through engine::log and rejected (the output untouched);
// nothing is read past the received length. Building fails (empty result, logged) only for a
// card list longer than its field or a card number outside 0..59.
//
// Each record states its wire layout once, in its Fields(io, record) function, as calls on a
// field visitor (framework/net/FieldVisitor.h) that either writes or reads:
//   io.I8/U8/I32/F32(offset, member)      one field
//   io.I8s/I32s(offset, array)            consecutive fields, one per array entry
//   io.Text(offset, fieldSize, array)     a text field
//   io.Seat(offset, member, rule)         an i8 seat: SEAT_PLAYER 0..2, SEAT_OR_NONE also -1,
//                                         SEAT_ANY not checked
//   io.Card(offset, member)               one card byte
//   io.Cards(offset, capacity, list)      a card list of `capacity` bytes
//   io.Check(condition, what)             a rule the received values must keep
// Namespace ns_ddz_Zuqhimvelo. Pure functions; any thread.
#include "ddz/rules/CardShape.h"
#include "framework/net/FieldVisitor.h"

#include <string>
#include <vector>

namespace ns_ddz_Zuqhimvelo {

// --- Message ids ---
// Client to server.
constexpr unsigned short TABLE_MSG_LEAVE_TABLE_REQ = 0xA003;
constexpr unsigned short TABLE_MSG_READY_REQ = 0xA005;
constexpr unsigned short TABLE_MSG_SIT_REQ = 0xA008;
constexpr unsigned short CARD_MSG_GPS_INFO_REQ = 0xA00A;
constexpr unsigned short CARD_MSG_POINT_DEMAND_REQ = 0xA013;
constexpr unsigned short CARD_MSG_SEND_CARDS_REQ = 0xA01B;
constexpr unsigned short CARD_MSG_CREATE_ROOM_REQ = 0xA030;
constexpr unsigned short TABLE_MSG_DISSOLVE_ROOM_REQ = 0xA031;
// Server to client.
constexpr unsigned short TABLE_MSG_GAME_INFO_RES = 0xA001;
constexpr unsigned short TABLE_MSG_CLIENT_PLAYER_INFO = 0xA002;
constexpr unsigned short TABLE_MSG_PLAYER_LEAVE_TABLE_NOTICE = 0xA004;
constexpr unsigned short TABLE_MSG_PLAYER_READY_NOTICE = 0xA006;
constexpr unsigned short CARD_MSG_GAME_AGAIN_LOGIN_RES = 0xA007;
constexpr unsigned short TABLE_MSG_GAME_SIT_DOWN_RES = 0xA009;
constexpr unsigned short CARD_MSG_DEAL_CARDS_SERVER = 0xA010;
constexpr unsigned short CARD_MSG_LAND_OWNER_NOTICE = 0xA011;
constexpr unsigned short CARD_MSG_POINT_DEMAND_SERVER = 0xA012;
constexpr unsigned short CARD_MSG_POINT_DEMAND_NOTICE = 0xA014;
constexpr unsigned short CARD_MSG_SEND_CARDS_SERVER = 0xA01C;
constexpr unsigned short CARD_MSG_SEND_CARDS_NOTICE = 0xA01D;
constexpr unsigned short TABLE_MSG_GAME_RESULT_SERVER = 0xA020;
constexpr unsigned short TABLE_MSG_DISSOLVE_ROOM_NOTICE = 0xA032;
constexpr unsigned short TABLE_MSG_CLIENT_ALL_GAME_END = 0xA033;
constexpr unsigned short CARD_MSG_CL_USED_ROOM_CARD = 0xA034;
constexpr unsigned short CARD_MSG_GAME_INVITE_TEXT = 0xA035;
constexpr unsigned short CARD_MSG_CL_FRIEND_GAME_LOG = 0xA040;
constexpr unsigned short CARD_MSG_CL_FRIEND_ONE_GAME_LOG = 0xA041;
// Both ways: the request and the notice have layouts of their own.
constexpr unsigned short CARD_MSG_GAME_URGE_CARD = 0xA042;
constexpr unsigned short CARD_MSG_GAME_USER_SOUND = 0xA043;

// Seats of the three-seat table (a card list holds at most kMaxPlayCards, CardShape.h).
constexpr int kDdzSeatCount = 3;

// The name of a message id, for the log ("" for an id of no table message).
const char* TableMsgName(unsigned short id);

// --- Requests (client to server) ---

// Leave the table; reason 2 (coin mode): be seated at another table.
struct LeaveTableReq : TableMsgInfo<TABLE_MSG_LEAVE_TABLE_REQ, 16> {
    int iReason = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.I32(12, r.iReason); }
};

// Ready for the next hand: the head only.
struct ReadyReq : TableMsgInfo<TABLE_MSG_READY_REQ, 12> {
    template <class IO, class R> static void Fields(IO&, R&) {}
};

// Sit down by room code; 0 asks for any table (coin mode, after a change of desk).
struct SitReq : TableMsgInfo<TABLE_MSG_SIT_REQ, 20> {
    int iRoomCode = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.I32(12, r.iRoomCode); }
};

// The player's location fix (sent only while the lobby holds one); +20 is always 0.
struct GPSInfoReq : TableMsgInfo<CARD_MSG_GPS_INFO_REQ, 184> {
    float fLongitude = 0;
    float fLatitude = 0;
    char szCity[32] = {};
    char szDistrict[32] = {};
    char szStreet[64] = {};
    char szStreetNum[32] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.F32(12, r.fLongitude);
        io.F32(16, r.fLatitude);
        io.Text(24, 32, r.szCity);
        io.Text(56, 32, r.szDistrict);
        io.Text(88, 64, r.szStreet);
        io.Text(152, 32, r.szStreetNum);
    }
};

// The pressed bid button: 0 no bid, 1..3 bid that many points, -1 none of the four.
struct PointDemandReq : TableMsgInfo<CARD_MSG_POINT_DEMAND_REQ, 16> {
    int iBtnIndex = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.I32(12, r.iBtnIndex); }
};

// A play in the order of the own hand; no cards is a pass. The count at +32 is the list's.
struct SendCardsReq : TableMsgInfo<CARD_MSG_SEND_CARDS_REQ, 36> {
    std::vector<int> vcCards;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Cards(12, kMaxPlayCards, r.vcCards);
        int count = static_cast<int>(r.vcCards.size());
        io.I32(32, count);
        io.Check(count == static_cast<int>(r.vcCards.size()), "card count");
    }
};

// Create the room handed over by the lobby: the create value (1-based game-count option),
// 1 when the handed-over rule type is 0 (else 0), and the club id (0 outside a club).
struct CreateRoomReq : TableMsgInfo<CARD_MSG_CREATE_ROOM_REQ, 24> {
    int iCreateValue = 0;
    int iRuleTypeZero = 0;
    int iClubID = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iCreateValue);
        io.I32(16, r.iRuleTypeZero);
        io.I32(20, r.iClubID);
    }
};

// Dissolve vote: 1 request to dissolve, 2 agree, 3 refuse.
struct DissolveRoomReq : TableMsgInfo<TABLE_MSG_DISSOLVE_ROOM_REQ, 16> {
    int iKind = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.I32(12, r.iKind); }
};

// A quick-talk phrase 0..3; +12 stays 0 (the server puts the sender's seat there).
struct GameUrgeCardReq : TableMsgInfo<CARD_MSG_GAME_URGE_CARD, 16> {
    int iPhrase = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.U8(13, r.iPhrase); }
};

// The voice file id of a recorded message (at most 255 characters in the 259-byte field);
// +12 stays 0.
struct GameUserSoundReq : TableMsgInfo<CARD_MSG_GAME_USER_SOUND, 272> {
    char szFileID[256] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) { io.Text(13, 259, r.szFileID); }
};

// --- Notices (server to client) ---

// The table's game type: 1 room-card room, 0 coin table.
struct GameInfoRes : TableMsgInfo<TABLE_MSG_GAME_INFO_RES, 16> {
    int iGameType = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.I32(12, r.iGameType); }
};

// One player of the table. cSeatNum -1: not seated. cOffLine non-zero: offline. An empty
// szLocation means no location.
struct ClientPlayerInfo : TableMsgInfo<TABLE_MSG_CLIENT_PLAYER_INFO, 392> {
    int iUserID = 0;
    char szNickName[32] = {};
    char szSecondName[32] = {};
    int iScore = 0;        // coins in coin mode, room score in room-card mode
    int iSecondMoney = 0;  // kept, not shown
    signed char cSeatNum = -1;
    signed char cAttribute = 0;  // kept in the seat record
    signed char cReady = 0;      // 1 ready
    signed char cRoomOwner = 0;  // above 0: the room owner
    signed char cOffLine = 0;
    char szIP[20] = {};
    char szHeadUrl[200] = {};
    float fLongitude = 0;
    float fLatitude = 0;
    int iReserve = 0;  // kept
    char szLocation[64] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iUserID);
        io.Text(16, 32, r.szNickName);
        io.Text(48, 32, r.szSecondName);
        io.I32(80, r.iScore);
        io.I32(84, r.iSecondMoney);
        io.Seat(88, r.cSeatNum, SEAT_OR_NONE);
        io.I8(89, r.cAttribute);
        io.I8(90, r.cReady);
        io.I8(91, r.cRoomOwner);
        io.I8(92, r.cOffLine);
        io.Text(93, 20, r.szIP);
        io.Text(113, 200, r.szHeadUrl);
        io.F32(316, r.fLongitude);
        io.F32(320, r.fLatitude);
        io.I32(324, r.iReserve);
        io.Text(328, 64, r.szLocation);
    }
};

// A player's table state changed. iKind: -1 back online, 0 left, 1 went offline, 2 changed
// desk, 10 removed from the table (cShowMsg 1: show the removal text first).
struct PlayerLeaveTableNotice : TableMsgInfo<TABLE_MSG_PLAYER_LEAVE_TABLE_NOTICE, 24, 22> {
    int iKind = 0;
    int iUserID = 0;
    signed char cShowMsg = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iKind);
        io.I32(16, r.iUserID);
        io.I8(21, r.cShowMsg);
    }
};

// The player of this seat is ready.
struct PlayerReadyNotice : TableMsgInfo<TABLE_MSG_PLAYER_READY_NOTICE, 16, 13> {
    signed char cSeatNum = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.Seat(12, r.cSeatNum, SEAT_PLAYER); }
};

// The table as it stands, after a reconnect. iTableState 1..4: a hand is running (1 bidding,
// 4 playing); 5: waiting for the players to get ready; other values: no hand. Seat-indexed
// arrays are by seat number. cLandOwnerSeat -1: still bidding; cTurnSeat and cLastSendSeat
// -1: none. Cards left per seat are 0..20.
struct GameAgainLoginRes : TableMsgInfo<CARD_MSG_GAME_AGAIN_LOGIN_RES, 164> {
    int iGameType = 0;
    int iTableState = 0;
    int iMultiple = 0;   // below 1 counts as 1
    int iBasePoint = 0;  // coin mode
    int iBombCount = 0;  // bombs and rockets played in this hand
    std::vector<int> vcBaseCards;
    std::vector<int> vcHandCards;   // the own hand
    std::vector<int> vcTableCards;  // the last play lying on the table
    signed char cBidPoint[kDdzSeatCount] = {};
    signed char cLeftCardNum[kDdzSeatCount] = {};
    signed char cLandOwnerSeat = -1;
    signed char cTurnSeat = -1;
    signed char cLastSendSeat = -1;
    int iRoomID = 0;
    int iGamesLeft = 0;
    int iGamesTotal = 0;
    int iDissolveSeconds = 0;  // of a running dissolve vote; 0 none
    int iDissolveState[kDdzSeatCount] = {};  // 2 the requester, 1 agreed, other values not voted
    int iScoreCap = 0;
    int iClubID = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iGameType);
        io.I32(20, r.iTableState);
        io.I32(24, r.iMultiple);
        io.I32(28, r.iBasePoint);
        io.I32(32, r.iBombCount);
        io.Cards(36, 3, r.vcBaseCards);
        io.Cards(39, kMaxPlayCards, r.vcHandCards);
        io.Cards(79, kMaxPlayCards, r.vcTableCards);
        io.I8s(99, r.cBidPoint);
        io.I8s(102, r.cLeftCardNum);
        io.Seat(105, r.cLandOwnerSeat, SEAT_OR_NONE);
        io.Seat(106, r.cTurnSeat, SEAT_OR_NONE);
        io.Seat(107, r.cLastSendSeat, SEAT_OR_NONE);
        io.I32(128, r.iRoomID);
        io.I32(132, r.iGamesLeft);
        io.I32(136, r.iGamesTotal);
        io.I32(140, r.iDissolveSeconds);
        io.I32s(144, r.iDissolveState);
        io.I32(156, r.iScoreCap);
        io.I32(160, r.iClubID);
        for (signed char left : r.cLeftCardNum) io.Check(left >= 0 && left <= kMaxPlayCards, "cards left");
    }
};

// Result of a sit request: cResult 0 seated at cSeatNum; any other value changes nothing
// (its seat is then not checked). iGameNum is the room's number of games; iScoreCap 0: none.
struct GameSitDownRes : TableMsgInfo<TABLE_MSG_GAME_SIT_DOWN_RES, 32> {
    signed char cResult = 0;
    signed char cSeatNum = 0;
    int iRoomID = 0;
    int iGameNum = 0;
    int iScoreCap = 0;
    int iClubID = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I8(12, r.cResult);
        io.Seat(13, r.cSeatNum, r.cResult == 0 ? SEAT_PLAYER : SEAT_ANY);
        io.I32(16, r.iRoomID);
        io.I32(20, r.iGameNum);
        io.I32(24, r.iScoreCap);
        io.I32(28, r.iClubID);
    }
};

// The deal: the own 17 cards and the marker card shown face up at its seat during the deal
// (iMarkerCard -1: no marker, and then the seat may be -1 too). +31 is not read.
struct DealCardsServer : TableMsgInfo<CARD_MSG_DEAL_CARDS_SERVER, 36> {
    std::vector<int> vcCards;
    signed char cMarkerSeat = 0;
    int iMarkerCard = -1;
    int iBasePoint = 0;  // coin mode

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Cards(12, 17, r.vcCards);
        io.Card(30, r.iMarkerCard);
        io.Seat(29, r.cMarkerSeat, r.iMarkerCard >= 0 ? SEAT_PLAYER : SEAT_OR_NONE);
        io.I32(32, r.iBasePoint);
    }
};

// The landlord is known: the winning bid as base point, the seat and the three base cards.
struct LandOwnerNotice : TableMsgInfo<CARD_MSG_LAND_OWNER_NOTICE, 24> {
    int iBasePoint = 0;
    signed char cLandOwnerSeat = 0;
    std::vector<int> vcBaseCards;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iBasePoint);
        io.Seat(20, r.cLandOwnerSeat, SEAT_PLAYER);
        io.Cards(21, 3, r.vcBaseCards);
    }
};

// This seat's turn to bid.
struct PointDemandServer : TableMsgInfo<CARD_MSG_POINT_DEMAND_SERVER, 16, 13> {
    signed char cSeatNum = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.Seat(12, r.cSeatNum, SEAT_PLAYER); }
};

// A seat bid iPoints (0: no bid).
struct PointDemandNotice : TableMsgInfo<CARD_MSG_POINT_DEMAND_NOTICE, 20, 17> {
    int iPoints = 0;
    signed char cSeatNum = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iPoints);
        io.Seat(16, r.cSeatNum, SEAT_PLAYER);
    }
};

// This seat's turn to play.
struct SendCardsServer : TableMsgInfo<CARD_MSG_SEND_CARDS_SERVER, 16, 13> {
    signed char cSeatNum = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.Seat(12, r.cSeatNum, SEAT_PLAYER); }
};

// A seat played these cards (none: a pass). The view also builds one for its own play.
struct SendCardsNotice : TableMsgInfo<CARD_MSG_SEND_CARDS_NOTICE, 40, 33> {
    std::vector<int> vcCards;
    signed char cSeatNum = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Cards(12, kMaxPlayCards, r.vcCards);
        io.Seat(32, r.cSeatNum, SEAT_PLAYER);
    }
};

// The hand's result, by seat number: score changes and the cards each seat still held.
// cSpringKind 1 spring, 2 anti-spring, other values none; cBombCount counts the rocket too.
struct SanRenGameResultServer : TableMsgInfo<TABLE_MSG_GAME_RESULT_SERVER, 88> {
    int iScoreChange[kDdzSeatCount] = {};
    std::vector<int> vcLeftCards[kDdzSeatCount];
    signed char cSpringKind = 0;
    signed char cBombCount = 0;
    signed char cRocket = 0;      // 1: a rocket was played
    signed char cCapReached = 0;  // 1: the score cap was reached

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32s(12, r.iScoreChange);
        for (int seat = 0; seat < kDdzSeatCount; ++seat) io.Cards(24 + 20 * seat, kMaxPlayCards, r.vcLeftCards[seat]);
        io.I8(84, r.cSpringKind);
        io.I8(85, r.cBombCount);
        io.I8(86, r.cRocket);
        io.I8(87, r.cCapReached);
    }
};

// A dissolve vote: iKind 1 the seat requests dissolving (the vote runs iSeconds), 2 agrees,
// 3 refuses.
struct DissolveRoomNotice : TableMsgInfo<TABLE_MSG_DISSOLVE_ROOM_NOTICE, 24> {
    int iKind = 0;
    signed char cSeatNum = 0;
    int iSeconds = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iKind);
        io.Seat(16, r.cSeatNum, SEAT_PLAYER);
        io.I32(20, r.iSeconds);
    }
};

// The room has ended: its end time (seconds since 1970) and per seat number the total score
// and three counters of the room summary (hands won, hands lost, hands as landlord).
struct SanRenClientAllGameEnd : TableMsgInfo<TABLE_MSG_CLIENT_ALL_GAME_END, 72> {
    int iEndTime = 0;
    int iTotalScore[kDdzSeatCount] = {};
    int iWinCount[kDdzSeatCount] = {};
    int iLoseCount[kDdzSeatCount] = {};
    int iLandOwnerCount[kDdzSeatCount] = {};
    int iFreeRoom = 0;  // 1: the room was free of room-card charge

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(16, r.iEndTime);
        io.I32s(20, r.iTotalScore);
        io.I32s(32, r.iWinCount);
        io.I32s(44, r.iLoseCount);
        io.I32s(56, r.iLandOwnerCount);
        io.I32(68, r.iFreeRoom);
    }
};

// The user's new room-card balance (+20 is not used).
struct ClUsedRoomCard : TableMsgInfo<CARD_MSG_CL_USED_ROOM_CARD, 24, 20> {
    int iRoomCard = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.I32(16, r.iRoomCard); }
};

// The invitation text for sharing the room (an empty one keeps the earlier text). A message
// cut inside the text field gives the text as far as it arrived.
struct GameInviteText : TableMsgInfo<CARD_MSG_GAME_INVITE_TEXT, 140, 13> {
    char szText[128] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) { io.Text(12, 128, r.szText); }
};

// The record of a finished room (the head and a 160-byte body), per seat number.
struct ClFriendGameLog : TableMsgInfo<CARD_MSG_CL_FRIEND_GAME_LOG, 172> {
    int iRoomGameNo = 0;
    int iTableID = 0;
    int iTime = 0;  // seconds since 1970
    char szNickName[kDdzSeatCount][32] = {};
    int iTotalScore[kDdzSeatCount] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iRoomGameNo);
        io.I32(16, r.iTableID);
        io.I32(20, r.iTime);
        for (int seat = 0; seat < kDdzSeatCount; ++seat) io.Text(28 + 32 * seat, 32, r.szNickName[seat]);
        io.I32s(124, r.iTotalScore);
    }
};

// The record of one game of a room (the head and a 28-byte body), per seat number.
struct ClFriendOneGameLog : TableMsgInfo<CARD_MSG_CL_FRIEND_ONE_GAME_LOG, 40> {
    int iRoomGameNo = 0;
    int iGameNo = 0;  // the game's number within the room
    int iTime = 0;
    int iScore[kDdzSeatCount] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iRoomGameNo);
        io.I32(16, r.iGameNo);
        io.I32(20, r.iTime);
        io.I32s(24, r.iScore);
    }
};

// A seat sent a quick-talk phrase 0..3 (other values are rejected).
struct GameUrgeCardNotice : TableMsgInfo<CARD_MSG_GAME_URGE_CARD, 16, 14> {
    signed char cSeatNum = 0;
    signed char cPhrase = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Seat(12, r.cSeatNum, SEAT_PLAYER);
        io.I8(13, r.cPhrase);
        io.Check(r.cPhrase >= 0 && r.cPhrase <= 3, "phrase");
    }
};

// A seat recorded a voice message: the file id to download (the text runs to the end of the
// message, at most 258 characters).
struct GameUserSoundNotice : TableMsgInfo<CARD_MSG_GAME_USER_SOUND, 272, 14> {
    signed char cSeatNum = 0;
    char szFileID[259] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Seat(12, r.cSeatNum, SEAT_PLAYER);
        io.Text(13, 259, r.szFileID);
    }
};

// --- Builders and parsers (for every record above) ---

// The message of `rec`, exactly Rec::kMsgSize bytes (head written, every other byte 0 unless
// a field names it); empty when a field cannot be written (logged).
template <class Rec>
std::string BuildTableMsg(const Rec& rec);

// Reads `length` received bytes (head included) into `*out`. False, logged and `*out`
// untouched for a message that breaks its record's rules (see the top of this file).
template <class Rec>
bool ParseTableMsg(const char* msg, int length, Rec* out);

// --- Derived values of the room logs ---

// The per-seat entries reordered so that the own seat comes first: entry k is taken from seat
// (ownSeat + k) mod 3. With an own seat outside 0..2 (the own user holds none of the three
// seats) the names and scores come out zero; the other fields are copied as they are.
ClFriendGameLog RotateOwnSeatFirst(const ClFriendGameLog& log, int ownSeat);
ClFriendOneGameLog RotateOwnSeatFirst(const ClFriendOneGameLog& log, int ownSeat);

// The replay id of one game of a room: room game number x 100 + game number (wrapping in
// two's complement for values the server should never send, instead of overflowing).
int MakeReplayID(const ClFriendOneGameLog& log);

}  // namespace ns_ddz_Zuqhimvelo
