#pragma once
// Helpers of the table-message tests: bytes written as hex, patched bytes, parsing from a
// buffer of exactly the message's length, and full sample records.
#include "ddz/view/DdzTableMsg.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace ddzmsg_test {

// "03 00 A0 | 10": hex byte pairs; spaces and '|' are ignored.
inline std::string Hex(const char* text) {
    std::string out;
    for (const char* p = text; *p;) {
        if (*p == ' ' || *p == '|') {
            ++p;
            continue;
        }
        char pair[3] = {p[0], p[1], 0};
        out.push_back(static_cast<char>(std::strtol(pair, nullptr, 16)));
        p += 2;
    }
    return out;
}

// `msg` with the bytes from `offset` replaced.
inline std::string Patch(std::string msg, int offset, std::initializer_list<int> bytes) {
    for (int b : bytes) msg.at(static_cast<size_t>(offset++)) = static_cast<char>(b);
    return msg;
}

// Parses a copy of `msg` in a heap buffer of exactly its length, so a read past the end is
// caught by the address sanitizer.
template <class Rec>
bool ParsesExactly(const std::string& msg, Rec* out) {
    std::vector<char> exact(msg.begin(), msg.end());
    return ns_ddz_Zuqhimvelo::ParseTableMsg(exact.data(), static_cast<int>(exact.size()), out);
}

// A seated player with every field set.
inline ns_ddz_Zuqhimvelo::ClientPlayerInfo Player(int userId, int seat, const char* nickName) {
    ns_ddz_Zuqhimvelo::ClientPlayerInfo p;
    p.iUserID = userId;
    std::strncpy(p.szNickName, nickName, sizeof p.szNickName - 1);
    std::strcpy(p.szSecondName, "别名");
    p.iScore = -120;
    p.iSecondMoney = 5000;
    p.cSeatNum = static_cast<signed char>(seat);
    p.cAttribute = 7;
    p.cReady = 1;
    p.cRoomOwner = 1;
    p.cOffLine = 1;
    std::strcpy(p.szIP, "10.20.30.40");
    std::strcpy(p.szHeadUrl, "http://img.example.test/head/70001.png");
    p.fLongitude = 113.25f;
    p.fLatitude = 23.125f;
    p.iReserve = 9;
    std::strcpy(p.szLocation, "广东省广州市天河区");
    return p;
}

inline ns_ddz_Zuqhimvelo::ClFriendGameLog RoomLog() {
    ns_ddz_Zuqhimvelo::ClFriendGameLog log;
    log.iRoomGameNo = 4711;
    log.iTableID = 123456;
    log.iTime = 1700000000;
    const char* names[] = {"甲", "乙乙", "丙丙丙"};
    for (int s = 0; s < 3; ++s) {
        std::strcpy(log.szNickName[s], names[s]);
        log.iTotalScore[s] = 100 * (s + 1) - 250;
    }
    return log;
}

inline ns_ddz_Zuqhimvelo::ClFriendOneGameLog GameLog() {
    ns_ddz_Zuqhimvelo::ClFriendOneGameLog log;
    log.iRoomGameNo = 4711;
    log.iGameNo = 3;
    log.iTime = 1700000300;
    log.iScore[0] = 6;
    log.iScore[1] = -3;
    log.iScore[2] = -3 - 1;
    return log;
}

}  // namespace ddzmsg_test
