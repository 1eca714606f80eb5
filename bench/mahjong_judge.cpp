// The mahjong judges on fixed-seed corpora of 14-tile hands (plain deals, built winning hands,
// built hands with one tile changed, seven pairs), generated before the timed loops.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "mahjong/tiles/MJ_GangFinder.h"
#include "mahjong/tiles/MJ_JudgeResult.h"
#include "tests/mahjong/tiles/MJHandMaker.h"

namespace {

using namespace fourmj_Zuqhimvelo;

constexpr size_t kHands = 4096;  // a power of two: the loops wrap with a mask

std::vector<std::vector<int>> Corpus(unsigned uSeed) {
    mjtest::HandMaker maker(uSeed);
    std::vector<std::vector<int>> hands;
    for (size_t i = 0; i < kHands; ++i) hands.push_back(maker.Make(14));
    return hands;
}

ResultType NoMelds() {
    ResultType melds;
    std::memset(&melds, 0, sizeof(melds));
    return melds;
}

void BM_JudgeHuTiles(benchmark::State& state) {
    const auto hands = Corpus(1u);
    const ResultType melds = NoMelds();
    size_t i = 0;
    for (auto _ : state) {
        const std::vector<int>& hand = hands[i++ & (kHands - 1)];
        benchmark::DoNotOptimize(MJ_JudgeResult::JudgeHu(hand.data(), 14, melds));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JudgeHuTiles);

struct Table {
    MJCardTable cards;
};

void BM_JudgeHuTable(benchmark::State& state) {
    const auto hands = Corpus(2u);
    std::vector<Table> tables(kHands);
    for (size_t i = 0; i < kHands; ++i) MJ_JudgeResult::MakeCardTable(hands[i].data(), 14, tables[i].cards);
    const ResultType melds = NoMelds();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MJ_JudgeResult::JudgeHu(tables[i++ & (kHands - 1)].cards, melds));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JudgeHuTable);

// Hands of one suit only: the most candidates and winners, the slow end of the ting search.
std::vector<std::vector<int>> OneSuitCorpus(unsigned uSeed) {
    std::mt19937 rng(uSeed);
    std::vector<int> wall;
    for (int t = 0; t < 9; ++t) wall.insert(wall.end(), 4, t);
    std::vector<std::vector<int>> hands;
    for (size_t i = 0; i < kHands; ++i) {
        std::shuffle(wall.begin(), wall.end(), rng);
        hands.emplace_back(wall.begin(), wall.begin() + 14);
    }
    return hands;
}

void JudgeTingResultOn(benchmark::State& state, const std::vector<std::vector<int>>& hands) {
    const ResultType melds = NoMelds();
    SpecialCardsHuReq req;
    size_t i = 0;
    for (auto _ : state) {
        const std::vector<int>& hand = hands[i++ & (kHands - 1)];
        benchmark::DoNotOptimize(MJ_JudgeResult::JudgeTingResult(hand.data(), 14, melds, req));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_JudgeTingResult(benchmark::State& state) { JudgeTingResultOn(state, Corpus(3u)); }
BENCHMARK(BM_JudgeTingResult);

void BM_JudgeTingResultOneSuit(benchmark::State& state) { JudgeTingResultOn(state, OneSuitCorpus(5u)); }
BENCHMARK(BM_JudgeTingResultOneSuit);

void BM_GangFinder(benchmark::State& state) {
    const auto hands = Corpus(4u);
    const ResultType melds = NoMelds();
    SpecialCardsHuReq req;
    size_t i = 0;
    for (auto _ : state) {
        const std::vector<int>& hand = hands[i++ & (kHands - 1)];
        benchmark::DoNotOptimize(JudgeYULKSpecialResult(hand.data(), 14, 0, melds, true, false, req));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GangFinder);

}  // namespace
