// The agent's wire records read from bytes written here at their offsets: messages shorter
// than their fields, texts longer than their fields, counts beyond the records that arrived,
// and the type-46 id list.
#include "lobby_social/agent/YULKMJ_AgentMsg.h"

#include "support/AgentServerScript.h"
#include "support/LobbyWebServer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Exactly the bytes given on the heap, so that a read past them is caught by the sanitizers.
struct Exact {
    // Copies by size() and not up to a terminator, so zero bytes inside a message and texts
    // without a closing zero reach the parser unchanged.
    explicit Exact(const std::string& bytes) : data(new char[bytes.size() + 1]), length(static_cast<int>(bytes.size())) {
        std::memcpy(data.get(), bytes.data(), bytes.size());
    }
    std::unique_ptr<char[]> data;
    int length;
};

// Both builders return the number of bytes written. The one field is a 4-byte integer at +12,
// behind the header, which makes 12 + 4 = 16 bytes.
TEST(AgentMsg, RequestsCarryTheirOneFieldIn16Bytes) {
    char out[16];
    ASSERT_EQ(BuildAgentCreateRoomReq(out, sizeof out, 39), 16);
    const std::string create(out, 16);
    EXPECT_EQ(FrameworkServerScript::GetId(create), 0xA039);
    EXPECT_EQ(FrameworkServerScript::GetI32(create, 12), 39);
    ASSERT_EQ(BuildAgentDissolveRoomReq(out, sizeof out, 123456), 16);
    EXPECT_EQ(FrameworkServerScript::GetI32(std::string(out, 16), 12), 123456);
    // One byte less than the message needs: the builder reports 0 instead of writing a shortened
    // request, so a caller has to treat 0 as nothing to send.
    char small[15];
    EXPECT_EQ(BuildAgentCreateRoomReq(small, sizeof small, 1), 0);
}

// In these cases the first argument shows in the lowest bit: 25 and 39 are odd with 1, 52 is even
// with 0. The room list reads its option back from that same bit.
TEST(AgentMsg, PackedOptions) {
    EXPECT_EQ(PackAgentRoomOption(1, 0, 0), 25);
    EXPECT_EQ(PackAgentRoomOption(0, 2, 2), 52);
    EXPECT_EQ(PackAgentRoomOption(1, 1, 1), 39);
}

// The result byte at +12 decides how much must have arrived. A success needs its numeric fields up
// to the last one, while a failure is accepted from 13 bytes on, with whatever text follows.
TEST(AgentMsg, CreateAnswerIsReadOnlyWithTheFieldsItsResultNeeds) {
    AgentServerScript::CreateRoomRes ok;
    ok.iRoomCode = 9;
    ok.iOptionBits = 3;
    ok.iPlayerCount = 4;
    ok.iGameNum = 8;
    ok.iRoomCards = 2;
    const std::string whole = AgentServerScript::CreateRoomResMsg(ok);
    AgentCreateRoomRes res;
    Exact full(whole);
    ASSERT_TRUE(ParseAgentCreateRoomRes(full.data.get(), full.length, &res));
    EXPECT_EQ(res.iRoomCode, 9);
    EXPECT_EQ(res.iRoomCards, 2);
    Exact cut(whole.substr(0, 299));
    EXPECT_FALSE(ParseAgentCreateRoomRes(cut.data.get(), cut.length, &res)) << "a success without its last field";
    // Twelve bytes are the header alone. Without the result byte the parser cannot tell a success
    // from a failure, so it refuses the message.
    Exact head(whole.substr(0, 12));
    EXPECT_FALSE(ParseAgentCreateRoomRes(head.data.get(), head.length, &res));

    AgentServerScript::CreateRoomRes failed;
    // The result is a single byte read as signed, so -2 must come back as -2 and not as 254.
    failed.iResult = -2;
    failed.strError = std::string(5000, 'e');
    Exact longText(AgentServerScript::CreateRoomResMsg(failed));
    ASSERT_TRUE(ParseAgentCreateRoomRes(longText.data.get(), longText.length, &res));
    EXPECT_EQ(res.iResult, -2);
    // The text starts at +13, right after the result byte, and its field ends at +268: 268 - 13 =
    // 255 characters are taken from the 5000 sent.
    EXPECT_EQ(std::string(res.szError), std::string(255, 'e')) << "the text ends where +268 begins";
    Exact bare(whole.substr(0, 12) + std::string(1, '\x05'));  // a failure with no text at all
    ASSERT_TRUE(ParseAgentCreateRoomRes(bare.data.get(), bare.length, &res));
    EXPECT_STREQ(res.szError, "");
    // Here the message ends before any zero byte. The copy has to stop at the received length, 16
    // - 13 = 3 characters, and add the terminator itself.
    Exact unterminated(whole.substr(0, 12) + std::string(1, '\x05') + "abc");
    ASSERT_TRUE(ParseAgentCreateRoomRes(unterminated.data.get(), unterminated.length, &res));
    EXPECT_STREQ(res.szError, "abc");
}

// The text is the last part of this answer and may be missing, but the 24 bytes before it may not:
// 24 bytes parse with an empty text, 23 are refused. A long text is cut to leave room for the
// terminator.
TEST(AgentMsg, DissolveAnswerTextIsCopiedBounded) {
    AgentDissolveRoomRes res;
    Exact longText(AgentServerScript::DissolveRoomResMsg(1, 77, 3, std::string(6000, 'd')));
    ASSERT_TRUE(ParseAgentDissolveRoomRes(longText.data.get(), longText.length, &res));
    EXPECT_EQ(res.iRoomCode, 77);
    EXPECT_EQ(res.iRefund, 3);
    EXPECT_EQ(std::strlen(res.szText), static_cast<std::size_t>(AGENT_TEXT_SIZE - 1));
    Exact noText(AgentServerScript::DissolveRoomResMsg(0, 77, 3, "").substr(0, 24));
    ASSERT_TRUE(ParseAgentDissolveRoomRes(noText.data.get(), noText.length, &res));
    EXPECT_STREQ(res.szText, "");
    Exact tooShort(AgentServerScript::DissolveRoomResMsg(0, 77, 3, "").substr(0, 23));
    EXPECT_FALSE(ParseAgentDissolveRoomRes(tooShort.data.get(), tooShort.length, &res));
}

// The number taken is the smaller of the announced count and the whole 16-byte records after +16,
// and a negative count gives none. With count 5 and 56 bytes, (56 - 16) / 16 = 2 records are read
// and the 8 left over are ignored.
TEST(AgentMsg, ServerListTakesOnlyTheRecordsThatArrivedWhole) {
    const struct {
        int count;
        int records;
        int tail;  // bytes of a record cut short
        std::size_t taken;
    } cases[] = {{2, 2, 0, 2}, {5, 2, 8, 2}, {1, 2, 0, 1}, {0, 1, 0, 0}, {-1, 0, 0, 0}, {-7, 1, 0, 0},
                 {2000000000, 1, 15, 1}};
    for (const auto& c : cases) {
        // The count of 2000000000 times 16 does not fit a 32-bit int, so a length check that
        // multiplies the count would overflow. The bytes received must set the limit.
        std::string msg = FrameworkServerScript::Msg(0xFF12, 16 + 16 * c.records + c.tail);
        FrameworkServerScript::PutI32(msg, 12, c.count);
        // The port lies at +4 of its record. Numbering the ports from 1000 shows that the records
        // are read at the right stride and kept in order.
        for (int i = 0; i < c.records; ++i) FrameworkServerScript::PutI32(msg, 16 + 16 * static_cast<std::size_t>(i) + 4, 1000 + i);
        Exact bytes(msg);
        std::vector<ClientServerInfo> servers;
        ASSERT_TRUE(ParseAgentServerList(bytes.data.get(), bytes.length, &servers)) << c.count;
        ASSERT_EQ(servers.size(), c.taken) << c.count;
        for (std::size_t i = 0; i < servers.size(); ++i) EXPECT_EQ(servers[i].iServerPort, 1000 + static_cast<int>(i));
    }
    // The count occupies +12 to +15, so 15 bytes cut it short. That is a failed parse, unlike a
    // count of zero or less, which succeeds with an empty list.
    Exact noCount(FrameworkServerScript::Msg(0xFF12, 15));
    std::vector<ClientServerInfo> servers;
    EXPECT_FALSE(ParseAgentServerList(noCount.data.get(), noCount.length, &servers));
}

TEST(AgentMsg, RoomRecordsAreReadWithinTheRecordsReceivedAndTheirBuffer) {
    // One open-room record: 4 + 4 + 4 + 128 + 4 + 64 = 208 bytes. The second integer packs two
    // values: 16 << 8 | 2 is 4098, read back as 16 games and progress 2. Of the option 0x11 just
    // bit 0 is kept.
    std::string record = LobbyAnswer().I32(5).I32(16 << 8 | 2).I32(3).Text("A^&*B", 128).I32(0x11).Text("1,2", 64).Bytes();
    ASSERT_EQ(record.size(), 208u);
    // Three records are announced, but the third has 100 of its 208 bytes, so two are read.
    std::string states = LobbyAnswer().I32(0).I32(3).Raw(record).Raw(record).Raw(record.substr(0, 100)).Bytes();
    Exact bytes(states);
    std::vector<AgentRecordState> open;
    ASSERT_TRUE(ReadAgentRoomStateRes(bytes.data.get(), bytes.length, &open));
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].iGameNum, 16);
    EXPECT_EQ(open[0].iProgress, 2);
    EXPECT_TRUE(open[0].bStarted);
    EXPECT_EQ(open[0].iOptionBit, 1);
    EXPECT_STREQ(open[0].szNames, "A^&*B");

    // A finished room's texts filling their fields are terminated inside them.
    std::string finished = LobbyAnswer().Raw(std::string(20, 't')).I32(8).I32(0).Raw(std::string(260, 'n'))
                               .Raw(std::string(64, 's')).Raw(std::string(64, 'u')).Bytes();
    Exact result(LobbyAnswer().I32(0).I32(-4).Raw(finished).Bytes());
    std::vector<AgentRoomResultData> done;
    ASSERT_TRUE(ReadAgentRoomResultRes(result.data.get(), result.length, &done));
    EXPECT_TRUE(done.empty()) << "a negative count reads no record";
    Exact one(LobbyAnswer().I32(0).I32(1).Raw(finished).Bytes());
    ASSERT_TRUE(ReadAgentRoomResultRes(one.data.get(), one.length, &done));
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].iRoomCode, 8);
    // The 20, 260 and 64 byte fields arrive without a zero byte. Each loses its last character to
    // the terminator, giving 19, 259 and 63; otherwise a text would run on into the next field.
    EXPECT_EQ(std::strlen(done[0].szText), 19u);
    EXPECT_EQ(std::strlen(done[0].szNickNames), 259u);
    EXPECT_EQ(std::strlen(done[0].szUserIds), 63u);

    // Never more than the answer buffer holds, whatever arrived (49 open rooms).
    std::string many = LobbyAnswer().I32(0).I32(60).Bytes();
    // Here 60 records are both announced and received, so neither the count nor the length limits
    // the read. What stops it at 49 is the reader's own upper bound.
    for (int i = 0; i < 60; ++i) many += record;
    Exact big(many);
    ASSERT_TRUE(ReadAgentRoomStateRes(big.data.get(), big.length, &open));
    EXPECT_EQ(open.size(), 49u);
}

}  // namespace
