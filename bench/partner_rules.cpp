// Partner card rules: judging one play, and one press of the hint button on a 27-card hand.
// The corpora come from a fixed seed and are built outside the timed loops.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "partner/rules/SRJudgeCard.h"
#include "partner/rules/YULKTSClueCard.h"
#include "tests/partner/rules/PartnerCards.h"

namespace {

std::vector<std::vector<int>> Hands(int count) {
    std::vector<std::vector<int>> hands;
    for (int h = 0; h < count; ++h) {
        std::vector<int> hand = partner_test::DealHand(7u + static_cast<unsigned>(h));
        SRJudgeCard::SortCardByValue(hand);
        hands.push_back(hand);
    }
    return hands;
}

// Plays as a player selects them: the hint answers of real hands (valid plays of every kind)
// mixed with random selections (mostly refused).
std::vector<std::vector<int>> Plays() {
    std::mt19937 rng(11);
    std::vector<std::vector<int>> plays;
    for (const std::vector<int>& hand : Hands(256)) {
        YULKTSClueCard clue;
        CardShape shape{0, 0};
        for (int press = 0; press < 12; ++press) {
            std::vector<int> answer = clue.ClueCardsTS(hand, shape);
            if (answer.empty()) break;
            plays.push_back(answer);
        }
        std::vector<int> pick = hand;
        partner_test::Shuffle(pick, rng);
        pick.resize(1 + rng() % 12);
        plays.push_back(pick);
    }
    return plays;
}

void BM_JudgeCardShapeTS(benchmark::State& state) {
    const std::vector<std::vector<int>> plays = Plays();
    size_t i = 0;
    for (auto _ : state) {
        CardShape shape;
        benchmark::DoNotOptimize(SRJudgeCard::JudgeCardShapeTS(plays[i], &shape));
        benchmark::DoNotOptimize(shape);
        if (++i == plays.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JudgeCardShapeTS);

const CardShape kTables[] = {{1, 9}, {32, 8}, {48, 6}, {21, 7}, {23, 9}, {35, 5}, {112, 7}, {0, 0}};

// One press against a table play on an analysed hand.
void BM_HintPress27(benchmark::State& state) {
    const std::vector<std::vector<int>> hands = Hands(64);
    std::vector<YULKTSClueCard> clues(hands.size());
    for (size_t h = 0; h < hands.size(); ++h) clues[h].AnalyzeCards(hands[h]);
    size_t i = 0;
    for (auto _ : state) {
        const size_t h = i % hands.size();
        CardShape shape = kTables[i % (sizeof(kTables) / sizeof(kTables[0]))];
        benchmark::DoNotOptimize(clues[h].ClueCardsTS(hands[h], shape));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HintPress27);

// The first press of a new hand: the analysis runs inside the press.
void BM_HintPress27WithAnalysis(benchmark::State& state) {
    const std::vector<std::vector<int>> hands = Hands(64);
    YULKTSClueCard clue;
    size_t i = 0;
    for (auto _ : state) {
        clue.Reset();
        CardShape shape = kTables[i % (sizeof(kTables) / sizeof(kTables[0]))];
        benchmark::DoNotOptimize(clue.ClueCardsTS(hands[i % hands.size()], shape));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HintPress27WithAnalysis);

}  // namespace
