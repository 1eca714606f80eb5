// The partner table's message codec: requests built byte for byte, notices refused below
// their last field, seats outside the table, counts and texts bounded, bytes naming no card
// skipped. Byte fixtures come from the scripted server's own writer (tests/support), not from
// the codec.
#include "partner/view/PartnerTableMsg.h"
#include "support/PartnerServerScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace ns_yulkts_Zuqhimvelo;
using FS = FrameworkServerScript;

// The codec takes a pointer and a length, so the length of the string is the only limit on what it
// may read. Tests shorten a message simply by passing a shorter string.
template <class Rec>
bool Parse(const std::string& msg, Rec* out) {
    return ParseTableMsg(msg.data(), static_cast<int>(msg.size()), out);
}

TEST(PartnerTableMsg, RequestsAreBuiltAtTheirSizesWithEveryOtherByteZero) {
    LeaveTableReq leave;
    leave.iReason = 2;
    // The first 12 bytes are the header, with the message id at byte 4, lowest byte first: 0xA003
    // is sent as 03 A0. The length is given to the string explicitly, because the text would
    // otherwise end at its first zero byte.
    EXPECT_EQ(BuildTableMsg(leave), std::string("\x03\0\0\0\x03\xA0\0\0\0\0\0\0\x02\0\0\0", 16));
    EXPECT_EQ(BuildTableMsg(ReadyReq()), std::string("\x03\0\0\0\x05\xA0\0\0\0\0\0\0", 12));
    SitReq sit;
    sit.iRoomCode = 0x01020304;
    // From here on only the part behind the 12-byte header is compared. The four different bytes
    // of the room code make a wrong byte order visible.
    EXPECT_EQ(BuildTableMsg(sit).substr(12), std::string("\x04\x03\x02\x01\0\0\0\0", 8));
    PointDemandReq alone;
    alone.iDeclare = kDeclareAlone;
    EXPECT_EQ(BuildTableMsg(alone).substr(12), std::string("\xE7\x03\0\0", 4));
    CreateRoomReq create;
    create.iCreateFlag = 3;
    create.iClubID = 6601;
    EXPECT_EQ(BuildTableMsg(create).substr(12), std::string("\x03\0\0\0\xC9\x19\0\0", 8));
    DissolveRoomReq dissolve;
    dissolve.iKind = 1;
    EXPECT_EQ(BuildTableMsg(dissolve).size(), 16u);
    GameUrgeCardReq urge;
    urge.iValue = 23;
    // The value is a single byte at offset 13, behind a seat byte that stays 0: 23 is 0x17.
    EXPECT_EQ(BuildTableMsg(urge).substr(12), std::string("\0\x17\0\0", 4));

    // A pass is a 52-byte request with an all-zero body; a play lists the bytes in order.
    EXPECT_EQ(BuildTableMsg(SendCardsReq()), FS::Msg(0xA01B, 52));
    SendCardsReq play;
    play.vcCards = {13, 14, 57, 0};
    // Card numbers are turned into wire bytes of row times 32 plus face. Number 57 is 3 * 15 + 12,
    // so row 3, face 13: 0x6D. Number 0 becomes 0x01, which keeps 0x00 free as the end of the
    // list, and the jokers 13 and 14 become 0x10 and 0x11.
    const std::string bytes = BuildTableMsg(play);
    ASSERT_EQ(bytes.size(), 52u);
    EXPECT_EQ(bytes.substr(12, 5), std::string("\x10\x11\x6D\x01\0", 5));
    EXPECT_EQ(bytes.substr(48), std::string(4, '\0'));
    // A list longer than the field or a number naming no card builds nothing.
    SendCardsReq tooLong;
    // The list has the 36 bytes from 12 to 47, in front of the last four of the message, so 37
    // cards are one too many. The builder returns an empty string rather than a shortened play.
    tooLong.vcCards.assign(37, 2);
    EXPECT_TRUE(BuildTableMsg(tooLong).empty());
    SendCardsReq noCard;
    noCard.vcCards = {28};  // face 13 of row 1: no card
    EXPECT_TRUE(BuildTableMsg(noCard).empty());

    // The voice file id is cut to its field and terminated.
    GameUserSoundReq sound;
    std::string id(300, 'v');
    // The id of 300 characters is cut to 255 plus the terminator by snprintf itself. The message
    // is then 12 + 4 + 256 = 272 bytes long and its last byte is the terminator.
    std::snprintf(sound.szFileID, sizeof sound.szFileID, "%s", id.c_str());
    const std::string voice = BuildTableMsg(sound);
    ASSERT_EQ(voice.size(), 272u);
    EXPECT_EQ(voice.substr(12, 4), std::string(4, '\0'));
    EXPECT_EQ(voice.substr(16, 255), std::string(255, 'v'));
    EXPECT_EQ(voice[271], '\0');
}

TEST(PartnerTableMsg, TheLocationRequestCarriesTheRecordFromItsByteEight) {
    GPSInfoReq gps;
    // Every byte is non-zero and different from the others, so a record shifted by even one place
    // would show at its first or last byte: 1 at offset 12 and 172 at offset 183.
    for (int i = 0; i < 172; ++i) gps.szGPS[i] = static_cast<unsigned char>(i + 1);
    const std::string msg = BuildTableMsg(gps);
    ASSERT_EQ(msg.size(), 184u);
    EXPECT_EQ(static_cast<unsigned char>(msg[12]), 1);
    EXPECT_EQ(static_cast<unsigned char>(msg[183]), 172);
}

// Each notice as the scripted server writes it, and the last byte any part of the table reads.
struct MinSizeCase {
    // Cases hold functions, so records of different types can share one table. The minimum size is
    // a length, one more than the offset of the last byte needed.
    const char* szName;
    std::function<std::string()> make;
    std::function<bool(const std::string&)> parse;
    int iMinSize;
};

template <class Rec>
std::function<bool(const std::string&)> Parser() {
    // The record's type is hidden behind a plain function that says only whether the message was
    // accepted. Each call parses into a fresh record, so nothing is left over from the call
    // before.
    return [](const std::string& msg) {
        Rec rec;
        return Parse(msg, &rec);
    };
}

std::string WithSeat(unsigned short id, int size, int seatOffset) {
    std::string msg = FS::Msg(id, size);
    // Seat 1 is a valid seat that differs from the zeros around it. The offset is counted from the
    // start of the message, header included.
    msg[static_cast<std::size_t>(seatOffset)] = 1;
    return msg;
}

TEST(PartnerTableMsg, EveryNoticeShorterThanItsLastFieldIsRefused) {
    using Script = PartnerServerScript;
    const std::vector<MinSizeCase> cases = {
        {"game info", [] { return FS::Msg(0xA001, 16); }, Parser<GameInfoRes>(), 16},
        {"player", [] { return Script::PlayerMsg(Script::Player()); }, Parser<ClientPlayerInfo>(), 392},
        {"leave", [] { return FS::Msg(0xA004, 20); }, Parser<PlayerLeaveTableNotice>(), 20},
        {"ready", [] { return WithSeat(0xA006, 16, 12); }, Parser<PlayerReadyNotice>(), 13},
        {"snapshot", [] { return Script::SnapshotMsg(Script::Snapshot()); }, Parser<GameAgainLoginRes>(), 236},
        {"sit down", [] { return WithSeat(0xA009, 28, 13); }, Parser<GameSitDownRes>(), 28},
        {"deal", [] { return Script::DealMsg({2, 3}, 1, 0, 0); }, Parser<DealCardsServer>(), 48},
        {"ask declare", [] { return WithSeat(0xA012, 16, 12); }, Parser<PointDemandServer>(), 13},
        {"declare", [] { return WithSeat(0xA014, 20, 16); }, Parser<PointDemandNotice>(), 17},
        {"report ask", [] { return WithSeat(0xA015, 24, 12); }, Parser<ReportCardServer>(), 24},
        {"report", [] { return WithSeat(0xA017, 60, 13); }, Parser<ReportCardNotice>(), 58},
        {"show ask", [] { return WithSeat(0xA018, 16, 12); }, Parser<ShowCardServer>(), 13},
        {"show", [] { return WithSeat(0xA01A, 48, 45); }, Parser<ShowCardNotice>(), 46},
        {"ask play", [] { return WithSeat(0xA01C, 16, 12); }, Parser<SendCardsServer>(), 14},
        {"play", [] { return Script::PlayMsg(1, {2}, 0, 0); }, Parser<SendCardsNotice>(), 60},
        {"clock", [] { return FS::Msg(0xA01F, 16); }, Parser<PlayCardNotice>(), 13},
        {"result", [] { return Script::ResultMsg(Script::Result()); }, Parser<GameResultServer>(), 193},
        {"teammate", [] { return WithSeat(0xA021, 14, 12); }, Parser<TeammateCards>(), 14},
        {"dissolve", [] { return WithSeat(0xA032, 20, 16); }, Parser<DissolveRoomNotice>(), 17},
        {"room end", [] { return Script::RoomEndMsg(Script::RoomEnd()); }, Parser<ClientAllGameEnd>(), 569},
        {"room cards", [] { return FS::Msg(0xA034, 24); }, Parser<ClUsedRoomCard>(), 20},
        {"room log", [] { return FS::Msg(0xA040, 172); }, Parser<ClFriendGameLog>(), 172},
        {"game log", [] { return FS::Msg(0xA041, 40); }, Parser<ClFriendOneGameLog>(), 40},
        {"urge", [] { return WithSeat(0xA042, 16, 12); }, Parser<GameUrgeCardNotice>(), 14},
        {"voice", [] { return FS::Msg(0xA044, 17); }, Parser<PlayerVoiceDate>(), 17},
        {"activity money", [] { return FS::Msg(0xFFA3, 20); }, Parser<ActiveMoneyNotice>(), 20},
    };
    for (const MinSizeCase& c : cases) {
        SCOPED_TRACE(c.szName);
        std::string msg = c.make();
        // The message has to be at least as long as the minimum, otherwise substr would silently
        // return less than the length under test.
        ASSERT_GE(static_cast<int>(msg.size()), c.iMinSize);
        EXPECT_TRUE(c.parse(msg));
        EXPECT_TRUE(c.parse(msg.substr(0, static_cast<std::size_t>(c.iMinSize))));
        // One byte less must be refused. For the ready notice, the seat at offset 12 makes 13 the
        // smallest length, and the 12 bytes of the bare header are not enough.
        EXPECT_FALSE(c.parse(msg.substr(0, static_cast<std::size_t>(c.iMinSize - 1))));
        // Byte 4 is the low byte of the id, so 0xA001 turns into 0xA041. That is the id of the
        // game log, so a parser must insist on its own id and not just on a known one.
        std::string other = msg;
        other[4] = static_cast<char>(other[4] ^ 0x40);  // another id
        EXPECT_FALSE(c.parse(other));
    }
}

TEST(PartnerTableMsg, SeatsOutsideTheTableAreRefusedAndNoneOnlyWhereAllowed) {
    struct Case {
        unsigned short iId;
        int iSize;
        int iOffset;
        int iSeat;
        bool bAccepted;
    };
    // The valid seats are 0 to 3. The value 255, for no seat, is accepted only in the player
    // record at offset 88 and in the snapshot at offset 164, while the ready and deal notices
    // refuse it.
    const std::vector<Case> cases = {
        {0xA006, 16, 12, 3, true},    {0xA006, 16, 12, 4, false},  {0xA006, 16, 12, 255, false},
        {0xA014, 20, 16, 200, false}, {0xA01C, 16, 12, 4, false},  {0xA01D, 60, 45, 0x80, false},
        {0xA002, 392, 88, 255, true}, {0xA002, 392, 88, 4, false}, {0xA007, 236, 164, 255, true},
        {0xA007, 236, 165, 7, false}, {0xA010, 48, 39, 255, false}, {0xA009, 28, 13, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.iId << " seat " << std::dec << c.iSeat);
        std::string msg = FS::Msg(c.iId, c.iSize);
        msg[static_cast<std::size_t>(c.iOffset)] = static_cast<char>(c.iSeat);
        bool ok = false;
        // A new id in the table above needs a case of its own here, since ok stays false without
        // one and a row that expects a refusal would then test nothing.
        switch (c.iId) {
            case 0xA006: ok = Parser<PlayerReadyNotice>()(msg); break;
            case 0xA014: ok = Parser<PointDemandNotice>()(msg); break;
            case 0xA01C: ok = Parser<SendCardsServer>()(msg); break;
            case 0xA01D: ok = Parser<SendCardsNotice>()(msg); break;
            case 0xA002: ok = Parser<ClientPlayerInfo>()(msg); break;
            case 0xA007: ok = Parser<GameAgainLoginRes>()(msg); break;
            case 0xA010: ok = Parser<DealCardsServer>()(msg); break;
            case 0xA009: ok = Parser<GameSitDownRes>()(msg); break;
        }
        EXPECT_EQ(ok, c.bAccepted);
    }
    // A sit result other than 0 does not check its seat.
    std::string refused = FS::Msg(0xA009, 28);
    // Byte 12 is the result and byte 13 the seat. Seat 9 is refused in the table above, where the
    // result is 0, but accepted here with result 5.
    refused[12] = 5;
    refused[13] = 9;
    GameSitDownRes sit;
    EXPECT_TRUE(Parse(refused, &sit));
    // A voice notice's seat is an i32.
    std::string voice = FS::Msg(0xA044, 20);
    // Seat 4 is the first one beyond the table. The message is long enough at 20 bytes, so it is
    // the seat that gets it refused.
    FS::PutI32(voice, 12, 4);
    PlayerVoiceDate note;
    EXPECT_FALSE(Parse(voice, &note));
}

TEST(PartnerTableMsg, CardListsEndAtTheirFirstEmptyByteAndSkipBytesNamingNoCard) {
    std::string msg = PartnerServerScript::PlayMsg(2, {}, 7, 1);
    const unsigned char list[] = {0x01, 0x0E, 0x30, 0x6D, 0x10, 0x7F, 0x11, 0x80, 0x02};
    // The bytes are laid over the empty list of a finished play notice, so the count and rank
    // behind the list stay as written and can be checked as well. The final 0x02 would give card 1
    // if reading went on past the 0x80.
    for (std::size_t i = 0; i < sizeof list; ++i) msg[12 + i] = static_cast<char>(list[i]);
    SendCardsNotice play;
    ASSERT_TRUE(Parse(msg, &play));
    // Ace of row 0, the king of row 3 and both jokers; face 14, a joker face in row 1 and
    // 0x7F name no card; 0x80 ends the list.
    EXPECT_EQ(play.vcCards, (std::vector<int>{0, 57, 13, 14}));
    EXPECT_EQ(play.iTSCount, 7);
    EXPECT_EQ(play.iRank, 1);
    // A full list of 33 cards has no end byte.
    std::string full = PartnerServerScript::PlayMsg(0, std::vector<int>(33, 5), 0, 0);
    ASSERT_TRUE(Parse(full, &play));
    // The list fills bytes 12 to 44 and the seat follows at 45, so reading has to stop at 33 by
    // count. The record was used before with four cards, so a size of exactly 33 also shows that
    // the old list is replaced.
    EXPECT_EQ(play.vcCards.size(), 33u);
}

TEST(PartnerTableMsg, CountsAreCappedAtTheirFieldsAndTheBytesReceived) {
    // Report counts at 5.
    std::string report = FS::Msg(0xA015, 24);
    report[13] = 9;
    ReportCardServer ask;
    ASSERT_TRUE(Parse(report, &ask));
    EXPECT_EQ(ask.iNum, 5);
    // The teammate's cards at 33 and at what arrived.
    std::string mate = FS::Msg(0xA021, 14 + 5);
    mate[12] = 3;
    // The count claims 200 cards, but only five bytes follow it. The list ends with the data, and
    // the notice is still accepted.
    mate[13] = static_cast<char>(200);
    for (int i = 0; i < 5; ++i) mate[14 + i] = static_cast<char>(PartnerServerScript::CardByte(2 + i));
    TeammateCards cards;
    ASSERT_TRUE(Parse(mate, &cards));
    EXPECT_EQ(cards.vcCards, (std::vector<int>{2, 3, 4, 5, 6}));
    std::string many = FS::Msg(0xA021, 14 + 40);
    many[13] = 40;
    for (int i = 0; i < 40; ++i) many[14 + i] = 3;
    ASSERT_TRUE(Parse(many, &cards));
    EXPECT_EQ(cards.vcCards.size(), 33u);
    // A hand size outside 0..33 in the snapshot is refused.
    PartnerServerScript::Snapshot s;
    // Unlike the counts above, a hand size of 34 is not cut down to 33: the whole snapshot is
    // refused.
    s.iCardCount[2] = 34;
    GameAgainLoginRes snapshot;
    EXPECT_FALSE(Parse(PartnerServerScript::SnapshotMsg(s), &snapshot));
}

TEST(PartnerTableMsg, DeclarationsAndCalledCardsMustNameACard) {
    struct Case {
        int iValue;
        bool bAccepted;
    };
    // Accepted are 0, 999 for playing alone, and bytes that name a card, such as 0x6D for the king
    // of row 3 or 0x11 for a joker. 0x0E is refused because row 0 has no face 14.
    for (const Case& c : std::vector<Case>{{0, true}, {999, true}, {0x6D, true}, {0x11, true}, {0x0E, false},
                                           {1000, false}, {-5, false}, {0x130, false}}) {
        SCOPED_TRACE(c.iValue);
        std::string msg = FS::Msg(0xA014, 20);
        FS::PutI32(msg, 12, c.iValue);
        PointDemandNotice notice;
        EXPECT_EQ(Parse(msg, &notice), c.bAccepted);
    }
    DealCardsServer deal;
    EXPECT_TRUE(Parse(PartnerServerScript::DealMsg({}, 0, 0x6D, 0), &deal));
    EXPECT_FALSE(Parse(PartnerServerScript::DealMsg({}, 0, 0x2E, 0), &deal));  // row 1, face 14
    PartnerServerScript::Snapshot s;
    // A snapshot may carry -1 in place of a called card. Any other value has to name a card, and
    // 0x3F would be face 31 of row 1, which does not exist.
    s.iCalledCard = -1;
    GameAgainLoginRes snapshot;
    EXPECT_TRUE(Parse(PartnerServerScript::SnapshotMsg(s), &snapshot));
    s.iCalledCard = 0x3F;
    EXPECT_FALSE(Parse(PartnerServerScript::SnapshotMsg(s), &snapshot));
}

TEST(PartnerTableMsg, ReceivedTextsAreCutToTheirFieldsAndTerminated) {
    PartnerServerScript::Player p;
    p.iSeat = 1;
    p.strNickName = std::string(40, 'n');
    std::string msg = PartnerServerScript::PlayerMsg(p);
    // The nickname field filled to its last byte, and the location running to the end.
    for (int i = 48; i < 80; ++i) msg[static_cast<std::size_t>(i)] = 'n';
    for (int i = 328; i < 392; ++i) msg[static_cast<std::size_t>(i)] = 'l';
    ClientPlayerInfo info;
    ASSERT_TRUE(Parse(msg, &info));
    EXPECT_EQ(std::string(info.szNickName), std::string(31, 'n'));
    EXPECT_EQ(std::string(info.szLocation), std::string(63, 'l'));
    // A voice id cut short by the message's end is read as far as it arrived.
    std::string voice = FS::Msg(0xA044, 16) + "abc";
    PlayerVoiceDate note;
    ASSERT_TRUE(Parse(voice, &note));
    EXPECT_STREQ(note.szFileID, "abc");
}

TEST(PartnerTableMsg, TheHandResultAndTheRoomEndAreReadAtTheirOffsets) {
    // Each field gets a value at a different seat, so a wrong offset or a mixed-up order of seats
    // shows as a wrong number. The negative score checks the sign as well.
    PartnerServerScript::Result r;
    r.iScoreChange[3] = -40;
    r.iMultiple[1] = 4;
    r.iEndTime = 1700001234;
    r.vcLeftCards[2] = {13, 57};
    r.iRank[0] = 2;
    r.iBankerSide[1] = 1;
    r.iResultMark = 1;
    GameResultServer result;
    ASSERT_TRUE(Parse(PartnerServerScript::ResultMsg(r), &result));
    EXPECT_EQ(result.iScoreChange[3], -40);
    EXPECT_EQ(result.iMultiple[1], 4);
    EXPECT_EQ(result.iEndTime, 1700001234);
    EXPECT_EQ(result.vcLeftCards[2], (std::vector<int>{13, 57}));
    // Seat 1 was given no cards. Its list has to stay empty although the list of seat 2 right
    // beside it is filled.
    EXPECT_TRUE(result.vcLeftCards[1].empty());
    EXPECT_EQ(result.cRank[0], 2);
    EXPECT_EQ(result.cBankerSide[1], 1);
    EXPECT_EQ(result.cResultMark, 1);

    PartnerServerScript::RoomEnd e;
    e.iValue16 = 9;
    e.iTotal[2] = -70;
    e.iSlot[23] = 5;
    // Seat 3 with slot 23 is the last cell of the score table, and the cell of seat 1 with slot 0
    // begins a row. Together they fix both the row length of 24 and the order of the two indexes.
    e.iScore[3][23] = 11;
    e.iScore[1][0] = -2;
    e.iRecordID = 314;
    e.iValue568 = 1;
    ClientAllGameEnd end;
    ASSERT_TRUE(Parse(PartnerServerScript::RoomEndMsg(e), &end));
    EXPECT_EQ(end.iValue16, 9);
    EXPECT_EQ(end.iTotal[2], -70);
    EXPECT_EQ(end.iSlot[23], 5);
    EXPECT_EQ(end.iScore[3][23], 11);
    EXPECT_EQ(end.iScore[1][0], -2);
    EXPECT_EQ(end.iRecordID, 314);
    EXPECT_EQ(end.cValue568, 1);
}

TEST(PartnerTableMsg, EveryNoticeReadsBackWhatItsBuilderWrote) {
    SendCardsNotice play;
    play.vcCards = {0, 13, 57};
    play.cSeatNum = 3;
    play.iTSCount = -1;
    play.iRank = 4;
    const std::string bytes = BuildTableMsg(play);
    SendCardsNotice back;
    ASSERT_TRUE(Parse(bytes, &back));
    EXPECT_EQ(back.vcCards, play.vcCards);
    EXPECT_EQ(back.cSeatNum, 3);
    EXPECT_EQ(back.iRank, 4);
    TeammateCards mate;
    mate.cSeatNum = 1;
    mate.vcCards = {2, 3};
    TeammateCards mateBack;
    ASSERT_TRUE(Parse(BuildTableMsg(mate), &mateBack));
    EXPECT_EQ(mateBack.vcCards, mate.vcCards);
    // A round trip alone would also pass if builder and parser shared the same mistake, so the
    // bytes are compared as well: seat 1, count 2, then cards 2 and 3 as the wire bytes 3 and 4.
    EXPECT_EQ(BuildTableMsg(mate).substr(12, 4), std::string("\x01\x02\x03\x04", 4));
}

}  // namespace
