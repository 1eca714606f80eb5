// The message reader and writer: little-endian fields, bounds checked against the bytes
// actually there, zero fill, fixed texts that always end in a terminator.
#include "framework/net/ByteReader.h"
#include "framework/net/ByteWriter.h"
#include "framework/net/GameMsgHead.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Builds a byte string from int values so that bytes above 127 can be listed without a narrowing
// error; the cast keeps the low eight bits. Pushing one char at a time also keeps zero bytes, at
// which a plain C string would end.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

TEST(ByteWriterTest, ZeroFillsTheWholeSpanAndWritesLittleEndian) {
    // The buffer starts as 0x5A, so bytes 14 and 15, which no write below covers, can come out
    // zero just by the writer clearing its span.
    std::string buf(16, '\x5A');
    ByteWriter writer(&buf[0], 16);
    writer.WriteI8(0, -2);
    writer.WriteU8(1, 200);
    writer.WriteI16(2, -2);
    writer.WriteU16(4, 0xA01D);
    writer.WriteI32(6, 0x01020304);
    // 1.0f is 0x3F800000 as an IEEE float, so the bytes at 10 to 13 are 0, 0, 0x80, 0x3F.
    writer.WriteF32(10, 1.0f);
    EXPECT_TRUE(writer.Ok());
    EXPECT_EQ(buf, Bytes({0xFE, 200, 0xFE, 0xFF, 0x1D, 0xA0, 4, 3, 2, 1, 0, 0, 0x80, 0x3F, 0, 0}));
}

TEST(ByteReaderTest, ReadsWhatTheWriterWrote) {
    std::string buf(24, '\0');
    ByteWriter writer(&buf[0], 24);
    writer.WriteI8(0, -1);
    // From here on the fields start at offsets 1, 3, 5, 9 and 13, so neither side may count on
    // aligned access.
    writer.WriteI16(1, -300);
    writer.WriteU16(3, 65535);
    writer.WriteI32(5, INT_MIN);
    writer.WriteF32(9, -113.25f);
    writer.WriteText(13, 8, "abc");
    ByteReader reader(buf.data(), 24);
    EXPECT_EQ(reader.ReadI8(0), -1);
    // The byte 0xFF read above as -1 gives 255 here: signedness lies in the read, not in the
    // stored data.
    EXPECT_EQ(reader.ReadU8(0), 255);
    EXPECT_EQ(reader.ReadI16(1), -300);
    EXPECT_EQ(reader.ReadU16(3), 65535);
    EXPECT_EQ(reader.ReadI32(5), INT_MIN);
    EXPECT_EQ(reader.ReadF32(9), -113.25f);
    char text[8];
    reader.ReadText(13, 8, text, sizeof text);
    EXPECT_STREQ(text, "abc");
    EXPECT_TRUE(reader.Ok());
}

// Fields that do not lie wholly inside the span: nothing is touched outside it, the read gives
// 0 and the reader (writer) reports the failure.
struct OutsideCase {
    int offset;
    int size;
};

class FieldOutsideTest : public ::testing::TestWithParam<OutsideCase> {};

// The value starts as 1, so a 0 must come from the failed read. The writer clears the 0x77 bytes
// when it is built, and -1 would leave 0xFF bytes, so a field written in part would show in the
// final comparison.
TEST_P(FieldOutsideTest, FailsWithoutTouchingBytesOutsideTheSpan) {
    const OutsideCase c = GetParam();
    std::vector<unsigned char> heap(6, 0x77);  // exactly the span: ASan sees any overrun
    ByteReader reader(heap.data(), 6);
    int value = 1;
    switch (c.size) {
    case 1: value = reader.ReadI8(c.offset); break;
    case 2: value = reader.ReadI16(c.offset); break;
    default: value = reader.ReadI32(c.offset); break;
    }
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(reader.Ok());

    ByteWriter writer(heap.data(), 6);
    switch (c.size) {
    case 1: writer.WriteI8(c.offset, -1); break;
    case 2: writer.WriteI16(c.offset, -1); break;
    default: writer.WriteI32(c.offset, -1); break;
    }
    EXPECT_FALSE(writer.Ok());
    EXPECT_EQ(heap, std::vector<unsigned char>(6, 0)) << "nothing of a failed field is written";
}

// Offset 3 with size 4 ends one byte past the six, and offset 6 starts at the end. For INT_MAX
// with 4 and INT_MAX - 1 with 2, the sum of offset and size does not fit an int, so a bounds check
// that simply adds them would overflow.
INSTANTIATE_TEST_SUITE_P(Fields, FieldOutsideTest,
                         ::testing::Values(OutsideCase{3, 4}, OutsideCase{5, 2}, OutsideCase{6, 1}, OutsideCase{-1, 1},
                                           OutsideCase{INT_MAX, 4}, OutsideCase{INT_MIN, 4}, OutsideCase{INT_MAX - 1, 2}));

TEST(ByteReaderTest, AFieldEndingAtTheLastByteFits) {
    const std::string buf = Bytes({0, 0, 1, 0, 0, 0});
    ByteReader reader(buf.data(), 6);
    EXPECT_TRUE(reader.Has(2, 4));
    EXPECT_TRUE(reader.Has(6, 0));
    // 2 + 5 = 7 exceeds the six bytes. Asking with Has does not count as a failure: Ok() is still
    // true at the end of the test.
    EXPECT_FALSE(reader.Has(2, 5));
    EXPECT_EQ(reader.ReadI32(2), 1);
    EXPECT_TRUE(reader.Ok());
}

// A null pointer makes the length 0 whatever length is passed, so later accesses fail the bounds
// check instead of reaching the pointer.
TEST(ByteReaderTest, NullOrNegativeSpansAreEmpty) {
    ByteReader none(nullptr, 40);
    EXPECT_EQ(none.Length(), 0);
    EXPECT_EQ(none.ReadU8(0), 0);
    EXPECT_FALSE(none.Ok());
    char c = 1;
    ByteReader negative(&c, -3);
    EXPECT_EQ(negative.Length(), 0);
    ByteWriter writer(nullptr, 8);
    EXPECT_EQ(writer.Size(), 0);
    writer.WriteI8(0, 1);
    EXPECT_FALSE(writer.Ok());
}

struct TextCase {
    // Becomes the last part of the test's name, so it may hold just letters, digits and
    // underscores.
    const char* name;
    std::string bytes;  // the received message
    int offset;
    int fieldSize;
    // Capacity told to ReadText, terminator included; it may be less than the 16 bytes of the real
    // buffer.
    int outSize;
    const char* expected;
    bool ok;
};

class ReadTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReadTextTest, CopiesABoundedTerminatedText) {
    const TextCase& c = GetParam();
    std::vector<char> heap(c.bytes.begin(), c.bytes.end());
    ByteReader reader(heap.data(), static_cast<int>(heap.size()));
    char out[16];
    // With no zero in the buffer beforehand, the terminator that EXPECT_STREQ relies on must come
    // from ReadText, on failure too.
    std::memset(out, 'x', sizeof out);
    reader.ReadText(c.offset, c.fieldSize, out, c.outSize);
    EXPECT_STREQ(out, c.expected);
    EXPECT_EQ(reader.Ok(), c.ok);
}

// The copy stops at the first of a terminator, the field size, the end of the message and the
// output size less one. For "abc" at offset 1 with field size 100, two bytes are left, giving "bc"
// and still success, unlike a number that is cut short. An output of 4 keeps three characters.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadTextTest,
    ::testing::Values(TextCase{"EndsAtTerminator", std::string("ab\0cd", 5), 0, 5, 16, "ab", true},
                      TextCase{"UnterminatedFieldEndsAtFieldSize", "abcdefgh", 1, 4, 16, "bcde", true},
                      TextCase{"CutToTheOutput", "abcdefgh", 0, 8, 4, "abc", true},
                      TextCase{"CutByTheReceivedEnd", "abc", 1, 100, 16, "bc", true},
                      TextCase{"FieldStartingAtTheEndFails", "abc", 3, 4, 16, "", false},
                      TextCase{"EmptyField", "abc", 0, 0, 16, "", true}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(ByteWriterTest, TextLeavesRoomForTheTerminator) {
    std::string buf(8, '\x5A');
    ByteWriter writer(&buf[0], 8);
    writer.WriteText(0, 4, "abcdef");
    // The last argument limits how much of the source is taken: two characters of "xyz", then
    // zeros up to the end of the field.
    writer.WriteText(4, 4, "xyz", 2);
    writer.WriteText(6, 2, nullptr);
    EXPECT_TRUE(writer.Ok());
    EXPECT_EQ(buf, std::string("abc\0xy\0\0", 8));
    // 6 + 4 = 10 passes the end at 8, so this text is refused whole and not shortened to the two
    // bytes left.
    writer.WriteText(6, 4, "no room");
    EXPECT_FALSE(writer.Ok());
    EXPECT_EQ(buf.substr(6), std::string(2, '\0'));
}

TEST(GameMsgHeadTest, HeadIsTagThreeAndLittleEndianIdWithZerosAround) {
    std::string msg(14, '\x5A');
    ByteWriter writer(&msg[0], 14);
    ASSERT_TRUE(WriteGameMsgHead(writer, 0xA01D));
    EXPECT_EQ(msg, Bytes({3, 0, 0, 0, 0x1D, 0xA0, 0, 0, 0, 0, 0, 0, 0, 0}));
    ByteReader reader(msg.data(), 14);
    EXPECT_EQ(ReadGameMsgId(reader), 0xA01D);
    EXPECT_TRUE(reader.Ok());
}

// The eleven bytes do contain a complete tag and the id 1 at offset 4, yet the id reads as 0: the
// whole head must be present, not just the id's own bytes.
TEST(GameMsgHeadTest, ShorterThanTheHeadFails) {
    std::string msg(11, '\0');
    ByteWriter writer(&msg[0], 11);
    EXPECT_FALSE(WriteGameMsgHead(writer, 0xA001));
    EXPECT_FALSE(writer.Ok());
    std::vector<char> heap = {3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    ByteReader reader(heap.data(), static_cast<int>(heap.size()));
    EXPECT_EQ(ReadGameMsgId(reader), 0);
    EXPECT_FALSE(reader.Ok());
}

}  // namespace
