/*
 * Calls JudgeYULKSpecialResult with small hands and melds and compares the record it fills with
 * the gangs expected. The tests share one helper that checks the whole record, so places that
 * should stay empty are verified along with those in use. The cases run from quads in hand and
 * tiles added to a peng, through more options than there are places, to input that must be
 * refused.
 */
#include "mahjong/tiles/MJ_GangFinder.h"

#include <gtest/gtest.h>

#include <vector>

#include "MJTestHands.h"

namespace {

using namespace fourmj_Zuqhimvelo;
using mjtest::NoMelds;
using mjtest::WithPengs;

// Kind 4 stands for four tiles in hand and kind 1 for a tile added onto a peng. The size is
// asserted first because gangs and kinds are then indexed up to the record's own count. Unused
// places must hold -1 with kind 0, and the total equals the gang count since no other option is
// expected.
void ExpectOnlyGangs(const SpecialCardsHuReq& req, const std::vector<int>& gangs, const std::vector<int>& kinds,
                     int iAddGang) {
    ASSERT_EQ(req.m_iGangCount, static_cast<int>(gangs.size()));
    for (int i = 0; i < MJ_MAX_GANG_OPTIONS; ++i) {
        const bool bUsed = i < req.m_iGangCount;
        EXPECT_EQ(req.m_iGangCard[i], bUsed ? gangs[i] : -1) << i;
        EXPECT_EQ(req.m_iGangType[i], bUsed ? kinds[i] : 0) << i;
    }
    EXPECT_EQ(req.m_iHaveAddGang, iAddGang);
    EXPECT_EQ(req.m_iTotalCount, req.m_iGangCount);
    EXPECT_EQ(req.m_cHuFlag, 0);
    EXPECT_EQ(req.m_iChiCount, 0);
    EXPECT_EQ(req.m_iPengCount, 0);
    EXPECT_EQ(req.m_iTingCount, 0);
    for (int iCard : req.m_iChiCard) EXPECT_EQ(iCard, -1);
    for (int iCard : req.m_iTingCard) EXPECT_EQ(iCard, -1);
    for (const auto& winners : req.m_iTingHuCard) {
        for (int iCard : winners) EXPECT_EQ(iCard, -1);
    }
}

// gangs and kinds run in parallel and are compared by position, so their order is part of the
// expectation.
struct GangCase {
    const char* szName;
    std::vector<int> hand;
    ResultType melds;
    bool bGang;
    std::vector<int> gangs;
    std::vector<int> kinds;
    int iAddGang;
};

TEST(GangFinder, FindsConcealedAndAddedGangsInOrder) {
    // In the meld pairs, the second number is 0 for a plain peng, which can take a fourth tile,
    // and 1 or 2 for one that is already a gang. In "concealed before added", tile 2 precedes tile
    // 0 because quads in hand are listed first; the peng of 9 adds nothing, as no 9 is held.
    const GangCase kCases[] = {
        {"quad", {1, 1, 1, 1, 5, 6, 7}, NoMelds(), true, {1}, {4}, 0},
        {"two quads ascending, unsorted hand",
         {20, 3, 20, 5, 3, 20, 3, 6, 20, 3, 7, 8, 9, 9}, NoMelds(), true, {3, 20}, {4, 4}, 0},
        {"added onto a plain peng", {11, 2, 3, 4, 5, 6, 7, 8}, WithPengs({{11, 0}}), true, {11}, {1}, 1},
        {"none onto an exposed gang", {11, 2, 3, 4, 5, 6, 7, 8}, WithPengs({{11, 1}}), true, {}, {}, 0},
        {"none onto a concealed gang", {11, 2, 3, 4, 5, 6, 7, 8}, WithPengs({{11, 2}}), true, {}, {}, 0},
        {"a peng of the same value in another suit", {2, 3, 4, 5, 6, 7, 8, 20}, WithPengs({{11, 0}}), true, {}, {},
         0},
        {"added onto a dragon peng", {31, 2, 3, 4, 5, 6, 7, 8}, WithPengs({{31, 0}}), true, {31}, {1}, 1},
        {"concealed before added", {0, 2, 2, 2, 2, 5, 6, 7}, WithPengs({{0, 0}, {9, 0}}), true, {2, 0}, {4, 1}, 1},
        {"flag false", {1, 1, 1, 1, 5, 6, 7}, WithPengs({{5, 0}}), false, {}, {}, 0},
        {"a quad of the last tile", {33, 33, 33, 33, 0, 1, 2}, NoMelds(), true, {33}, {4}, 0},
    };
    for (const GangCase& c : kCases) {
        SCOPED_TRACE(c.szName);
        SpecialCardsHuReq req;
        // True is expected even with no gang or with the flag off: the result says that the hand
        // was accepted, not that something was found.
        EXPECT_TRUE(JudgeYULKSpecialResult(c.hand.data(), static_cast<int>(c.hand.size()), 0, c.melds, c.bGang, false,
                                           req));
        ExpectOnlyGangs(req, c.gangs, c.kinds, c.iAddGang);
    }
}

TEST(GangFinder, BaoTileAndSecondFlagDoNotChangeTheResult) {
    const std::vector<int> hand = {1, 1, 1, 1, 5, 6, 7};
    for (char cBao : {char(0), char(0x02), char(0x43)}) {
        for (bool bSecond : {false, true}) {
            SpecialCardsHuReq req;
            JudgeYULKSpecialResult(hand.data(), 7, cBao, NoMelds(), true, bSecond, req);
            ExpectOnlyGangs(req, {1}, {4}, 0);
        }
    }
}

TEST(GangFinder, FourthOptionIsDroppedNotWrittenPastThreePlaces) {
    // Three quads and a tile of a plain peng: four options, three places.
    const std::vector<int> hand = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 5, 6};
    SpecialCardsHuReq req;
    // Tile 5 is the option left out, because quads take the places first. The call still succeeds.
    ASSERT_TRUE(JudgeYULKSpecialResult(hand.data(), 14, 0, WithPengs({{5, 0}}), true, false, req));
    // The added gang did not fit, so the flag does not promise it.
    ExpectOnlyGangs(req, {0, 1, 2}, {4, 4, 4}, 0);
}

TEST(GangFinder, RefusedHandLeavesClearedRecord) {
    // The count is kept apart from the list so that it can disagree with it, as with -1 for four
    // tiles.
    struct Refused {
        const char* szName;
        std::vector<int> hand;
        int iCount;
        ResultType melds;
    };
    ResultType tooManyPengs = NoMelds();
    tooManyPengs.m_iPengCount = 5;
    ResultType negativeChi = NoMelds();
    negativeChi.m_iChiCount = -1;
    const Refused kCases[] = {
        {"index past the tiles", {1, 1, 1, 1, 34}, 5, NoMelds()},
        {"no tile (-1)", {1, 1, 1, 1, -1}, 5, NoMelds()},
        {"more than 14 tiles", std::vector<int>(15, 3), 15, NoMelds()},
        {"negative count", {1, 1, 1, 1}, -1, NoMelds()},
        {"a tile five times", {1, 1, 1, 1, 1}, 5, NoMelds()},
        {"peng count above the record", {1, 1, 1, 1}, 4, tooManyPengs},
        {"negative chi count", {1, 1, 1, 1}, 4, negativeChi},
    };
    for (const Refused& c : kCases) {
        SCOPED_TRACE(c.szName);
        SpecialCardsHuReq req;
        EXPECT_FALSE(JudgeYULKSpecialResult(c.hand.data(), c.iCount, 0, c.melds, true, false, req));
        // Each hand holds at least four of one tile, so a gang written before the refusal would
        // show up here. A caller that overlooks the false result finds no options in the record.
        ExpectOnlyGangs(req, {}, {}, 0);
    }
}

}  // namespace
