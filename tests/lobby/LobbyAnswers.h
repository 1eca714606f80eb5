#pragma once
// Answer records of the scripted web interface shared by the lobby tests, and the stored form
// of the lobby's encrypted values, made independently of the code under test.
#include "support/LobbyWebServer.h"

#include <mbedtls/aes.h>

#include <algorithm>
#include <array>
#include <cctype>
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

// The stored form of `plain` (lower-case hex), made here with mbed TLS's own AES block from
// the format of the stored values (E one AES-128 block under the test deployment's key,
// "TestKey0Dev1" and four fill bytes 0x5A; Z the zero block):
//   n < 16:  E(Z)[0..n) + E(E(Z)[n..16) + plain)
//   n >= 16: E(Z), then the whole blocks chained from Z (Ci = E(Pi ^ Ci-1)) with C1..Cm-1 as
//            they are and the last one as E(Cm), or, with r bytes left over, Cm[0..r) +
//            E(Cm[r..16) + (tail ^ Cm[0..r))).
inline std::string SealedHex(const std::string& plain) {
    const unsigned char key[16] = {'T', 'e', 's', 't', 'K', 'e', 'y', '0', 'D', 'e', 'v', '1', 0x5A, 0x5A, 0x5A, 0x5A};
    mbedtls_aes_context aes;
    mbedtls_aes_init(&aes);
    mbedtls_aes_setkey_enc(&aes, key, 128);
    typedef std::array<unsigned char, 16> Block;
    auto e = [&aes](const Block& in) {
        Block out{};
        mbedtls_aes_crypt_ecb(&aes, MBEDTLS_AES_ENCRYPT, in.data(), out.data());
        return out;
    };
    auto bytes = [](const unsigned char* p, std::size_t n) { return std::string(reinterpret_cast<const char*>(p), n); };
    const std::size_t n = plain.size();
    const Block ez = e(Block{});
    std::string out;
    if (n < 16) {
        Block last{};
        std::copy(ez.begin() + n, ez.end(), last.begin());
        std::copy(plain.begin(), plain.end(), last.begin() + (16 - n));
        out = bytes(ez.data(), n) + bytes(e(last).data(), 16);
    } else {
        out = bytes(ez.data(), 16);
        const std::size_t m = n / 16, r = n % 16;
        Block c{};
        for (std::size_t i = 0; i < m; ++i) {
            Block p{};
            for (std::size_t j = 0; j < 16; ++j) p[j] = static_cast<unsigned char>(plain[16 * i + j]) ^ c[j];
            c = e(p);
            if (i + 1 < m) out += bytes(c.data(), 16);
        }
        if (r == 0) {
            out += bytes(e(c).data(), 16);
        } else {
            Block last{};
            std::copy(c.begin() + r, c.end(), last.begin());
            for (std::size_t j = 0; j < r; ++j) last[16 - r + j] = static_cast<unsigned char>(plain[16 * m + j]) ^ c[j];
            out += bytes(c.data(), r) + bytes(e(last).data(), 16);
        }
    }
    mbedtls_aes_free(&aes);
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : out) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

// A stored value's hex text in lower case.
inline std::string LowerHex(std::string hex) {
    for (char& c : hex) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return hex;
}

}  // namespace lobbytest
