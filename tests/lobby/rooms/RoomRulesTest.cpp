// The room list's rules as tables: merging opening hours and room types, decoding the packed
// rule words into rule sets (hostile words included), choosing a game's rule set, and reading
// the texts a lobby web page returns.
#include "lobby/rooms/QuamRoomListLayer.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// The braces set all fields to 0 first, so those not named here cannot differ between cases. The
// default type ID is the one Type is given for game 21.
HttpRoomInfo Room(int open, int span, int server = 1, int type = 210001) {
    HttpRoomInfo room{};
    room.iServerID = server;
    room.iRoomTypeID = type;
    room.iOpenHour = open;
    room.iOpenSpan = span;
    return room;
}

// The four words go to iValue[1] to iValue[4] and iValue[0] stays 0. DecodeCreateRoomDef depends
// on this order, since each word has its own block in the rule set.
HttpRoomTypeInfo Type(int id, int kind, int w5, int w6, int w7 = 0, int w8 = 0) {
    HttpRoomTypeInfo type{};
    type.iRoomTypeID = id;
    type.iRoomKind = kind;
    type.iValue[1] = w5;
    type.iValue[2] = w6;
    type.iValue[3] = w7;
    type.iValue[4] = w8;
    return type;
}

TEST(RoomRulesTest, MergedOpeningHoursRunFromTheEarlierOpeningToTheLaterEnd) {
    struct Case {
        int open1, span1, open2, span2;
        int open, span;
    };
    // In the first row the rooms end at 10 + 5 = 15 and 8 + 2 = 10. The earlier opening is 8 and
    // the later end 15, which gives a span of 7. From 24 hours on, the result becomes 0 and 24.
    // The INT_MAX row adds up to 4294967294, so the sums need a type wider than int.
    const Case cases[] = {
        {10, 5, 8, 2, 8, 7},    // open 8 to 15: the span is widened to the later end
        {8, 2, 10, 5, 8, 7},    // the same in the other order
        {0, 12, 12, 13, 0, 24},  // 25 hours: all day
        {6, 12, 18, 12, 0, 24},  // exactly 24 hours: all day
        {5, 3, 6, 1, 5, 3},     // inside: unchanged
        {10, -5, 8, 2, 8, 2},   // a negative span ends before it opens
        {INT_MAX, INT_MAX, 0, 1, 0, 24},  // no overflow
        {INT_MIN, 1, 0, 1, 0, 24},
    };
    for (const Case& c : cases) {
        HttpRoomInfo kept = Room(c.open1, c.span1);
        // The first room is changed in place and the second is only read, so the order of the
        // arguments decides which entry survives.
        QuamRoomListLayer::MergeOpenHours(&kept, Room(c.open2, c.span2));
        EXPECT_EQ(kept.iOpenHour, c.open) << c.open1 << "+" << c.span1 << " with " << c.open2 << "+" << c.span2;
        EXPECT_EQ(kept.iOpenSpan, c.span) << c.open1 << "+" << c.span1 << " with " << c.open2 << "+" << c.span2;
    }
}

TEST(RoomRulesTest, RoomsOfOneKindAndTypeMergeIntoOneEntryAndTheBaseRoomsKeepTheirHours) {
    HttpServerInfo servers[2] = {{1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}};
    HttpRoomTypeInfo types[3] = {Type(210001, 1, 8, 1), Type(130001, 1, 8, 1), Type(210001, 0, 8, 1)};
    // Rooms 0 and 1 merge across two servers into 8 to 15. Room 3 has the same type ID but another
    // kind; merged in by mistake, it would move the opening to 3 and the span to 12.
    HttpRoomInfo rooms[4] = {Room(10, 5, 1), Room(8, 2, 2), Room(0, 24, 1, 130001), Room(3, 1, 1)};
    // The items only point into the arrays above, which therefore have to outlive them. The merged
    // entries hold copies, and this is what leaves the base's rooms untouched.
    std::vector<RoomItemInfo> items = {
        {21, 0, &rooms[0], &types[0], &servers[0]},
        {13, 0, &rooms[2], &types[1], &servers[0]},
        {21, 0, &rooms[1], &types[0], &servers[1]},
        {21, 0, &rooms[3], &types[2], &servers[0]},  // same id, another room kind
    };
    const std::vector<QuamMergedRoom> merged = QuamRoomListLayer::MergeRoomItems(items);
    // The entries keep the order in which each kind and type first appears, and the checks by
    // index below rely on it.
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].stType.iRoomTypeID, 210001);
    EXPECT_EQ(merged[0].stType.iRoomKind, 1);
    EXPECT_EQ(merged[0].stRoom.iOpenHour, 8);
    EXPECT_EQ(merged[0].stRoom.iOpenSpan, 7);
    EXPECT_EQ(merged[0].stServer.iServerID, 1) << "the first room's server";
    EXPECT_EQ(merged[1].stType.iRoomTypeID, 130001);
    EXPECT_EQ(merged[2].stType.iRoomKind, 0);
    EXPECT_EQ(rooms[0].iOpenHour, 10) << "the base's own room keeps its hours";
    EXPECT_EQ(rooms[0].iOpenSpan, 5);
}

TEST(RoomRulesTest, PackedRuleWordsGiveBaseHundredDigitsLeastSignificantFirst) {
    struct Case {
        const char* name;
        int w5, w6, w7, w8;
        std::vector<std::pair<int, int>> at;  // (index, value); every other index 1.. is 0
    };
    // 10408 is read from the right in steps of 100 as 8, 4, 1 and goes to index 1 onwards; 30201
    // gives 1, 2, 3 from index 26. The pair stops when either word has run out, not at a zero:
    // 1000008 gives 8, 0, 0, and its last digit 1 is dropped because 10101 has only three. INT_MAX
    // gives 47, 36, 48, 47, 21, which fills a block of five exactly.
    const Case cases[] = {
        {"three options", 10408, 30201, 0, 0, {{1, 8}, {2, 4}, {3, 1}, {26, 1}, {27, 2}, {28, 3}}},
        {"costs run out first", 10408, 3, 0, 0, {{1, 8}, {26, 3}}},
        {"rounds run out first", 8, 30201, 0, 0, {{1, 8}, {26, 1}}},
        {"rows 2 and 3", 0, 0, 30201, 10408, {{6, 1}, {7, 2}, {8, 3}, {11, 8}, {12, 4}, {13, 1}}},
        {"a zero inside a word", 1000008, 10101, 0, 0, {{1, 8}, {26, 1}, {27, 1}, {28, 1}}},
        {"negative words carry nothing", -10408, 30201, -5, INT_MIN, {}},
        {"the largest words fill five digits and no more", INT_MAX, INT_MAX, INT_MAX, INT_MAX,
         {{1, 47}, {2, 36}, {3, 48}, {4, 47}, {5, 21}, {6, 47}, {7, 36}, {8, 48}, {9, 47}, {10, 21},
          {11, 47}, {12, 36}, {13, 48}, {14, 47}, {15, 21}, {26, 47}, {27, 36}, {28, 48}, {29, 47}, {30, 21}}},
    };
    for (const Case& c : cases) {
        const CreateRoomDef def = QuamRoomListLayer::DecodeCreateRoomDef(21, Type(210001, 1, c.w5, c.w6, c.w7, c.w8));
        // Index 0 holds the game ID and the rest start at 0. All 31 places are compared, so a
        // value that spills into a neighbouring block is found too.
        int expected[31] = {21};
        for (const auto& [index, value] : c.at) expected[index] = value;
        for (int i = 0; i < 31; ++i) EXPECT_EQ(def.iValue[i], expected[i]) << c.name << " index " << i;
    }
}

TEST(RoomRulesTest, FirstRoomTypeOfAGameGivesItsRuleSetAndDouDiZhuNeedsItsSwitch) {
    HttpServerInfo server{1, 0, 0, 0, 0};
    HttpRoomInfo room = Room(0, 24);
    // The first two types both belong to game 21 and differ in their lowest digits, 8 and 4, so
    // the value at index 1 shows which of them was used.
    HttpRoomTypeInfo types[3] = {Type(210001, 1, 10408, 30201), Type(210002, 1, 20304, 10101), Type(130001, 1, 16, 2)};
    std::vector<RoomItemInfo> merged = {
        {21, 0, &room, &types[0], &server},
        {21, 0, &room, &types[1], &server},
        {13, 0, &room, &types[2], &server},
    };
    std::map<int, CreateRoomDef> sets = QuamRoomListLayer::AnalysisCreateRoomData(merged, true);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[21].iValue[1], 8) << "the first room type of game 21 wins";
    EXPECT_EQ(sets[13].iValue[1], 16);
    sets = QuamRoomListLayer::AnalysisCreateRoomData(merged, false);
    // Absence is checked with count, because sets[21] would insert an empty rule set for the
    // missing game.
    EXPECT_EQ(sets.count(21), 0u) << "Dou Di Zhu switched off";
    EXPECT_EQ(sets.count(13), 1u);
}

TEST(RoomRulesTest, WebReturnTextsAreReadByPrefixWithRangeCheckedNumbers) {
    using P = QuamWebReturnParam;
    struct Case {
        const char* text;
        P::Kind kind;
        std::vector<int> values;
        std::string copied;
    };
    // A missing or unfit number reads as 0 for room cards and games but as -1 in a share. Reading
    // a share stops at the first bad number: in 3_4294967296_7 the second is out of range, so the
    // 7 is not taken either. The prefix with the trailing underscore has to be tried before plain
    // wx_share, which would match game shares as well. Prefixes are case-sensitive and count only
    // at the start of the text.
    const Case cases[] = {
        {"", P::NONE, {0, 0, 0}, ""},
        {"update_secondMoney_25", P::ROOM_CARDS, {25, 0, 0}, ""},
        {"update_secondMoney_0", P::ROOM_CARDS, {0, 0, 0}, ""},
        {"update_secondMoney_", P::ROOM_CARDS, {0, 0, 0}, ""},
        {"update_secondMoney_-7", P::ROOM_CARDS, {-7, 0, 0}, ""},
        {"update_secondMoney_2147483648", P::ROOM_CARDS, {0, 0, 0}, ""},  // out of range: missing
        {"update_secondMoney_99999999999999999999", P::ROOM_CARDS, {0, 0, 0}, ""},
        {"update_secondMoney_12abc", P::ROOM_CARDS, {12, 0, 0}, ""},
        {"auto_game_21", P::AUTO_GAME, {21, 0, 0}, ""},
        {"auto_game_x", P::AUTO_GAME, {0, 0, 0}, ""},
        {"copy_text_ROOM 12345", P::COPY_TEXT, {0, 0, 0}, "ROOM 12345"},
        {"copy_text_", P::COPY_TEXT, {0, 0, 0}, ""},
        {"wx_share_3_21_7", P::GAME_SHARE, {3, 21, 7}, ""},
        {"wx_share_3_21", P::GAME_SHARE, {3, 21, -1}, ""},
        {"wx_share_3_4294967296_7", P::GAME_SHARE, {3, -1, -1}, ""},
        {"wx_share_", P::GAME_SHARE, {-1, -1, -1}, ""},
        {"wx_share_-2_-2147483648_1", P::GAME_SHARE, {-2, INT_MIN, 1}, ""},
        {"wx_share", P::INVITE_SHARE, {0, 0, 0}, ""},
        {"wx_shareInvite", P::INVITE_SHARE, {0, 0, 0}, ""},
        {"wx_shar", P::OTHER, {0, 0, 0}, ""},
        {"Update_secondMoney_5", P::OTHER, {0, 0, 0}, ""},
        {"xauto_game_21", P::OTHER, {0, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        const P read = QuamRoomListLayer::ReadWebReturnParam(c.text);
        EXPECT_EQ(read.eKind, c.kind) << c.text;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(read.iValue[k], c.values[static_cast<std::size_t>(k)]) << c.text << " #" << k;
        EXPECT_EQ(read.strText, c.copied) << c.text;
    }
    // A null pointer is read like the empty text, so callers need no check of their own.
    EXPECT_EQ(QuamRoomListLayer::ReadWebReturnParam(nullptr).eKind, P::NONE);
    // A very long text is read whole and its numbers still fit.
    const std::string longCopy = "copy_text_" + std::string(100000, 'A');
    EXPECT_EQ(QuamRoomListLayer::ReadWebReturnParam(longCopy.c_str()).strText.size(), 100000u);
    const std::string longNumber = "update_secondMoney_" + std::string(5000, '9');
    // 5000 nines are out of range for any integer type and end as 0, the same as a missing number.
    EXPECT_EQ(QuamRoomListLayer::ReadWebReturnParam(longNumber.c_str()).iValue[0], 0);
}

}  // namespace
