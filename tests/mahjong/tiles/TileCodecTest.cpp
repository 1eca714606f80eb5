/*
 * Checks the conversions between the forms of a tile and the packing of four flags into one byte.
 * In the byte form the high four bits are the row and the low four the value, with winds in row 3
 * and dragons in row 4. The index and the client pair instead keep the dragons behind the winds in
 * row 3, as values 5 to 7. Non-tiles must give -1 when decoded and byte 0 when encoded.
 */
#include "mahjong/tiles/MJ_JudgeResult.h"
#include "mahjong/tiles/MJ_SpecialState.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using fourmj_Zuqhimvelo::GetSpecialState;
using fourmj_Zuqhimvelo::MJ_JudgeResult;
using fourmj_Zuqhimvelo::SetSpecialState;

// char may be signed, in which case 0xFF would compare as -1; going through unsigned char gives 0
// to 255.
int Byte(char c) { return static_cast<unsigned char>(c); }

struct IndexByte {
    int iCard;
    int iByte;
};

// The row edges: first and last of each suit, the winds and the dragons.
const IndexByte kEdges[] = {{0, 0x01},  {8, 0x09},  {9, 0x11},  {17, 0x19}, {18, 0x21},
                            {26, 0x29}, {27, 0x31}, {30, 0x34}, {31, 0x41}, {33, 0x43}};

TEST(TileCodec, RowEdgesEncodeAndDecode) {
    for (const IndexByte& c : kEdges) {
        EXPECT_EQ(Byte(MJ_JudgeResult::MakeCardNumToChar(c.iCard)), c.iByte) << c.iCard;
        EXPECT_EQ(MJ_JudgeResult::MakeCharToCardNum(static_cast<char>(c.iByte)), c.iCard) << c.iByte;
    }
}

TEST(TileCodec, EveryByteThatIsNoTileDecodesToMinusOne) {
    int iTiles = 0;
    for (int b = 0; b < 256; ++b) {
        const int iCard = MJ_JudgeResult::MakeCharToCardNum(static_cast<char>(b));
        if (iCard == -1) continue;
        ASSERT_GE(iCard, 0) << b;
        ASSERT_LT(iCard, 34) << b;
        EXPECT_EQ(Byte(MJ_JudgeResult::MakeCardNumToChar(iCard)), b);
        ++iTiles;
    }
    // Each accepted byte also encodes back to itself, so no two share an index, and 34 of them
    // cover every tile exactly once.
    EXPECT_EQ(iTiles, 34);
    // Bytes a plain nibble formula would turn into an index inside the table.
    for (int b : {0x00, 0x0A, 0x10, 0x1F, 0x30, 0x35, 0x40, 0x44, 0x4F, 0x51, 0x80, 0xF1, 0xFF}) {
        // Row * 9 + value - 1 would turn 0x0A into 9, the index that belongs to 0x11.
        EXPECT_EQ(MJ_JudgeResult::MakeCharToCardNum(static_cast<char>(b)), -1) << b;
    }
}

TEST(TileCodec, IndexOutsideTheTilesEncodesToNoTile) {
    // The extreme integers must be refused too, not wrapped into the valid range.
    for (int iCard : {-1, 34, 35, 100, INT_MIN, INT_MAX}) {
        EXPECT_EQ(MJ_JudgeResult::MakeCardNumToChar(iCard), 0) << iCard;
    }
}

struct ClientForm {
    int iByte;
    int iType;
    int iValue;
};

TEST(TileCodec, ClientTypeAndValueOfBytes) {
    // 0x41 is the first dragon: row 4 in the byte, but type 3, value 5 for the client, after the
    // four winds.
    const ClientForm kCases[] = {{0x01, 0, 1}, {0x19, 1, 9}, {0x29, 2, 9}, {0x31, 3, 1},  {0x34, 3, 4},
                                 {0x41, 3, 5}, {0x43, 3, 7}, {0x00, -1, -1}, {0x35, -1, -1}, {0x44, -1, -1},
                                 {0x0A, -1, -1}, {0xFF, -1, -1}};
    for (const ClientForm& c : kCases) {
        EXPECT_EQ(MJ_JudgeResult::GetClientTypeByChar(static_cast<char>(c.iByte)), c.iType) << c.iByte;
        EXPECT_EQ(MJ_JudgeResult::GetClientValueByChar(static_cast<char>(c.iByte)), c.iValue) << c.iByte;
    }
}

TEST(TileCodec, ClientPairMakesTheByteAndRefusesNonTiles) {
    // A byte of 0x00 marks a pair that must be refused, such as 3, 8, one past the last dragon.
    const ClientForm kCases[] = {{0x43, 3, 7}, {0x32, 3, 2}, {0x41, 3, 5}, {0x34, 3, 4}, {0x01, 0, 1},
                                 {0x29, 2, 9}, {0x00, 3, 8}, {0x00, 0, 0}, {0x00, 0, 10}, {0x00, 4, 1},
                                 {0x00, -1, 1}, {0x00, 3, 0}};
    for (const ClientForm& c : kCases) {
        EXPECT_EQ(Byte(MJ_JudgeResult::MakeCharByClientTypeValue(c.iType, c.iValue)), c.iByte)
            << c.iType << "," << c.iValue;
    }
    for (int iCard = 0; iCard < 34; ++iCard) {
        const char cCard = MJ_JudgeResult::MakeCardNumToChar(iCard);
        EXPECT_EQ(MJ_JudgeResult::MakeCharByClientTypeValue(MJ_JudgeResult::GetClientTypeByChar(cCard),
                                                             MJ_JudgeResult::GetClientValueByChar(cCard)),
                  cCard);
        // The client pair of a tile index is (index / 9, index % 9 + 1).
        EXPECT_EQ(MJ_JudgeResult::GetClientTypeByChar(cCard), iCard / 9);
        EXPECT_EQ(MJ_JudgeResult::GetClientValueByChar(cCard), iCard % 9 + 1);
    }
}

TEST(TileCodec, ServerPairKeepsDragonsInRowFour) {
    // The pair 3, 5 is a dragon in the client form but no tile here, where the winds end at 4. The
    // value 16 does not fit into the low four bits and must not spill into the row.
    const ClientForm kCases[] = {{0x41, 4, 1}, {0x43, 4, 3}, {0x34, 3, 4}, {0x09, 0, 9}, {0x21, 2, 1},
                                 {0x00, 3, 5}, {0x00, 4, 4}, {0x00, 5, 1}, {0x00, 0, 0}, {0x00, 1, 16}};
    for (const ClientForm& c : kCases) {
        EXPECT_EQ(Byte(MJ_JudgeResult::GetCharByServerTypeValue(c.iType, c.iValue)), c.iByte)
            << c.iType << "," << c.iValue;
    }
}

TEST(SpecialState, PacksAndUnpacksEveryFlagSet) {
    // The first flag is the lowest bit: 1 + 4 + 8 = 0x0D.
    EXPECT_EQ(SetSpecialState(1, 0, 1, 1), 0x0D);
    for (int iBits = 0; iBits < 16; ++iBits) {
        const char cState = SetSpecialState(iBits & 1, (iBits >> 1) & 1, (iBits >> 2) & 1, (iBits >> 3) & 1);
        EXPECT_EQ(Byte(cState), iBits);
        // Starting from 9, which is no flag value, shows that each output is really written.
        char a = 9, b = 9, c = 9, d = 9;
        GetSpecialState(cState, a, b, c, d);
        EXPECT_EQ(a, iBits & 1);
        EXPECT_EQ(b, (iBits >> 1) & 1);
        EXPECT_EQ(c, (iBits >> 2) & 1);
        EXPECT_EQ(d, (iBits >> 3) & 1);
    }
}

TEST(SpecialState, StrayFlagValueDoesNotSpillIntoOtherBits) {
    // Any nonzero flag counts as 1; stored as it is, the 2 would set the second flag's bit
    // instead.
    EXPECT_EQ(SetSpecialState(2, 0, 0, 0), 0x01);
    EXPECT_EQ(SetSpecialState(0, 0, 0, static_cast<char>(0xFF)), 0x08);
    char a, b, c, d;
    GetSpecialState(static_cast<char>(0xF2), a, b, c, d);  // high bits are not flags
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(d, 0);
}

}  // namespace
