/*
 * Checks the single-block cipher against a published vector, then the aes_enc_r and aes_dec_r
 * wrappers built on it. The wrapper tests rebuild the expected output by hand from single-block
 * encryptions, slices and XORs, so they pin the stored byte layout as well as the round trip. The
 * key comes from the fixture's deploy_keys.conf, which StoreTest puts under the resource root
 * before each test.
 */
#include "framework/store/ZorvAes.h"

#include "StoreTestEnv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using namespace storetest;
using Bytes = std::vector<unsigned char>;

// Reads two digits per byte and stops at the terminator, so a lone last digit is dropped: "0a1"
// gives the single byte 0x0a.
Bytes FromHex(const char* hex) {
    Bytes out;
    for (std::size_t i = 0; hex[i] && hex[i + 1]; i += 2) {
        unsigned v = 0;
        std::sscanf(hex + i, "%2x", &v);
        out.push_back(static_cast<unsigned char>(v));
    }
    return out;
}

Bytes Encrypt(const unsigned char* key, const unsigned char* in) {
    Bytes out(16);
    EXPECT_EQ(ZorvAesEncryptBlock(key, in, out.data()), 0);
    return out;
}

// The result has the length of a, so b must be at least as long.
Bytes Xor(const Bytes& a, const Bytes& b) {
    Bytes out(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) out[i] = a[i] ^ b[i];
    return out;
}

// There is no range check: from + n must not exceed the size of b.
Bytes Slice(const Bytes& b, std::size_t from, std::size_t n) { return Bytes(b.begin() + from, b.begin() + from + n); }

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(AesBlock, MatchesTheFips197Vector) {
    Bytes key = FromHex("000102030405060708090a0b0c0d0e0f");
    Bytes plain = FromHex("00112233445566778899aabbccddeeff");
    Bytes cipher = FromHex("69c4e0d86a7b0430d8cdb78070b4c55a");
    EXPECT_EQ(Encrypt(key.data(), plain.data()), cipher);
    Bytes back(16);
    ASSERT_EQ(ZorvAesDecryptBlock(key.data(), cipher.data(), back.data()), 0);
    EXPECT_EQ(back, plain);
}

// The fixture's deploy_keys.conf: key text "Fixture12Key", fill byte 165.
class AesWrapperTest : public StoreTest {
protected:
    // The 12 text bytes are followed by four bytes of 165, which fills the 16 bytes of the block
    // key.
    Bytes ShortKey() const {
        Bytes key(16, 165);
        std::memcpy(key.data(), "Fixture12Key", 12);
        return key;
    }
    // The output is always 16 bytes longer than the input, hence the buffer size. The default
    // keyLength of 4 is below 16 and so selects the filled key that ShortKey builds.
    Bytes EncryptWrapped(const Bytes& plain, int keyLength = 4) {
        Bytes out(plain.size() + 16, 0xEE);
        int outLength = -1;
        EXPECT_EQ(aes_enc_r(plain.data(), static_cast<int>(plain.size()), "abcd", keyLength, out.data(), &outLength), 0);
        EXPECT_EQ(outLength, static_cast<int>(plain.size()) + 16);
        return out;
    }
};

// Lengths 0 to 40 cover the empty input, a part block, exact blocks at 16 and 32, and a tail after
// one or two blocks.
TEST_F(AesWrapperTest, RoundTripsEveryLengthFromZeroToForty) {
    LogCapture log;
    for (int n = 0; n <= 40; ++n) {
        Bytes plain(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) plain[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i * 37 + 1);
        Bytes cipher = EncryptWrapped(plain);
        // One spare byte holding 0xEE shows whether decryption writes beyond the n plain bytes.
        Bytes back(static_cast<std::size_t>(n) + 1, 0xEE);
        unsigned backLength = 999;
        ASSERT_EQ(aes_dec_r(cipher.data(), n + 16, "abcd", 4, back.data(), &backLength), 0) << n;
        EXPECT_EQ(backLength, static_cast<unsigned>(n)) << n;
        EXPECT_EQ(Slice(back, 0, static_cast<std::size_t>(n)), plain) << n;
        EXPECT_EQ(back[static_cast<std::size_t>(n)], 0xEE) << n << ": written past n bytes";
    }
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("Fixture12Key"), std::string::npos);
}

TEST_F(AesWrapperTest, OutputKeepsTheStoredFormat) {
    const Bytes key = ShortKey();
    const Bytes zero(16, 0);
    const Bytes ez = Encrypt(key.data(), zero.data());
    Bytes p32(32);
    for (std::size_t i = 0; i < p32.size(); ++i) p32[i] = static_cast<unsigned char>(0xA0 + i);

    // Shorter than a block: the first n bytes of E(Z), then E(the rest of E(Z), the input).
    Bytes p5 = Slice(p32, 0, 5);
    // The second block is made of 11 left-over bytes of E(Z) and the 5 input bytes, 16 together;
    // the total is 5 + 16 = 21 bytes.
    EXPECT_EQ(EncryptWrapped(p5), Cat(Slice(ez, 0, 5), Encrypt(key.data(), Cat(Slice(ez, 5, 11), p5).data())));

    // Exactly one block: E(Z), then E(C1) with C1 = E(P1).
    Bytes p16 = Slice(p32, 0, 16);
    Bytes c1 = Encrypt(key.data(), p16.data());
    EXPECT_EQ(EncryptWrapped(p16), Cat(ez, Encrypt(key.data(), c1.data())));

    // Two blocks: E(Z), C1, E(C2) with C2 = E(P2 xor C1).
    Bytes c2 = Encrypt(key.data(), Xor(Slice(p32, 16, 16), c1).data());
    EXPECT_EQ(EncryptWrapped(p32), Cat(Cat(ez, c1), Encrypt(key.data(), c2.data())));

    // One block and 4 bytes: E(Z), the first 4 bytes of C1, E(the rest of C1, T xor C1[0..4)).
    Bytes p20 = Slice(p32, 0, 20);
    // 12 left-over bytes of C1 and 4 mixed tail bytes make one full block. The output is then 16 +
    // 4 + 16 = 36 bytes, which is 20 + 16.
    Bytes stolen = Cat(Slice(c1, 4, 12), Xor(Slice(p32, 16, 4), Slice(c1, 0, 4)));
    EXPECT_EQ(EncryptWrapped(p20), Cat(Cat(ez, Slice(c1, 0, 4)), Encrypt(key.data(), stolen.data())));
}

// A length of 16 takes the key text followed by zero bytes, while 15 still takes the filled key,
// so the two outputs differ. The "abcd" argument does not enter the expected key.
TEST_F(AesWrapperTest, LongKeyLengthUsesTheBufferWithoutFill) {
    Bytes longKey(16, 0);
    std::memcpy(longKey.data(), "Fixture12Key", 12);
    const Bytes zero(16, 0);
    Bytes out = EncryptWrapped(Bytes(), 16);
    // With empty input the output is one block: E(Z) encrypted a second time.
    EXPECT_EQ(out, Encrypt(longKey.data(), Encrypt(longKey.data(), zero.data()).data()));
    EXPECT_NE(out, EncryptWrapped(Bytes(), 15));
}

TEST_F(AesWrapperTest, ShortInputAndMissingKeyFail) {
    unsigned char buf[64] = {0};
    unsigned outLength = 0;
    LogCapture log;
    // Every stored message carries 16 extra bytes, so 15 cannot be a whole one, even for empty
    // plain text.
    EXPECT_EQ(aes_dec_r(buf, 15, "k", 1, buf + 32, &outLength), -1);
    EXPECT_TRUE(log.contains("aes_dec_r inlen error[15]"));

    // The key buffer is wiped as well as the root moved, so that a key loaded earlier cannot serve
    // this call.
    fu->setResourceRoot(dir / "no_keys_here");
    std::memset(g_szKey, 0, sizeof g_szKey);
    int encLength = 0;
    EXPECT_EQ(aes_enc_r(buf, 4, "k", 1, buf + 32, &encLength), -1) << "no built-in key to fall back on";
}

}  // namespace
