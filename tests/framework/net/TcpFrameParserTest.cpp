/*
 * Feeds framed byte streams straight into TcpFrameParser, without sockets. Random messages are
 * framed, cut into pieces and passed to Feed, which hands finished messages to the Collect
 * callback; the result must equal what was framed, in order and with nothing pending. A second
 * test fixes the length limit at twice the receive size.
 */
#include "framework/net/TcpFrameParser.h"
#include "support/Loopback.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// `context` is the vector passed to Feed. The message is copied by its length, so zero bytes
// inside it survive, and returning true lets the parser go on.
bool Collect(void* context, char* message, int length) {
    static_cast<std::vector<std::string>*>(context)->emplace_back(message, static_cast<size_t>(length));
    return true;
}

// `count` frames with messages of random sizes 1..maxMessage (and random bytes).
std::vector<std::string> RandomMessages(std::mt19937& random, int count, int maxMessage) {
    std::uniform_int_distribution<int> size(1, maxMessage);
    // Drawn as int because the standard distribution does not support char types. All byte values
    // occur, so message bytes can look like a head.
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::string> messages;
    for (int i = 0; i < count; ++i) {
        std::string message(static_cast<size_t>(size(random)), '\0');
        for (char& c : message) c = static_cast<char>(byte(random));
        messages.push_back(message);
    }
    return messages;
}

struct Chunking {
    const char* name;
    int receiveSize;
    int maxMessage;
    int maxPiece;  // 1: one byte per receive
};

class FrameStreamTest : public ::testing::TestWithParam<Chunking> {};

TEST_P(FrameStreamTest, ThousandFramesInAnyCutsGiveTheSameMessagesInOrder) {
    const Chunking& c = GetParam();
    // A fixed seed makes a failing run repeatable.
    std::mt19937 random(20240611);
    std::vector<std::string> sent = RandomMessages(random, 1000, c.maxMessage);
    std::string stream;
    for (const std::string& m : sent) stream += loopback::Frame(m);

    TcpFrameParser parser(c.receiveSize);
    std::vector<std::string> got;
    std::uniform_int_distribution<int> piece(1, c.maxPiece);
    for (size_t at = 0; at < stream.size();) {
        // The last piece is cut down to what is left of the stream.
        size_t n = std::min(stream.size() - at, static_cast<size_t>(piece(random)));
        ASSERT_EQ(parser.Feed(stream.data() + at, static_cast<int>(n), &Collect, &got), TcpFrameParser::PARSE_OK);
        at += n;
    }
    EXPECT_EQ(parser.PendingLength(), 0);
    EXPECT_EQ(got, sent);
}

// At a receive size of 64 the longest message is 124 bytes, since its head brings the frame to
// 128.
INSTANTIATE_TEST_SUITE_P(Cuts, FrameStreamTest,
                         ::testing::Values(Chunking{"OneBytePerReceive", 4096, 300, 1},
                                           Chunking{"RandomPieces", 4096, 4096, 4096},
                                           Chunking{"LongestMessagesSmallBuffer", 64, 64, 64},
                                           Chunking{"FramesUpToTwiceTheReceiveSize", 64, 124, 64}),
                         [](const ::testing::TestParamInfo<Chunking>& info) { return info.param.name; });

TEST(TcpFrameParser, FrameOfTwiceTheReceiveSizeIsHeldWhateverPieceItStartsIn) {
    // 64-byte receives: a 128-byte frame (the longest) that starts late in a receive is kept
    // pending over two more receives and delivered; a longer one is refused on its head alone.
    std::vector<std::string> got;
    TcpFrameParser parser(64);
    EXPECT_EQ(parser.MaxFrameLength(), 128);
    const std::string longest(124, 'a');
    // 63 bytes and 128 bytes, 191 in all, go in with one Feed call and must come out as two
    // messages.
    std::string stream = loopback::Frame(std::string(59, 'f')) + loopback::Frame(longest);
    EXPECT_EQ(parser.Feed(stream.data(), static_cast<int>(stream.size()), &Collect, &got), TcpFrameParser::PARSE_OK);
    EXPECT_EQ(got, (std::vector<std::string>{std::string(59, 'f'), longest}));
    EXPECT_EQ(parser.PendingLength(), 0);

    // Only the head of a 129-byte frame is fed. The parser refuses it without waiting for the
    // body, reports the length and keeps none of the 4 bytes.
    std::string head = loopback::Frame(std::string(125, 'b')).substr(0, 4);
    EXPECT_EQ(parser.Feed(head.data(), 4, &Collect, &got), TcpFrameParser::PARSE_TOO_LONG);
    EXPECT_EQ(parser.BadLength(), 129);
    EXPECT_EQ(parser.PendingLength(), 0);
    EXPECT_EQ(got.size(), 2u);
}

}  // namespace
