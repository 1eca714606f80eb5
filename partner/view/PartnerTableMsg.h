#pragma once
// The table messages of the four-seat partner card table (ids 0xA0xx on the main socket, and
// the framework's two reward notices the table reads): one record per message with its wire
// layout, a builder (record -> bytes of the exact size, zero-filled) and a parser (received
// bytes -> record, checked) for each. The table view builds the requests and parses the
// notices; the tests' scripted server writes and reads the bytes at their offsets on its own.
//
// Wire conventions (every layout below):
// - Offsets count from the first byte of the message, its 12-byte head included
//   (framework/net/GameMsgHead.h); the body starts at +12. Integers are little-endian, i32
//   signed, f32 an IEEE single. Bytes no field names are 0 on send and ignored on receipt.
// - A seat is the server's seat number 0..3 in one byte; where a field allows it, 255 (-1 as
//   a signed byte) means none and reads as -1.
// - A card byte is row << 5 | face (partner/rules/SRJudgeCard.h). A card list is a fixed run
//   of card bytes ended by the first byte of 0 or less (a full run holds that many cards).
//   Records hold card numbers; a byte that names no card is skipped (logged), so a hostile
//   list never yields a number outside the two decks.
// - A text is zero-terminated in a fixed field; a sender copies at most the field less one
//   byte; a received text is cut to the record's array and always terminated.
// - Counts sent beside a list are capped: report counts at 5, the teammate's cards at 33 and
//   at the bytes actually received.
//
// Parsing: a message shorter than its record's kMinSize (the end of the last field any part
// of the table reads), with another id, with a seat outside what its field allows, or
// failing one of the record's checks is logged through engine::log and refused (false, the
// output untouched); nothing is read past the received length. Building fails (empty
// result, logged) only for a card list longer than its field or a number naming no card.
//
// Each record states its layout once, in Fields(io, record), as calls on a field visitor that
// either writes or reads:
//   io.I8/U8/I32/F32(offset, member)       one field
//   io.I8s/I32s(offset, array)             consecutive fields, one per array entry
//   io.Text(offset, fieldSize, array)      a text field
//   io.Bytes(offset, array)                raw bytes, as many as the array holds
//   io.Seat(offset, member, rule)          a seat byte: SEAT_PLAYER 0..3, SEAT_OR_NONE also
//                                          255 (read as -1), SEAT_ANY not checked
//   io.Seat32(offset, member, rule)        the same as an i32
//   io.Cards(offset, capacity, list)       a card list of `capacity` bytes
//   io.CountedCards(countOffset, offset, capacity, list)  a count byte and that many card
//                                          bytes from `offset` (capped as above)
//   io.Count(offset, member, cap)          a count byte, capped at `cap` on receipt
//   io.Check(condition, what)              a rule the received values must keep
// The plain fields, seats and checks are the table codecs' shared visitors
// (framework/net/FieldVisitor.h); this codec adds the rest. Namespace ns_yulkts_Zuqhimvelo.
// Pure functions; any thread.
#include <string>
#include <vector>

#include "framework/net/FieldVisitor.h"

namespace ns_yulkts_Zuqhimvelo {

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
constexpr unsigned short CARD_MSG_GAME_USER_SOUND = 0xA043;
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
constexpr unsigned short CARD_MSG_REPORT_CARD_SERVER = 0xA015;
constexpr unsigned short CARD_MSG_REPORT_CARD_NOTICE = 0xA017;
constexpr unsigned short CARD_MSG_SHOW_CARD_SERVER = 0xA018;
constexpr unsigned short CARD_MSG_SHOW_CARD_NOTICE = 0xA01A;
constexpr unsigned short CARD_MSG_SEND_CARDS_SERVER = 0xA01C;
constexpr unsigned short CARD_MSG_SEND_CARDS_NOTICE = 0xA01D;
constexpr unsigned short CARD_MSG_PLAY_CARD_NOTICE = 0xA01F;
constexpr unsigned short TABLE_MSG_GAME_RESULT_SERVER = 0xA020;
constexpr unsigned short CARD_MSG_TEAMMATE_CARDS = 0xA021;
constexpr unsigned short TABLE_MSG_DISSOLVE_ROOM_NOTICE = 0xA032;
constexpr unsigned short TABLE_MSG_CLIENT_ALL_GAME_END = 0xA033;
constexpr unsigned short CARD_MSG_CL_USED_ROOM_CARD = 0xA034;
constexpr unsigned short CARD_MSG_CL_FRIEND_GAME_LOG = 0xA040;
constexpr unsigned short CARD_MSG_CL_FRIEND_ONE_GAME_LOG = 0xA041;
constexpr unsigned short CARD_MSG_PLAYER_VOICE_DATE = 0xA044;
// Both ways, with a layout for each direction.
constexpr unsigned short CARD_MSG_GAME_URGE_CARD = 0xA042;
// The framework's reward notices (activity money, YB reward), read by the table.
constexpr unsigned short GAME_MSG_ACTIVE_MONEY_NOTICE = 0xFFA3;
constexpr unsigned short GAME_MSG_YB_INFO_NOTICE = 0xFFA7;

constexpr int kPartnerSeatCount = 4;
constexpr int kPartnerHandCards = 27;  // dealt to each seat
constexpr int kPartnerListCards = 33;  // the longest card list of a notice
constexpr int kPartnerPlayCards = 36;  // the card bytes of a play request
constexpr int kPartnerReportSize = 5;  // report values and counts
constexpr int kPartnerGameSlots = 24;  // game slots of the room result
constexpr int kPartnerResultSize = 196;
// The declaration values besides a called card byte.
constexpr int kDeclareNone = 0;
constexpr int kDeclareAlone = 999;

// The name of a message id, for the log ("" for an id of no table message).
const char* TableMsgName(unsigned short id);
// Whether a byte is the card byte of a card of the two decks (the byte its number gives).
bool IsCardByte(int byte);

// --- Requests (client to server) ---

// Leave the table; reason 2: change table in a coin room.
struct LeaveTableReq : TableMsgInfo<TABLE_MSG_LEAVE_TABLE_REQ, 16> {
    int iReason = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.I32(12, r.iReason); }
};

// Ready for the next hand: the head only.
struct ReadyReq : TableMsgInfo<TABLE_MSG_READY_REQ, 12> {
    template <class IO, class R> static void Fields(IO&, R&) {}
};

// Sit down in the room of this code; 0 for any table.
struct SitReq : TableMsgInfo<TABLE_MSG_SIT_REQ, 20> {
    int iRoomCode = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.I32(12, r.iRoomCode); }
};

// The lobby's location record (QuamGPSInfo) from its byte 8 to its end, as it stands.
struct GPSInfoReq : TableMsgInfo<CARD_MSG_GPS_INFO_REQ, 184> {
    unsigned char szGPS[172] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) { io.Bytes(12, r.szGPS); }
};

// The banker's declaration: 999 play alone, a card byte calls that card, 0 none.
struct PointDemandReq : TableMsgInfo<CARD_MSG_POINT_DEMAND_REQ, 16> {
    int iDeclare = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.I32(12, r.iDeclare); }
};

// A play in hand order; no cards is a pass. The request carries no count; +48..51 stay 0.
struct SendCardsReq : TableMsgInfo<CARD_MSG_SEND_CARDS_REQ, 52> {
    std::vector<int> vcCards;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.Cards(12, kPartnerPlayCards, r.vcCards); }
};

// Create the room handed over by the lobby: the create flag and the club id (0 none).
struct CreateRoomReq : TableMsgInfo<CARD_MSG_CREATE_ROOM_REQ, 20> {
    int iCreateFlag = 0;
    int iClubID = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iCreateFlag);
        io.I32(16, r.iClubID);
    }
};

// Dissolution vote: 1 ask to dissolve, 2 agree, 3 refuse.
struct DissolveRoomReq : TableMsgInfo<TABLE_MSG_DISSOLVE_ROOM_REQ, 16> {
    int iKind = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.I32(12, r.iKind); }
};

// A quick-talk entry 0..3, or a thrown item n + 10 x (target seat + 1) (n 1 flower, 2 egg,
// 3 money, 4 clap). +12 stays 0: the server puts the sender's seat there.
struct GameUrgeCardReq : TableMsgInfo<CARD_MSG_GAME_URGE_CARD, 16> {
    int iValue = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.U8(13, r.iValue); }
};

// The file id of an uploaded voice message, terminated within bytes 16..271.
struct GameUserSoundReq : TableMsgInfo<CARD_MSG_GAME_USER_SOUND, 272> {
    char szFileID[256] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) { io.Text(16, 256, r.szFileID); }
};

// --- Notices (server to client) ---

// The room's game type: 1 room-card room, 0 coin room.
struct GameInfoRes : TableMsgInfo<TABLE_MSG_GAME_INFO_RES, 16> {
    int iGameType = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.I32(12, r.iGameType); }
};

// One player of the table; cSeatNum -1 (255 on the wire): not seated.
struct ClientPlayerInfo : TableMsgInfo<TABLE_MSG_CLIENT_PLAYER_INFO, 392> {
    int iUserID = 0;
    char szAccount[32] = {};
    char szNickName[32] = {};
    int iScore = 0;
    int iValue84 = 0;  // kept
    signed char cSeatNum = -1;
    signed char cValue89 = 0;  // kept
    signed char cReady = 0;    // 1 ready
    signed char cRoomOwner = 0;  // 1: the room's owner; no message box when the server removes this player
    unsigned char cOffLine = 0;    // non-zero: offline
    char szIP[20] = {};
    char szHeadUrl[200] = {};
    float fLongitude = 0;
    float fLatitude = 0;
    int iValue324 = 0;  // kept
    char szLocation[64] = {};  // empty: no location

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iUserID);
        io.Text(16, 32, r.szAccount);
        io.Text(48, 32, r.szNickName);
        io.I32(80, r.iScore);
        io.I32(84, r.iValue84);
        io.Seat(88, r.cSeatNum, SEAT_OR_NONE);
        io.I8(89, r.cValue89);
        io.I8(90, r.cReady);
        io.I8(91, r.cRoomOwner);
        io.U8(92, r.cOffLine);
        io.Text(93, 20, r.szIP);
        io.Text(113, 200, r.szHeadUrl);
        io.F32(316, r.fLongitude);
        io.F32(320, r.fLatitude);
        io.I32(324, r.iValue324);
        io.Text(328, 64, r.szLocation);
    }
};

// A player's table state changed. iKind: -1 back online, 0 left, 1 went offline, 2 change of
// table, 10 removed by the server, 11 room closed; other kinds are ignored by the view.
struct PlayerLeaveTableNotice : TableMsgInfo<TABLE_MSG_PLAYER_LEAVE_TABLE_NOTICE, 20> {
    int iKind = 0;
    int iUserID = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iKind);
        io.I32(16, r.iUserID);
    }
};

// The player of this seat is ready.
struct PlayerReadyNotice : TableMsgInfo<TABLE_MSG_PLAYER_READY_NOTICE, 16, 13> {
    signed char cSeatNum = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.Seat(12, r.cSeatNum, SEAT_PLAYER); }
};

// The table as it stands, after a reconnect. iState 1 declaring, 2 reporting, 3 showing
// cards, 4 playing; 5 waiting for the room's first game; other values above 4 between games.
// Per-seat arrays are by seat number. cCalledCard: -1 the banker plays alone, 0 not declared,
// else the called card byte (checked); the hand sizes must lie in 0..33.
struct GameAgainLoginRes : TableMsgInfo<CARD_MSG_GAME_AGAIN_LOGIN_RES, 236> {
    int iGameType = 0;
    int iState = 0;
    int iValue24 = 0;  // kept
    int iBasePoint = 0;
    std::vector<int> vcHandCards;   // the own hand
    std::vector<int> vcTableCards;  // the last play lying on the table
    signed char cDeclare[kPartnerSeatCount] = {};  // 0 or more: has declared
    signed char cCardCount[kPartnerSeatCount] = {};
    signed char cRank[kPartnerSeatCount] = {};
    signed char cBankerSide[kPartnerSeatCount] = {};
    signed char cTSCount[kPartnerSeatCount] = {};
    signed char cCalledCard = 0;
    signed char cTurnSeat = -1;
    signed char cLastSendSeat = -1;
    signed char cBanner[5] = {};  // +168..172, the table banner's flags
    int iReportNum = 0;
    signed char cReportCount[kPartnerReportSize] = {};
    signed char cReportValue[kPartnerReportSize] = {};
    int iRoomCode = 0;
    int iGamesLeft = 0;
    int iGamesTotal = 0;
    int iVoteSeconds = 0;  // above 0: a dissolution vote runs
    int iVoteState[kPartnerSeatCount] = {};  // 2 asked, 1 agreed
    int iClubID = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iGameType);
        io.I32(20, r.iState);
        io.I32(24, r.iValue24);
        io.I32(28, r.iBasePoint);
        io.Cards(40, kPartnerListCards, r.vcHandCards);
        io.Cards(106, kPartnerListCards, r.vcTableCards);
        io.I8s(139, r.cDeclare);
        io.I8s(147, r.cCardCount);
        io.I8s(151, r.cRank);
        io.I8s(155, r.cBankerSide);
        io.I8s(159, r.cTSCount);
        io.I8(163, r.cCalledCard);
        io.Check(r.cCalledCard <= 0 || IsCardByte(r.cCalledCard), "called card");
        io.Seat(164, r.cTurnSeat, SEAT_OR_NONE);
        io.Seat(165, r.cLastSendSeat, SEAT_OR_NONE);
        io.I8s(168, r.cBanner);
        io.Count(173, r.iReportNum, kPartnerReportSize);
        io.I8s(174, r.cReportCount);
        io.I8s(179, r.cReportValue);
        io.I32(200, r.iRoomCode);
        io.I32(204, r.iGamesLeft);
        io.I32(208, r.iGamesTotal);
        io.I32(212, r.iVoteSeconds);
        io.I32s(216, r.iVoteState);
        io.I32(232, r.iClubID);
        for (signed char count : r.cCardCount) io.Check(count >= 0 && count <= kPartnerListCards, "cards in hand");
    }
};

// Result of a sit request: cResult 0 seated at cSeatNum (checked only then).
struct GameSitDownRes : TableMsgInfo<TABLE_MSG_GAME_SIT_DOWN_RES, 28> {
    signed char cResult = 0;
    signed char cSeatNum = 0;
    int iRoomCode = 0;
    int iGameNum = 0;
    int iClubID = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I8(12, r.cResult);
        io.Seat(13, r.cSeatNum, r.cResult == 0 ? SEAT_PLAYER : SEAT_ANY);
        io.I32(16, r.iRoomCode);
        io.I32(20, r.iGameNum);
        io.I32(24, r.iClubID);
    }
};

// The deal: the own 27 cards, the banker's seat, the called card byte (0 or less: none yet)
// and the base point. +40 and +41 are not used. A called byte above 0 must name a card.
struct DealCardsServer : TableMsgInfo<CARD_MSG_DEAL_CARDS_SERVER, 48> {
    std::vector<int> vcCards;
    signed char cBankerSeat = 0;
    signed char cCalledCard = 0;
    int iBasePoint = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Cards(12, kPartnerHandCards, r.vcCards);
        io.Seat(39, r.cBankerSeat, SEAT_PLAYER);
        io.I8(42, r.cCalledCard);
        io.I32(44, r.iBasePoint);
        io.Check(r.cCalledCard <= 0 || IsCardByte(r.cCalledCard), "called card");
    }
};

// This seat's declaration is awaited.
struct PointDemandServer : TableMsgInfo<CARD_MSG_POINT_DEMAND_SERVER, 16, 13> {
    signed char cSeatNum = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.Seat(12, r.cSeatNum, SEAT_PLAYER); }
};

// A seat declared: 0 none, 999 alone, else the called card byte (any other value is refused).
struct PointDemandNotice : TableMsgInfo<CARD_MSG_POINT_DEMAND_NOTICE, 20, 17> {
    int iDeclare = 0;
    signed char cSeatNum = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iDeclare);
        io.Seat(16, r.cSeatNum, SEAT_PLAYER);
        io.Check(r.iDeclare == kDeclareNone || r.iDeclare == kDeclareAlone || IsCardByte(r.iDeclare), "declaration");
    }
};

// The seat is asked to report: iNum report counts and values (byte faces, 17 for either joker).
struct ReportCardServer : TableMsgInfo<CARD_MSG_REPORT_CARD_SERVER, 24> {
    signed char cSeatNum = 0;
    int iNum = 0;
    signed char cCount[kPartnerReportSize] = {};
    signed char cValue[kPartnerReportSize] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Seat(12, r.cSeatNum, SEAT_PLAYER);
        io.Count(13, r.iNum, kPartnerReportSize);
        io.I8s(14, r.cCount);
        io.I8s(19, r.cValue);
    }
};

// A seat reported (kind 1 or 2) and shows up to 33 cards.
struct ReportCardNotice : TableMsgInfo<CARD_MSG_REPORT_CARD_NOTICE, 60, 58> {
    signed char cKind = 0;
    signed char cSeatNum = 0;
    int iNum = 0;
    signed char cCount[kPartnerReportSize] = {};
    signed char cValue[kPartnerReportSize] = {};
    std::vector<int> vcCards;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I8(12, r.cKind);
        io.Seat(13, r.cSeatNum, SEAT_PLAYER);
        io.Count(14, r.iNum, kPartnerReportSize);
        io.I8s(15, r.cCount);
        io.I8s(20, r.cValue);
        io.Cards(25, kPartnerListCards, r.vcCards);
    }
};

// The seat is asked to show cards.
struct ShowCardServer : TableMsgInfo<CARD_MSG_SHOW_CARD_SERVER, 16, 13> {
    signed char cSeatNum = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.Seat(12, r.cSeatNum, SEAT_PLAYER); }
};

// A seat shows up to 33 cards.
struct ShowCardNotice : TableMsgInfo<CARD_MSG_SHOW_CARD_NOTICE, 48, 46> {
    std::vector<int> vcCards;
    signed char cSeatNum = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Cards(12, kPartnerListCards, r.vcCards);
        io.Seat(45, r.cSeatNum, SEAT_PLAYER);
    }
};

// This seat is to play; cNewLead 1: every other seat passed and the table is cleared.
struct SendCardsServer : TableMsgInfo<CARD_MSG_SEND_CARDS_SERVER, 16, 14> {
    signed char cSeatNum = 0;
    signed char cNewLead = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Seat(12, r.cSeatNum, SEAT_PLAYER);
        io.I8(13, r.cNewLead);
    }
};

// A seat played these cards (none: a pass), with its TS count and finishing rank (0 still
// playing, 1 first out, ...). The view also makes one for its own play.
struct SendCardsNotice : TableMsgInfo<CARD_MSG_SEND_CARDS_NOTICE, 60> {
    std::vector<int> vcCards;
    signed char cSeatNum = 0;
    int iTSCount = 0;
    int iRank = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Cards(12, kPartnerListCards, r.vcCards);
        io.Seat(45, r.cSeatNum, SEAT_PLAYER);
        io.I32(52, r.iTSCount);
        io.I32(56, r.iRank);
    }
};

// Byte +12 of 0 stops the clock.
struct PlayCardNotice : TableMsgInfo<CARD_MSG_PLAY_CARD_NOTICE, 16, 13> {
    signed char cValue = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.I8(12, r.cValue); }
};

// The hand result (196 bytes), by seat number: score changes (added to the scores),
// multipliers, the end time (seconds since 1970), the cards left in each hand, the finishing
// ranks, the banker-side marks and the result-mark flag the panel shows.
struct GameResultServer : TableMsgInfo<TABLE_MSG_GAME_RESULT_SERVER, kPartnerResultSize, 193> {
    int iScoreChange[kPartnerSeatCount] = {};
    int iMultiple[kPartnerSeatCount] = {};
    int iEndTime = 0;
    std::vector<int> vcLeftCards[kPartnerSeatCount];
    signed char cRank[kPartnerSeatCount] = {};
    signed char cBankerSide[kPartnerSeatCount] = {};
    signed char cResultMark = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32s(12, r.iScoreChange);
        io.I32s(28, r.iMultiple);
        io.I32(44, r.iEndTime);
        for (int seat = 0; seat < kPartnerSeatCount; ++seat) {
            io.Cards(48 + kPartnerListCards * seat, kPartnerListCards, r.vcLeftCards[seat]);
        }
        io.I8s(180, r.cRank);
        io.I8s(184, r.cBankerSide);
        io.I8(192, r.cResultMark);
    }
};

// The teammate's cards for a player who has gone out: a count and that many card bytes.
struct TeammateCards : TableMsgInfo<CARD_MSG_TEAMMATE_CARDS, 14 + kPartnerListCards, 14> {
    signed char cSeatNum = 0;
    std::vector<int> vcCards;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Seat(12, r.cSeatNum, SEAT_PLAYER);
        io.CountedCards(13, 14, kPartnerListCards, r.vcCards);
    }
};

// A dissolution vote: iKind 1 the seat asked, 2 agreed, 3 refused.
struct DissolveRoomNotice : TableMsgInfo<TABLE_MSG_DISSOLVE_ROOM_NOTICE, 20, 17> {
    int iKind = 0;
    signed char cSeatNum = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iKind);
        io.Seat(16, r.cSeatNum, SEAT_PLAYER);
    }
};

// The room has ended: per seat number the room totals, per game slot a value (above 0: the
// slot holds a game) and each seat's score in it, the room's record id in the replay store.
struct ClientAllGameEnd : TableMsgInfo<TABLE_MSG_CLIENT_ALL_GAME_END, 572, 569> {
    int iValue16 = 0;  // the room record's third value, handed to the totals panel
    int iTotal[kPartnerSeatCount] = {};
    int iSlot[kPartnerGameSlots] = {};
    int iScore[kPartnerSeatCount][kPartnerGameSlots] = {};
    int iRecordID = 0;
    signed char cValue568 = 0;  // handed to the totals panel

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(16, r.iValue16);
        io.I32s(20, r.iTotal);
        io.I32s(84, r.iSlot);
        for (int seat = 0; seat < kPartnerSeatCount; ++seat) io.I32s(180 + 96 * seat, r.iScore[seat]);
        io.I32(564, r.iRecordID);
        io.I8(568, r.cValue568);
    }
};

// The user's new room-card balance (+20 is ignored).
struct ClUsedRoomCard : TableMsgInfo<CARD_MSG_CL_USED_ROOM_CARD, 24, 20> {
    int iRoomCard = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) { io.I32(16, r.iRoomCard); }
};

// The room log record of the local game logs: the 160-byte body as received; its first i32
// is the room log id, its fourth (+24) is zeroed by the view when no game is left.
struct ClFriendGameLog : TableMsgInfo<CARD_MSG_CL_FRIEND_GAME_LOG, 172> {
    unsigned char szBody[160] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) { io.Bytes(12, r.szBody); }
};

// One game's log record: the 28-byte body as received (room log id, hand number, ...).
struct ClFriendOneGameLog : TableMsgInfo<CARD_MSG_CL_FRIEND_ONE_GAME_LOG, 40> {
    unsigned char szBody[28] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) { io.Bytes(12, r.szBody); }
};

// A seat sent a quick-talk entry or threw an item (the view reads the value).
struct GameUrgeCardNotice : TableMsgInfo<CARD_MSG_GAME_URGE_CARD, 16, 14> {
    signed char cSeatNum = 0;
    unsigned char cValue = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Seat(12, r.cSeatNum, SEAT_PLAYER);
        io.U8(13, r.cValue);
    }
};

// A seat recorded a voice message: the file id to download (to the end of the message, at
// most 255 characters).
struct PlayerVoiceDate : TableMsgInfo<CARD_MSG_PLAYER_VOICE_DATE, 272, 17> {
    int iSeatNum = 0;
    char szFileID[256] = {};

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.Seat32(12, r.iSeatNum, SEAT_PLAYER);
        io.Text(16, 256, r.szFileID);
    }
};

// The framework's reward notices: iShow 1 starts the reward animation with iAmount.
template <unsigned short Id>
struct RewardNotice : TableMsgInfo<Id, 20> {
    int iShow = 0;
    int iAmount = 0;

    template <class IO, class R> static void Fields(IO& io, R& r) {
        io.I32(12, r.iShow);
        io.I32(16, r.iAmount);
    }
};
using ActiveMoneyNotice = RewardNotice<GAME_MSG_ACTIVE_MONEY_NOTICE>;
using YBInfoNotice = RewardNotice<GAME_MSG_YB_INFO_NOTICE>;

// --- Builders and parsers (for every record above) ---

// The message of `rec`, exactly Rec::kMsgSize bytes; empty when a field cannot be written.
template <class Rec>
std::string BuildTableMsg(const Rec& rec);

// Reads `length` received bytes (head included) into `*out`. False, logged and `*out`
// untouched for a message that breaks its record's rules (see the top of this file).
template <class Rec>
bool ParseTableMsg(const char* msg, int length, Rec* out);

// A little-endian i32 of a log body (0 past its end).
int LogBodyI32(const unsigned char* body, int size, int offset);

}  // namespace ns_yulkts_Zuqhimvelo
