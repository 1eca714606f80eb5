#pragma once
// The framework's own messages on a table's two sockets (ids 0xFFxx), with their builders
// and their bounds-checked readers. Every message starts with the 12-byte game head
// (framework/net/GameMsgHead.h); offsets count from the head; fields are little-endian.
//
//   0xFF01 heartbeat, to the server on both sockets: the head alone, 12 bytes.
//   0xFF04 kick-out notice, from the server on the main socket, at least 16 bytes:
//            +12 i16 kind (2: the connection stays), +14 i16 urgency (1: handled on
//            arrival, before the queue), +16 text up to the end of the message.
//   0xFF05 network test, main socket, exactly 20 bytes:
//            request  +15 byte the settings value iNetTestTag
//            echo     +12 byte 0 (the server's answer)
//            report   +12 byte 2, +16 i32 round-trip milliseconds
//   0xFF12 server list, from the server on the main socket, 16 + 16 n bytes:
//            +12 i32 n (0: no server, -1: refused), from +16 n ClientServerInfo records.
//   0xFF30 broadcast bulletin, second socket; its body is the game's.
//   0xFFA0 authentication request, to the server on each socket, 68 bytes:
//            +12 i32 user id, +16 i32 room key, +20 char[32] user string (at most 19
//            characters), +52 char[13] authentication version text, +65 byte VIP type,
//            +66 byte the view's version byte (255 is sent as 1), +67 byte version type.
//   0xFFA1 authentication result, from the server on the main socket, at least 64 bytes:
//            +12 i8 result (0 success, -1 already authenticated, others errors),
//            +16 i32 user id, +20 +24 +28 three i32 for the room list, +52 +56 +60 the
//            result values A, B and C.
//   0xFFA3 - 0xFFA7 activity notices, main socket; their bodies are the game's.
//
// Readers take exactly the bytes received: a message shorter than its fields (or, for the
// server list, than its records) reads as false and nothing is taken from it. Any thread.
#include <cstdint>
#include <vector>

#include "framework/net/TcpClientSock.h"

struct GameGlobalInfo;

enum GameViewMsgID {
    MSG_ID_HEART_BEAT = 0xFF01,
    MSG_ID_KICK_OUT_SERVER = 0xFF04,
    MSG_ID_NET_TEST = 0xFF05,
    MSG_ID_SERVER_LIST = 0xFF12,
    MSG_ID_BULL_INFO = 0xFF30,
    MSG_ID_AUTHEN_REQ = 0xFFA0,
    MSG_ID_AUTHEN_RES = 0xFFA1,
    MSG_ID_ACTIVE_MONEY = 0xFFA3,
    MSG_ID_ACT_TASK_INFO = 0xFFA4,
    MSG_ID_ACT_TASK_TIPS = 0xFFA5,
    MSG_ID_ACT_GET_LIBAO = 0xFFA6,
    MSG_ID_YB_INFO = 0xFFA7,
};

enum GameViewMsgSize {
    HEART_BEAT_LEN = 12,
    KICK_OUT_MIN_LEN = 16,
    NET_TEST_LEN = 20,
    SERVER_LIST_HEAD_LEN = 16,
    SERVER_INFO_LEN = 16,
    AUTHEN_REQ_LEN = 68,
    AUTHEN_RES_MIN_LEN = 64,
};

// Network-test stages at +12.
enum { NET_TEST_ECHO = 0, NET_TEST_REPORT = 2 };

// Server-list counts with a meaning of their own.
enum { SERVER_LIST_EMPTY = 0, SERVER_LIST_REFUSED = -1 };

// One table server of a server list (16 bytes on the wire).
struct ClientServerInfo {
    uint32_t dwServerIP;       // +0 IPv4 address, network byte order as received
    int iServerPort;           // +4
    uint32_t dwProxyServerIP;  // +8 address for use through the proxy
    int iProxyServerPort;      // +12 its port; below 1: the first pair is used through the proxy too
};

// A kick-out notice as the games read it: the head, kind at +12, urgency at +14 and the
// text at +16, always terminated (a message holds at most TCP_SOCK_BUFF_SIZE bytes).
struct CommonClientRes {
    char szHead[12];
    short iResType;
    short iUrgency;
    char szText[TCP_SOCK_BUFF_SIZE];
};

// The fields of an authentication result.
struct AuthenResInfo {
    int iResult;
    int iUserID;
    int iRoomValue20;
    int iRoomValue24;
    int iRoomValue28;
    int iResultValueA;
    int iResultValueB;
    int iResultValueC;
};

// Builders write a whole message (head included) into `out` of `size` bytes and return its
// length, or 0 when it does not fit.
int BuildHeartBeat(char* out, int size);
int BuildNetTestReq(char* out, int size, int tag);
int BuildNetTestReport(char* out, int size, int delayMs);
int BuildAuthenReq(char* out, int size, const GameGlobalInfo& info, unsigned char viewVersion,
                   unsigned char verType);

// Readers: true when the message is long enough and consistent.
bool ParseKickOut(const char* message, int length, CommonClientRes* out);
// The stage byte at +12 of a message of exactly 20 bytes.
bool ParseNetTest(const char* message, int length, int* stage);
// n into *count; for n > 0 the records into *servers. False for n below -1 or records
// beyond the message.
bool ParseServerList(const char* message, int length, int* count, std::vector<ClientServerInfo>* servers);
bool ParseAuthenRes(const char* message, int length, AuthenResInfo* out);

// The address as dotted text into `out` (at least 16 bytes; "" when smaller).
void FormatServerIP(uint32_t networkOrderIP, char* out, int outSize);
