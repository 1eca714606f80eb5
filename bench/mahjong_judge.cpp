// The mahjong judges on fixed-seed corpora of 14-tile hands (plain deals, built winning hands,
// built hands with one tile changed, seven pairs), generated before the timed loops.
// - JudgeHu on tile lists over the mixed corpus, over winning hands only and over seven-pairs
//   hands only (a tile list is judged for a normal hu: seven pairs are not a win there, and
//   they are the hands whose every row holds pairs);
// - JudgeHu on count tables, the ting search, the gang finder the table runs after each draw,
//   and the gang search after a ting was declared (hands holding a quad: each quad is checked
//   against the winners of the declared hand).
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

using Hands = std::vector<std::vector<int>>;

ResultType NoMelds() {
    ResultType melds;
    std::memset(&melds, 0, sizeof(melds));
    return melds;
}

// kHands hands of the maker that `keep` accepts.
template <typename Keep>
Hands Corpus(unsigned uSeed, Keep keep) {
    mjtest::HandMaker maker(uSeed);
    Hands hands;
    while (hands.size() < kHands) {
        std::vector<int> hand = maker.Make(14);
        if (keep(hand)) hands.push_back(std::move(hand));
    }
    return hands;
}

Hands Corpus(unsigned uSeed) {
    return Corpus(uSeed, [](const std::vector<int>&) { return true; });
}

bool Wins(const std::vector<int>& hand) { return MJ_JudgeResult::JudgeHu(hand.data(), 14, NoMelds()) == 1; }

bool IsSevenPairs(const std::vector<int>& hand) {
    mjtest::Counts c = mjtest::CountsOf(hand);
    return std::all_of(c.begin(), c.end(), [](int n) { return n % 2 == 0; });
}

bool HoldsQuad(const std::vector<int>& hand) {
    mjtest::Counts c = mjtest::CountsOf(hand);
    return *std::max_element(c.begin(), c.end()) == 4;
}

void JudgeHuTilesOn(benchmark::State& state, const Hands& hands) {
    const ResultType melds = NoMelds();
    size_t i = 0;
    for (auto _ : state) {
        const std::vector<int>& hand = hands[i++ & (kHands - 1)];
        benchmark::DoNotOptimize(MJ_JudgeResult::JudgeHu(hand.data(), 14, melds));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_JudgeHuTiles(benchmark::State& state) { JudgeHuTilesOn(state, Corpus(1u)); }
BENCHMARK(BM_JudgeHuTiles);

void BM_JudgeHuTilesWinning(benchmark::State& state) { JudgeHuTilesOn(state, Corpus(6u, Wins)); }
BENCHMARK(BM_JudgeHuTilesWinning);

void BM_JudgeHuTilesSevenPairs(benchmark::State& state) { JudgeHuTilesOn(state, Corpus(7u, IsSevenPairs)); }
BENCHMARK(BM_JudgeHuTilesSevenPairs);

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
Hands OneSuitCorpus(unsigned uSeed) {
    std::mt19937 rng(uSeed);
    std::vector<int> wall;
    for (int t = 0; t < 9; ++t) wall.insert(wall.end(), 4, t);
    Hands hands;
    for (size_t i = 0; i < kHands; ++i) {
        std::shuffle(wall.begin(), wall.end(), rng);
        hands.emplace_back(wall.begin(), wall.begin() + 14);
    }
    return hands;
}

void JudgeTingResultOn(benchmark::State& state, const Hands& hands) {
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

// After a ting declaration, on hands that hold a quad; the bao tile is a tile of the hand.
void BM_GangAfterTing(benchmark::State& state) {
    const auto hands = Corpus(8u, HoldsQuad);
    const ResultType melds = NoMelds();
    SpecialCardsHuReq req;
    size_t i = 0;
    for (auto _ : state) {
        const std::vector<int>& hand = hands[i++ & (kHands - 1)];
        const MJCardChar cBao = MJ_JudgeResult::MakeCardNumToChar(hand[i % 14]);
        benchmark::DoNotOptimize(MJ_JudgeResult::JudgeGangResult(hand.data(), 14, melds, req, cBao, true));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GangAfterTing);

}  // namespace
