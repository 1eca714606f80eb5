/*
 * Checks the store layer's helpers for hex and UTF-8 text, splitting, digests, random numbers,
 * distances, folders and code conversion, mostly with tables of inputs and expected results.
 * Output buffers are filled with a known pattern first, so a check can tell what a helper wrote
 * from what it left alone. Pure helpers run as plain tests; those that touch files or the device
 * service run on the store fixture with its scratch writable folder. The label test measures width
 * through the UTF-8 counter, so it relies on the counting test's rules.
 */
#include "framework/store/BaseGlobal.h"

#include "framework/store/ZorvCodeConvert.h"
#include "framework/store/ZorvRand.h"
#include "StoreTestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace storetest;

// The byte 0xff is negative where char is signed. The encoder has to widen it as unsigned, or it
// would print more than two digits for it.
TEST(HexText, BytesBecomeTwoDigitsInEitherCase) {
    const char bytes[] = {0x00, 0x0a, 0x7f, static_cast<char>(0xff)};
    EXPECT_EQ(CharArrayToHexString(bytes, 4), "000A7FFF");
    EXPECT_EQ(des_CharArrayToHexString(bytes, 4), "000a7fff");
    EXPECT_EQ(CharArrayToHexString(bytes, 0), "");
}

TEST(HexText, DecoderFailsOnBadTextAndNeverWritesPastItsOutput) {
    struct Case {
        const char* text;
        int length;   // 0: the text's string length
        int outSize;  // capacity given to the decoder
        bool ok;
        std::string bytes;  // written bytes (also on failure)
    };
    // Failure does not take back earlier output: "0a0g" decodes its first pair, stops at the
    // second and reports one byte. Likewise "0a1b2c" with room for 2 writes 0x0a and 0x1b, then
    // fails on the third pair.
    const Case cases[] = {
        {"0aFF", 0, 8, true, std::string("\x0a\xff", 2)},
        {"0g", 0, 8, false, ""},
        {"abc", 0, 8, false, ""},                             // odd length fails at once
        {"0a0g", 0, 8, false, "\x0a"},                        // bytes written so far are counted
        {"0a1b2c", 4, 8, true, "\x0a\x1b"},                   // explicit length
        {"0a1b2c", 0, 2, false, "\x0a\x1b"},                  // more bytes than the output holds
        {"0a1b", 0, 2, true, "\x0a\x1b"},                     // exactly the capacity
        {"", 0, 8, true, ""},
    };
    for (const Case& c : cases) {
        // Larger than the biggest capacity in the table, 8, so the byte just past the capacity is
        // still inside the array and can serve as a guard.
        char out[12];
        std::memset(out, '#', sizeof out);
        // If the decoder left the count unset, the -1 would turn into a huge length below and
        // building the string would throw.
        int written = -1;
        EXPECT_EQ(HexStringToCharArray(c.text, out, &written, c.length, c.outSize), c.ok) << c.text;
        EXPECT_EQ(std::string(out, static_cast<std::size_t>(written)), c.bytes) << c.text;
        EXPECT_EQ(out[c.outSize], '#') << c.text << ": written past the capacity";
    }
}

TEST(Utf8Text, CountingFollowsTheLeadBytes) {
    struct Case {
        const char* text;
        int count;
    };
    // The stray-byte literal is split in two because a hex escape takes every hex digit that
    // follows, and "a" is one.
    const Case cases[] = {
        {"\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97", 3},  // three Chinese characters, 9 bytes
        {"ab", 2},
        {"a\xc3\xa9", 2},
        {"\xf0\x9f\x98\x80!", 2},
        {"\x80\xbf" "a\xfe\xff", 1},  // stray continuation bytes, 0xFE and 0xFF are not counted
        {"a\xe4", 2},                 // a character cut short by the end ends the text
        {"", 0},
        {nullptr, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(BaseGlobal::GetUTF8TextNum(c.text), c.count) << (c.text ? c.text : "null");
}

// The limit counts characters, not bytes: 2 takes 6 bytes of the Chinese text, and 9 takes all
// three characters because the text ends first. The function gets no capacity, so the caller must
// provide room for the bytes and the terminator.
TEST(Utf8Text, CuttingCopiesWholeCharacters) {
    const char* zh = "\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97";
    struct Case {
        const char* text;
        int n;
        std::string out;
    };
    const Case cases[] = {
        {zh, 2, "\xe4\xb8\xad\xe6\x96\x87"},
        {zh, 0, ""},
        {zh, 9, zh},
        {"a\xe4", 5, "a\xe4"},  // never reads past the terminator
        {"ab\xc3\xa9", 3, "ab\xc3\xa9"},
    };
    for (const Case& c : cases) {
        char out[16];
        std::memset(out, '#', sizeof out);
        BaseGlobal::CutUTF8TextNum(c.text, out, c.n);
        EXPECT_STREQ(out, c.out.c_str()) << c.n;
    }
    // A negative count or a null text leaves the output alone, without even writing a terminator,
    // whereas a count of 0 writes an empty string.
    char untouched[4] = "xyz";
    BaseGlobal::CutUTF8TextNum(zh, untouched, -1);
    BaseGlobal::CutUTF8TextNum(nullptr, untouched, 2);
    EXPECT_STREQ(untouched, "xyz");
}

TEST(TextHelpers, CutStringKeepsEmptyPiecesAndTheLastOne) {
    struct Case {
        std::string text;
        const char* separator;
        std::vector<std::string> parts;
    };
    // A text with k separators gives k + 1 pieces, so the two "!@" in the fourth row give three
    // pieces, the last one empty. A separator may be longer than one character.
    const Case cases[] = {
        {"a,b,,c", ",", {"a", "b", "", "c"}},
        {"", ",", {""}},
        {"a,", ",", {"a", ""}},
        {"line1!@line2!@", "!@", {"line1", "line2", ""}},
        {"abc", "", {"abc"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> parts{"kept"};
        CutString(parts, c.text, c.separator);
        parts.erase(parts.begin());  // appended after what was there
        EXPECT_EQ(parts, c.parts) << c.text;
    }
    // The text is cut in place, so it must be a writable array and not a literal. The result tells
    // whether a line break was found, hence false on the second call.
    char text[] = "first\r\nsecond";
    EXPECT_TRUE(DeleteCharArrayEnter(text));
    EXPECT_STREQ(text, "first");
    EXPECT_FALSE(DeleteCharArrayEnter(text));
    // The caller owns the array and must free it with delete[].
    char* array = NewCharArray(5);  // 8 + 4 zeroed bytes
    EXPECT_EQ(std::string(array, 12), std::string(12, '\0'));
    delete[] array;
}

// A missing key, an unterminated string, a number and a null text all give the same empty result,
// so a caller cannot tell them apart.
TEST(TextHelpers, GetJSONFindsFlatStringValues) {
    const char* json = "{\"a\":\"1\",\"b\":\"2\"}";
    struct Case {
        const char* key;
        const char* text;
        std::string value;
    };
    const Case cases[] = {
        {"a", json, "1"},
        {"b", json, "2"},
        {"c", json, ""},
        {"a", "{\"a\":\"unterminated", ""},
        {"n", "{\"n\":5}", ""},  // only string values
        {"a", nullptr, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(BaseGlobal::GetJSON(c.key, c.text), c.value) << c.key;
}

// A label whose width is 10 per UTF-8 character.
struct FakeLabel {
    std::string text;
    struct Size {
        float width;
    };
    std::string getString() const { return text; }
    void setString(const std::string& s) { text = s; }
    // Computed from the current text on each call, so the cutter sees the label shrink as it sets
    // shorter texts. These three methods are all it needs of a label type.
    Size getContentSize() const { return Size{10.0f * BaseGlobal::GetUTF8TextNum(text.c_str())}; }
};

TEST(TextHelpers, CutTTFWidthShortensWithAnEllipsisUntilItFits) {
    struct Case {
        std::string text;
        float width;
        std::string shown;
    };
    // The dots count towards the width: "abcdefgh" is 80 wide, and three letters plus three dots
    // make exactly 60. Cutting stops at one character, so "a..." is 40 wide although the limit is
    // 10.
    const Case cases[] = {
        {"abcdefgh", 60, "abc..."},
        {"abcd", 40, "abcd"},                                  // fits already
        {"\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97", 50, "\xe4\xb8\xad\xe6\x96\x87..."},
        {"abcdef", 10, "a..."},                               // one character is left
        {"abcdef", 0.5f, "abcdef"},                           // widths below 1 are ignored
    };
    for (const Case& c : cases) {
        FakeLabel label{c.text};
        BaseGlobal::CutTTFWidth(&label, c.width);
        EXPECT_EQ(label.text, c.shown) << c.text;
    }
}

TEST(Distance, OneDegreeOfLatitudeAndIdenticalPoints) {
    // Arguments go longitude before latitude and the result is in kilometres: one degree is
    // 6371.004 * pi / 180, about 111.195.
    EXPECT_NEAR(BaseGlobal::GetDistance(116.0, 39.0, 116.0, 40.0), 111.2, 0.05);
    // For this point the law of cosines rounds to just above 1; arccos of it would be NaN.
    const double rad = 3.14159265358979323846 / 180.0, phi = 22.54 * rad;
    // Confirms that this point really rounds above 1 on the machine running the test; otherwise
    // the zero below would not exercise that case.
    ASSERT_GT(std::sin(phi) * std::sin(phi) + std::cos(phi) * std::cos(phi) * std::cos(0.0), 1.0);
    EXPECT_EQ(BaseGlobal::GetDistance(114.06, 22.54, 114.06, 22.54), 0.0);
    // Opposite points on the equator are half a circumference apart, the other end of the arccos
    // range.
    EXPECT_NEAR(BaseGlobal::GetDistance(0, 0, 180, 0), 6371.004 * 3.14159265358979323846, 1e-3);
}

TEST(Digest, MakeMD5MatchesTheRfc1321Vectors) {
    struct Case {
        std::string data;
        const char* digest;
    };
    // MD5 works on 64-byte blocks. The 62-byte row needs a second block for its padding and
    // length, and the 80-byte row has data in two blocks.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        // Room for 32 hex digits and the terminator.
        char out[33];
        EXPECT_EQ(MakeMD5(c.data.data(), static_cast<int>(c.data.size()), out), 1);
        EXPECT_STREQ(out, c.digest) << c.data;
    }
}

TEST(Random, KissSequenceFromTheInitialWords) {
    // A new generator starts from fixed words, so the sequence is repeatable; changing those words
    // or the order of the steps breaks these values.
    ZorvRandKiss kiss;
    const uint32_t expected[] = {1886043910u, 4209262739u, 4249070637u, 2813017752u, 960986723u};
    for (uint32_t value : expected) EXPECT_EQ(kiss.Next(), value);
    EXPECT_EQ(ZorvRand(0), 0u);  // no division by zero
    for (int i = 0; i < 100; ++i) EXPECT_LT(ZorvRand(6), 6u);
}

TEST_F(StoreTest, DirectoryHelpersWorkUnderTheWritableFolder) {
    writeFile(writable() + "d/a.txt", "a");
    writeFile(writable() + "d/sub/b.txt", "b");
    std::vector<std::string> files, folders;
    // The listing holds direct entries only, folders included: "d/sub" appears but "d/sub/b.txt"
    // does not. Names come back with the prefix they were asked for, relative here and absolute in
    // the third call.
    BaseGlobal::GetDirAllFiles("d", files, false);
    BaseGlobal::GetDirAllFolder("d", folders, false);
    EXPECT_EQ(files, (std::vector<std::string>{"d/a.txt", "d/sub"}));
    EXPECT_EQ(folders, (std::vector<std::string>{"d/sub"}));
    std::vector<std::string> absolute;
    BaseGlobal::GetDirAllFolder((writable() + "d").c_str(), absolute, true);
    EXPECT_EQ(absolute, (std::vector<std::string>{writable() + "d/sub"}));

    LogCapture log;
    // The folder still holds a file and a subfolder, so success means the whole tree was removed.
    // The second call finds nothing and returns -1.
    EXPECT_EQ(BaseGlobal::removeDir("d", false), 0);
    EXPECT_TRUE(log.contains(" removeDir [" + writable() + "d]"));
    EXPECT_FALSE(fu->isDirectoryExist(writable() + "d"));
    EXPECT_EQ(BaseGlobal::removeDir("d", false), -1);
    EXPECT_EQ(BaseGlobal::removeDir("", false), -1);

    // The length is passed because the first byte is zero and would end a C string. The folder "x"
    // does not exist yet, so the write has to create it.
    ASSERT_TRUE(BaseGlobal::WriteBinaryFiles("x/y.bin", "\0\1", 2));
    EXPECT_EQ(readFile(writable() + "x/y.bin"), std::string("\0\1", 2));
}

// A device that records the conversion it was asked for.
class ConvertingDevice : public FakeDevice {
public:
    ConvertingDevice() : FakeDevice("/") {}
    int ConvertToPointedCode(const char* from, const char* to, const char* in, int inLen, char*,
                             int outLen) override {
        // Records both code names and exactly inLen bytes of input, which need no terminator.
        asked = std::string(from) + ">" + to + ":" + std::string(in, static_cast<std::size_t>(inLen));
        // Returning the capacity lets the test see that the device's result reaches the caller, as
        // 8 for the 8-byte buffer.
        return outLen;
    }
    std::string asked;
};

TEST_F(StoreTest, CodeConversionGoesToTheDeviceService) {
    char out[8];
    EXPECT_EQ(ZorvCodeConvert::g2u("ab", 2, out, sizeof out), 0);  // the interface's default
    ConvertingDevice device;
    OsApiCommon::shareOsApiCommon(&device);
    EXPECT_EQ(ZorvCodeConvert::g2u("ab", 2, out, sizeof out), 8);
    EXPECT_EQ(device.asked, "gb2312>utf-8:ab");
}

}  // namespace
