// An independent oracle for JudgeCardShapeTS: a classifier written from the shape rules by
// counting values and searching windows (no walk, no insertion), compared with the judge on
// many seeded random selections from two-deck hands and on plays built near the shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "partner/rules/SRJudgeCard.h"
#include "tests/partner/rules/PartnerCards.h"

namespace {

CardShape Oracle(const std::vector<int>& cards) {
    const int n = static_cast<int>(cards.size());
    int count[18] = {};
    for (int c : cards) ++count[SRJudgeCard::CheckCardValue(c)];
    const int jokers = count[16] + count[17];
    const int plain = n - jokers;
    int distinct = 0, low = 99, high = 0, most = 0;
    for (int v = 3; v <= 15; ++v) {
        if (count[v] == 0) continue;
        ++distinct;
        low = std::min(low, v);
        high = std::max(high, v);
        most = std::max(most, count[v]);
    }
    if (n == 1) return {1, count[16] ? 17 : (count[17] ? 17 : high)};
    if (plain == 0) return n == 4 ? CardShape{115, 17} : CardShape{};
    if (distinct == 1) {
        if (n == 2) return {32, low};
        if (n == 3) return {48, low};
        if (n <= 8) return {108 + n, low};
        return {};
    }
    if (n < 5 || count[15] > 0 || most > 2) return {};
    // A run of `width` values with `per` cards each: the highest window ending at the ace or
    // lower that holds every plain value; jokers stand for whatever the window lacks.
    const int per = most == 1 ? 1 : 2;
    if (n % per != 0 || n / per > 13) return {};
    const int width = n / per;
    for (int top = 14; top >= high; --top) {
        if (top - width + 1 <= low) return {per == 1 ? 16 + width : 32 + width, top};
    }
    return {};
}

// A play built near a shape from what is left of the two decks: a run or a group, some of its
// cards turned into jokers, sometimes one card added or taken away.
std::vector<int> NearPlay(std::mt19937& rng) {
    std::vector<int> pool = partner_test::TwoDecks();
    auto take = [&pool](int value, std::vector<int>& out) {
        for (size_t i = 0; i < pool.size(); ++i) {
            if (SRJudgeCard::CheckCardValue(pool[i]) == value) {
                out.push_back(pool[i]);
                pool.erase(pool.begin() + static_cast<long>(i));
                return true;
            }
        }
        return false;
    };
    std::vector<int> play;
    const int kind = static_cast<int>(rng() % 3);
    if (kind == 0 || kind == 1) {  // straight or pair run
        const int per = kind + 1;
        const int width = static_cast<int>(3 + rng() % 11);
        const int lowest = static_cast<int>(3 + rng() % 12);
        for (int v = lowest; v < lowest + width && v <= 15; ++v) {
            for (int k = 0; k < per; ++k) take(v, play);
        }
    } else {
        const int value = static_cast<int>(3 + rng() % 13);
        const int size = static_cast<int>(1 + rng() % 9);
        for (int k = 0; k < size; ++k) take(value, play);
    }
    const int jokers = static_cast<int>(rng() % 5);
    for (int j = 0; j < jokers && !play.empty(); ++j) {
        size_t at = rng() % play.size();
        int joker = (rng() % 2) ? 13 : 14;
        if (std::count(play.begin(), play.end(), joker) < 2) play[at] = joker;
    }
    switch (rng() % 4) {
        case 0: if (!play.empty()) play.erase(play.begin() + static_cast<long>(rng() % play.size())); break;
        case 1: play.push_back(pool[rng() % pool.size()]); break;
        default: break;
    }
    partner_test::Shuffle(play, rng);
    return play;
}

bool FromTwoDecks(const std::vector<int>& cards) {
    return SRJudgeCard::IsTwoDeckList(cards.data(), static_cast<int>(cards.size()));
}

TEST(PartnerJudgeOracle, AgreesOnRandomSelectionsAndNearPlays) {
    std::mt19937 rng(20240611u);
    std::map<int, int> seen;
    int compared = 0;
    for (int round = 0; round < 60000; ++round) {
        std::vector<int> play;
        if (round % 2 == 0) {
            std::vector<int> hand = partner_test::DealHand(static_cast<unsigned>(round));
            partner_test::Shuffle(hand, rng);
            hand.resize(1 + rng() % (round % 10 == 0 ? 27 : 8));
            play = hand;
        } else {
            play = NearPlay(rng);
        }
        if (play.empty() || !FromTwoDecks(play)) continue;
        CardShape judged;
        bool valid = SRJudgeCard::JudgeCardShapeTS(play, &judged);
        CardShape expected = Oracle(play);
        ++compared;
        ASSERT_EQ(valid, expected.m_iCode != -1) << ::testing::PrintToString(play);
        ASSERT_EQ(judged.m_iCode, expected.m_iCode) << ::testing::PrintToString(play);
        ASSERT_EQ(judged.m_iKey, expected.m_iCode == -1 ? 0 : expected.m_iKey)
            << ::testing::PrintToString(play);
        ++seen[judged.m_iCode];
    }
    EXPECT_GT(compared, 50000);
    // The comparison covered every kind of shape, not only refusals.
    for (int code : {1, 32, 48, 21, 25, 29, 35, 40, 44, 112, 113, 114, 115, 116}) {
        EXPECT_GT(seen[code], 0) << "no play of code " << code;
    }
}

}  // namespace
