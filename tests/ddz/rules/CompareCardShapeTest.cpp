/*
 * Checks how one judged play compares with another, using a table of shape pairs and the expected
 * answer for each. A shape is a type code and a key, and type -1 stands for an illegal play or, on
 * the table's side, for no play. Null arguments on either side must give -1.
 */
#include "ddz/rules/SanRenJudgeCard.h"

#include <gtest/gtest.h>

namespace {

using ns_ddz_Zuqhimvelo::CardShape;
using ns_ddz_Zuqhimvelo::SanRenJudgeCard;

struct CompareCase {
    const char* what;
    CardShape test;
    CardShape beat;
    // In the cases, 2 marks a win by a bomb or rocket, even over a lower bomb or an empty table, 1
    // marks another win, and -1 means the play does not beat.
    int result;
};

TEST(CompareCardShape, TableOfCases) {
    const CompareCase cases[] = {
        {"illegal play", {-1, 0}, {1, 5}, -1},
        {"illegal play on an empty table", {-1, 0}, {-1, 0}, -1},
        {"pair on an empty table", {32, 7}, {-1, 0}, 1},
        {"bomb on an empty table", {112, 3}, {-1, 0}, 2},
        {"rocket on an empty table", {113, 26}, {-1, 0}, 2},
        {"higher single", {1, 8}, {1, 5}, 1},
        {"equal keys never beat", {1, 5}, {1, 5}, -1},
        {"lower single", {1, 4}, {1, 5}, -1},
        {"straight of six on a straight of five", {22, 9}, {21, 8}, -1},
        {"plane with pairs on a plane with singles", {97, 9}, {96, 5}, -1},
        {"bomb on a straight", {112, 3}, {28, 14}, 2},
        {"higher bomb", {112, 6}, {112, 5}, 2},
        {"equal bombs", {112, 5}, {112, 5}, -1},
        {"lower bomb", {112, 4}, {112, 5}, -1},
        {"rocket on a bomb", {113, 26}, {112, 20}, 2},
        {"bomb on a rocket", {112, 20}, {113, 26}, -1},
        {"pair of twos on the rocket", {32, 20}, {113, 26}, -1},
        {"single on a bomb", {1, 26}, {112, 3}, -1},
    };
    for (const CompareCase& c : cases)
        EXPECT_EQ(SanRenJudgeCard::CompareCardShape(&c.test, &c.beat), c.result) << c.what;
    CardShape single{1, 5};
    EXPECT_EQ(SanRenJudgeCard::CompareCardShape(nullptr, &single), -1);
    EXPECT_EQ(SanRenJudgeCard::CompareCardShape(&single, nullptr), -1);
}

}  // namespace
