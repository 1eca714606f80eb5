// The three-seat table messages: exact sizes, field offsets and zero fill of every message,
// golden bytes of a few, and what a short or malformed notice does.
#include "ddz/view/DdzTableMsg.h"

#include "DdzMsgTestUtil.h"
#include "engine/media/MediaTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ns_ddz_Zuqhimvelo;
using ddzmsg_test::Hex;
using ddzmsg_test::ParsesExactly;
using ddzmsg_test::Patch;

// --- Every message: size, head, field offsets, zero fill, round trip, shortest accepted ---

using Spans = std::vector<std::pair<int, int>>;  // (offset, width) of every field named

// Checks the table messages from several sides. A table with one MsgCase per message drives the
// parameterized tests of size, head, offsets, round trip and shortest length; a second table
// patches single bytes of valid messages and expects a rejection with one log line. Hand-written
// wire bytes pin the format independently of the builder, which a round trip alone could not do,
// since builder and parser might agree on the same mistake. The remaining tests cover card lists,
// cut texts, optional seats, refused builds and the room-log helpers.
struct MsgCase {
    std::string name;
    unsigned short id;
    int size;     // on the wire
    int minSize;  // the shortest message accepted
    Spans spans;
    std::string built;  // built from a record with every field set
    // Hides the record type, so that one non-template test body can parse and rebuild any message;
    // false means the parser refused it, and rebuilt is then left alone.
    std::function<bool(const std::string& msg, std::string* rebuilt)> reparse;
};

// Builds the wire bytes once, when the case is made. The spans are given by hand rather than taken
// from the builder, so they act as a second statement of the layout.
template <class Rec>
MsgCase Case(const char* name, unsigned short id, int size, int minSize, Spans spans, const Rec& full) {
    MsgCase c{name, id, size, minSize, std::move(spans), BuildTableMsg(full), nullptr};
    c.reparse = [](const std::string& msg, std::string* rebuilt) {
        Rec rec;
        if (!ParsesExactly(msg, &rec)) return false;
        *rebuilt = BuildTableMsg(rec);
        return true;
    };
    return c;
}

// Rec is named by the caller and Fill is deduced, so a generic lambda can set just the fields a
// case needs; the others keep the record's defaults.
template <class Rec, class Fill>
Rec Make(Fill fill) {
    Rec rec;
    fill(rec);
    return rec;
}

// Each span must come out with at least one nonzero byte, so the records avoid values such as seat
// 0 or result 0 where these would fill a whole span. A span left at zero would look the same as a
// field that was never written.
std::vector<MsgCase> AllMessages() {
    // Seventeen cards fill the deal's 17-byte list exactly. They include both ends of the number
    // range, 0 and 59, and the two numbers 13 and 14 that do not follow the byte sequence of 0 to
    // 12.
    const std::vector<int> hand = {0, 1, 13, 14, 15, 27, 59, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    return {
        Case("LeaveTable", 0xA003, 16, 16, {{12, 4}}, Make<LeaveTableReq>([](auto& r) { r.iReason = 2; })),
        Case("Ready", 0xA005, 12, 12, {}, ReadyReq()),
        Case("Sit", 0xA008, 20, 20, {{12, 4}}, Make<SitReq>([](auto& r) { r.iRoomCode = 345678; })),
        Case("GPSInfo", 0xA00A, 184, 184, {{12, 4}, {16, 4}, {24, 32}, {56, 32}, {88, 64}, {152, 32}},
             Make<GPSInfoReq>([](auto& r) {
                 r.fLongitude = 113.25f;
                 r.fLatitude = 23.125f;
                 std::strcpy(r.szCity, "广州市");
                 std::strcpy(r.szDistrict, "天河区");
                 std::strcpy(r.szStreet, "体育西路");
                 std::strcpy(r.szStreetNum, "101号");
             })),
        Case("PointDemandReq", 0xA013, 16, 16, {{12, 4}}, Make<PointDemandReq>([](auto& r) { r.iBtnIndex = 3; })),
        Case("SendCardsReq", 0xA01B, 36, 36, {{12, 20}, {32, 4}},
             Make<SendCardsReq>([](auto& r) { r.vcCards = {2, 17, 32, 47}; })),
        Case("CreateRoom", 0xA030, 24, 24, {{12, 4}, {16, 4}, {20, 4}}, Make<CreateRoomReq>([](auto& r) {
                 r.iCreateValue = 2;
                 r.iRuleTypeZero = 1;
                 r.iClubID = 8801;
             })),
        Case("DissolveReq", 0xA031, 16, 16, {{12, 4}}, Make<DissolveRoomReq>([](auto& r) { r.iKind = 3; })),
        Case("UrgeReq", 0xA042, 16, 16, {{13, 1}}, Make<GameUrgeCardReq>([](auto& r) { r.iPhrase = 3; })),
        Case("SoundReq", 0xA043, 272, 272, {{13, 259}},
             Make<GameUserSoundReq>([](auto& r) { std::strcpy(r.szFileID, "0fa3c9e2-voice"); })),
        Case("GameInfo", 0xA001, 16, 16, {{12, 4}}, Make<GameInfoRes>([](auto& r) { r.iGameType = 1; })),
        Case("PlayerInfo", 0xA002, 392, 392,
             {{12, 4}, {16, 32}, {48, 32}, {80, 4}, {84, 4}, {88, 1}, {89, 1}, {90, 1}, {91, 1}, {92, 1}, {93, 20},
              {113, 200}, {316, 4}, {320, 4}, {324, 4}, {328, 64}},
             ddzmsg_test::Player(70001, 2, "东风")),
        Case("LeaveNotice", 0xA004, 24, 22, {{12, 4}, {16, 4}, {21, 1}}, Make<PlayerLeaveTableNotice>([](auto& r) {
                 // The full message is 24 bytes, but 22 are enough: the last field is one byte at
                 // +21, and what follows is padding that a sender may leave out.
                 r.iKind = 10;
                 r.iUserID = 70001;
                 r.cShowMsg = 1;
             })),
        Case("ReadyNotice", 0xA006, 16, 13, {{12, 1}}, Make<PlayerReadyNotice>([](auto& r) { r.cSeatNum = 2; })),
        Case("Reconnect", 0xA007, 164, 164,
             {{12, 4}, {20, 4}, {24, 4}, {28, 4}, {32, 4}, {36, 3}, {39, 20}, {79, 20}, {99, 3}, {102, 3}, {105, 1},
              {106, 1}, {107, 1}, {128, 4}, {132, 4}, {136, 4}, {140, 4}, {144, 12}, {156, 4}, {160, 4}},
             Make<GameAgainLoginRes>([&](auto& r) {
                 r.iGameType = 1;
                 r.iTableState = 4;
                 r.iMultiple = 4;
                 r.iBasePoint = 2;
                 r.iBombCount = 1;
                 r.vcBaseCards = {13, 14, 59};
                 // Twenty cards use all of +39 to +58, so the list has no zero byte to end it.
                 r.vcHandCards = std::vector<int>(20, 5);
                 r.vcTableCards = {20, 35};
                 // Seat 1 stays at zero on purpose here and in the dissolve states; the span test
                 // asks for one nonzero byte per span, not one per seat.
                 r.cBidPoint[0] = 1;
                 r.cBidPoint[2] = 3;
                 r.cLeftCardNum[0] = 17;
                 // Twenty is the highest count the parser takes; the malformed cases show 21 being
                 // refused.
                 r.cLeftCardNum[1] = 20;
                 r.cLeftCardNum[2] = 2;
                 // These three seats are single-byte spans, so seat 0 would fail the nonzero
                 // check.
                 r.cLandOwnerSeat = 1;
                 r.cTurnSeat = 2;
                 r.cLastSendSeat = 1;
                 r.iRoomID = 123456;
                 r.iGamesLeft = 5;
                 r.iGamesTotal = 8;
                 r.iDissolveSeconds = 120;
                 r.iDissolveState[0] = 2;
                 r.iDissolveState[2] = 1;
                 r.iScoreCap = 64;
                 r.iClubID = 8801;
             })),
        Case("SitDown", 0xA009, 32, 32, {{12, 1}, {13, 1}, {16, 4}, {20, 4}, {24, 4}, {28, 4}},
             Make<GameSitDownRes>([](auto& r) {
                 // A result of 0 would leave the one-byte span at +12 empty and fail the offset
                 // test.
                 r.cResult = 2;
                 r.cSeatNum = 1;
                 r.iRoomID = 123456;
                 r.iGameNum = 8;
                 r.iScoreCap = 32;
                 r.iClubID = 8801;
             })),
        Case("Deal", 0xA010, 36, 36, {{12, 17}, {29, 1}, {30, 1}, {32, 4}}, Make<DealCardsServer>([&](auto& r) {
                 r.vcCards = hand;
                 r.cMarkerSeat = 2;
                 // Written as byte 0x2D at +30, right behind the marker seat at +29; +31 is
                 // padding before the base point.
                 r.iMarkerCard = 27;
                 r.iBasePoint = 3;
             })),
        Case("LandOwner", 0xA011, 24, 24, {{12, 4}, {20, 1}, {21, 3}}, Make<LandOwnerNotice>([](auto& r) {
                 r.iBasePoint = 3;
                 r.cLandOwnerSeat = 1;
                 r.vcBaseCards = {13, 0, 44};
             })),
        Case("BidTurn", 0xA012, 16, 13, {{12, 1}}, Make<PointDemandServer>([](auto& r) { r.cSeatNum = 1; })),
        Case("BidNotice", 0xA014, 20, 17, {{12, 4}, {16, 1}}, Make<PointDemandNotice>([](auto& r) {
                 r.iPoints = 2;
                 r.cSeatNum = 2;
             })),
        Case("PlayTurn", 0xA01C, 16, 13, {{12, 1}}, Make<SendCardsServer>([](auto& r) { r.cSeatNum = 2; })),
        Case("PlayNotice", 0xA01D, 40, 33, {{12, 20}, {32, 1}}, Make<SendCardsNotice>([](auto& r) {
                 r.vcCards = {3, 18, 33};
                 r.cSeatNum = 1;
             })),
        Case("Result", 0xA020, 88, 88, {{12, 12}, {24, 20}, {44, 20}, {64, 20}, {84, 1}, {85, 1}, {86, 1}, {87, 1}},
             Make<SanRenGameResultServer>([](auto& r) {
                 r.iScoreChange[0] = 8;
                 r.iScoreChange[1] = -4;
                 r.iScoreChange[2] = -4;
                 // The three lists hold 1, 20 and 2 cards, yet each takes 20 bytes, so a list that
                 // was not padded to its full width would shift the ones behind it.
                 r.vcLeftCards[0] = {1};
                 r.vcLeftCards[1] = std::vector<int>(20, 9);
                 r.vcLeftCards[2] = {13, 14};
                 r.cSpringKind = 2;
                 r.cBombCount = 2;
                 r.cRocket = 1;
                 r.cCapReached = 1;
             })),
        Case("DissolveNotice", 0xA032, 24, 24, {{12, 4}, {16, 1}, {20, 4}}, Make<DissolveRoomNotice>([](auto& r) {
                 r.iKind = 1;
                 r.cSeatNum = 2;
                 r.iSeconds = 300;
             })),
        Case("RoomEnd", 0xA033, 72, 72, {{16, 4}, {20, 12}, {32, 12}, {44, 12}, {56, 12}, {68, 4}},
             Make<SanRenClientAllGameEnd>([](auto& r) {
                 r.iEndTime = 1700000000;
                 for (int s = 0; s < 3; ++s) {
                     r.iTotalScore[s] = 10 * (s + 1);
                     r.iWinCount[s] = s + 1;
                     r.iLoseCount[s] = s + 2;
                     r.iLandOwnerCount[s] = s + 3;
                 }
                 r.iFreeRoom = 1;
             })),
        Case("RoomCard", 0xA034, 24, 20, {{16, 4}}, Make<ClUsedRoomCard>([](auto& r) { r.iRoomCard = 25; })),
        Case("InviteText", 0xA035, 140, 13, {{12, 128}},
             Make<GameInviteText>([](auto& r) { std::strcpy(r.szText, "房间号123456，快来一起斗地主"); })),
        Case("RoomLog", 0xA040, 172, 172, {{12, 4}, {16, 4}, {20, 4}, {28, 32}, {60, 32}, {92, 32}, {124, 12}},
             ddzmsg_test::RoomLog()),
        Case("GameLog", 0xA041, 40, 40, {{12, 4}, {16, 4}, {20, 4}, {24, 12}}, ddzmsg_test::GameLog()),
        Case("UrgeNotice", 0xA042, 16, 14, {{12, 1}, {13, 1}}, Make<GameUrgeCardNotice>([](auto& r) {
                 r.cSeatNum = 2;
                 r.cPhrase = 3;
             })),
        Case("SoundNotice", 0xA043, 272, 14, {{12, 1}, {13, 259}}, Make<GameUserSoundNotice>([](auto& r) {
                 r.cSeatNum = 1;
                 std::strcpy(r.szFileID, "0fa3c9e2-voice");
             })),
    };
}

class EveryMessageTest : public ::testing::TestWithParam<MsgCase> {};

// Proves the layout without parsing: a field at the wrong offset leaves its own span zero or puts
// a nonzero byte where no span reaches.
TEST_P(EveryMessageTest, HasItsExactSizeHeadAndZerosOutsideItsFields) {
    const MsgCase& c = GetParam();
    // Must be fatal, because the loops below index the message by the sizes and spans of the case.
    ASSERT_EQ(static_cast<int>(c.built.size()), c.size);
    // The head is 12 bytes: four fixed ones, the id with its low byte first, and six zeros. Id
    // 0xA008 gives 08 A0 at +4.
    const std::string head = Hex("03 00 00 00") + std::string{static_cast<char>(c.id & 0xFF), static_cast<char>(c.id >> 8)} +
                             std::string(6, '\0');
    EXPECT_EQ(c.built.substr(0, 12), head);
    std::vector<bool> named(c.built.size(), false);
    for (const auto& span : c.spans) {
        bool any = false;
        // One nonzero byte is enough, as small numbers leave the upper bytes of a 4-byte field at
        // zero: 3 is written as 03 00 00 00.
        for (int i = span.first; i < span.first + span.second; ++i) {
            named[i] = true;
            any = any || c.built[i] != 0;
        }
        EXPECT_TRUE(any) << "the field at +" << span.first << " was not written there";
    }
    // Starts behind the head, which was compared as a whole above.
    for (int i = 12; i < c.size; ++i) {
        if (!named[i]) {
            EXPECT_EQ(c.built[i], 0) << "byte +" << i << " is named by no field";
        }
    }
}

// Comparing bytes covers all fields at once: a field the parser dropped would fall back to its
// default and change the rebuilt message.
TEST_P(EveryMessageTest, ParsesBackToTheSameBytes) {
    const MsgCase& c = GetParam();
    std::string rebuilt;
    ASSERT_TRUE(c.reparse(c.built, &rebuilt));
    EXPECT_EQ(rebuilt, c.built);
}

TEST_P(EveryMessageTest, ShorterThanItsMinimumIsRejectedWithoutReadingPastTheEnd) {
    const MsgCase& c = GetParam();
    mediatest::LogCapture log;
    std::string rebuilt;
    // Length 0 is included, where the buffer's data pointer may be null; the parser must refuse
    // that too, and log it like any other short message.
    for (int length = 0; length < c.minSize; ++length) {
        EXPECT_FALSE(c.reparse(c.built.substr(0, length), &rebuilt)) << "length " << length;
    }
    // One line per rejected length. A ready notice with a minimum of 13 is tried at lengths 0 to
    // 12, which makes 13 lines.
    EXPECT_EQ(log.lines().size(), static_cast<size_t>(c.minSize));
    if (c.minSize > 0) {
        EXPECT_TRUE(log.contains("below minimum[" + std::to_string(c.minSize) + "]"));
    }
    // Where the minimum lies below the full size, this also shows that missing trailing bytes are
    // accepted: an invite text of 140 bytes may arrive as 13, the head and one byte of text.
    EXPECT_TRUE(c.reparse(c.built.substr(0, c.minSize), &rebuilt)) << "the shortest message accepted";
}

// gtest needs unique names made of letters, digits and underscores. The ids would not do, since a
// request and its notice can share one, as 0xA042 and 0xA043 do.
INSTANTIATE_TEST_SUITE_P(Messages, EveryMessageTest, ::testing::ValuesIn(AllMessages()),
                         [](const ::testing::TestParamInfo<MsgCase>& info) { return info.param.name; });

TEST(DdzTableMsgTest, DefaultRecordsBuildHeadAndZeros) {
    // Records whose defaults say "none" (-1) write 0xFF there; every other byte is 0.
    EXPECT_EQ(BuildTableMsg(SitReq()), Hex("03 00 00 00 08 A0 00 00 00 00 00 00 | 00 00 00 00 00 00 00 00"));
    // Six bytes of head written out plus 30 zeros give the 36 bytes of the message.
    EXPECT_EQ(BuildTableMsg(SendCardsReq()), Hex("03 00 00 00 1B A0") + std::string(30, '\0'));
    std::string info = BuildTableMsg(ClientPlayerInfo());
    ASSERT_EQ(info.size(), 392u);
    EXPECT_EQ(static_cast<unsigned char>(info[88]), 0xFF);
    // The seat's 0xFF is checked on its own and then cleared, so that the remaining 386 bytes, 392
    // less the six of marker and id, can be compared with zeros in one step.
    info[88] = 0;
    EXPECT_EQ(info.substr(6), std::string(386, '\0'));
}

// --- Golden bytes ---

TEST(DdzTableMsgTest, SitRequestBytes) {
    // 123456 is 0x0001E240, sent low byte first as 40 E2 01 00. The four bytes behind the room
    // code stay zero.
    SitReq sit;
    sit.iRoomCode = 123456;
    EXPECT_EQ(BuildTableMsg(sit), Hex("03 00 00 00 08 A0 00 00 00 00 00 00 | 40 E2 01 00 | 00 00 00 00"));
}

TEST(DdzTableMsgTest, DealBytes) {
    // A card byte holds the row in its upper three bits and the face in the lower five. Faces 1 to
    // 13 are positions 0 to 12 of a row and faces 0x10 and 0x11 are positions 13 and 14; the
    // number is row * 15 + position. So 0x0D is 12, 0x10 is 13, 0x21 is 15, and the marker 0x2D is
    // 15 + 12 = 27.
    const std::string wire = Hex(
        "03 00 00 00 10 A0 00 00 00 00 00 00 |"
        "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 10 11 21 22 | 02 | 2D | 00 | 03 00 00 00");
    DealCardsServer deal;
    ASSERT_TRUE(ParsesExactly(wire, &deal));
    EXPECT_EQ(deal.vcCards, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(deal.cMarkerSeat, 2);
    EXPECT_EQ(deal.iMarkerCard, 27);  // king of row 1
    EXPECT_EQ(deal.iBasePoint, 3);
    EXPECT_EQ(BuildTableMsg(deal), wire);
}

TEST(DdzTableMsgTest, PlayNoticeBytes) {
    // Four threes, one of each row (a bomb), played by seat 1; the view's own copy is 40 bytes.
    const std::string wire = Hex(
        "03 00 00 00 1D A0 00 00 00 00 00 00 |"
        "23 43 63 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 | 01 00 00 00 | 00 00 00 00");
    SendCardsNotice play;
    ASSERT_TRUE(ParsesExactly(wire, &play));
    // Face 3 is position 2 of each row: 0x23 is 15 + 2, 0x43 is 30 + 2, 0x63 is 45 + 2 and 0x03 is
    // 2. The list keeps the order of the wire instead of sorting.
    EXPECT_EQ(play.vcCards, (std::vector<int>{17, 32, 47, 2}));
    EXPECT_EQ(play.cSeatNum, 1);
    EXPECT_EQ(BuildTableMsg(play), wire);
}

TEST(DdzTableMsgTest, HandResultBytes) {
    const std::string wire = Hex(
        "03 00 00 00 20 A0 00 00 00 00 00 00 |"
        "04 00 00 00 FE FF FF FF FE FF FF FF |"
        "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 |"
        "11 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 |"
        "0D 2D 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 |"
        "01 01 00 01");
    SanRenGameResultServer result;
    ASSERT_TRUE(ParsesExactly(wire, &result));
    EXPECT_EQ(result.iScoreChange[0], 4);
    // FE FF FF FF is -2 as a signed 32-bit number with its low byte first.
    EXPECT_EQ(result.iScoreChange[1], -2);
    EXPECT_EQ(result.iScoreChange[2], -2);
    // A zero in the first byte ends the list at once, so a player without cards gives an empty
    // vector, not an error.
    EXPECT_TRUE(result.vcLeftCards[0].empty());
    EXPECT_EQ(result.vcLeftCards[1], std::vector<int>{14});
    EXPECT_EQ(result.vcLeftCards[2], (std::vector<int>{12, 27}));
    EXPECT_EQ(result.cSpringKind, 1);
    EXPECT_EQ(result.cBombCount, 1);
    EXPECT_EQ(result.cRocket, 0);
    EXPECT_EQ(result.cCapReached, 1);
    EXPECT_EQ(BuildTableMsg(result), wire);
}

// --- Card lists ---

TEST(DdzTableMsgTest, PlayNoticeWhoseFirstByteIsZeroIsAPass) {
    std::string wire = BuildTableMsg(Make<SendCardsNotice>([](auto& r) { r.cSeatNum = 2; }));
    wire = Patch(wire, 13, {0x23, 0x43});  // bytes after the terminator are not cards
    SendCardsNotice play;
    ASSERT_TRUE(ParsesExactly(wire, &play));
    EXPECT_TRUE(play.vcCards.empty());
    EXPECT_EQ(play.cSeatNum, 2);
}

// A list ends at the first byte that is zero or negative, or after its 20 bytes if there is none.
TEST(DdzTableMsgTest, ListWithoutTerminatorHoldsTwentyCardsAndANegativeByteEndsOne) {
    SendCardsNotice play;
    play.vcCards = std::vector<int>(20, 59);
    std::string wire = BuildTableMsg(play);
    ASSERT_TRUE(ParsesExactly(wire, &play));
    EXPECT_EQ(play.vcCards, std::vector<int>(20, 59));
    // 0x80 is negative as a signed byte, so it ends the list instead of being reported as an
    // unknown card. The cards at +12 and +13 remain, and they replace the twenty the record held
    // before.
    ASSERT_TRUE(ParsesExactly(Patch(wire, 14, {0x80}), &play));
    EXPECT_EQ(play.vcCards, (std::vector<int>{59, 59}));
}

TEST(DdzTableMsgTest, DealWithoutMarkerCardMayNameNoSeat) {
    std::string wire = BuildTableMsg(Make<DealCardsServer>([](auto& r) {
        r.vcCards = {2, 3};
        r.cMarkerSeat = -1;
    }));
    // Zero at +30 stands for no marker card. That is what makes seat -1 acceptable here; with a
    // marker present the same seat is refused, as DealMarkerAtNoSeat shows.
    EXPECT_EQ(wire[30], 0);
    DealCardsServer deal;
    ASSERT_TRUE(ParsesExactly(wire, &deal));
    EXPECT_EQ(deal.iMarkerCard, -1);
    EXPECT_EQ(deal.cMarkerSeat, -1);
}

// --- Malformed notices ---

struct BadCase {
    const char* name;
    std::string msg;
    std::function<bool(const std::string&)> parse;
    // Text that must appear in the log line. It names the offending value and mostly its offset,
    // so a message refused for some other reason does not pass.
    const char* logPart;
};

// Wraps the parser for one record type and drops the record, as the malformed cases ask just for
// the verdict.
template <class Rec>
std::function<bool(const std::string&)> Parser() {
    return [](const std::string& msg) {
        Rec rec;
        return ParsesExactly(msg, &rec);
    };
}

// Each base message is built from a record and then changed in one place, so the patched byte is
// the cause of the rejection.
std::vector<BadCase> BadMessages() {
    const std::string ready = BuildTableMsg(PlayerReadyNotice());
    const std::string bid = BuildTableMsg(PointDemandNotice());
    const std::string player = BuildTableMsg(ddzmsg_test::Player(70001, 0, "x"));
    // The marker card is set so that the marker seat counts: without it, patching 0xFF to +29
    // would be accepted. The three cards lie at +12 to +14. Patching 0x20 over the first gives row
    // 1 with face 0, which is not a zero byte and therefore a bad card, not the end of the list.
    const std::string deal = BuildTableMsg(Make<DealCardsServer>([](auto& r) {
        r.vcCards = {2, 3, 4};
        r.iMarkerCard = 27;
    }));
    const std::string play = BuildTableMsg(Make<SendCardsNotice>([](auto& r) { r.vcCards = {2}; }));
    // The patch puts a good card, 0x01, at +44 and the bad 0x73 behind it, so the logged offset
    // +45 shows that the position of the card is reported and not the start of the list.
    const std::string result = BuildTableMsg(SanRenGameResultServer());
    const std::string snapshot = BuildTableMsg(GameAgainLoginRes());
    const std::string land = BuildTableMsg(Make<LandOwnerNotice>([](auto& r) { r.vcBaseCards = {1, 2, 3}; }));
    const std::string urge = BuildTableMsg(GameUrgeCardNotice());
    // Four cards make the builder write a count of 4 at +32; the patch raises it to 5 and leaves
    // the list as it is, so the two disagree.
    const std::string sendReq = BuildTableMsg(Make<SendCardsReq>([](auto& r) { r.vcCards = {1, 2, 3, 4}; }));
    return {
        {"ReadySeatThree", Patch(ready, 12, {3}), Parser<PlayerReadyNotice>(), "seat[3] at +12"},
        {"ReadySeatNoneIsNoPlayer", Patch(ready, 12, {0xFF}), Parser<PlayerReadyNotice>(), "seat[-1] at +12"},
        {"BidderSeatMinusTwo", Patch(bid, 16, {0xFE}), Parser<PointDemandNotice>(), "seat[-2] at +16"},
        {"PlayerSeatFour", Patch(player, 88, {4}), Parser<ClientPlayerInfo>(), "seat[4] at +88"},
        {"PlayerSeatMinusTwo", Patch(player, 88, {0xFE}), Parser<ClientPlayerInfo>(), "seat[-2] at +88"},
        {"PlayTurnSeatThree", Patch(BuildTableMsg(SendCardsServer()), 12, {3}), Parser<SendCardsServer>(), "seat[3]"},
        {"BidTurnSeatThree", Patch(BuildTableMsg(PointDemandServer()), 12, {3}), Parser<PointDemandServer>(), "seat[3]"},
        {"PlaySeatThree", Patch(play, 32, {3}), Parser<SendCardsNotice>(), "seat[3] at +32"},
        {"LandOwnerSeatNone", Patch(land, 20, {0xFF}), Parser<LandOwnerNotice>(), "seat[-1] at +20"},
        {"DissolveSeatThree", Patch(BuildTableMsg(DissolveRoomNotice()), 16, {3}), Parser<DissolveRoomNotice>(), "seat[3]"},
        {"SnapshotTurnSeatThree", Patch(snapshot, 106, {3}), Parser<GameAgainLoginRes>(), "seat[3] at +106"},
        {"SitSeatedAtSeatThree", Patch(BuildTableMsg(GameSitDownRes()), 13, {3}), Parser<GameSitDownRes>(), "seat[3] at +13"},
        {"DealCardOfFaceFourteen", Patch(deal, 13, {0x0E}), Parser<DealCardsServer>(), "card byte[0x0E] at +13"},
        {"DealCardOfRowWithoutFace", Patch(deal, 12, {0x20}), Parser<DealCardsServer>(), "card byte[0x20] at +12"},
        {"DealMarkerOfFaceEighteen", Patch(deal, 30, {0x12}), Parser<DealCardsServer>(), "card byte[0x12] at +30"},
        {"DealMarkerAtNoSeat", Patch(deal, 29, {0xFF}), Parser<DealCardsServer>(), "seat[-1] at +29"},
        {"LandOwnerBaseCardOfFaceFifteen", Patch(land, 23, {0x0F}), Parser<LandOwnerNotice>(), "card byte[0x0F] at +23"},
        {"ResultLeftCardOfFaceNineteen", Patch(result, 44, {0x01, 0x73}), Parser<SanRenGameResultServer>(),
         "card byte[0x73] at +45"},
        {"SnapshotHandCardNamingNoCard", Patch(snapshot, 39, {0x1F}), Parser<GameAgainLoginRes>(), "card byte[0x1F] at +39"},
        {"SnapshotTwentyOneCardsLeft", Patch(snapshot, 102, {21}), Parser<GameAgainLoginRes>(), "rule[cards left]"},
        {"SnapshotNegativeCardsLeft", Patch(snapshot, 104, {0xFF}), Parser<GameAgainLoginRes>(), "rule[cards left]"},
        {"UrgePhraseFour", Patch(urge, 13, {4}), Parser<GameUrgeCardNotice>(), "rule[phrase]"},
        {"UrgePhraseNegative", Patch(urge, 13, {0xFF}), Parser<GameUrgeCardNotice>(), "rule[phrase]"},
        {"PlayRequestCountNotTheList", Patch(sendReq, 32, {5}), Parser<SendCardsReq>(), "rule[card count]"},
        {"AnotherMessagesId", Patch(ready, 4, {0x14}), Parser<PlayerReadyNotice>(), "id[0xA014] is not [0xA006]"},
    };
}

class BadMessageTest : public ::testing::TestWithParam<BadCase> {};

// The messages were built when the cases were made, before this capture starts, so the single line
// counted here comes from parsing.
TEST_P(BadMessageTest, IsRejectedWithOneLogLine) {
    const BadCase& c = GetParam();
    mediatest::LogCapture log;
    EXPECT_FALSE(c.parse(c.msg));
    // Fatal, because the failure texts below read the first line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(c.logPart)) << log.lines()[0];
    EXPECT_TRUE(log.contains("ParseTableMsg:")) << log.lines()[0];
}

INSTANTIATE_TEST_SUITE_P(Notices, BadMessageTest, ::testing::ValuesIn(BadMessages()),
                         [](const ::testing::TestParamInfo<BadCase>& info) { return info.param.name; });

TEST(DdzTableMsgTest, RejectedMessageLeavesTheRecordAsItWas) {
    PlayerReadyNotice ready;
    ready.cSeatNum = 1;
    // A complete 13-byte ready notice with seat 7, so the refusal comes from the seat check after
    // the head has passed; the seat of 1 must still stand.
    EXPECT_FALSE(ParseTableMsg(Hex("03 00 00 00 06 A0 00 00 00 00 00 00 07").data(), 13, &ready));
    EXPECT_EQ(ready.cSeatNum, 1);
    EXPECT_FALSE(ParseTableMsg<PlayerReadyNotice>(nullptr, 13, &ready));
    // The record type is spelled out because it cannot be deduced from a null pointer.
    EXPECT_FALSE(ParseTableMsg<PlayerReadyNotice>("x", 1, nullptr));
}

TEST(DdzTableMsgTest, NoneSeatsAreKeptWhereTheyMeanSomething) {
    ClientPlayerInfo player;
    ASSERT_TRUE(ParsesExactly(BuildTableMsg(ddzmsg_test::Player(70001, -1, "x")), &player));
    EXPECT_EQ(player.cSeatNum, -1);  // the own user is not seated yet

    GameAgainLoginRes snapshot;  // still bidding: no landlord, no turn, no last play
    // A default snapshot writes 0xFF for these seats and gets -1 back. Other values outside 0 to 2
    // are still refused, as seat 3 at +106 is among the malformed cases.
    ASSERT_TRUE(ParsesExactly(BuildTableMsg(GameAgainLoginRes()), &snapshot));
    EXPECT_EQ(snapshot.cLandOwnerSeat, -1);
    EXPECT_EQ(snapshot.cTurnSeat, -1);
    EXPECT_EQ(snapshot.cLastSendSeat, -1);

    GameSitDownRes sit;  // a failed sit changes nothing, so its seat byte is not checked
    // Sets the result at +12 to 1 and the seat at +13 to 9. With result 0 a seat outside the table
    // is refused, as SitSeatedAtSeatThree shows.
    ASSERT_TRUE(ParsesExactly(Patch(BuildTableMsg(GameSitDownRes()), 12, {1, 9}), &sit));
    EXPECT_EQ(sit.cResult, 1);
}

TEST(DdzTableMsgTest, TextsAtTheEndOfAShortMessageAreReadAsFarAsTheyArrived) {
    GameInviteText invite;
    std::strcpy(invite.szText, "邀请你加入房间");
    // The cut message ends without a zero byte, so the parser has to add the terminator itself.
    std::string wire = BuildTableMsg(invite).substr(0, 12 + 9);  // three characters of three bytes
    GameInviteText cut;
    ASSERT_TRUE(ParsesExactly(wire, &cut));
    EXPECT_STREQ(cut.szText, "邀请你");

    GameUserSoundNotice sound;
    sound.cSeatNum = 2;
    // Fills all but the last byte of the array; the 258 characters go to +13 through +270 and
    // leave +271 for the terminator.
    std::memset(sound.szFileID, 'v', sizeof sound.szFileID - 1);
    wire = BuildTableMsg(sound);
    EXPECT_EQ(wire[271], 0) << "the field keeps its terminator";
    GameUserSoundNotice read;
    ASSERT_TRUE(ParsesExactly(wire, &read));
    EXPECT_EQ(std::strlen(read.szFileID), 258u);
    // Twenty bytes leave seven of text, +13 to +19. The record still holds 258 characters from the
    // parse before, so the result also shows that nothing of the longer text is left behind.
    ASSERT_TRUE(ParsesExactly(wire.substr(0, 20), &read));
    EXPECT_STREQ(read.szFileID, "vvvvvvv");
}

TEST(DdzTableMsgTest, TextFieldsAreCutToTheirArrays) {
    ClientPlayerInfo player = ddzmsg_test::Player(1, 0, "");
    std::string wire = BuildTableMsg(player);
    // Overwrites all 32 bytes of the field, so the text would run on into the second name at +48
    // if the parser did not stop at the field's end; 31 characters and a terminator fit.
    for (int i = 16; i < 16 + 32; ++i) wire[i] = 'n';  // no terminator in the nickname field
    ASSERT_TRUE(ParsesExactly(wire, &player));
    EXPECT_EQ(std::string(player.szNickName), std::string(31, 'n'));

    GameUserSoundReq sound;  // the request sends at most 255 characters in its 259-byte field
    // The array has no terminator at all here, so the builder must stop by its own limit and not
    // by the text's end.
    std::memset(sound.szFileID, 'f', sizeof sound.szFileID);
    wire = BuildTableMsg(sound);
    // The text starts at +13, so the first other byte has to be at 13 + 255 = 268.
    EXPECT_EQ(wire.find_first_not_of('f', 13), 13u + 255u);
}

// --- Builders ---

TEST(DdzTableMsgTest, CardsThatCannotBeWrittenGiveNoMessage) {
    mediatest::LogCapture log;
    SendCardsReq tooMany;
    // One card more than the 20-byte list can hold; the message is refused as a whole rather than
    // cut.
    tooMany.vcCards = std::vector<int>(21, 2);
    EXPECT_EQ(BuildTableMsg(tooMany), "");
    SendCardsReq noCard;
    // Card 2 is valid and 60 is not, so the log must point at the second byte of the list, +13.
    noCard.vcCards = {2, 60};
    EXPECT_EQ(BuildTableMsg(noCard), "");
    LandOwnerNotice fourBase;
    fourBase.vcBaseCards = {1, 2, 3, 4};
    EXPECT_EQ(BuildTableMsg(fourBase), "");
    // One line for each refused message, which also covers the four base cards in a field of
    // three.
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(log.contains("BuildTableMsg:CARD_MSG_SEND_CARDS_REQ card list of 21 at +12 longer than 20"));
    EXPECT_TRUE(log.contains("BuildTableMsg:CARD_MSG_SEND_CARDS_REQ card number[60] at +13 names no card"));
}

// --- Room logs ---

struct RotationCase {
    int ownSeat;
    std::vector<int> seatOrder;  // the seat each entry comes from; empty: all zero
};

class RoomLogRotationTest : public ::testing::TestWithParam<RotationCase> {};

// Entry k comes from seat (ownSeat + k) % 3. With own seat 1 the total scores -150, -50 and 50
// become -50, 50 and -150. Values differ between seats, so a wrong order cannot pass unnoticed.
TEST_P(RoomLogRotationTest, PutsTheOwnSeatFirst) {
    const RotationCase& c = GetParam();
    ClFriendGameLog room;
    ASSERT_TRUE(ParsesExactly(BuildTableMsg(ddzmsg_test::RoomLog()), &room));
    ClFriendOneGameLog game;
    ASSERT_TRUE(ParsesExactly(BuildTableMsg(ddzmsg_test::GameLog()), &game));
    const ClFriendGameLog r = RotateOwnSeatFirst(room, c.ownSeat);
    const ClFriendOneGameLog g = RotateOwnSeatFirst(game, c.ownSeat);
    for (int k = 0; k < 3; ++k) {
        // An own seat outside 0 to 2 gives blank names and zero scores, while the game numbers and
        // times checked below are still copied.
        if (c.seatOrder.empty()) {
            EXPECT_STREQ(r.szNickName[k], "");
            EXPECT_EQ(r.iTotalScore[k], 0);
            EXPECT_EQ(g.iScore[k], 0);
        } else {
            EXPECT_STREQ(r.szNickName[k], room.szNickName[c.seatOrder[k]]);
            EXPECT_EQ(r.iTotalScore[k], room.iTotalScore[c.seatOrder[k]]);
            EXPECT_EQ(g.iScore[k], game.iScore[c.seatOrder[k]]);
        }
    }
    EXPECT_EQ(r.iRoomGameNo, room.iRoomGameNo);
    EXPECT_EQ(r.iTableID, room.iTableID);
    EXPECT_EQ(r.iTime, room.iTime);
    EXPECT_EQ(g.iGameNo, game.iGameNo);
    EXPECT_EQ(g.iTime, game.iTime);
}

// Covers the three real seats and the nearest value on either side of them, -1 and 3.
INSTANTIATE_TEST_SUITE_P(Seats, RoomLogRotationTest,
                         ::testing::Values(RotationCase{0, {0, 1, 2}}, RotationCase{1, {1, 2, 0}},
                                           RotationCase{2, {2, 0, 1}}, RotationCase{-1, {}}, RotationCase{3, {}}));

TEST(DdzTableMsgTest, ReplayIdIsRoomGameNumberTimesHundredPlusGameNumber) {
    ClFriendOneGameLog game = ddzmsg_test::GameLog();
    game.iRoomGameNo = 4711;
    game.iGameNo = 7;
    // 4711 * 100 + 7 = 471107, so the last two digits are the game number as long as it stays
    // below 100.
    EXPECT_EQ(MakeReplayID(game), 471107);
    game.iRoomGameNo = 0x7FFFFFFF;  // out of any real range: wraps instead of overflowing
    game.iGameNo = 1;
    // The expected value is computed in unsigned arithmetic, where overflow is defined to wrap
    // modulo 2^32: 0x7FFFFFFF * 100 leaves -100, and adding 1 gives -99 as an int.
    EXPECT_EQ(MakeReplayID(game), static_cast<int>(0x7FFFFFFFu * 100u + 1u));
}

}  // namespace
