#pragma once
// The lobby's web message types and the readers of their answers.
//
// A request is a little-endian byte record: the signed 144-byte head (QuamLogicLayer::
// FillTXWebMsgHead) and a body from offset 144 whose fields depend on the type. Every answer
// begins with an i32 result at 0: 0 is success and the type's fields follow from offset 4;
// any other value is a failure, with an i32 error code at 4 and the server's zero-terminated
// text from 8.
//
// The readers below take the bytes actually received. Each checks every field, count and
// record against the received length and returns false for an answer that does not hold
// what it claims; the caller then treats the answer like a transport failure and keeps its
// stored data. A text field that ends the answer may arrive cut short and is read as far as
// it arrived; every other field must be there whole. On false the output is unspecified;
// callers parse into a scratch copy and take it over only on true. Texts are copied with
// bounds and always terminated. Reentrant.
#include <map>
#include <string>
#include <vector>

#include "lobby/logic/QuamLobbyData.h"
#include "services/RoomTopBullInfo.h"

enum QuamWebMsgType {
    TXMSG_CLIENT_START = 1,
    TXMSG_USER_LOGIN = 3,
    TXMSG_ROOM_INFO = 4,
    TXMSG_USER_INFO = 7,
    TXMSG_JOIN_ROOM = 11,
    TXMSG_SPREAD_LOG = 13,
    TXMSG_DRAW_SPREAD_CARD = 14,
    TXMSG_SERVER_CONF = 32,
    TXMSG_APP_VERSION = 34,
    TXMSG_SELF_RED_BAG = 35,
    TXMSG_CHECK_ROOM_CODE = 36,
    TXMSG_SEND_GPS = 39,
    TXMSG_REPLAY_DATA = 43,
    TXMSG_USER_HEAD_URLS = 46,
    TXMSG_REPLAY_EXISTS = 47,
    TXMSG_FREE_ROOM_CARD = 48,
    TXMSG_CHECK_INFULL = 49,
    TXMSG_GAME_CONFIG = 50,
    TXMSG_TOP_ROLL_BULL = 51,
    TXMSG_SPREAD_NEXT_USERS = 81,
    TXMSG_ACT_INFO = 82,
    TXMSG_WX_SHARE_RESULT = 84,
    TXMSG_PROXY_LIST = 88,
    TXMSG_CLUB_INFO = 89,
    TXMSG_CLUB_INVITES = 106,
    TXMSG_JOIN_CLUB = 107,
    TXMSG_QUIT_CLUB = 108,
    TXMSG_LEAGUE_LIST = 109,
    TXMSG_LEAGUE_ROOM_LIST = 110,
    TXMSG_RAND_REG_USER = 161,
    TXMSG_RECORD_GAME_STATE = 241,
    TXMSG_SINGLE_GAME_STATE = 242,
    TXMSG_SPREAD_PAGE = 255,
    TXMSG_ROOM_INFO_NEW = 40961,
};

// Sizes of the signed head and of the answer buffers of the blocking requests.
enum {
    QUAM_WEB_HEAD_SIZE = 144,
    QUAM_ANSWER_SIZE = 1024,
    QUAM_ANSWER_SIZE_RAND_REG = 2048,
    QUAM_ANSWER_SIZE_CLUB = 10240,  // club lists: many records of several hundred bytes
};

// The part every answer shares.
struct WebAnswerHead {
    int iRt;            // 0 success
    int iCode;          // failure only: the error code
    char szText[128];   // failure only: the server's text
};
// False when fewer than 4 bytes arrived, or a failure lacks its code.
bool ReadWebAnswerHead(const char* data, int length, WebAnswerHead* out);

// First login step (3): user id at 4, token text[32] at 8, open id text[52] at 40, open key
// text[128] at 92.
struct UserLoginRes {
    int iUserID;
    char szUserToken[32];
    char szOpenID[52];
    char szOpenKey[128];
};
bool ReadUserLoginRes(const char* data, int length, UserLoginRes* out);

// Second login step (7): the fields of the user record, taken over into `user` (see the
// table at the reader); `monthCardToday` receives today's month-card room cards (at 356).
// The answer must reach at least 360 bytes.
bool ReadUserInfoRes(const char* data, int length, QuamUserInfo* user, int* monthCardToday);

// Room lookup (11): room code, game id, centre id, server id at 4, 8, 12, 16.
struct JoinRoomRes {
    int iRoomCode;
    int iGameID;
    int iCenterID;
    int iServerID;
};
bool ReadJoinRoomRes(const char* data, int length, JoinRoomRes* out);

// Current-room check (36): invite type at 4, invite text[32] at 8, game, server and centre
// ids at 40, 44, 48.
struct CheckRoomCodeRes {
    int iInviteType;
    char szInviteInfo[32];
    int iGameID;
    int iServerID;
    int iCenterID;
};
bool ReadCheckRoomCodeRes(const char* data, int length, CheckRoomCodeRes* out);

// Server configuration (32): switch bits at 4; 24 i32 at 8 and the share title text[40] at
// 104; share contents text[90] at 144 and 234; i32 at 324 and 328; purchase texts text[60]
// at 332 and text[200] at 392; the new-player activity text[89] at 712; purchase text[60] at
// 802. Taken over into `lobby`.
bool ReadServerConfRes(const char* data, int length, QuamLobbyInfo* lobby);

// Per-game configuration (50): count n at 4 and n entries of four i32 (game id, unused,
// free-card begin, end); then count m and m entries of 104 bytes (game id, begin, end,
// text[90], 2 bytes padding): a text with a positive window is the share title, else the
// share extra text. Replaces `out`.
bool ReadGameConfigRes(const char* data, int length, std::map<int, QuamGameConInfo>* out);

// Rolling notices (51): repeat setting at 4, count at 8, count notices of 90 bytes from 12.
bool ReadTopRollBullRes(const char* data, int length, int* repeat, std::vector<RoomTopBullInfo>* out);

// Proxy list (88): count at 4, entries of 28 bytes (address text[24], i32 port) from 8.
bool ReadProxyListRes(const char* data, int length, std::vector<ProxyInfo>* out);

// Guest registration (161): user id at 4, token text[32] at 8.
struct RandRegRes {
    int iUserID;
    char szUserToken[32];
};
bool ReadRandRegRes(const char* data, int length, RandRegRes* out);

// App version check (34): latest version text[12] at 4, minimum version text[12] at 16,
// update level i32 at 28, message text[300] at 32, the package address from 332 (a text that
// ends the answer, read as far as it arrived; empty when nothing follows the message). The
// answer must reach 332 bytes.
enum { QUAM_APP_VERSION_RES_MIN = 332 };
struct AppVersionRes {
    char szLastVersion[12];
    char szMinVersion[12];
    int iUpdateLevel;
    char szMessage[300];
    char szUrl[212];
};
bool ReadAppVersionRes(const char* data, int length, AppVersionRes* out);

// Booking check after a purchase (49): money, room cards and the number of purchases at 4,
// 8 and 12; the answer must reach 16 bytes.
struct CheckInfullRes {
    int iMoney;
    int iRoomCards;
    int iPurchases;
};
bool ReadCheckInfullRes(const char* data, int length, CheckInfullRes* out);

// Two i32 at 4 and 8: activity (82: activity value, novice flag), share result (84: cards
// awarded, new room-card count), free room cards (48: cards awarded, new count), referral
// cards (14: state, cards gained).
struct TwoValueRes {
    int iFirst;
    int iSecond;
};
bool ReadTwoValueRes(const char* data, int length, TwoValueRes* out);

// Referral log (13): count at 4, records of 40 bytes from 8. Referred players (81): count at
// 4, records of 240 bytes from 8.
bool ReadSpreadLogRes(const char* data, int length, std::vector<QuamSpreadLogInfo>* out);
bool ReadSpreadNextUsersRes(const char* data, int length, std::vector<QuamSpreadNextUser>* out);

// Club lookup (89): the club record from 4 (476 bytes: id, name text[32], description
// text[200], apply flag, picture address text[200], i32, text[32]).
bool ReadClubInfoRes(const char* data, int length, ClubApplyInfo* out);
// Applications and invitations (106): count at 4 and that many applications of 460 bytes
// (id, name text[32], description text[200], picture address text[200], time text[20] at
// 440); then a count and that many invitations of 292 bytes (id, name text[32], inviter
// text[32], picture address text[200], time text[20] at 272).
bool ReadClubInvitesRes(const char* data, int length, std::vector<TXUserClubApplyInfo>* applies,
                        std::vector<TXUserClubInviteInfo>* invites);
// The player's clubs (109): count at 4, records of 236 bytes (id, name text[32], picture
// address text[200]) from 8.
bool ReadLeagueListRes(const char* data, int length, std::vector<LeagueInfo>* out);
// One club and its open rooms (110): the club record from 4 (500 bytes: id, name text[32],
// room cards, owner name text[32], members, notice text[400], owner flag, code text[20]);
// then a count and that many rooms of 228 bytes (room code, games, user ids text[64],
// nicknames text[128], rule value, text[20], game id).
bool ReadLeagueRoomListRes(const char* data, int length, LobbyClubInfo* club, std::vector<ClubRoomInfo>* rooms);

// Head-picture addresses (46). The 204-byte request carries at 144 the user ids as decimal
// text joined by "," in a 60-byte field (at most 59 characters, zero-filled). The answer
// holds, from 8, one 204-byte entry per id the server answers: i32 user id, then the address
// text (at most 199 characters are taken).
enum {
    QUAM_HEAD_URLS_REQ_SIZE = 204,
    QUAM_HEAD_URLS_ID_TEXT_MAX = 59,
    QUAM_HEAD_URL_ENTRY_SIZE = 204,
};
// The id lists of the requests for `ids`: the ids above 0 in their order, as few lists as
// fit 59 characters each (a list too long for one request becomes several).
std::vector<std::string> JoinHeadUrlIdLists(const std::vector<int>& ids);
// The entries that arrived whole, in order (a cut-short last entry is dropped). False for a
// failure result or an answer without its head.
bool ReadUserHeadUrlsRes(const char* data, int length, std::vector<UserHeadUrl>* out);
