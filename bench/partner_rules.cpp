// Partner card rules on fixed-seed corpora built outside the timed loops: judging one play, and
// the hint engine on 27-card hands over each of the eight table shapes it answers (a free
// lead, a single, a pair, a triple, straights of five and seven, a pair run, a bomb):
// - a press with the hand's analysis (a hand the engine has not seen: the first press of a
//   hand, and every press after the hand changed);
// - a press on the analysed hand (the next press of the same hand);
// - a whole cycle: every press from the table's shape until the answers run out (after a free
//   lead's first answer the presses go on above it). The counter "presses" is the mean number
//   of presses per cycle.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "partner/rules/SRJudgeCard.h"
#include "partner/rules/YULKTSClueCard.h"
#include "tests/partner/rules/PartnerCards.h"

namespace {

constexpr size_t kHands = 64;

std::vector<std::vector<int>> Hands(size_t count) {
    std::vector<std::vector<int>> hands;
    for (size_t h = 0; h < count; ++h) {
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

struct TableShape {
    const char* name;
    CardShape shape;
};

const TableShape kTables[] = {
    {"free_lead", {0, 0}}, {"single", {1, 9}},     {"pair", {32, 8}},       {"triple", {48, 6}},
    {"straight5", {21, 7}}, {"straight7", {23, 9}}, {"pair_run3", {35, 5}}, {"bomb4", {112, 7}},
};

// A press on a hand the engine has not analysed: two engines take turns over two hand sizes,
// so every press analyses its hand.
void HintWithAnalysis(benchmark::State& state, CardShape table) {
    const std::vector<std::vector<int>> hands = Hands(kHands);
    std::vector<std::vector<int>> shorter = hands;
    for (std::vector<int>& hand : shorter) hand.pop_back();
    YULKTSClueCard clue;
    size_t i = 0;
    for (auto _ : state) {
        const std::vector<int>& hand = (i & 1) ? shorter[i % kHands] : hands[i % kHands];
        CardShape shape = table;
        benchmark::DoNotOptimize(clue.ClueCardsTS(hand, shape));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

// A press on an analysed hand.
void HintAnalysed(benchmark::State& state, CardShape table) {
    const std::vector<std::vector<int>> hands = Hands(kHands);
    std::vector<YULKTSClueCard> clues(hands.size());
    for (size_t h = 0; h < hands.size(); ++h) clues[h].AnalyzeCards(hands[h]);
    size_t i = 0;
    for (auto _ : state) {
        const size_t h = i++ % hands.size();
        CardShape shape = table;
        benchmark::DoNotOptimize(clues[h].ClueCardsTS(hands[h], shape));
    }
    state.SetItemsProcessed(state.iterations());
}

// Every press of a cycle on a new hand (the first press analyses it).
void HintCycle(benchmark::State& state, CardShape table) {
    const std::vector<std::vector<int>> hands = Hands(kHands);
    YULKTSClueCard clue;
    size_t i = 0;
    size_t presses = 0;
    for (auto _ : state) {
        const std::vector<int>& hand = hands[i++ % kHands];
        clue.Reset();
        CardShape shape = table;
        for (;;) {
            ++presses;
            std::vector<int> answer = clue.ClueCardsTS(hand, shape);
            if (answer.empty()) break;
        }
    }
    state.counters["presses"] = benchmark::Counter(static_cast<double>(presses) / static_cast<double>(state.iterations()));
}

int RegisterHintBenchmarks() {
    for (const TableShape& t : kTables) {
        const CardShape shape = t.shape;
        benchmark::RegisterBenchmark((std::string("BM_HintPressWithAnalysis/") + t.name).c_str(),
                                     [shape](benchmark::State& s) { HintWithAnalysis(s, shape); });
        benchmark::RegisterBenchmark((std::string("BM_HintPressAnalysed/") + t.name).c_str(),
                                     [shape](benchmark::State& s) { HintAnalysed(s, shape); });
        benchmark::RegisterBenchmark((std::string("BM_HintCycle/") + t.name).c_str(),
                                     [shape](benchmark::State& s) { HintCycle(s, shape); });
    }
    return 0;
}
const int g_registered = RegisterHintBenchmarks();

}  // namespace
