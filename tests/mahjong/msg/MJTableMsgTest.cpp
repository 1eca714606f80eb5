// The mahjong table messages: exact sizes and zero fill of every built message, hand-written
// golden bytes of the requests and of the notices the table reads most, and the refusal of
// short messages, seats outside 0..3, tile bytes that name no tile and unterminated texts.
#include "mahjong/view/MJTableMsg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace fourmj_Zuqhimvelo;

// A message of `size` zero bytes with its head: tag 3, id little-endian at +4.
std::string Msg(unsigned short id, int size) {
    std::string msg(static_cast<size_t>(size), '\0');
    msg[0] = 3;
    msg[4] = static_cast<char>(id & 0xFF);
    msg[5] = static_cast<char>(id >> 8);
    return msg;
}
// at() throws on an offset outside the message, so a wrong offset fails the test instead of
// writing past the buffer. Only the low byte is kept, so -1 becomes 0xFF.
void Put8(std::string& msg, int at, int value) { msg.at(static_cast<size_t>(at)) = static_cast<char>(value); }
void Put32(std::string& msg, int at, int value) {
    // Lowest byte first. The cast to unsigned gives negative values a plain two's complement
    // pattern: -35 is written as DD FF FF FF.
    for (int i = 0; i < 4; ++i) Put8(msg, at + i, (static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
}
void PutF32(std::string& msg, int at, float value) {
    unsigned bits;
    // Copies the bit pattern of the float; a cast would convert the value to an integer instead.
    std::memcpy(&bits, &value, sizeof bits);
    Put32(msg, at, static_cast<int>(bits));
}
// Writes the characters without a terminator; the text ends at the zero fill left by Msg(). Only
// the first byte's offset is checked, so the text has to fit the message.
void PutText(std::string& msg, int at, const char* text) { std::memcpy(&msg.at(static_cast<size_t>(at)), text, std::strlen(text)); }
void PutBytes(std::string& msg, int at, const std::vector<int>& bytes) {
    for (int b : bytes) Put8(msg, at++, b);
}
// Goes through unsigned char so that 0xFF reads as 255; plain char may be signed and would give
// -1.
int Byte(const std::string& msg, int at) { return static_cast<unsigned char>(msg.at(static_cast<size_t>(at))); }
int Get32(const std::string& msg, int at) {
    unsigned v = 0;
    // Starts at the highest byte and shifts down to the lowest, the reverse of Put32, in unsigned
    // arithmetic so that no shift hits a sign bit.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned>(Byte(msg, at + i));
    return static_cast<int>(v);
}

// Parses a copy of `msg` in a heap buffer of exactly its length, so a read past the end is
// caught by the address sanitizer.
template <class Rec>
bool ParsesExactly(const std::string& msg, Rec* out) {
    std::vector<char> exact(msg.begin(), msg.end());
    return ParseTableMsg(exact.data(), static_cast<int>(exact.size()), out);
}

// Every byte of `msg` other than the head's tag and id, and other than `named`, is 0.
void ExpectZeroExcept(const std::string& msg, std::initializer_list<int> named) {
    for (int i = 0; i < static_cast<int>(msg.size()); ++i) {
        if (i == 0 || i == 4 || i == 5) continue;
        if (std::find(named.begin(), named.end(), i) != named.end()) continue;
        EXPECT_EQ(Byte(msg, i), 0) << "byte +" << i;
    }
}

// Every request begins with a 12-byte head of which only the tag and the id are set. The ready
// request is nothing but that head, so its size is 12.
TEST(MJTableMsg, RequestsHaveTheirExactSizesAndHeads) {
    struct Case {
        std::string msg;
        unsigned short id;
        int size;
    };
    MJVoiceDateReq voice;
    std::strcpy(voice.szFileID, "id");
    // The empty braces at the start of an initialiser stand for the head part of the record; the
    // values after them are the request's own fields.
    const Case cases[] = {
        {BuildTableMsg(LeaveTableReq()), 0xA003, 16},      {BuildTableMsg(ReadyReq()), 0xA005, 12},
        {BuildTableMsg(SitReq()), 0xA008, 20},             {BuildTableMsg(DissolveRoomReq{{}, 1}), 0xA031, 16},
        {BuildTableMsg(MJCreateRoomReq()), 0xA034, 24},    {BuildTableMsg(MJStartNowReq{{}, 1}), 0xA035, 16},
        {BuildTableMsg(MJSendCardReq{{}, 0, 0}), 0xA040, 16}, {BuildTableMsg(MJSpecialCardsReq()), 0xA041, 20},
        {BuildTableMsg(MJGPSInfoReq()), 0xA046, 184},      {BuildTableMsg(MJFaceChatReq{{}, 0, 1, 2}), 0xA049, 16},
        {BuildTableMsg(MJUrgeCardReq()), 0xA061, 16},      {BuildTableMsg(voice), 0xA063, 528},
        {BuildTableMsg(MJTextChatReq()), 0xA065, 280},
    };
    for (const Case& c : cases) {
        // A message of the wrong size ends the test here, before the byte checks below read into
        // the head.
        ASSERT_EQ(static_cast<int>(c.msg.size()), c.size) << std::hex << c.id;
        EXPECT_EQ(Byte(c.msg, 0), 3);
        EXPECT_EQ(Byte(c.msg, 4) | (Byte(c.msg, 5) << 8), c.id);
        for (int i : {1, 2, 3, 6, 7, 8, 9, 10, 11}) EXPECT_EQ(Byte(c.msg, i), 0) << std::hex << c.id << " head +" << i;
    }
}

// Whole messages are compared, so a value at the wrong offset and a padding byte that is not zero
// fail alike.
TEST(MJTableMsg, GoldenRequestBytes) {
    SitReq sit;
    sit.iRoomCode = 345678;  // 0x0005464E
    std::string expect = Msg(0xA008, 20);
    PutBytes(expect, 12, {0x4E, 0x46, 0x05, 0x00});
    EXPECT_EQ(BuildTableMsg(sit), expect);

    MJCreateRoomReq create;
    create.iCreateOption = 2;
    // Rule 1 with player choice 1 makes 1 + 2 x 1 = 3, the byte expected at +16 below.
    create.iRuleType = MakeMJRuleType(1, 1);
    create.iClubID = 88;
    expect = Msg(0xA034, 24);
    PutBytes(expect, 12, {2, 0, 0, 0, 3, 0, 0, 0, 88, 0, 0, 0});
    EXPECT_EQ(BuildTableMsg(create), expect) << "rule byte at +16, +17..+19 zero";

    MJSendCardReq discard;
    // Tiles are 0 to 33 in the records and a group digit plus a number on the wire. Tiles 0 to 26
    // are three suits of nine, 0x01 to 0x29; 27 to 30 are 0x31 to 0x34; and 31 to 33 are 0x41 to
    // 0x43. Tile 27 is thus 0x31, and 17 is 0x19.
    discard.iTile = 27;  // east wind
    discard.cTing = 1;
    expect = Msg(0xA040, 16);
    PutBytes(expect, 12, {0x31, 1});
    EXPECT_EQ(BuildTableMsg(discard), expect);

    struct Claim {
        const char* what;
        MJSpecialCardsReq req;
        // The kind, three tile bytes, a byte that stays zero, and the flag that marks an added
        // gang. The last two bytes of the 20 are not listed and keep the zero from Msg().
        std::vector<int> body;  // +12..+17
    };
    // An unused tile place is -1 in the record and 0 on the wire. Tile 0 is sent as 0x01, so the
    // concealed gang of tile 0 still differs from one that names no tile.
    const Claim claims[] = {
        {"pass", {{}, MJ_CLAIM_PASS, {-1, -1, -1}, 0}, {0, 0, 0, 0, 0, 0}},
        {"chi", {{}, MJ_CLAIM_CHI, {3, 4, -1}, 0}, {1, 0x04, 0x05, 0, 0, 0}},
        {"peng", {{}, MJ_CLAIM_PENG, {31, 31, -1}, 0}, {2, 0x41, 0x41, 0, 0, 0}},
        {"gang on a discard", {{}, MJ_CLAIM_GANG, {17, 17, 17}, 0}, {3, 0x19, 0x19, 0x19, 0, 0}},
        {"added gang", {{}, MJ_CLAIM_GANG, {26, -1, -1}, 1}, {3, 0x29, 0, 0, 0, 1}},
        {"concealed gang", {{}, MJ_CLAIM_GANG, {0, -1, -1}, 0}, {3, 0x01, 0, 0, 0, 0}},
        {"hu", {{}, MJ_CLAIM_HU, {-1, -1, -1}, 0}, {4, 0, 0, 0, 0, 0}},
    };
    for (const Claim& c : claims) {
        expect = Msg(0xA041, 20);
        PutBytes(expect, 12, c.body);
        EXPECT_EQ(BuildTableMsg(c.req), expect) << c.what;
    }
}

// Each text is filled up to the last character that leaves room for its terminator. If the builder
// copied one byte too few or too many, the comparison of the full field width would show it.
TEST(MJTableMsg, RequestTextsKeepTheirLastByteZero) {
    MJGPSInfoReq gps;
    gps.fLongitude = 116.5f;
    gps.fLatitude = 39.75f;
    gps.iValue = 7;
    // Stops one byte short of the array, so the record's own terminator stays in place.
    std::memset(gps.szCity, 'c', sizeof gps.szCity - 1);
    std::memset(gps.szStreet, 's', sizeof gps.szStreet - 1);
    const std::string msg = BuildTableMsg(gps);
    // The reads below use fixed offsets, so a message of another size must stop the test first.
    ASSERT_EQ(msg.size(), 184u);
    float lon;
    std::memcpy(&lon, &msg[12], 4);
    EXPECT_EQ(lon, 116.5f);
    EXPECT_EQ(Get32(msg, 20), 7);
    // Adding the char '\0' appends a real zero byte, which makes the expected string 32 bytes
    // long, the full width of the field.
    EXPECT_EQ(msg.substr(24, 32), std::string(31, 'c') + '\0') << "city: 31 characters and its terminator";
    EXPECT_EQ(msg.substr(88, 64), std::string(63, 's') + '\0') << "street: 63 characters and its terminator";
    EXPECT_EQ(Byte(msg, 56), 0) << "an empty district";
}

TEST(MJTableMsg, RuleByteBothWays) {
    struct Case {
        int rule, player, byte, seats;
    };
    // The byte is rule + 2 x player choice, and the number of seats is 4 - player choice. Rule 1
    // with choice 2 gives byte 5, which reads back as rule 1 and 2 seats.
    const Case cases[] = {{0, 0, 0, 4}, {0, 1, 2, 3}, {0, 2, 4, 2}, {1, 0, 1, 4}, {1, 1, 3, 3}, {1, 2, 5, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(MakeMJRuleType(c.rule, c.player), c.byte) << c.rule << "," << c.player;
        int rule = -1, seats = -1;
        GetCreateRuleAndMaxPlayer(c.byte, &rule, &seats);
        EXPECT_EQ(rule, c.rule) << c.byte;
        EXPECT_EQ(seats, c.seats) << c.byte;
    }
    // A rule or player choice out of range yields 0, the same byte as rule 0 with four seats.
    for (auto pair : {std::make_pair(2, 0), std::make_pair(0, 3), std::make_pair(-1, 1), std::make_pair(1, -1)}) {
        EXPECT_EQ(MakeMJRuleType(pair.first, pair.second), 0) << pair.first << "," << pair.second;
    }
    for (int unknown : {6, -1, 99}) {
        // Both outputs start at -1, a value no answer has, so the checks also show that the
        // function writes them for an unknown byte.
        int rule = -1, seats = -1;
        GetCreateRuleAndMaxPlayer(unknown, &rule, &seats);
        EXPECT_EQ(rule, 0);
        EXPECT_EQ(seats, 4);
    }
}

// The player record as the server writes it.
std::string PlayerBytes(int seat) {
    std::string msg = Msg(0xA002, 472);
    Put32(msg, 12, 70002);
    PutText(msg, 16, "kept");
    PutText(msg, 48, "南风");
    Put32(msg, 80, 11);
    Put32(msg, 84, 12);
    // The seat is a signed byte, so -1 is sent as 0xFF.
    Put8(msg, 88, seat);
    Put8(msg, 89, 0xFF);
    PutBytes(msg, 90, {1, 1, 0});
    PutText(msg, 93, "10.0.0.7");
    Put32(msg, 192, -35);
    PutText(msg, 196, "http://head/70002.png");
    PutF32(msg, 396, 121.25f);
    PutF32(msg, 400, 31.5f);
    Put32(msg, 404, 9);
    // The last field, 64 bytes from +408 to the end at 472. Each UTF-8 character here takes three
    // bytes, so the text uses nine of them.
    PutText(msg, 408, "上海市");
    return msg;
}

TEST(MJTableMsg, GoldenPlayerInfo) {
    ClientPlayerInfo player;
    ASSERT_TRUE(ParsesExactly(PlayerBytes(2), &player));
    EXPECT_EQ(player.iUserID, 70002);
    EXPECT_STREQ(player.szText, "kept");
    EXPECT_STREQ(player.szNickName, "南风");
    EXPECT_EQ(player.iValue80, 11);
    EXPECT_EQ(player.iValue84, 12);
    EXPECT_EQ(player.cSeat, 2);
    // The byte 0xFF is read as 255 here, while the same byte in the seat field next to it reads as
    // -1 below.
    EXPECT_EQ(player.cVoiceSex, 0xFF);
    EXPECT_EQ(player.cReady, 1);
    EXPECT_EQ(player.cRoomOwner, 1);
    EXPECT_EQ(player.cOffLine, 0);
    EXPECT_STREQ(player.szIP, "10.0.0.7");
    EXPECT_EQ(player.iScore, -35);
    EXPECT_STREQ(player.szHeadUrl, "http://head/70002.png");
    EXPECT_EQ(player.fLongitude, 121.25f);
    EXPECT_EQ(player.fLatitude, 31.5f);
    EXPECT_EQ(player.iLocationValue, 9);
    EXPECT_STREQ(player.szAddress, "上海市");

    ASSERT_TRUE(ParsesExactly(PlayerBytes(-1), &player)) << "seat -1 is read (the view ignores it)";
    EXPECT_EQ(player.cSeat, -1);
}

TEST(MJTableMsg, GoldenDeal) {
    std::string msg = Msg(0xA05B, 44);
    Put8(msg, 13, 2);     // banker
    Put8(msg, 14, 0x34);  // shown by the bao display: north wind
    Put8(msg, 15, 0x41);  // bao: red dragon
    // Thirteen tile bytes from +16 to +28, followed directly by the four dice at +29.
    PutBytes(msg, 16, {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x32, 0x43, 0x43});
    PutBytes(msg, 29, {3, 5, 6, 1});
    Put8(msg, 35, 3);
    MJDealCardsServer deal;
    ASSERT_TRUE(ParsesExactly(msg, &deal));
    EXPECT_EQ(deal.cBankerSeat, 2);
    EXPECT_EQ(deal.iShowTile, 30);
    EXPECT_EQ(deal.iBaoTile, 31);
    // The high digit selects the group and the low one counts from 1: 0x11 is 9, 0x21 is 18, 0x31
    // is 27 and 0x43 is 33. The pair of 33 must survive as two tiles.
    EXPECT_EQ(deal.stHandCards.ToVector(), (std::vector<int>{0, 1, 2, 9, 10, 11, 18, 19, 20, 27, 28, 33, 33}));
    EXPECT_EQ((std::vector<int>(deal.cDice, deal.cDice + 4)), (std::vector<int>{3, 5, 6, 1}));
    EXPECT_EQ(deal.cSecondSeat, 3);
    // Building from the parsed record also checks the bytes that no field names: they must be zero
    // in the result, as they are in the hand-written message.
    EXPECT_EQ(BuildTableMsg(deal), msg) << "the same bytes built back";
}

// A reconnect snapshot in a hand: seat 1 holds 13 tiles and has a full discard row of 22
// tiles (no terminating 0); seat 3 has a peng from seat 0 and a concealed gang with hidden
// tiles.
std::string SnapshotBytes() {
    std::string msg = Msg(0xA060, 548);
    Put32(msg, 12, 1);
    Put8(msg, 25, 3);
    Put8(msg, 26, 0x15);
    PutBytes(msg, 27 + 14, {0x01, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x09, 0x09, 0x31});
    // The number of tiles each seat holds, sent apart from the tiles themselves; the hand rows of
    // the other seats stay zero.
    PutBytes(msg, 83, {13, 13, 13, 7});
    // Fills all 22 bytes of seat 1's row. The next byte belongs to seat 2, so the reader must stop
    // at the row's width and not at a zero.
    for (int i = 0; i < 22; ++i) Put8(msg, 87 + 22 + i, 0x21 + i % 9);
    PutBytes(msg, 87 + 66, {0x15});
    // Seat 3's block begins at 176 + 228 = 404 with its meld count. The melds follow at 16 bytes
    // each, so the kinds are at +4 and +20; the tiles come 4 bytes after the kind and the giving
    // seat 8 bytes after it.
    const int block = 176 + 76 * 3;
    Put32(msg, block, 2);
    Put32(msg, block + 4, 1);
    PutBytes(msg, block + 8, {0x42, 0x42, 0x42});
    Put32(msg, block + 12, 0);
    Put32(msg, block + 20, 2);
    // A giver of -1 means nobody gave the tile. The four tile bytes before it stay 0, which is how
    // hidden tiles arrive.
    Put32(msg, block + 28, -1);
    Put8(msg, 484, 0);
    Put8(msg, 485, 0x29);
    Put8(msg, 486, 0x41);
    Put32(msg, 488 + 4 * 2, 1);
    Put32(msg, 504, 57);
    // Phase 0 means a hand is being played. It decides how the rest is read: in phase 1 the value
    // at +512 is taken as the own seat and must be a valid one.
    Put32(msg, 508, 0);
    Put32(msg, 512, 77);  // not read in a hand: any value
    Put32(msg, 536, -1);
    return msg;
}

TEST(MJTableMsg, GoldenSnapshot) {
    MJAgainLogin snap;
    ASSERT_TRUE(ParsesExactly(SnapshotBytes(), &snap));
    EXPECT_EQ(snap.iGameType, 1);
    EXPECT_EQ(snap.cLastSendSeat, 3);
    EXPECT_EQ(snap.iLastSendTile, 13);
    EXPECT_EQ(snap.stHandCards[1].ToVector(), (std::vector<int>{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 27}));
    // No tiles are known for this seat although its count says 13. An empty row is no error, and
    // the count must be taken from cHandCount.
    EXPECT_EQ(snap.stHandCards[0].iCount, 0);
    EXPECT_EQ(snap.cHandCount[3], 7);
    // A different count would make the look at the last tile below meaningless, so the test ends
    // here on a mismatch.
    ASSERT_EQ(snap.stDiscards[1].iCount, 22) << "a full row ends after 22 bytes";
    // The last byte is 0x21 + 21 % 9 = 0x24, which is tile 18 + 3 = 21.
    EXPECT_EQ(snap.stDiscards[1].iTile[21], 18 + 21 % 9);
    EXPECT_EQ(snap.stDiscards[3].ToVector(), (std::vector<int>{13}));
    ASSERT_EQ(snap.iMeldCount[3], 2);
    EXPECT_EQ(snap.stMeld[3][0].iKind, MJ_MELD_PENG);
    EXPECT_EQ(snap.stMeld[3][0].iTile[0], 32);
    EXPECT_EQ(snap.stMeld[3][0].iFromSeat, 0);
    EXPECT_EQ(snap.stMeld[3][1].iKind, MJ_MELD_GANG);
    EXPECT_EQ(snap.stMeld[3][1].iTile[0], -1) << "a hidden tile is none";
    EXPECT_EQ(snap.stMeld[3][1].iFromSeat, -1);
    EXPECT_EQ(snap.cBankerSeat, 0);
    EXPECT_EQ(snap.iShowTile, 26);
    EXPECT_EQ(snap.iBaoTile, 31);
    EXPECT_EQ(snap.iHeadGlow[2], 1);
    EXPECT_EQ(snap.iLeftCount, 57);
    EXPECT_EQ(snap.iPhase, MJ_AGAIN_IN_HAND);
    EXPECT_EQ(snap.iDissolveSeat, -1);
    EXPECT_EQ(snap.cStartNowSeated, 0);
}

// A hand won by seat 2 on a discard of seat 0.
std::string ResultBytes() {
    std::string msg = Msg(0xA020, 536);
    for (int seat = 0; seat < 4; ++seat) Put32(msg, 12 + 4 * seat, 100 * (seat + 1));
    Put8(msg, 48 + 76 * 2 + 70, 1);
    Put8(msg, 48 + 76 * 2 + 72, 0x27);
    PutBytes(msg, 352 + 14 * 2, {0x25, 0x26, 0x31, 0x31});
    Put8(msg, 409, 1);
    Put32(msg, 412, -8);
    Put32(msg, 412 + 8, 8);
    // Unused winner places hold 0xFF, read as -1. A 0 there would name seat 0 as a winner.
    PutBytes(msg, 428, {2, 0xFF, 0xFF, 0xFF});
    Put8(msg, 432, 2);
    Put8(msg, 433, 0);
    Put32(msg, 436 + 8, 1);
    Put32(msg, 452 + 40, 2);       // seat 2: bao kind
    Put32(msg, 452 + 40 + 4, 3);   // base fan
    Put32(msg, 452 + 40 + 16, 5);  // extra
    Put8(msg, 532 + 2, 1);
    return msg;
}

TEST(MJTableMsg, GoldenHandResult) {
    MJGameResultServer result;
    ASSERT_TRUE(ParsesExactly(ResultBytes(), &result));
    EXPECT_EQ(result.iTotalScore[3], 400);
    EXPECT_EQ(result.cDrawnHand, 0);
    EXPECT_EQ(result.cHuCardGiven[2], 1);
    EXPECT_EQ(result.iHuCard[2], 24);
    // Seat 0's byte is 0, which names no tile and so reads as -1; tile 0 would have been sent as
    // 0x01.
    EXPECT_EQ(result.iHuCard[0], -1);
    EXPECT_EQ(result.stHandCards[2].ToVector(), (std::vector<int>{22, 23, 27, 27}));
    EXPECT_EQ(result.cFetchSpreadInfo, 1);
    EXPECT_EQ(result.iHandScore[0], -8);
    EXPECT_EQ(result.iHandScore[2], 8);
    EXPECT_EQ((std::vector<int>(result.cWinSeat, result.cWinSeat + 4)), (std::vector<int>{2, -1, -1, -1}));
    EXPECT_EQ(result.cWinner, 2);
    EXPECT_EQ(result.iResultKind[2], 1);
    EXPECT_EQ(result.stFanInfo[2].iBaoKind, 2);
    EXPECT_EQ(result.stFanInfo[2].iBaseFan, 3);
    EXPECT_EQ(result.stFanInfo[2].iExtraPoints, 5);
    EXPECT_EQ(result.cCapFlag[2], 1);
}

// A record with every field away from its default, for the round trips.
template <class Rec>
using Filler = std::function<void(Rec&)>;

// Builds, parses and builds again, then compares the two messages, so the records need no
// comparison operator of their own. A field lost on reading returns to its default and changes the
// second message, and that is why the callers move fields away from their defaults.
template <class Rec>
void ExpectRoundTrip(const char* name, const Filler<Rec>& fill) {
    Rec rec;
    fill(rec);
    const std::string bytes = BuildTableMsg(rec);
    // An empty string is how the builder refuses a record, and here that means the filler made an
    // invalid one.
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_GE(static_cast<int>(bytes.size()), Rec::kMinSize) << name;
    Rec back;
    ASSERT_TRUE(ParsesExactly(bytes, &back)) << name;
    EXPECT_EQ(BuildTableMsg(back), bytes) << name << ": what is read builds the same bytes";
}

// The record type is written out at each call because a lambda does not let the compiler deduce
// the std::function parameter. Where a record is only valid in a certain form, the filler
// completes it: a chi has its three tiles and a deal its thirteen.
TEST(MJTableMsg, EveryNoticeRoundTripsThroughItsOwnLayout) {
    ExpectRoundTrip<GameInfoRes>("game info", [](GameInfoRes& r) { r.iGameType = 1; });
    ExpectRoundTrip<ClientPlayerInfo>("player", [](ClientPlayerInfo& r) {
        r.iUserID = 5;
        std::strcpy(r.szNickName, "北风");
        r.cSeat = 3;
        r.cVoiceSex = 1;
        r.iScore = 12;
        // 63 characters are the longest text that fits the 64-byte field with its terminator.
        std::strcpy(r.szAddress, std::string(63, 'a').c_str());
    });
    ExpectRoundTrip<PlayerLeaveTableNotice>("leave", [](PlayerLeaveTableNotice& r) {
        r.iKind = MJ_LEAVE_REMOVED;
        r.iUserID = 70001;
        // A seat off the table is kept here because the notice is of the removal kind, for which
        // the seat is not checked.
        r.cSeat = 9;
    });
    ExpectRoundTrip<PlayerReadyNotice>("ready", [](PlayerReadyNotice& r) { r.cSeat = 3; });
    ExpectRoundTrip<GameSitDownRes>("sit", [](GameSitDownRes& r) { r.cSeat = 2; });
    ExpectRoundTrip<MJTableInfo>("table info", [](MJTableInfo& r) {
        r.iRoomNum = 123456;
        r.iOwnerUserID = 70001;
        r.cGameNum = 8;
        r.cGamesPlayed = 3;
        r.cMJGameType = 1;
        r.cMaxPlayer = 3;
        r.cFreeRoom = 1;
        r.cStartNowAllowed = 1;
        r.cStartNowMinPlayer = 2;
        r.cStartNowDelay = 1;
        r.iRoomValue = 42;
    });
    ExpectRoundTrip<MJGameResultServer>("result", [](MJGameResultServer& r) {
        r.iHuCard[1] = 33;
        // Tile 0 is the value that a mix-up of tile number and wire byte would lose, since a byte
        // of 0 stands for no tile.
        r.stHandCards[1].Push(0);
        r.cWinSeat[0] = 1;
        r.cWinner = 1;
        r.stFanInfo[3].iSpecialType = 4;
    });
    ExpectRoundTrip<DissolveRoomNotice>("dissolve", [](DissolveRoomNotice& r) {
        r.iKind = 1;
        r.cSeat = 2;
        r.iSeconds = 300;
    });
    ExpectRoundTrip<MJClientAllGameEnd>("room end", [](MJClientAllGameEnd& r) {
        r.iEndKind = 1;
        r.iRow564[3] = -4;
        r.iOwnerSeat = 2;
    });
    ExpectRoundTrip<MJStartNowNotice>("start now", [](MJStartNowNotice& r) {
        r.iKind = 3;
        r.cSeat = 1;
        r.cSeatedNum = 3;
        std::strcpy(r.szText, "text");
    });
    ExpectRoundTrip<MJZhanJi>("score record", [](MJZhanJi& r) {
        r.iTime = 1700000000;
        r.vcEntry.resize(2);
        r.vcEntry[1].iSerial = 12302;
        // Set in the second entry, so a wrong entry size would move or lose it.
        r.vcEntry[1].iScore[3] = -9;
    });
    ExpectRoundTrip<MJFaceChatNotice>("face", [](MJFaceChatNotice& r) {
        r.cSeat = 1;
        r.cTargetSeat = 3;
        r.cKind = MJ_FACE_CLAP;
    });
    ExpectRoundTrip<MJSendCardsNotice>("discard", [](MJSendCardsNotice& r) {
        r.cSeat = 3;
        r.iTile = 33;
    });
    ExpectRoundTrip<MJSpecialCardsNotice>("claim", [](MJSpecialCardsNotice& r) {
        r.cSeat = 2;
        r.cKind = MJ_CLAIM_CHI;
        r.cFromSeat = 1;
        r.iTile[0] = 4;
        r.iTile[1] = 5;
        r.iTile[2] = 6;
    });
    ExpectRoundTrip<MJAllGameStart>("all start", [](MJAllGameStart& r) {
        r.iUserID[3] = 9;
        r.cMaxPlayer = 2;
        r.cGameNum = 16;
    });
    ExpectRoundTrip<MJHuFanNotice>("hu fan", [](MJHuFanNotice& r) {
        r.cSeat = 1;
        r.cMode = 1;
        r.stCandidate.Push(8);
        // The count must match the number of tiles pushed for the same candidate below, here two.
        r.cWinnerCount[0] = 2;
        r.stWinner[0].Push(3);
        r.stWinner[0].Push(6);
    });
    ExpectRoundTrip<MJDealCardsServer>("deal", [](MJDealCardsServer& r) {
        r.cBankerSeat = 3;
        for (int i = 0; i < 13; ++i) r.stHandCards.Push(i);
    });
    ExpectRoundTrip<MJSendCardServer>("draw", [](MJSendCardServer& r) {
        r.cSeat = 1;
        r.iTile = 12;
        r.iLeftCount = 80;
        r.cWin = 1;
    });
    ExpectRoundTrip<MJSpecialCardsServer>("options", [](MJSpecialCardsServer& r) {
        r.cSeat = 1;
        r.cPeng = 1;
        r.cHu = 1;
    });
    ExpectRoundTrip<MJAgainLogin>("snapshot", [](MJAgainLogin& r) {
        // In the waiting phase the own seat is read and checked, so it is set to a valid one.
        r.iPhase = MJ_AGAIN_WAITING;
        r.iOwnSeat = 2;
        r.iMeldCount[0] = 1;
        r.stMeld[0][0].iKind = MJ_MELD_CHI;
        r.stMeld[0][0].iTile[0] = 0;
        r.cStartNowSeated = 3;
        r.cStartNowSeat = 0;
    });
    ExpectRoundTrip<MJUrgeCardNotice>("urge", [](MJUrgeCardNotice& r) {
        r.iPhrase = 4;
        r.iSeat = 3;
    });
    ExpectRoundTrip<MJVoiceDateNotice>("voice", [](MJVoiceDateNotice& r) {
        r.iSeat = 2;
        std::strcpy(r.szFileID, "file");
    });
    ExpectRoundTrip<MJTextChatNotice>("chat", [](MJTextChatNotice& r) {
        r.iUserID = 7;
        r.iKind = MJ_CHAT_FACE;
        r.iIndex = 3;
    });
}

// Every length below a notice's layout is refused, read from an exact buffer.
template <class Rec>
void ExpectShortRefused(const char* name) {
    const std::string full = BuildTableMsg(Rec());
    // Without this check an empty message would be refused at every length and the test would pass
    // without testing anything.
    ASSERT_FALSE(full.empty()) << name;
    for (int length = 0; length < Rec::kMinSize; ++length) {
        Rec out;
        EXPECT_FALSE(ParsesExactly(full.substr(0, static_cast<size_t>(length)), &out)) << name << " of " << length << " bytes";
    }
}

TEST(MJTableMsg, NoticesShorterThanTheirLayoutAreRefused) {
    ExpectShortRefused<GameInfoRes>("game info");
    ExpectShortRefused<ClientPlayerInfo>("player");
    ExpectShortRefused<PlayerLeaveTableNotice>("leave");
    ExpectShortRefused<PlayerReadyNotice>("ready");
    ExpectShortRefused<GameSitDownRes>("sit");
    ExpectShortRefused<MJTableInfo>("table info");
    ExpectShortRefused<MJGameResultServer>("result");
    ExpectShortRefused<DissolveRoomNotice>("dissolve");
    ExpectShortRefused<MJClientAllGameEnd>("room end");
    ExpectShortRefused<MJStartNowNotice>("start now");
    ExpectShortRefused<MJZhanJi>("score record");
    ExpectShortRefused<MJFaceChatNotice>("face");
    ExpectShortRefused<MJAllGameStart>("all start");
    ExpectShortRefused<MJHuFanNotice>("hu fan");
    ExpectShortRefused<MJSendCardServer>("draw");
    ExpectShortRefused<MJSpecialCardsServer>("options");
    ExpectShortRefused<MJAgainLogin>("snapshot");
    ExpectShortRefused<MJUrgeCardNotice>("urge");
    ExpectShortRefused<MJVoiceDateNotice>("voice");
    ExpectShortRefused<MJTextChatNotice>("chat");
    // Notices that need a tile to be built.
    for (int length = 0; length < MJSendCardsNotice::kMinSize; ++length) {
        MJSendCardsNotice out;
        // A default discard names no tile and could not be built, so tile 5 is given here. The
        // full message is built anew for each length and then cut.
        EXPECT_FALSE(ParsesExactly(BuildTableMsg(MJSendCardsNotice{{}, 0, 5}).substr(0, static_cast<size_t>(length)), &out));
    }
    MJDealCardsServer deal;
    // The same holds for the deal, which gets tiles 0 to 12 before it is cut.
    for (int i = 0; i < 13; ++i) deal.stHandCards.Push(i);
    const std::string dealBytes = BuildTableMsg(deal);
    for (int length = 0; length < MJDealCardsServer::kMinSize; ++length) {
        MJDealCardsServer out;
        EXPECT_FALSE(ParsesExactly(dealBytes.substr(0, static_cast<size_t>(length)), &out)) << length;
    }
}

TEST(MJTableMsg, SeatsOutsideTheTableAndBytesNamingNoTileAreRefused) {
    struct Case {
        const char* what;
        std::function<bool()> parses;
    };
    // Takes the message by value and so patches a copy; the originals stay valid for the other
    // cases.
    auto patched = [](std::string msg, int at, const std::vector<int>& bytes) {
        PutBytes(msg, at, bytes);
        return msg;
    };
    const std::string discard = BuildTableMsg(MJSendCardsNotice{{}, 1, 5});
    const std::string ready = BuildTableMsg(PlayerReadyNotice{{}, 1});
    MJSpecialCardsNotice chi;
    chi.cKind = MJ_CLAIM_CHI;
    chi.iTile[0] = 0;
    chi.iTile[1] = 1;
    chi.iTile[2] = 2;
    const std::string chiBytes = BuildTableMsg(chi);
    // Each case changes one thing in an otherwise valid message, so the refusal can come only from
    // that change. Bytes such as 0x0A, 0x35 and 0x4A have a known group but a number past its end,
    // while 0x50 has no group at all. A byte of 0 is allowed where a tile may be missing, but not
    // in a discard or in the third place of a chi. Seat -1 is accepted for a player record and
    // refused for a discard.
    const Case refused[] = {
        {"player at seat 4", [&] { ClientPlayerInfo r; return ParsesExactly(PlayerBytes(4), &r); }},
        {"player at seat -2", [&] { ClientPlayerInfo r; return ParsesExactly(PlayerBytes(-2), &r); }},
        {"ready of seat 7", [&] { PlayerReadyNotice r; return ParsesExactly(patched(ready, 12, {7}), &r); }},
        {"discard by seat -1", [&] { MJSendCardsNotice r; return ParsesExactly(patched(discard, 12, {0xFF}), &r); }},
        {"discard of byte 0x0A", [&] { MJSendCardsNotice r; return ParsesExactly(patched(discard, 13, {0x0A}), &r); }},
        {"discard of byte 0x35", [&] { MJSendCardsNotice r; return ParsesExactly(patched(discard, 13, {0x35}), &r); }},
        {"discard of no tile", [&] { MJSendCardsNotice r; return ParsesExactly(patched(discard, 13, {0}), &r); }},
        {"chi missing its third tile", [&] { MJSpecialCardsNotice r; return ParsesExactly(patched(chiBytes, 17, {0}), &r); }},
        {"claim of kind 7", [&] { MJSpecialCardsNotice r; return ParsesExactly(patched(chiBytes, 13, {7}), &r); }},
        {"deal tile 0x50", [&] { MJDealCardsServer r; std::string m = Msg(0xA05B, 44); PutBytes(m, 16, {0x50}); return ParsesExactly(m, &r); }},
        {"snapshot discard byte 0x3F", [&] { MJAgainLogin r; return ParsesExactly(patched(SnapshotBytes(), 87, {0x3F}), &r); }},
        {"snapshot meld giver seat 4", [&] { MJAgainLogin r; std::string m = SnapshotBytes(); Put32(m, 176 + 76 * 3 + 12, 4); return ParsesExactly(m, &r); }},
        {"snapshot own seat 9 while waiting", [&] { MJAgainLogin r; std::string m = SnapshotBytes(); Put32(m, 508, 1); Put32(m, 512, 9); return ParsesExactly(m, &r); }},
        {"result winner seat 9", [&] { MJGameResultServer r; return ParsesExactly(patched(ResultBytes(), 432, {9}), &r); }},
        {"result hand byte 0x4A", [&] { MJGameResultServer r; return ParsesExactly(patched(ResultBytes(), 352, {0x4A}), &r); }},
        {"voice from seat 4", [&] { MJVoiceDateNotice r; std::string m = Msg(0xA064, 528); Put32(m, 12, 4); return ParsesExactly(m, &r); }},
        {"thrown item of kind 4", [&] { MJFaceChatNotice r; std::string m = Msg(0xA049, 16); PutBytes(m, 13, {0, 1, 4}); return ParsesExactly(m, &r); }},
    };
    // The lambdas hold references to the locals above, so they have to run within this test.
    for (const Case& c : refused) EXPECT_FALSE(c.parses()) << c.what;
    // The counterpart: a bad seat must not refuse the message when another field says that the
    // seat has no meaning there, as in a failed sit, an ignored item, a removal or the own seat
    // during a hand.
    const Case accepted[] = {
        {"failed sit with seat 9 (not read)", [&] { GameSitDownRes r; std::string m = Msg(0xA009, 16); PutBytes(m, 12, {1, 9}); return ParsesExactly(m, &r); }},
        {"ignored thrown item with seat 9", [&] { MJFaceChatNotice r; std::string m = Msg(0xA049, 16); PutBytes(m, 12, {1, 9, 9, 9}); return ParsesExactly(m, &r); }},
        {"removal notice with seat 9", [&] { PlayerLeaveTableNotice r; std::string m = Msg(0xA004, 24); Put32(m, 12, 10); Put8(m, 20, 9); return ParsesExactly(m, &r); }},
        {"snapshot own seat 77 in a hand", [&] { MJAgainLogin r; return ParsesExactly(SnapshotBytes(), &r); }},
    };
    for (const Case& c : accepted) EXPECT_TRUE(c.parses()) << c.what;
}

TEST(MJTableMsg, ReceivedTextsAreCutToTheirFieldsAndTerminated) {
    std::string msg = PlayerBytes(1);
    // Fills the whole 32-byte field, so the byte after it belongs to the next value. The parser
    // must stop at the field's width and give up the last character for its terminator.
    std::memset(&msg[48], 'n', 32);   // nickname without a terminator
    std::memset(&msg[408], 'a', 63);  // address up to the last byte of the message
    // Drops the last byte, +471, the place of the address's terminator. The message is still
    // accepted, and the parser must end the text itself without reading that byte.
    msg.resize(471);
    ClientPlayerInfo player;
    ASSERT_TRUE(ParsesExactly(msg, &player));
    EXPECT_EQ(std::string(player.szNickName), std::string(31, 'n'));
    EXPECT_EQ(std::string(player.szAddress), std::string(63, 'a'));

    std::string voice = Msg(0xA064, 528);
    Put32(voice, 12, 1);
    // Both 256-byte fields are filled to the end. The first runs straight into the second and the
    // second into the end of the message, so each is kept at 255 characters.
    std::memset(&voice[16], 'i', 256);
    std::memset(&voice[272], 'p', 256);
    MJVoiceDateNotice notice;
    ASSERT_TRUE(ParsesExactly(voice, &notice));
    EXPECT_EQ(std::string(notice.szFileID), std::string(255, 'i'));
    EXPECT_EQ(std::string(notice.szFilePath), std::string(255, 'p'));
}

TEST(MJTableMsg, ScoreRecordEntriesAreReadUpToTheCountAndTheReceivedBytes) {
    MJZhanJi record;
    record.vcEntry.resize(3);
    record.vcEntry[2].iValue = 5;
    std::string msg = BuildTableMsg(record);
    // A head part of 40 bytes and 24 for each entry: 112 bytes for three.
    ASSERT_EQ(msg.size(), 40u + 3 * 24);
    MJZhanJi back;
    ASSERT_TRUE(ParsesExactly(msg, &back));
    EXPECT_EQ(back.vcEntry.size(), 3u);
    EXPECT_EQ(back.vcEntry[2].iValue, 5);

    // A count beyond the received entries reads the entries there are, no byte further; a
    // negative count reads none; a smaller count leaves the rest unread.
    const struct {
        int count;
        std::size_t read;
    } cases[] = {{4, 3}, {0x40000000, 3}, {-1, 0}, {2, 2}, {0, 0}};
    for (const auto& c : cases) {
        std::string bad = msg;
        // The count is at +36, the last four bytes before the entries.
        Put32(bad, 36, c.count);
        MJZhanJi out;
        ASSERT_TRUE(ParsesExactly(bad, &out)) << c.count << " entries";
        EXPECT_EQ(out.vcEntry.size(), c.read) << c.count << " entries";
    }
    // 34 bytes follow the first 40: one whole entry of 24 and 10 bytes of the next, which is
    // dropped while the message is still accepted.
    std::string cut = msg.substr(0, 40 + 24 + 10);  // the second entry cut short
    MJZhanJi out;
    ASSERT_TRUE(ParsesExactly(cut, &out));
    EXPECT_EQ(out.vcEntry.size(), 1u);
}

TEST(MJTableMsg, CountsOutsideTheirFieldsAreTakenAsTheNearerBound) {
    // Snapshot: four meld places and fourteen standing tiles per seat at most.
    std::string snapBytes = SnapshotBytes();
    Put32(snapBytes, 176 + 76 * 3, 5);
    Put32(snapBytes, 176 + 76 * 0, -3);
    // Counts are signed bytes: 20 is cut to 14, 0xFF is -1 and becomes 0, and 13 and 14 are within
    // the range.
    PutBytes(snapBytes, 83, {20, 0xFF, 13, 14});
    MJAgainLogin snap;
    ASSERT_TRUE(ParsesExactly(snapBytes, &snap));
    EXPECT_EQ(snap.iMeldCount[3], 4);
    // Only the count is brought into range. The two melds written by SnapshotBytes() are read as
    // before, so the tests share one layout.
    EXPECT_EQ(snap.stMeld[3][1].iKind, MJ_MELD_GANG) << "the melds that are there are kept";
    EXPECT_EQ(snap.iMeldCount[0], 0);
    EXPECT_EQ(snap.cHandCount[0], 14);
    EXPECT_EQ(snap.cHandCount[1], 0);
    EXPECT_EQ(snap.cHandCount[3], 14);

    // Winning tiles: 34 winners per candidate at most, none below 0.
    std::string huFan = Msg(0xA059, 520);
    PutBytes(huFan, 14, {0x01, 0x02, 0x03});
    // One count per candidate, also signed: 40 is cut to 34, 0x80 is -128 and becomes 0, and 3
    // stays.
    PutBytes(huFan, 28, {40, 0x80, 3});
    // Fills the first candidate's whole row of 34 bytes. The next row starts right behind it, so a
    // count of 40 taken as sent would read 6 bytes of the second candidate's row.
    for (int i = 0; i < 34; ++i) Put8(huFan, 42 + i, 0x11 + i % 9);
    MJHuFanNotice notice;
    ASSERT_TRUE(ParsesExactly(huFan, &notice));
    EXPECT_EQ(notice.cWinnerCount[0], 34);
    EXPECT_EQ(notice.cWinnerCount[1], 0);
    // The count is kept as sent although no tile was written into this candidate's row, so it is
    // not derived from the tiles.
    EXPECT_EQ(notice.cWinnerCount[2], 3);
    EXPECT_EQ(notice.stWinner[0].iCount, 34);
    EXPECT_EQ(notice.stCandidate.iCount, 3);
}

TEST(MJTableMsg, BuildersRefuseTilesTheWireCannotCarry) {
    // Tile 33 is the last one, so 34 has no wire byte. The builder answers with an empty string
    // instead of sending a byte that the other side would refuse.
    EXPECT_TRUE(BuildTableMsg(MJSendCardReq{{}, 34, 0}).empty());
    EXPECT_TRUE(BuildTableMsg(MJSendCardReq{{}, -1, 0}).empty()) << "a discard needs a tile";
    // A pass names no tiles, so three places of -1 are valid here, while the discard above is
    // refused for the same value.
    EXPECT_FALSE(BuildTableMsg(MJSpecialCardsReq{{}, MJ_CLAIM_PASS, {-1, -1, -1}, 0}).empty());
    MJSpecialCardsReq bad;
    bad.cKind = MJ_CLAIM_PENG;
    // One bad tile is enough to refuse the whole claim; it is not sent as a missing tile.
    bad.iTile[0] = 40;
    EXPECT_TRUE(BuildTableMsg(bad).empty());
    // The ready request has no fields, so with an empty list of exceptions everything but the tag
    // and the id must be zero.
    ExpectZeroExcept(BuildTableMsg(ReadyReq()), {});
}

}  // namespace
