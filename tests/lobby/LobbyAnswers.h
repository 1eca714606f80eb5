#pragma once
// Answer records of the scripted web interface shared by the lobby tests, and the reverse of
// the lobby's stored-value encryption.
#include "framework/store/BaseGlobal.h"
#include "framework/store/ZorvAes.h"
#include "support/LobbyWebServer.h"

#include <string>
#include <vector>

namespace lobbytest {

inline std::string OkAnswer() { return LobbyAnswer().I32(0).Bytes(); }

// First login step: user id, token, open id, open key.
inline std::string LoginAnswer(int userId, const std::string& token, const std::string& openId,
                               const std::string& openKey) {
    return LobbyAnswer().I32(0).I32(userId).Text(token, 32).Text(openId, 52).Text(openKey, 128).Bytes();
}

// Second login step of `length` bytes (360 holds every field).
inline std::string UserInfoAnswer(int length = 360) {
    return LobbyAnswer()
        .I32(0)
        .Text("Nick", 32)     // 4
        .I32(-1)              // 36 sex
        .I32(500)             // 40 money
        .I32(30)              // 44 room cards
        .PadTo(56)
        .I32(1700001000)      // 56 server time
        .I32(21)              // 60 game
        .I32(7)               // 64 server
        .I32(8)               // 68 centre
        .I32(3)               // 72 purchases
        .PadTo(88)
        .Text("54321", 32)    // 88 invite data
        .I32(0x91)            // 120 share bits: invite type 1, share type 1, lucky draw 2
        .I32(0x0e)            // 124 flags: bits 1..3
        .PadTo(140)
        .Text("http://img/head.png", 200)
        .I32(4)               // 340 referral cards
        .I32(1234)            // 344 red-packet value
        .I32(2)               // 348 month-card state
        .I32(9)               // 352 month-card value
        .I32(5)               // 356 today's month-card cards
        .PadTo(length)
        .Bytes()
        .substr(0, static_cast<size_t>(length));
}

// The plain text of a stored value (hex of the AES wrapper's output); "" when it does not decode.
inline std::string DecryptStored(const std::string& hex) {
    std::vector<char> bytes(hex.size() / 2 + 1);
    int length = 0;
    if (!HexStringToCharArray(hex.c_str(), bytes.data(), &length, static_cast<int>(hex.size()),
                              static_cast<int>(bytes.size())) ||
        length < 16) {
        return std::string();
    }
    std::vector<char> plain(static_cast<size_t>(length));
    unsigned plainLength = 0;
    if (aes_dec_r(bytes.data(), length, "test", 4, plain.data(), &plainLength) != 0) return std::string();
    return std::string(plain.data(), plainLength);
}

}  // namespace lobbytest
