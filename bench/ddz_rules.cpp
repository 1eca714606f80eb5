// Hot paths of the Dou Di Zhu card rules: judging a play, comparing two shapes and one press
// of the hint button on a 20-card hand. Corpora are made from a fixed seed before timing.
#include "ddz/rules/SanRenJudgeCard.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using ns_ddz_Zuqhimvelo::CardShape;
using ns_ddz_Zuqhimvelo::SanRenJudgeCard;

std::vector<int> Deck() {
    std::vector<int> deck;
    for (int c = 0; c < 60; ++c)
        if (c % 15 < 13 || c == 13 || c == 14) deck.push_back(c);
    return deck;
}

std::vector<std::vector<int>> RandomHands(int count, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<int> deck = Deck();
    std::vector<std::vector<int>> hands;
    for (int i = 0; i < count; ++i) {
        std::shuffle(deck.begin(), deck.end(), rng);
        std::vector<int> hand(deck.begin(), deck.begin() + 20);
        SanRenJudgeCard::SortCardByValue(hand);
        hands.push_back(hand);
    }
    return hands;
}

// Plays of every size: half random subsets of a hand, half the hints a hand finds (legal).
std::vector<std::vector<int>> PlayCorpus() {
    std::mt19937 rng(1234);
    std::vector<std::vector<int>> plays;
    const std::vector<std::vector<int>> tables = {{2}, {2, 17}, {2, 17, 32, 3}, {4, 19, 34, 5, 20, 35, 7, 8}, {2, 3, 4, 5, 6}};
    for (std::vector<int>& hand : RandomHands(512, 99)) {
        std::shuffle(hand.begin(), hand.end(), rng);
        plays.emplace_back(hand.begin(), hand.begin() + 1 + rng() % 20);
        SanRenJudgeCard::CleanClueCardShape();
        std::vector<int> hint;
        SanRenJudgeCard::ClueHandCard(tables[rng() % tables.size()], hand, hint);
        if (!hint.empty()) plays.push_back(hint);
    }
    SanRenJudgeCard::CleanClueCardShape();
    return plays;
}

void BM_JudgeCardShape(benchmark::State& state) {
    const std::vector<std::vector<int>> plays = PlayCorpus();
    size_t i = 0;
    for (auto _ : state) {
        const std::vector<int>& play = plays[i++ % plays.size()];
        CardShape shape;
        benchmark::DoNotOptimize(SanRenJudgeCard::JudgeCardShape(play.data(), static_cast<int>(play.size()), &shape));
        benchmark::DoNotOptimize(shape);
    }
}
BENCHMARK(BM_JudgeCardShape);

void BM_CompareCardShape(benchmark::State& state) {
    std::vector<CardShape> shapes;
    for (const std::vector<int>& play : PlayCorpus()) {
        CardShape shape;
        if (SanRenJudgeCard::JudgeCardShape(play, &shape)) shapes.push_back(shape);
    }
    size_t i = 0;
    for (auto _ : state) {
        const CardShape& a = shapes[i % shapes.size()];
        const CardShape& b = shapes[(i * 7 + 3) % shapes.size()];
        ++i;
        benchmark::DoNotOptimize(SanRenJudgeCard::CompareCardShape(&a, &b));
    }
}
BENCHMARK(BM_CompareCardShape);

// One hint press (the first of a cycle) against a fixed table play, over 20-card hands.
void BM_HintPress(benchmark::State& state, std::vector<int> table) {
    const std::vector<std::vector<int>> hands = RandomHands(256, 7);
    size_t i = 0;
    std::vector<int> out;
    for (auto _ : state) {
        SanRenJudgeCard::CleanClueCardShape();
        benchmark::DoNotOptimize(SanRenJudgeCard::ClueHandCard(table, hands[i++ % hands.size()], out));
    }
    SanRenJudgeCard::CleanClueCardShape();
}
// Card numbers: single 5; pair of 5s; 5-5-5 with a 3; 5-5-5-6-6-6 with 3 and 9; bomb of 3s.
BENCHMARK_CAPTURE(BM_HintPress, single, std::vector<int>{4});
BENCHMARK_CAPTURE(BM_HintPress, pair, std::vector<int>{4, 19});
BENCHMARK_CAPTURE(BM_HintPress, triple_with_one, std::vector<int>{4, 19, 34, 2});
BENCHMARK_CAPTURE(BM_HintPress, plane, std::vector<int>{4, 19, 34, 5, 20, 35, 2, 8});
BENCHMARK_CAPTURE(BM_HintPress, bomb, std::vector<int>{2, 17, 32, 47});

}  // namespace
