/*
 * Checks that refused input sends one line to the registered callback, that valid input sends
 * none, and that nothing arrives once the callback is removed.
 */
#include "mahjong/tiles/MJ_RulesLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mahjong/tiles/MJ_GangFinder.h"
#include "mahjong/tiles/MJ_JudgeIfHu.h"
#include "MJTestHands.h"

namespace {

using namespace fourmj_Zuqhimvelo;

std::vector<std::string> g_vcLines;

void Capture(const char* szLine) { g_vcLines.emplace_back(szLine); }

TEST(RulesLog, RefusedInputGivesOneLineNamingTheFunction) {
    g_vcLines.clear();
    // Setting a callback returns the previous one, so this expects none to be left over from
    // another test; the later call with nullptr restores that state.
    ASSERT_EQ(SetMJRulesLogCallBack(Capture), nullptr);

    const int aiHand[] = {1, 1, 1, 1, 40};
    SpecialCardsHuReq req;
    JudgeYULKSpecialResult(aiHand, 5, 0, mjtest::NoMelds(), true, false, req);
    const char szTiles[] = {0x01, 0x02};
    JudgeIfHu(szTiles, 0, 2, 0, 0, false, false, false, false, 0);
    // Valid input logs nothing.
    const int aiGood[] = {1, 1, 1, 1};
    JudgeYULKSpecialResult(aiGood, 4, 0, mjtest::NoMelds(), true, false, req);

    EXPECT_EQ(SetMJRulesLogCallBack(nullptr), &Capture);
    ASSERT_EQ(g_vcLines.size(), 2u);
    EXPECT_EQ(g_vcLines[0], "JudgeYULKSpecialResult:card[40] at [4] is no tile");
    // rfind with position 0 tests the start of the line only and leaves its wording open.
    EXPECT_EQ(g_vcLines[1].rfind("JudgeIfHu:", 0), 0u) << g_vcLines[1];

    // Without a callback the line is dropped.
    JudgeIfHu(szTiles, 0, 2, 0, 0, false, false, false, false, 0);
    EXPECT_EQ(g_vcLines.size(), 2u);
}

}  // namespace
