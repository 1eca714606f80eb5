#pragma once
// The wire records of the agent rooms: the four messages of the agent connection (0xA037 to
// 0xA03A, owned by YULKMJ_AgentOpenLogic), its reading of the server list, and the web answers
// of the agent's room records (types 86 and 87) and head-picture addresses (type 46), with
// their builders and bounds-checked readers. Pure functions of their arguments; any thread.
//
// TCP messages start with the 12-byte game head (framework/net/GameMsgHead.h); offsets count
// from its first byte, lengths include it; integers little-endian, texts zero-terminated.
//   0xA039 AGENT_MSG_CREATE_ROOM_REQ, 16 bytes:   +12 i32 packed room option
//   0xA037 AGENT_MSG_DISSOLVE_ROOM_REQ, 16 bytes: +12 i32 room code
//   0xA03A AGENT_MSG_CREATE_ROOM_RES, at least 13 bytes: +12 i8 result (0 created);
//          failure: +13 the error text, up to +268 or the message's end;
//          success (at least 300 bytes): +268 i32 room code, +272 +276 +280 three i32 passed
//          on unread, +284 i32 option bits (bit 0: the rule), +288 i32 player count,
//          +292 i32 number of games, +296 i32 room cards charged
//   0xA038 AGENT_MSG_DISSOLVE_ROOM_RES, at least 24 bytes: +12 i8 result (0 dissolved),
//          +16 i32 room code, +20 i32 room cards refunded, +24 text (the error on failure)
//   0xFF12 server list: +12 i32 count (0 or -1: no server), 16-byte records from +16
//          (framework/scene/GameViewMsg.h); only the records that arrived whole are taken.
//
// Web answers (after the 144-byte signed request head of their type):
//   86 TXMSG_AGENT_ROOM_STATE  (answer buffer 10,240): +0 result; on 0: +4 count, records of
//      208 bytes from +8: +0 room code, +4 packed (>> 8 the number of games, low byte the
//      progress), +8 player count, +12 char[128] nicknames joined by "^&*", +140 flags (bit
//      0 the option bit), +144 char[64] user ids joined by ","; otherwise +8 the error text.
//   87 TXMSG_AGENT_ROOM_RESULT (answer buffer 51,200): +0 result; on 0: +4 count, records of
//      416 bytes from +8 (AgentRoomResultData); otherwise +8 the error text.
//   46 TXMSG_USER_HEAD_URLS: asked and read by the lobby (QuamLogicLayer::GetUserHeadUrls)
//      with an answer buffer of AGENT_HEAD_URLS_ANSWER_SIZE.
// A count is never trusted: only the records that arrived whole (and fit the answer buffer)
// are read, and a count that differs from them is logged.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/scene/GameViewMsg.h"

enum AgentMsgID {
    AGENT_MSG_DISSOLVE_ROOM_REQ = 0xA037,
    AGENT_MSG_DISSOLVE_ROOM_RES = 0xA038,
    AGENT_MSG_CREATE_ROOM_REQ = 0xA039,
    AGENT_MSG_CREATE_ROOM_RES = 0xA03A,
};

enum AgentMsgSize {
    AGENT_ROOM_REQ_LEN = 16,
    AGENT_CREATE_RES_MIN_LEN = 13,
    AGENT_CREATE_RES_OK_LEN = 300,
    AGENT_DISSOLVE_RES_MIN_LEN = 24,
    AGENT_TEXT_SIZE = 1024,  // the texts kept of an answer (a message box shows at most 1023 bytes)
};

enum AgentWebMsgType {
    TXMSG_AGENT_ROOM_STATE = 86,
    TXMSG_AGENT_ROOM_RESULT = 87,
};

enum AgentWebSize {
    AGENT_WEB_HEAD_SIZE = 144,
    AGENT_STATE_ANSWER_SIZE = 10240,
    AGENT_RESULT_ANSWER_SIZE = 51200,
    AGENT_STATE_RECORD_SIZE = 208,
    AGENT_RESULT_RECORD_SIZE = 416,
    AGENT_HEAD_URLS_ANSWER_SIZE = 3072,
    AGENT_ROOM_LOOKUP_REQ_SIZE = 148,
};

// The packed room option of an agent room: bit 0 the rule value, bits 1 to 3 the player count
// (4, 3 or 2 for player choice 0, 1, 2), bits 4 and up the game choice + 1. Rule 1, four players,
// first game choice: 1 | 8 | 16 = 25.
int PackAgentRoomOption(int rule, int playerChoice, int gameChoice);

// The agent's create result.
struct AgentCreateRoomRes {
    int iResult;                   // 0 created
    char szError[AGENT_TEXT_SIZE]; // failure: the server's text
    int iRoomCode;                 // success only from here on
    int iValue272, iValue276, iValue280;
    int iOptionBits;
    int iPlayerCount;
    int iGameNum;
    int iRoomCards;
};

// The agent's dissolve result.
struct AgentDissolveRoomRes {
    int iResult;  // 0 dissolved
    int iRoomCode;
    int iRefund;
    char szText[AGENT_TEXT_SIZE];
};

// Builders write the whole message (head included) into `out` of `size` bytes and return its
// length, 0 when it does not fit.
int BuildAgentCreateRoomReq(char* out, int size, int roomOption);
int BuildAgentDissolveRoomReq(char* out, int size, int roomCode);

// Readers: false (logged, `out` untouched) for a message shorter than its fields or with
// another id.
bool ParseAgentCreateRoomRes(const char* msg, int length, AgentCreateRoomRes* out);
bool ParseAgentDissolveRoomRes(const char* msg, int length, AgentDissolveRoomRes* out);
// The i8 result at +12 of 0xFFA1.
bool ParseAgentAuthenResult(const char* msg, int length, int* result);
// The servers of a server list, in order: at most the count announced and only the records
// received whole; a count of 0 or below gives none. False for a message without its count.
bool ParseAgentServerList(const char* msg, int length, std::vector<ClientServerInfo>* out);

// One open room of the agent (zero-filled before it is set).
struct AgentRecordState {
    int iRoomCode;       // key in the list, tag of its item
    int iGameNum;        // games the room was opened for
    int iProgress;       // low byte of the packed field; 0 before the first game
    int iPlayerCount;    // seats; at most the first 4 are drawn
    char szNames[128];   // nicknames joined by "^&*"
    int iOptionBit;      // bit 0 of the flags
    char szUserIds[64];  // user ids joined by ","
    bool bStarted;       // progress != 0
};

// One finished room, 416 bytes as received (its text fields terminated within their field).
#pragma pack(push, 1)
struct AgentRoomResultData {
    char szText[20];        // +0   shown at the right of the item's first line
    int32_t iRoomCode;      // +20  key and tag
    int32_t iReserved;      // +24  not read
    char szNickNames[260];  // +28  joined by "^&*"; "NameGap" marks an empty seat
    char szScores[64];      // +288 decimal scores joined by ","
    char szUserIds[64];     // +352 decimal user ids joined by ","
};
#pragma pack(pop)
static_assert(sizeof(AgentRoomResultData) == AGENT_RESULT_RECORD_SIZE, "a finished room is kept as received");

// Successful answers of types 86 and 87 (result 0; a failure is read with the lobby's
// ReadWebAnswerHead): the records into `out`.
bool ReadAgentRoomStateRes(const char* data, int length, std::vector<AgentRecordState>* out);
bool ReadAgentRoomResultRes(const char* data, int length, std::vector<AgentRoomResultData>* out);

